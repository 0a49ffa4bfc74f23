// Whole-file reads and safe writes on native (operating-system) paths.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace vplat {

// Reads a whole file; false when it cannot be opened, is not a regular file,
// cannot be read or holds more than `maxBytes` (then `out` is unspecified).
bool ReadFileBytes(const std::string& native, std::string& out,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// Writes a file through a temporary file in its folder renamed over it, so a
// failed write leaves an existing file as it was; creates a missing file but
// never a missing folder. Keeps an existing file's permissions.
bool ReplaceFileBytes(const std::string& native, const std::string& bytes);
// Creates a file that must not exist yet; a failed write removes it again.
bool WriteNewFileBytes(const std::string& native, const std::string& bytes);
// Appends to a file, creating it when missing.
bool AppendFileBytes(const std::string& native, const std::string& bytes);

}  // namespace vplat
