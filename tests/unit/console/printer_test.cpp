// The printer channel on a file: appending, bytes as printed, failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/printer.h"

namespace antcalc {
namespace {

struct PrinterTest : ::testing::Test {
  std::filesystem::path folder;
  void SetUp() override {
    char pattern[] = "/tmp/antcalc-printer-XXXXXX";
    folder = ::mkdtemp(pattern);
    PrinterPath() = (folder / "LPT1").string();
    std::signal(SIGPIPE, SIG_IGN);
  }
  void TearDown() override {
    AbandonPrinter();
    PrinterPath() = "LPT1";
    std::filesystem::remove_all(folder);
  }
  std::string Printed() {
    std::ifstream in(folder / "LPT1", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int FailureOf(void (*action)()) {
    try {
      action();
    } catch (PrinterFailure& failure) {
      return failure.number;
    }
    return 0;
  }
};

TEST_F(PrinterTest, ReportsAppendInCodePage437WithCrLf) {
  for (int page = 0; page < 2; ++page) {
    OpenPrinter();
    PrinterWriteText("Maße für", 10);
    PrinterWriteFixed(2.25, 6, 1);
    PrinterWriteLineEnd();
    ClosePrinter();
  }
  const std::string line =
      "  Ma\xE1"
      "e f\x81r   2.3\r\n";
  EXPECT_EQ(Printed(), line + line);
}

TEST_F(PrinterTest, AWriteGoesOutAtOnce) {
  OpenPrinter();
  PrinterWriteText("x");
  EXPECT_EQ(Printed(), "x");
  ClosePrinter();
}

TEST_F(PrinterTest, AnOpeningTheSystemRefusesGivesItsErrorNumber) {
  PrinterPath() = (folder / "missing" / "LPT1").string();
  EXPECT_EQ(FailureOf(OpenPrinter), ENOENT);
}

TEST_F(PrinterTest, ANamedPipeWithoutReaderIsNotReady) {
  ASSERT_EQ(::mkfifo(PrinterPath().c_str(), 0600), 0);
  EXPECT_EQ(FailureOf(OpenPrinter), kPrinterNotReady);
}

TEST_F(PrinterTest, AFullDiskIsAWriteFault) {
  PrinterPath() = "/dev/full";
  OpenPrinter();
  EXPECT_EQ(FailureOf([] { PrinterWriteText("x"); }), kPrinterWriteFault);
}

TEST_F(PrinterTest, APipeWhoseReaderLeftIsAWriteFault) {
  ASSERT_EQ(::mkfifo(PrinterPath().c_str(), 0600), 0);
  int reader = ::open(PrinterPath().c_str(), O_RDONLY | O_NONBLOCK);
  OpenPrinter();
  ::close(reader);
  EXPECT_EQ(FailureOf([] { PrinterWriteText("x"); }), kPrinterWriteFault);
}

}  // namespace
}  // namespace antcalc
