// Keys written back as a key script in the form ParseKeyScript reads, so
// that a fuzz case becomes a test of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/key_event.h"

namespace antcalc::fuzz {

// Whether a script can type `key`. It cannot type the character '{' (which
// opens a key name), a scan code without a name (Alt and a key), nor a
// symbol typed as text whose byte is no control key's.
bool HasScript(KeyEvent key);

// The script of `keys`: printable characters as typed (code page 437 ones in
// UTF-8), named keys in braces, other control characters as {^X}, symbols
// typed as text (♪, ☺) as their UTF-8. Throws std::invalid_argument for a
// key without a script.
std::string KeyScriptText(const std::vector<KeyEvent>& keys);

// `text` as a C++ string literal.
std::string CppStringLiteral(std::string_view text);

}  // namespace antcalc::fuzz
