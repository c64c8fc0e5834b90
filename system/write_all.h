// The one loop that writes a whole buffer to a file descriptor.
#pragma once

#include <cstddef>
#include <string_view>

namespace antcalc {

// Writes all of `bytes` to `fd`, going on after a write cut short by a
// signal (EINTR) or one that took a part. 0 once everything is written,
// else the errno of the write that failed (EIO for one that took nothing
// without an error). `written`, where given, counts the bytes written, for a
// caller that waits on a non-blocking fd (EAGAIN) and then goes on.
int WriteAll(int fd, std::string_view bytes, std::size_t* written = nullptr);

}  // namespace antcalc
