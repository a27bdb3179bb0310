#pragma once
// The default configuration: what the writer makes of a freshly built main
// window. appdir/default.kelm holds it; the target default_kelm rewrites it.

#include <string>

namespace kelm::config {

std::string DefaultConfigText();

}  // namespace kelm::config
