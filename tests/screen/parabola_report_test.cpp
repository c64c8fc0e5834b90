// The dish calculator's printed report: its exact bytes, reports adding up,
// and printer failures that cut the report without ending the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "console/console.h"
#include "console/keyboard.h"
#include "console/line_input.h"
#include "console/printer.h"
#include "harness/program_run.h"
#include "parabola/parabola_compute.h"
#include "parabola/parabola_report.h"
#include "screen/parabola_script.h"

namespace antcalc {
namespace {

using test::kOpenCalculator;
using test::RunProgram;
using test::TextAt;
using test::Values;

// Code page 437: 0xE1 "ß", 0x81 "ü", 0x84 "ä", 0x99 "Ö".
const std::string kHalfMetreReport =
    "                  Ma\xE1"
    "e f\x81r einen Parabolreflektor\r\n"
    "                  ===============================\r\n"
    "\r\n"
    "          Reflektor-Durchmesser = 0.5 Meter     Brennweite = 0.5 Meter\r\n"
    "          Frequenz =  1296 MHz                  Gewinn = 14.0 dB\r\n"
    "          Der \x99"
    "ffnungswinkel betr\x84"
    "gt: 32.9 Grad\r\n"
    "\r\n"
    "          Achsenabstand    Tiefe        Achsenabstand    Tiefe\r\n"
    "              0 cm        0.00 cm           5 cm        0.12 cm\r\n"
    "             10 cm        0.50 cm          15 cm        1.12 cm\r\n"
    "             20 cm        2.00 cm          25 cm        3.12 cm\r\n"
    "\r\n";

// A radius of 20 cm in steps of 5 cm gives five rows, 0 to 20 cm, so the last one has no partner
// and no empty line follows it. The literal is split after \xE1 because a hex escape takes in all
// hex digits that follow, and the "e" of the next word would become part of it.
const std::string kFortyCentimetreReport =
    "                  Ma\xE1"
    "e f\x81r einen Parabolreflektor\r\n"
    "                  ===============================\r\n"
    "\r\n"
    "          Reflektor-Durchmesser = 0.4 Meter     Brennweite = 0.5 Meter\r\n"
    "          Frequenz =  1296 MHz                  Gewinn = 12.0 dB\r\n"
    "          Der \x99"
    "ffnungswinkel betr\x84"
    "gt: 41.2 Grad\r\n"
    "\r\n"
    "          Achsenabstand    Tiefe        Achsenabstand    Tiefe\r\n"
    "              0 cm        0.00 cm           5 cm        0.12 cm\r\n"
    "             10 cm        0.50 cm          15 cm        1.12 cm\r\n"
    "             20 cm        2.00 cm\r\n";

// The keys end with the answer D, so the run stops at the diagram question, when the report is
// already complete. The focal length and frequency are fixed, which leaves the diameter to decide
// the number of rows.
std::string Printed(std::string_view diameter) {
  test::ProgramRun run =
      RunProgram(std::string(kOpenCalculator) + Values(diameter, "0.5", "1296") + "D\r");
  EXPECT_EQ(test::QuestionOf(run.Last()), "graphic");
  return run.printer;
}

// A radius of 25 cm gives six rows, 0 to 25 cm, which fill three lines in pairs.
TEST(ParabolaReport, AnEvenNumberOfRowsEndsWithAnEmptyLine) {
  EXPECT_EQ(Printed("0.5"), kHalfMetreReport);
}

TEST(ParabolaReport, AnOddNumberOfRowsEndsWithTheLoneRowsLine) {
  EXPECT_EQ(Printed("0.4"), kFortyCentimetreReport);
}

TEST(ParabolaReport, TheScreenIsLeftAsItWasAndThePassGoesOn) {
  test::ProgramRun run =
      RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") + "D\r");
  EXPECT_EQ(TextAt(run.Last(), 10, 8, 55),
            "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? D");
  EXPECT_EQ(TextAt(run.Last(), 2, 10, 40), std::string(40, ' '));
  EXPECT_EQ(TextAt(run.Last(), 3, 24, 20), std::string(20, ' '));
}

TEST(ParabolaReport, AWideDiameterMovesTheRestOfItsLine) {
  // "12.0" is one character longer than "0.5", and the five blanks before "Brennweite" stay, so
  // the rest of the line moves right by one column.
  std::string report = Printed("12");
  EXPECT_NE(report.find("\r\n          Reflektor-Durchmesser = 12.0 Meter     Brennweite = 0.5 "
                        "Meter\r\n"),
            std::string::npos);
}

TEST(ParabolaReport, ReportsAddUpWithoutOverwritingTheFile) {
  // mkdtemp writes the name it chose over the X's, so the pattern must be a writable array and not
  // a pointer to a literal.
  char pattern[] = "/tmp/antcalc-report-XXXXXX";
  std::filesystem::path folder = ::mkdtemp(pattern);
  std::filesystem::path printer = folder / "LPT1";
  // Text that is in the file beforehand shows that the first report is appended too, not just the
  // second. Binary mode keeps the line ends byte for byte.
  std::ofstream(printer, std::ios::binary) << "earlier page\r\n";
  // Two passes to the printer: the second starts from the first's closing box.
  test::ProgramRun run = RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") +
                                        "D\rNJ" + Values("0.4", "0.5", "1296") + "D\r",
                                    {.colors = true, .printerPath = printer.string()});
  EXPECT_EQ(run.printer, "earlier page\r\n" + kHalfMetreReport + kFortyCentimetreReport);
  std::filesystem::remove_all(folder);
}

// A printer that takes nothing is told from one that cut the report.
TEST(ParabolaReport, APrinterThatCannotBeOpenedIsReportedAndThePassGoesOn) {
  char pattern[] = "/tmp/antcalc-report-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  const std::filesystem::path fifo = folder / "LPT1";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string printerPath;
    std::string hint;
  };
  const Case cases[] = {
      // ENOENT, the system's error number for the failed opening.
      {(folder / "no-such-folder" / "LPT1").string(),
       "Druckfehler 002 - nichts vom Bericht gedruckt"},
      // A named pipe that nobody reads.
      {fifo.string(), "Druckfehler 152 - nichts vom Bericht gedruckt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printerPath);
    test::ProgramRun run =
        RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") + "D\rNN",
                   {.colors = true, .printerPath = c.printerPath});
    ASSERT_FALSE(run.ended);
    EXPECT_EQ(test::QuestionOf(run.Last()), "end program");
    std::vector<std::string> asked = test::QuestionsAsked(run);
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[asked.size() - 3], "graphic");
    bool shown = false;
    for (const ScreenBuffer& screen : run.screens)
      if (test::QuestionOf(screen) == "graphic") {
        // In the cells of the cut report's message, and nothing beyond them.
        EXPECT_EQ(TextAt(screen, 3, 24, 47), c.hint + "  ");
        EXPECT_EQ(TextAt(screen, 10, 8, 10), "Ergebnis a");
        shown = true;
      }
    EXPECT_TRUE(shown);
  }
  std::filesystem::remove_all(folder);
}

