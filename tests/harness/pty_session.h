// A program started on a fresh pseudo-terminal of a given size, as a
// terminal emulator would start it, with the bytes it writes read back.
// Shared by the pty tests and the benchmark.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace antcalc::harness {

struct PtySession {
  pid_t pid = -1;
  int master = -1;  // the terminal side: read output, write keys
};

struct PtySize {
  int columns = 80, rows = 25;
  int pixelWidth = 0, pixelHeight = 0;  // the text area in pixels; 0: not told
};

// Starts `path` with TERM=`term` and a UTF-8 locale.
PtySession Spawn(const char* path, PtySize size, const char* term = "xterm-256color");
PtySession Spawn(const char* path, int columns, int rows);

// Appends what the program writes within `timeoutMs` of silence (one read
// burst). Returns false once the program has closed the terminal.
bool ReadSome(PtySession& session, std::string& out, int timeoutMs);

void Type(PtySession& session, std::string_view keys);

// Gives the terminal a new size, as a window resize or a font change does;
// the program gets SIGWINCH.
void Resize(PtySession& session, PtySize size);

// Closes the terminal side (the program gets a hang-up) and returns the
// program's wait status; a program still running after a few seconds is
// killed, so a hung program cannot hold a test.
int Finish(PtySession& session);

}  // namespace antcalc::harness
