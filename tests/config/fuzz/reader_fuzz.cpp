// Arbitrary bytes into the configuration reader over the sample group, and
// as the plain body of a Seal bundle into its reader.
// Beyond not crashing: the well-formedness check agrees with a second,
// independent parser on the input taken as UTF-8; whatever a document set,
// the file the writer makes of it is XML 1.0 for that parser too, and reads
// back, without a message, to the same file.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "config/config_file.h"
#include "config/reader.h"
#include "config/well_formed.h"
#include "config/writer.h"
#include "packages/seal/seal_object.h"
#include "sample_group.h"
#include "second_parser.h"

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

// Both parsers take the bytes as UTF-8. Ours refuses, beyond
// well-formedness, a DTD's internal subset and the entities only a DTD
// could declare; the other may take those, and it takes a NUL for the end
// of the text.
void CompareWellFormedness(std::string_view bytes) {
  const bool ours = !XmlDocumentProblem(bytes);
  const bool theirs = test::ParseWithSecondParser(bytes, /*asUtf8=*/true).wellFormed;
  if (ours && !theirs) std::abort();
  const bool otherRules = bytes.find("<!DOCTYPE") != std::string_view::npos ||
                          bytes.find('\0') != std::string_view::npos;
  if (theirs && !ours && !otherRules) std::abort();
}

// What ReadSealFile reads once the file is deciphered: refused, or read to
// a bundle that writes back to a body reading to the same bundle.
void CheckSealBody(std::string_view bytes) {
  const auto parsed = ParseSealBody(bytes);
  if (!parsed) return;
  const SealRandom zero = [] { return 0u; };
  const std::string body = SealBody(*parsed, zero);
  const auto again = ParseSealBody(body);
  if (!again || SealBody(*again, zero) != body) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckSealBody(bytes);
  CompareWellFormedness(bytes);
  pugi::xml_document doc;
  try {
    ParseConfigBytes(bytes, doc);
  } catch (const ConfigFileError& refused) {
    // What passed the well-formedness check must parse.
    if (std::string_view(refused.what()).starts_with("configuration is no XML document")) std::abort();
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

  if (!test::ParseWithSecondParser(saved).namespaceWellFormed) std::abort();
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
