// Output that is either written whole or not at all: a file is written to a
// temporary file beside it and renamed over it only when every write, the
// flush and the close succeeded, so a full disk or a size limit never
// leaves a truncated file in place of a good one; standard output is
// checked like a file. Each failure prints one line with the system's
// reason.
#pragma once

#include <string>
#include <string_view>

namespace antcalc {

// A write beyond the file-size limit fails with EFBIG instead of ending the
// program by SIGXFSZ, so that it is reported like a full disk.
void ReportFileSizeLimitAsError();

// Whether `path` can be written, checked before anything is written: its
// folder exists and takes files, the path is no folder itself, a pipe has a
// reader (it is then held open until it is written, so that the reader sees
// no end before the bytes). False, with the line, where not.
bool CheckOutputPath(const std::string& path);

// Writes `bytes` to `path` whole. A regular file or a symlink in its place is
// replaced (a symlink itself, not the file it points to), and its folder
// synced after the rename, so that a power cut leaves the new name on the
// disk; a device, a pipe or a link to one is written into, since it cannot
// be replaced; /dev/stdout and /dev/stderr (/dev/fd/1 and 2) are the
// program's own descriptors and are written to as they stand, after what
// was printed so far. A pipe nobody reads from is refused at once instead
// of waited on, and a reader that goes away is a write error. False, with
// the line, where anything failed; an earlier file is then as it was.
bool WriteOutputFile(const std::string& path, std::string_view bytes);

// Whether `path` is written into rather than replaced: an existing device,
// pipe or socket (or a link to one), or a descriptor's name.
bool IsWrittenInto(const std::string& path);

// The descriptor /dev/stdout or /dev/stderr (/dev/fd/1, /dev/fd/2) names;
// false for any other path.
bool DescriptorNamed(const std::string& path, int& fd);

// Flushes standard output and checks that all of it was written. False,
// with the line, where not.
bool FinishStandardOutput();

}  // namespace antcalc