TEST(ParabolaReport, AFailureMidwayKeepsWhatWasPrintedAndSaysTheReportIsCut) {
  std::signal(SIGPIPE, SIG_IGN);
  char pattern[] = "/tmp/antcalc-report-XXXXXX";
  std::filesystem::path folder = ::mkdtemp(pattern);
  std::filesystem::path fifo = folder / "LPT1";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  std::vector<ScreenBuffer> screens;
  test::ScriptFrontEnd frontEnd({}, true, &screens);
  StartConsole(frontEnd);
  ParabolaData data;
  data.Diameter = 2000;  // a report far larger than a pipe holds
  data.FocalLength = 1;
  data.Frequency = 1296;
  ComputeParabola(data);

  // A printer that takes the first 1000 bytes and then goes away.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
  std::string received;
  std::thread printer([&] {
    char buffer[1000];
    while (received.size() < sizeof buffer) {
      ssize_t n = ::read(reader, buffer, sizeof buffer - received.size());
      if (n <= 0) continue;
      received.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(reader);
  });
  PrinterPath() = fifo.string();
  PrintParabolaReport(data);
  printer.join();
  PresentScreen();
  EXPECT_EQ(TextAt(screens.back(), 3, 24, 47), "Druckfehler 160 - der Bericht ist unvollständig");

  // What reached the printer is the report's beginning.
  PrinterPath() = (folder / "page").string();
  PrintParabolaReport(data);
  std::ifstream in(folder / "page", std::ios::binary);
  std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(whole.substr(0, received.size()), received);
  EXPECT_GT(whole.size(), 600000u);
  PrinterPath() = "LPT1";
  std::filesystem::remove_all(folder);
  StopConsole();  // the front end ends with this test
}

}  // namespace
}  // namespace antcalc
