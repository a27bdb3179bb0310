#pragma once
// A conforming XML parser that is not the program's own (libxml2), to check
// that saved files are XML 1.0 that other programs read, and to hold the
// program's well-formedness check against.

#include <optional>
#include <string>
#include <string_view>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace kelm::config::test {

inline void IgnoreXmlMessage(void*, const char*, ...) {}

struct SecondParse {
  bool wellFormed = false;           // XML 1.0
  bool namespaceWellFormed = false;  // and no undeclared prefix either
  std::string text;  // the text of the root's first element child named `element`
  std::optional<std::string> attribute;  // its attribute `attribute`, when given and present
};

// Parses text as UTF-8 whatever its declaration says (asUtf8), or by its
// own mark and declaration. Touches no network and expands no entity.
inline SecondParse ParseWithSecondParser(std::string_view text, bool asUtf8 = false,
                                         std::string_view element = {}, std::string_view attribute = {}) {
  SecondParse result;
  // Quiet: encoding errors are reported past XML_PARSE_NOERROR otherwise.
  static const bool quiet = [] {
    xmlSetGenericErrorFunc(nullptr, IgnoreXmlMessage);
    return true;
  }();
  (void)quiet;
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) return result;
  int options = XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  if (asUtf8) options |= XML_PARSE_IGNORE_ENC;
  xmlDocPtr doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr,
                                    asUtf8 ? "UTF-8" : nullptr, options);
  result.wellFormed = doc && context->wellFormed;
  result.namespaceWellFormed = result.wellFormed && context->nsWellFormed;
  if (result.wellFormed && !element.empty()) {
    const std::string name(element);
    for (xmlNodePtr child = xmlDocGetRootElement(doc)->children; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE || name != reinterpret_cast<const char*>(child->name)) continue;
      if (xmlChar* content = xmlNodeGetContent(child)) {
        result.text = reinterpret_cast<const char*>(content);
        xmlFree(content);
      }
      if (!attribute.empty()) {
        const std::string attr(attribute);
        if (xmlChar* value = xmlGetProp(child, reinterpret_cast<const xmlChar*>(attr.c_str()))) {
          result.attribute = reinterpret_cast<const char*>(value);
          xmlFree(value);
        }
      }
      break;
    }
  }
  if (doc) xmlFreeDoc(doc);
  xmlFreeParserCtxt(context);
  return result;
}

}  // namespace kelm::config::test
