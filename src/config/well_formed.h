#pragma once
// The check every configuration passes before anything of it is applied.

#include <optional>
#include <string>
#include <string_view>

namespace kelm::config {

// What keeps a UTF-8 text from being a well-formed XML 1.0 document with
// one root element, as a short reason with its byte offset; nothing when it
// is one. A byte-order mark may lead. Also refused, because the reader
// processes no DTD and would read them otherwise than the document means: a
// document type declaration with an internal subset (entities, attribute
// defaults) and a reference to any entity but XML's own five. Linear in the
// text's length, whatever its nesting or attribute count.
std::optional<std::string> XmlDocumentProblem(std::string_view text);

}  // namespace kelm::config
