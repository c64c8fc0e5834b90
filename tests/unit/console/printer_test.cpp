// The printer channel on a file: appending, bytes as printed, failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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
    PrinterTimeoutMs() = 30000;
    std::filesystem::remove_all(folder);
  }
  std::string Printed() {
    std::ifstream in(folder / "LPT1", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int FailureOf(void (*action)()) { return Failure(action).number; }
  PrinterFailure Failure(void (*action)()) {
    try {
      action();
    } catch (PrinterFailure& failure) {
      return failure;
    }
    return PrinterFailure{0};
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

TEST_F(PrinterTest, ALineGoesOutWholeAsItEnds) {
  OpenPrinter();
  PrinterWriteText("x");
  PrinterWriteFixed(1.5, 4, 1);
  EXPECT_EQ(Printed(), "");
  PrinterWriteLineEnd();
  EXPECT_EQ(Printed(), "x 1.5\r\n");
  PrinterWriteText("rest");
  ClosePrinter();  // what is left of a line goes out at the close
  EXPECT_EQ(Printed(), "x 1.5\r\nrest");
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
  EXPECT_EQ(FailureOf([] {
              PrinterWriteText("x");
              PrinterWriteLineEnd();
            }),
            kPrinterWriteFault);
}

TEST_F(PrinterTest, ALastLineThatFailsStillClosesTheChannel) {
  PrinterPath() = "/dev/full";
  OpenPrinter();
  PrinterWriteText("x");
  EXPECT_EQ(FailureOf(ClosePrinter), kPrinterWriteFault);
  EXPECT_EQ(FailureOf([] { PrinterWriteText("y"); }), kPrinterGeneralFailure);
}

TEST_F(PrinterTest, APipeWhoseReaderLeftIsAWriteFault) {
  ASSERT_EQ(::mkfifo(PrinterPath().c_str(), 0600), 0);
  int reader = ::open(PrinterPath().c_str(), O_RDONLY | O_NONBLOCK);
  OpenPrinter();
  ::close(reader);
  EXPECT_EQ(FailureOf([] {
              PrinterWriteText("x");
              PrinterWriteLineEnd();
            }),
            kPrinterWriteFault);
}

TEST_F(PrinterTest, ALinkOpensOnlyAnExistingTarget) {
  const std::filesystem::path target = folder / "lp0";
  std::filesystem::create_symlink(target, PrinterPath());
  EXPECT_EQ(FailureOf(OpenPrinter), ENOENT);  // fault 002
  EXPECT_FALSE(std::filesystem::exists(target)) << "a file was created through the link";

  std::ofstream(target) << "";
  OpenPrinter();
  PrinterWriteText("x");
  ClosePrinter();
  EXPECT_EQ(Printed(), "x");
}

// 100 KB: more than a pipe holds.
void WriteLongReport() {
  OpenPrinter();
  const std::string line(1000, 'x');
  for (int i = 0; i < 100; ++i) PrinterWriteText(line);
  ClosePrinter();
}

TEST_F(PrinterTest, APrinterThatTakesNothingForTheTimeoutIsNotReady) {
  ASSERT_EQ(::mkfifo(PrinterPath().c_str(), 0600), 0);
  const int reader = ::open(PrinterPath().c_str(), O_RDONLY | O_NONBLOCK);  // reads nothing
  PrinterTimeoutMs() = 200;
  EXPECT_EQ(FailureOf(WriteLongReport), kPrinterNotReady);
  ::close(reader);
}

TEST_F(PrinterTest, ASlowPrinterThatKeepsTakingBytesIsWaitedFor) {
  ASSERT_EQ(::mkfifo(PrinterPath().c_str(), 0600), 0);
  const int reader = ::open(PrinterPath().c_str(), O_RDONLY | O_NONBLOCK);
  PrinterTimeoutMs() = 200;
  std::size_t taken = 0;
  std::thread slow([&] {
    char chunk[8192];
    for (int quiet = 0; quiet < 20;) {
      ::usleep(50000);  // 8 KB every 50 ms: the whole report takes over half a second
      const ssize_t n = ::read(reader, chunk, sizeof chunk);
      if (n > 0) {
        taken += static_cast<std::size_t>(n);
        quiet = 0;
      } else {
        ++quiet;
      }
    }
  });
  EXPECT_EQ(FailureOf(WriteLongReport), 0);
  slow.join();
  ::close(reader);
  EXPECT_EQ(taken, 100000u);
}

void WriteOneLine() {
  PrinterWriteText("x");
  PrinterWriteLineEnd();
}

// A failure says whether the report is cut or was not printed at all.
TEST_F(PrinterTest, AFailureSaysWhetherAnyByteWasPrinted) {
  ASSERT_EQ(::mkfifo(PrinterPath().c_str(), 0600), 0);
  // No reader: the opening fails.
  PrinterFailure failure = Failure(OpenPrinter);
  EXPECT_EQ(failure.number, kPrinterNotReady);
  EXPECT_FALSE(failure.somethingPrinted);

  // The reader left before the first line.
  int reader = ::open(PrinterPath().c_str(), O_RDONLY | O_NONBLOCK);
  OpenPrinter();
  ::close(reader);
  failure = Failure(WriteOneLine);
  EXPECT_EQ(failure.number, kPrinterWriteFault);
  EXPECT_FALSE(failure.somethingPrinted);
  AbandonPrinter();

  // A reader that stops reading once the pipe is full: the report is cut.
  reader = ::open(PrinterPath().c_str(), O_RDONLY | O_NONBLOCK);
  PrinterTimeoutMs() = 200;
  failure = Failure(WriteLongReport);
  EXPECT_EQ(failure.number, kPrinterNotReady);
  EXPECT_TRUE(failure.somethingPrinted);
  ::close(reader);
  AbandonPrinter();

  // A full disk takes nothing, also after a report that was cut.
  PrinterPath() = "/dev/full";
  OpenPrinter();
  failure = Failure(WriteOneLine);
  EXPECT_EQ(failure.number, kPrinterWriteFault);
  EXPECT_FALSE(failure.somethingPrinted);
}

}  // namespace
}  // namespace antcalc
