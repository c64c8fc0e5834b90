// The program entry: takes the terminal, runs antcalc, and gives the terminal
// back on every way out before the last word (a fault line, "^C") is printed.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "app/main_program.h"
#include "console/program_end.h"
#include "terminal/curses_front_end.h"
#include "text/transliteration.h"

namespace {

constexpr int kStatusNoTerminal = 2;
constexpr int kStatusInternalError = 70;

// Messages are written in the user's character set: as they are under a
// UTF-8 locale, in ASCII otherwise.
bool utf8Locale = true;

int Fail(int status, const std::string& line) {
  const std::string text = utf8Locale ? line : antcalc::TransliterateToAscii(line);
  std::fprintf(stderr, "antcalc: %s\n", text.c_str());
  return status;
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  utf8Locale = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return Fail(kStatusNoTerminal, "kein Terminal – bitte in einem Terminal starten.");

  antcalc::ProgramEnd end;
  try {
    antcalc::CursesFrontEnd frontEnd;
    end = antcalc::RunAntcalc(frontEnd);
    frontEnd.Restore();
  } catch (const antcalc::TerminalUnavailable& error) {
    return Fail(kStatusNoTerminal, error.what());
  } catch (const antcalc::ProgramEnd& thrown) {
    // An end that escaped the program; the terminal is restored by now.
    end = thrown;
  } catch (const std::exception& error) {
    return Fail(kStatusInternalError, std::string("interner Fehler: ") + error.what());
  } catch (...) {
    return Fail(kStatusInternalError, "interner Fehler.");
  }

  if (!end.message.empty()) std::printf("%s\n", end.message.c_str());
  std::fflush(stdout);
  if (end.signal != 0) {
    // End the way the signal would have ended the program.
    std::signal(end.signal, SIG_DFL);
    std::raise(end.signal);
  }
  return end.status;
}
