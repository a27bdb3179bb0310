#pragma once
// The text form of a configuration document.
//
// Layout, fixed so that two saves of the same options are byte-identical:
// the declaration, CR LF, then the root. An element's first child follows
// its start tag directly; every further child is preceded by CR LF and two
// blanks per level; CR LF and the element's own indentation precede its
// end tag. Element text follows the start tag directly. An element with
// neither text (an empty text counts as none) nor children is written
// "<X .../>". Attributes in writing order, in double quotes. The file ends
// with CR LF.
//
// Escaping, so that every control text comes back unchanged as far as
// XML 1.0 can hold it: & < > and " as entities; tab, line feed and carriage
// return as character references (a parser would fold them into blanks or
// line feeds otherwise). Characters XML 1.0 cannot carry at all are left
// out: the other control characters below U+0020 (NUL included), U+FFFE,
// U+FFFF and surrogates. Bytes that are no UTF-8 are written as U+FFFD. So
// the file is always valid UTF-8 and XML 1.0 that any conforming parser
// reads.

#include <string>
#include <string_view>

#include "config/element_io.h"

namespace kelm::config {

// Raises std::invalid_argument for an element or attribute name that is no
// XML name (a document that could not be read back is never written).
std::string XmlDocumentText(const XmlElement& root);

// An element or attribute name the writer can put in a file that reads back:
// a name by the rules of XML 1.0 (fifth edition), without ":".
bool IsXmlName(std::string_view name);

}  // namespace kelm::config
