// A picture below the output on a standard output that is no terminal held
// by the program (a pipe here): it is written whole, also where a signal
// cuts a write short.
#include "terminal/picture_below_output.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace antcalc {
namespace {

void Ignore(int) {}

TEST(ShowPictureBelowOutput, WritesTheCellsWholeWhereASignalCutsAWriteShort) {
  std::setlocale(LC_ALL, "C");
  const char* term = std::getenv("TERM");
  const std::string savedTerm = term != nullptr ? term : "";
  setenv("TERM", "dumb", 1);  // no queries, the cells alone
  // Far more than the pipe holds: the write waits for the reader, which
  // interrupts it after its first bytes.
  constexpr int kRows = 1000;
  PictureForOutput picture;
  picture.cells = [](int, int, int, bool) {
    return CellRows(kRows, std::vector<PictureCell>(70, PictureCell{U'x'}));
  };
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  fcntl(pipeFds[1], F_SETPIPE_SZ, 4096);
  struct sigaction interrupt {
  }, saved{};
  interrupt.sa_handler = Ignore;  // without SA_RESTART: the write returns what it wrote
  sigaction(SIGUSR1, &interrupt, &saved);
  std::fflush(stdout);
  const int savedStdout = dup(STDOUT_FILENO);
  dup2(pipeFds[1], STDOUT_FILENO);
  close(pipeFds[1]);
  const pthread_t writer = pthread_self();
  std::string received;
  std::thread reader([&] {
    char buffer[256];
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    pthread_kill(writer, SIGUSR1);
    for (; n > 0; n = read(pipeFds[0], buffer, sizeof buffer))
      received.append(buffer, static_cast<std::size_t>(n));
  });
  const PictureOutcome outcome = ShowPictureBelowOutput(picture, false);
  dup2(savedStdout, STDOUT_FILENO);  // the pipe's last writer closed: the reader ends
  close(savedStdout);
  reader.join();
  close(pipeFds[0]);
  sigaction(SIGUSR1, &saved, nullptr);
  if (savedTerm.empty())
    unsetenv("TERM");
  else
    setenv("TERM", savedTerm.c_str(), 1);
  EXPECT_TRUE(outcome.shown);
  EXPECT_EQ(outcome.signal, 0);
  std::string expected = "\r";
  for (int row = 0; row < kRows; ++row) expected += std::string(70, 'x') + "\r\n";
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
}

}  // namespace
}  // namespace antcalc
