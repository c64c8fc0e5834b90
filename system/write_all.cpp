#include "system/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace antcalc {

int WriteAll(int fd, std::string_view bytes, std::size_t* written) {
  if (written) *written = 0;
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    if (written) *written += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace antcalc
