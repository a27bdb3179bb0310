#pragma once
// The four file sources of the editor: their dialog entry, settings line,
// messages and the test a file must pass before it is read or written.

#include <span>
#include <string>

#include "editor/editor_form.h"
#include "records/game_file.h"

namespace kelm {

struct EditorFileSource {
  EditorSource source;
  records::RecordSource kind;
  int filterIndex;       // the open dialog's entry
  int settingsLine;      // the folder the dialog opens in, remembered after a load
  const char* notOurs;   // the file is not one of the kind
  const char* wrongType; // the header's file type is not the kind's
  const char* cannotOpen;
  const char* gameRunning;  // refused while the game runs; none for the others
};

// The file source that is `source`; null for memory and none.
const EditorFileSource* FileSourceOf(EditorSource source);

// Why a file cannot be taken as the source's kind, in the order the tests
// run (magic, type, compressed save; file name and length); empty when it
// passes.
std::string FileRefusal(const EditorFileSource& source, const std::string& path, std::span<const std::uint8_t> bytes);

// The folder of a path, its last separator included.
std::string FolderOf(const std::string& path);

}  // namespace kelm
