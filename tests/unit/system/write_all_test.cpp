#include "system/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

namespace antcalc {
namespace {

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) == 0) read = fds[0], write = fds[1];
  }
  ~Pipe() {
    close(read);
    close(write);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
};

std::string Drain(int fd, std::size_t count) {
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < count) {
    const ssize_t n = read(fd, buffer, std::min(sizeof buffer, count - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
  return bytes;
}

// A full non-blocking pipe takes a part and then refuses: the part is
// counted and EAGAIN handed back, so that the caller can wait and go on
// from there.
TEST(WriteAll, HandsBackEagainWithThePartWritten) {
  Pipe pipe;
  ASSERT_GE(pipe.write, 0);
  ASSERT_EQ(fcntl(pipe.write, F_SETFL, O_NONBLOCK), 0);
  const int capacity = fcntl(pipe.write, F_GETPIPE_SZ);
  ASSERT_GT(capacity, 0);
  const std::string bytes = Pattern(static_cast<std::size_t>(capacity) * 3 + 17);
  std::size_t written = 0;
  EXPECT_EQ(WriteAll(pipe.write, bytes, &written), EAGAIN);
  EXPECT_EQ(written, static_cast<std::size_t>(capacity));
  std::string received = Drain(pipe.read, written);
  std::size_t done = written;
  while (done < bytes.size()) {
    const int error = WriteAll(pipe.write, std::string_view(bytes).substr(done), &written);
    ASSERT_TRUE(error == 0 || error == EAGAIN) << error;
    ASSERT_GT(written, 0u);
    received += Drain(pipe.read, written);
    done += written;
  }
  EXPECT_EQ(received, bytes);
}

TEST(WriteAll, GivesTheErrnoOfTheWriteThatFailed) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  std::size_t written = 99;
  EXPECT_EQ(WriteAll(full, "bytes", &written), ENOSPC);
  EXPECT_EQ(written, 0u);
  close(full);
  EXPECT_EQ(WriteAll(-1, "bytes"), EBADF);
  EXPECT_EQ(WriteAll(-1, ""), 0);  // nothing to write is no write
}

void Interrupted(int) {}

// A signal that stops a write waiting on a full pipe (EINTR, without
// SA_RESTART) is no failure: the write goes on and everything arrives.
TEST(WriteAll, GoesOnAfterASignal) {
  struct sigaction action {
  }, saved{};
  action.sa_handler = Interrupted;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &action, &saved), 0);
  Pipe pipe;
  ASSERT_GE(pipe.write, 0);
  const int capacity = fcntl(pipe.write, F_GETPIPE_SZ);
  const std::string bytes = Pattern(static_cast<std::size_t>(capacity) * 4);
  const pthread_t writer = pthread_self();
  std::string received;
  std::thread reader([&] {
    // The writer waits on the full pipe by the time the signals come.
    for (int i = 0; i < 5; ++i) {
      usleep(20000);
      pthread_kill(writer, SIGUSR1);
    }
    received = Drain(pipe.read, bytes.size());
  });
  EXPECT_EQ(WriteAll(pipe.write, bytes), 0);
  close(pipe.write);  // a write given up early ends the reader's wait
  pipe.write = -1;
  reader.join();
  sigaction(SIGUSR1, &saved, nullptr);
  EXPECT_EQ(received, bytes);
}

}  // namespace
}  // namespace antcalc
