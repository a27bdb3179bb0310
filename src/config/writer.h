#pragma once
// The configuration writer: the document of every element group, as text.

#include <stdexcept>
#include <string>

#include "config/catalogue.h"
#include "config/element_io.h"

namespace kelm::config {

// The document of the groups, in writing order (the file lists the
// elements the other way round). Raises what a hook raises.
XmlElement BuildConfigDocument(TMainForm& form, Catalogue groups);

// BuildConfigDocument as file text (config/xml_text.h).
std::string ConfigDocumentText(TMainForm& form, Catalogue groups);

// A document larger than the reader takes (kMaxConfigBytes): saving it would
// make a file that cannot be loaded back.
struct ConfigTooLargeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes the document of `groups` to path: built whole first, checked to be
// one the reader takes (ConfigTooLargeError, ConfigFileError otherwise),
// then written to a file beside path and moved over it. Only after that
// succeeded do CurrentConfigFile and the caption name the new file. Raises on
// failure, leaving an existing file, CurrentConfigFile and the caption as
// they were.
void SaveConfig(TMainForm& form, const std::string& path, Catalogue groups);

}  // namespace kelm::config
