#pragma once
// The configuration reader: applies a document to the main window.

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "config/catalogue.h"

namespace kelm::config {

// Walks the root's children in document order and applies every element
// whose name is one of the groups' (exact, case-sensitive) by its steps;
// other nodes are skipped. Before each child the window handles pending
// events. An element whose step fails shows ElementErrorMessage through
// form.ui, keeps what it set so far, and reading goes on with the next
// child. Raises only when the document has no root element.
void LoadConfigDocument(TMainForm& form, const pugi::xml_document& doc, Catalogue groups);

// The same over every registered group.
void LoadConfigDocument(TMainForm& form, const pugi::xml_document& doc);

std::string ElementErrorMessage(std::string_view elementName);

}  // namespace kelm::config
