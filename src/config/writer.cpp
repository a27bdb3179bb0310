/*
 * Builds the configuration XML from the form and saves it. BuildConfigDocument makes a "Config"
 * root holding one child per element, named after the element and filled by WriteElement, group by
 * group in catalogue order. SaveConfig renders that text, checks its size and parse, writes the
 * file and only then names it as current.
 */
#include "config/writer.h"

#include "common/file_io.h"
#include "common/paths.h"
#include "config/config_file.h"
#include "config/steps.h"
#include "config/xml_text.h"
#include "form/busy.h"

namespace kelm::config {

XmlElement BuildConfigDocument(TMainForm& form, Catalogue groups) {
  XmlElement root;
  root.name = "Config";
  ElementWriter config(root, form.ui);
  for (const ElementGroup* group : groups)
    for (const Element& element : group->elements) {
      ElementWriter out = config.AddChild(element.name);
      WriteElement(form, element, out);
    }
  return root;
}

std::string ConfigDocumentText(TMainForm& form, Catalogue groups) {
  return XmlDocumentText(BuildConfigDocument(form, groups));
}

void SaveConfig(TMainForm& form, const std::string& path, Catalogue groups) {
  // The form is marked busy for the whole save, including when it raises.
  BusyScope busy(form);
  const std::string text = ConfigDocumentText(form, groups);
  if (text.size() > kMaxConfigBytes) throw ConfigTooLargeError("configuration larger than 16 MiB");
  // What the load will do with the file, while its bytes reach the disk.
  WriteFileAtomically(NativePath(path), text, [&text] {
    // Parses the exact text with the load's own parser, so a text the load refuses raises here.
    pugi::xml_document check;
    ParseConfigBytes(text, check);
  });
  // Reached only when the write returned without raising.
  form.CurrentConfigFile = path;
  form.UpdateCaption();
}

}  // namespace kelm::config
