/*
 * Turns an XmlElement tree into document text. XmlDocumentText writes the declaration and hands
 * the root to AppendElement, which recurses one depth at a time and appends everything to the same
 * output string. Each element and attribute name is checked with IsXmlName; a bad one throws
 * std::invalid_argument, so no text is returned. Attribute values and element text pass through
 * AppendEscaped.
 */
#include "config/xml_text.h"

#include <stdexcept>
#include <string_view>

#include "config/xml_chars.h"

namespace kelm::config {
namespace {

constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Bytes that go out as they are are appended a run at a time.
void AppendEscaped(std::string& out, std::string_view text) {
  // run is where the bytes not yet copied begin, and endRun copies text[run, at) in one append.
  // For "a<b", the '<' at 1 copies "a", adds "&lt;" and sets run to 2; the final endRun copies
  // "b".
  std::size_t run = 0;
  const auto endRun = [&](std::size_t at) { out.append(text, run, at - run); };
  for (std::size_t i = 0; i < text.size();) {
    std::string_view escape;
    switch (text[i]) {
      case '&': escape = "&amp;"; break;
      case '<': escape = "&lt;"; break;
      case '>': escape = "&gt;"; break;
      case '"': escape = "&quot;"; break;
      case '\t': escape = "&#9;"; break;
      case '\n': escape = "&#10;"; break;
      case '\r': escape = "&#13;"; break;
      default: break;
    }
    if (!escape.empty()) {
      endRun(i);
      out += escape;
      run = ++i;
      continue;
    }
    if (const auto byte = static_cast<unsigned char>(text[i]); byte >= 0x20 && byte < 0x80) {
      ++i;
      continue;
    }
    const Utf8Char c = DecodeUtf8(text, i);
    if (c.length != 0 && IsXmlChar(c.code)) {
      i += c.length;
      continue;
    }
    // A byte that is no UTF-8 becomes the replacement; a character XML
    // does not allow is left out.
    endRun(i);
    if (c.length == 0) out += kReplacement;
    // An invalid byte is skipped alone, so decoding resumes at the very next byte; a refused
    // character is skipped whole.
    i += c.length == 0 ? 1 : c.length;
    run = i;
  }
  endRun(text.size());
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
    // Children of the root (depth 0) get two blanks and their children four; the end tag below
    // goes back to the element's own 2 * depth.
    const std::string childIndent(2 * (depth + 1), ' ');
    bool first = true;
    // Children are written from the back of the list to the front.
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
    // ASCII bytes are checked without decoding. ':' is refused anywhere, and an empty name was
    // already refused above.
    if (const char byte = name[i]; static_cast<unsigned char>(byte) < 0x80) {
      if (byte == ':' || !(i == 0 ? IsAsciiNameStartChar(byte) : IsAsciiNameChar(byte))) return false;
      ++i;
      continue;
    }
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
