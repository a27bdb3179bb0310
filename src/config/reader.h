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
// events. An element whose step fails keeps what it set so far, and reading
// goes on with the next child. The first kMaxElementMessages such elements
// show ElementErrorMessage through form.ui; after the walk, one
// MoreElementErrorsMessage counts the others. Raises only when the document
// has no root element.
void LoadConfigDocument(TMainForm& form, const pugi::xml_document& doc, Catalogue groups);

// The same over every registered group.
void LoadConfigDocument(TMainForm& form, const pugi::xml_document& doc);

inline constexpr int kMaxElementMessages = 10;

std::string ElementErrorMessage(std::string_view elementName);
// The one message for the bad elements past the first kMaxElementMessages.
std::string MoreElementErrorsMessage(int count);

}  // namespace kelm::config
