#pragma once
// One element of the schema, written and read.

#include "config/element_io.h"
#include "config/schema.h"

namespace kelm::config {

// Sets the switch and the steps' attributes, text and children.
void WriteElement(TMainForm& form, const Element& element, ElementWriter& out);

// Sets the switch, then runs the steps in the reader's order. The first
// step that fails raises and leaves what the earlier ones set.
void ReadElement(TMainForm& form, const Element& element, const ElementReader& in);

}  // namespace kelm::config
