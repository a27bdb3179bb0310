#include "config/xml_text.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace kelm::config {
namespace {

constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid UTF-8 sequence at text[i], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  std::size_t length;
  std::uint32_t code;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '"': out += "&quot;"; ++i; continue;
      case '\0': ++i; continue;
      default: break;
    }
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x20) {
      out += "&#";
      out += std::to_string(byte);
      out += ';';
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out += kReplacement;
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
}

bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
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
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name.front()))) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!IsNameChar(static_cast<unsigned char>(name[i]))) return false;
    if (static_cast<unsigned char>(name[i]) >= 0x80) {
      const std::size_t length = Utf8SequenceLength(name, i);
      if (length == 0) return false;
      i += length - 1;
    }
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
