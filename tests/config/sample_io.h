#pragma once
// Saving and loading the sample group in tests.

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "sample_group.h"
#include "support/fake_ui.h"

namespace kelm::config::sample {

inline std::string SaveText(SampleForm& form) { return ConfigDocumentText(form, SampleCatalogue()); }

// Reads as LoadConfigStream does, with the sample group.
inline void LoadText(SampleForm& form, std::string_view text) {
  LoadConfigBytes(form, text, SampleCatalogue());
}

// A document of the given elements under a Config root.
inline std::string Doc(std::string_view elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + std::string(elements) + "</Config>";
}

}  // namespace kelm::config::sample
