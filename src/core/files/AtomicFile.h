#pragma once

#include <string>

namespace Telk {

// Replaces the file at path with bytes, atomically: the bytes go to a
// temporary file beside it, are flushed to disk, and only a complete write
// is renamed over the old file. On any failure the old file stays as it was
// and false is returned. Every write result is checked (a full disk or a
// file-size limit must not leave a truncated file in place).
bool writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace Telk
