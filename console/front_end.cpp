#include "console/front_end.h"

#include <poll.h>

#include <cerrno>

namespace antcalc {

FrontEnd::Wait FrontEnd::WaitUntilWritable(int fd, int timeoutMs) {
  return PollWritable(fd, timeoutMs);
}

FrontEnd::Wait PollWritable(int fd, int timeoutMs) {
  pollfd printer{fd, POLLOUT, 0};
  int ready = 0;
  do {
    ready = poll(&printer, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 ? FrontEnd::Wait::Ready : FrontEnd::Wait::TimedOut;
}

}  // namespace antcalc
