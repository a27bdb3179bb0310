#pragma once
// UI-data patch files: lines of a decimal record index, a colon and up to 24
// hexadecimal bytes, written over the start of that record of the game's
// table of 24-byte UI records. Lines without a colon are comments.

#include <cstdint>
#include <string>

namespace kelm {
class TMainForm;
}

namespace kelm::patch {

class WriterContext;

inline constexpr std::uint32_t kUiRecordTable = 0x7f1ad0;
inline constexpr std::uint32_t kUiRecordSize = 24;
inline constexpr std::int32_t kUiRecordCount = 4160;

// Writes every good line of the file at `path` (program text, as AppDir +
// "\ui-data\<name>") in file order. A line whose index is no number or lies
// outside the table, or that holds no bytes, is dropped. A file that cannot
// be read raises FileError naming the file, before anything is written.
// Writers use the WriterContext form, so the lines go in at their place
// among the writer's own writes.
void ApplyUiDataPatchFile(WriterContext& w, const std::string& path);
void ApplyUiDataPatchFile(TMainForm& form, const std::string& path);

}  // namespace kelm::patch
