#pragma once
// Whole-file writes that a reader never sees half done: the bytes go to a new
// file beside the target, named for this process and this write (two games on
// one data folder never share it), are flushed to the disk, and the new file
// is renamed over the old one, whose folder is then flushed too, so a reader
// (or the next run after a kill or a power loss) finds either the old bytes or
// the new ones.
#include <cstddef>
#include <string>
#include <string_view>

namespace sh {

// False, with one log line naming the path and the reason, when the folder or
// the file cannot be written; the old file is then left as it was and, when
// `error` is given, it holds the errno of the step that failed.
bool writeFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr);

// Why a write failed, in words a player can read ("no space left on the
// device"), for an errno that writeFileAtomically gave.
std::string writeErrorText(int error);

enum class ReadResult { ok, missing, tooLarge, failed };
// The whole file when it holds at most `maxBytes`; a larger one is not read
// past that bound (tooLarge, `out` empty), so a hostile file costs no memory.
ReadResult readFileBounded(const std::string& path, size_t maxBytes, std::string& out);

}  // namespace sh
