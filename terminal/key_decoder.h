// Turns the bytes a terminal sends into PC key events. A plain parser fed
// bytes and a timeout, so it is tested without a terminal. The terminal's
// replies to queries (DCS, APC, OSC strings, CSI reports) are recognised
// whenever they arrive and never become keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/front_end.h"

namespace antcalc {

struct KeyDecoder {
  std::string pending;  // bytes of an unfinished sequence
};

// Decodes as many complete keys as the bytes (plus what was pending) hold.
void DecodeKeys(KeyDecoder& decoder, std::string_view bytes, std::vector<KeyEvent>& out);

// True when pending bytes may still become a longer sequence: the caller
// waits MoreWaitMs for more, then calls FlushKeys.
bool AwaitingMore(const KeyDecoder& decoder);
int MoreWaitMs(const KeyDecoder& decoder);

// After the wait timed out: what is pending is taken as typed (a lone ESC is
// the Escape key; a cut-off UTF-8 character is dropped).
void FlushKeys(KeyDecoder& decoder, std::vector<KeyEvent>& out);

}  // namespace antcalc
