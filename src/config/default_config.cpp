/*
 * Builds a fresh main window and returns the writer's text for all registered groups.
 */
#include "config/default_config.h"

#include "config/writer.h"

namespace kelm::config {

std::string DefaultConfigText() {
  TMainForm form;
  return ConfigDocumentText(form, ConfigGroups());
}

}  // namespace kelm::config
