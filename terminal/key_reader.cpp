#include "terminal/key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <vector>

#include "console/program_end.h"

namespace antcalc {

KeyEvent KeyReader::TakeKey() {
  const KeyEvent key = queue_.front();
  queue_.pop_front();
  return key;
}

void KeyReader::TakeBytes(std::string_view bytes) {
  std::vector<KeyEvent> keys;
  DecodeKeys(decoder_, bytes, keys);
  queue_.insert(queue_.end(), keys.begin(), keys.end());
}

// Reads what the terminal has sent and decodes it into the queue. Returns
// false when Ctrl-C was among the keys.
bool KeyReader::ReadKeys() {
  char bytes[256];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone: end as if it had hung up.
    throw ProgramEnd{128 + SIGHUP, "", SIGHUP};
  }
  if (count < 0) return true;
  std::vector<KeyEvent> keys;
  DecodeKeys(decoder_, std::string_view(bytes, static_cast<std::size_t>(count)), keys);
  for (const KeyEvent& key : keys) {
    if (key == KeyEvent::Break()) return false;
    queue_.push_back(key);
  }
  return true;
}

bool KeyReader::Wait(int signalFd, const std::function<void()>& onResize) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalFd, POLLIN, 0}};
  const int ready = poll(fds, 2, AwaitingMore(decoder_) ? MoreWaitMs(decoder_) : -1);
  if (ready < 0) {
    if (errno == EINTR) return false;
    throw std::system_error(errno, std::generic_category(), "poll");
  }
  if (ready == 0) {
    std::vector<KeyEvent> keys;
    FlushKeys(decoder_, keys);
    queue_.insert(queue_.end(), keys.begin(), keys.end());
    return false;
  }
  if (fds[1].revents & POLLIN) {
    unsigned char signals[16];
    const ssize_t count = read(signalFd, signals, sizeof signals);
    for (ssize_t i = 0; i < count; ++i) {
      const int signal = signals[i];
      if (signal == SIGWINCH) onResize();
      if (signal == SIGINT) {
        queue_.clear();
        return true;
      }
      if (signal == SIGTERM || signal == SIGHUP) throw ProgramEnd{128 + signal, "", signal};
    }
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    if (!ReadKeys()) {
      queue_.clear();
      return true;
    }
  }
  return false;
}

}  // namespace antcalc
