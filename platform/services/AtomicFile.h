#pragma once
// Whole-file writes that a reader never sees half done: the bytes go to a new
// file beside the target, are flushed to the disk, and the new file is renamed
// over the old one, so a reader (or the next run after a kill or a power loss)
// finds either the old bytes or the new ones.
#include <string>
#include <string_view>

namespace sh {

// False, with one log line naming the path and the reason, when the folder or
// the file cannot be written; the old file is then left as it was.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The whole file, or nothing when it does not exist or cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace sh
