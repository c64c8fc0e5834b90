// The program entry: takes the terminal, runs antcalc, and gives the terminal
// back on every way out before the last word (a fault line, "^C") is printed.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "app/command_line.h"
#include "app/dish_command.h"
#include "app/main_program.h"
#include "app/yagi_command.h"
#include "console/program_end.h"
#include "terminal/curses_front_end.h"
#include "text/transliteration.h"

namespace {

constexpr int kStatusNoTerminal = 2;
constexpr int kStatusInternalError = 70;

// Messages are written in the user's character set: as they are under a
// UTF-8 locale, in ASCII otherwise.
bool utf8Locale = true;

std::string ForLocale(const std::string& utf8) {
  return utf8Locale ? utf8 : antcalc::TransliterateToAscii(utf8);
}

int Fail(int status, const std::string& line) {
  std::fprintf(stderr, "antcalc: %s\n", ForLocale(line).c_str());
  return status;
}

constexpr int kStatusUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  utf8Locale = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  using Action = antcalc::CommandLine::Action;
  const antcalc::CommandLine command = antcalc::ParseCommandLine(argc, argv);
  switch (command.action) {
    case Action::Help:
      std::fputs(ForLocale(antcalc::HelpText()).c_str(), stdout);
      return 0;
    case Action::Version:
      std::fputs(antcalc::VersionText().c_str(), stdout);
      return 0;
    case Action::Usage:
      std::fputs(ForLocale(antcalc::UsageText(command.wrong)).c_str(), stderr);
      return kStatusUsage;
    case Action::Dish:
      return antcalc::RunDishCommand(command.arguments);
    case Action::Yagi:
      return antcalc::RunYagiCommand(command.arguments);
    case Action::Interactive:
      break;
  }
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
