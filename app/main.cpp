// The program entry: takes the terminal, runs antcalc, and gives the terminal
// back on every way out before the last word (a fault line, "^C") is printed.
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "app/main_program.h"
#include "cli/command_line.h"
#include "cli/dish_command.h"
#include "cli/message_text.h"
#include "cli/output_file.h"
#include "cli/usage_text.h"
#include "cli/yagi_command.h"
#include "console/program_end.h"
#include "terminal/curses_front_end.h"

namespace {

constexpr int kStatusNoTerminal = 2;
constexpr int kStatusInternalError = 70;

int Fail(int status, const std::string& line) {
  antcalc::PrintErrorLine(line);
  return status;
}

constexpr int kStatusUsage = 2;

// The answers of the command line go to standard output, which is checked.
int Answer(const std::string& text) {
  antcalc::Print(text);
  return antcalc::FinishStandardOutput() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The user's character set for the screens and the messages; numbers in
  // files and in machine-readable output keep the decimal point whatever
  // the locale says.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  antcalc::RememberMessageCharset();
  using Action = antcalc::CommandLine::Action;
  const antcalc::CommandLine command = antcalc::ParseCommandLine(argc, argv);
  if (command.action != Action::Interactive) {
    antcalc::GuardStandardStreams();
    antcalc::ReportFileSizeLimitAsError();
  }
  switch (command.action) {
    case Action::Help:
      return Answer(antcalc::HelpText());
    case Action::Version:
      return Answer(antcalc::VersionText());
    case Action::Usage:
      antcalc::PrintErrorLine("unbekanntes Argument „", command.wrong,
                              "“ – antcalc --help zeigt den Aufruf");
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
