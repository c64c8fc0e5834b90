// What the terminal's description (terminfo, found by TERM) says the command
// line may send it outside curses. The queries and the cells' colours are
// ECMA-48 control sequences: a terminal whose description places its cursor
// by other means, or not at all (dumb, a VT52, an editor's buffer), would
// show them as text.
#pragma once

namespace antcalc {

struct TerminalDescription {
  bool found = false;  // TERM is set and names a description
  // It places the cursor with CSI sequences: it reads the queries as
  // sequences and passes over those it does not know.
  bool csiCursor = false;
  // Bold, reverse video or colours by CSI sequences (SGR).
  bool csiAttributes = false;
  int colorCount = 0;  // as ColorCountOf gives it
  // A line that fills the last column takes the cursor to the next line
  // itself (automatic margins without the delayed wrap): its line feed
  // would leave a blank line.
  bool wrapsAtLastColumn = false;
};

// The description of the terminal standard output goes to, by TERM.
TerminalDescription ReadTerminalDescription();

}  // namespace antcalc
