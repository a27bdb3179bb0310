// Arbitrary bytes into the configuration reader over the sample group.
// Beyond not crashing: whatever a document set, the file the writer makes
// of it reads back, without a message, to the same file.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "sample_group.h"

namespace {

using namespace kelm;
using namespace kelm::config;

// Counts messages; stores nothing, so long runs keep their memory.
class CountingUi : public Ui {
 public:
  int messages = 0;
  void ShowMessage(const std::string&) override { ++messages; }
  bool AskOkCancel(const std::string&) override { return false; }
  std::optional<std::string> OpenFile(const FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::uint32_t> PickColor(std::uint32_t) override { return std::nullopt; }
  void ProcessMessages() override {}
  void Sleep(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pugi::xml_document doc;
  try {
    ParseConfigBytes(bytes, doc);
  } catch (const ConfigFileError&) {
    return 0;
  }

  CountingUi ui;
  sample::SampleForm form;
  form.ui = &ui;
  LoadConfigDocument(form, doc, sample::SampleCatalogue());
  if (form.Busy) std::abort();

  std::string saved;
  try {
    saved = ConfigDocumentText(form, sample::SampleCatalogue());
  } catch (const std::invalid_argument&) {
    return 0;  // a table caption that is no XML name: refused, never written
  }

  pugi::xml_document again;
  ParseConfigBytes(saved, again);  // the writer's own text must parse
  CountingUi quiet;
  sample::SampleForm reread;
  reread.ui = &quiet;
  LoadConfigDocument(reread, again, sample::SampleCatalogue());
  // A failing step leaves later values of its element at the fresh
  // window's, so only a clean read must reproduce the file.
  if (quiet.messages == 0 && ConfigDocumentText(reread, sample::SampleCatalogue()) != saved) std::abort();
  return 0;
}
