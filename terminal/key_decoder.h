// Turns the bytes a terminal sends into PC key events. A plain parser fed
// bytes and a timeout, so it is tested without a terminal. Terminal strings
// (CSI, DCS, OSC, APC, PM, SOS) are swallowed whole however long they are
// and however they are split, and so are mouse reports (X10, SGR, urxvt)
// from a mouse mode another program left on; the terminal's replies to
// queries among them never become keys, and the short ones are kept for the
// picture display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/front_end.h"

namespace antcalc {

// A reply is kept whole up to this length, with its ESC and terminator;
// longer ones are dropped. The sequence under way is held up to this length
// too and only followed to its end beyond it.
inline constexpr std::size_t kLongestKeptReply = 512;
// The kept replies together: the oldest go first beyond this.
inline constexpr std::size_t kMostKeptReplyBytes = 8192;

struct KeyDecoder {
  // Where the bytes so far leave the decoder.
  enum class State : std::uint8_t {
    Ground,        // between keys
    Escape,        // a lone ESC: the Escape key, Alt and a key, or a sequence
    Csi,           // ESC [ and parameters, until the final byte
    Ss3,           // ESC O and parameters, until the final byte
    String,        // DCS, OSC, APC, PM or SOS, until ST (or BEL for OSC)
    StringEscape,  // an ESC inside a string: ST, or the string broken off
    Utf8,          // a character's first bytes
    EscapeUtf8,    // Alt and a character's first bytes
    X10Mouse,      // ESC [ M and the report's three bytes, whatever they are
  };
  State state = State::Ground;
  std::string pending;              // the sequence under way, at most kLongestKeptReply bytes
  bool overlong = false;            // more came than `pending` holds: dropped at its end
  bool muted = false;               // the key under way gives nothing (see DropPendingKey)
  std::deque<std::string> replies;  // complete replies, oldest first
  std::size_t replyBytes = 0;       // their length together
};

// Decodes as many complete keys as the bytes (plus what was pending) hold.
void DecodeKeys(KeyDecoder& decoder, std::string_view bytes, std::vector<KeyEvent>& out);

// True when a sequence is under way: the caller waits until MoreWaitMs have
// passed without a byte, then calls FlushKeys. A key's sequence arrives at
// once; a terminal string, once begun, is waited for longer.
bool AwaitingMore(const KeyDecoder& decoder);
int MoreWaitMs(const KeyDecoder& decoder);

// After the silence: a lone ESC is the Escape key (also one that broke off a
// string), ESC O is Alt-O, and anything else under way (a string cut off,
// part of a character) is dropped.
void FlushKeys(KeyDecoder& decoder, std::vector<KeyEvent>& out);

// The key under way, if the pending bytes turn out to be one, gives nothing;
// a reply under way is still recognised. Ctrl-C always comes through.
void DropPendingKey(KeyDecoder& decoder);

// The raw bytes of the replies kept since the last call, concatenated:
// CSI ... c, CSI ... t, CSI ? ... S, cursor reports CSI row ; column R, and
// DCS, APC and OSC strings. Clears them.
std::string TakeReplies(KeyDecoder& decoder);

}  // namespace antcalc
