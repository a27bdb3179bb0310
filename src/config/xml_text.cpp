#include "config/xml_text.h"

#include <stdexcept>
#include <string_view>

#include "config/xml_chars.h"

namespace kelm::config {
namespace {

constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    switch (text[i]) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '"': out += "&quot;"; ++i; continue;
      case '\t': out += "&#9;"; ++i; continue;
      case '\n': out += "&#10;"; ++i; continue;
      case '\r': out += "&#13;"; ++i; continue;
      default: break;
    }
    const Utf8Char c = DecodeUtf8(text, i);
    if (c.length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (IsXmlChar(c.code)) out.append(text, i, c.length);
    i += c.length;
  }
}

// A name without ":" (the document has no namespaces, and a parser that
// knows them would refuse an undeclared prefix).
bool IsWritableNameChar(char32_t c, bool first) {
  if (c == ':') return false;
  return first ? IsNameStartChar(c) : IsNameChar(c);
}

void CheckName(std::string_view name) {
  if (!IsXmlName(name)) throw std::invalid_argument("not an XML name: " + std::string(name));
}

void AppendElement(std::string& out, const XmlElement& element, int depth) {
  CheckName(element.name);
  out += '<';
  out += element.name;
  for (const auto& [name, value] : element.attributes) {
    CheckName(name);
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
  }
  const bool hasText = element.text && !element.text->empty();
  if (!hasText && element.children.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  if (hasText) AppendEscaped(out, *element.text);
  if (!element.children.empty()) {
    const std::string childIndent(2 * (depth + 1), ' ');
    bool first = true;
    for (auto it = element.children.rbegin(); it != element.children.rend(); ++it) {
      if (!first) {
        out += kNewLine;
        out += childIndent;
      }
      first = false;
      AppendElement(out, **it, depth + 1);
    }
    out += kNewLine;
    out.append(2 * depth, ' ');
  }
  out += "</";
  out += element.name;
  out += '>';
}

}  // namespace

bool IsXmlName(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size();) {
    const Utf8Char c = DecodeUtf8(name, i);
    if (c.length == 0 || !IsWritableNameChar(c.code, i == 0)) return false;
    i += c.length;
  }
  return true;
}

std::string XmlDocumentText(const XmlElement& root) {
  std::string out = R"(<?xml version="1.0" encoding="UTF-8"?>)";
  out += kNewLine;
  AppendElement(out, root, 0);
  out += kNewLine;
  return out;
}

}  // namespace kelm::config
