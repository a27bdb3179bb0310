/*
 * Turns configuration bytes into a parsed XML document and applies it to the main window, or saves
 * the window through the writer. The bytes first pass a size limit. DocumentUtf8 then picks the
 * encoding from a byte-order mark, a wide "<" or the XML declaration, and converts the text to
 * UTF-8. The text must pass XmlDocumentProblem before pugixml parses it. LoadConfigFile and
 * LoadConfigStream both go through LoadConfigBytes over the registered groups, so a document that
 * fails any of these checks raises ConfigFileError before any element reaches the form.
 */
#include "config/config_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/paths.h"
#include "config/reader.h"
#include "config/well_formed.h"
#include "config/writer.h"

namespace kelm {
namespace config {
namespace {

// Also false when bytes is shorter than prefix, since substr then returns all of bytes.
bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The encoding the declaration names, lower case; empty without one.
std::string DeclaredEncoding(std::string_view bytes) {
  // Only a declaration at the very start counts, and the caller passes the text after any mark is
  // dropped. For <?xml version="1.0" encoding = 'GBK'?> the scan skips the eight letters of
  // "encoding", the blanks and "=", then takes the text between the quotes and lowers it to "gbk".
  if (!StartsWith(bytes, "<?xml")) return {};
  const std::size_t end = bytes.find("?>");
  if (end == std::string_view::npos) return {};
  const std::string_view decl = bytes.substr(0, end);
  const std::size_t key = decl.find("encoding");
  if (key == std::string_view::npos) return {};
  std::size_t i = key + 8;
  while (i < decl.size() && IsBlank(decl[i])) ++i;
  if (i >= decl.size() || decl[i] != '=') return {};
  ++i;
  while (i < decl.size() && IsBlank(decl[i])) ++i;
  if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return {};
  const char quote = decl[i++];
  const std::size_t close = decl.find(quote, i);
  if (close == std::string_view::npos) return {};
  std::string name(decl.substr(i, close - i));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

bool IsOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Encodes one code point as one to four UTF-8 bytes, for example U+00E9 as 0xC3 0xA9; the callers
// pass only values up to U+10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

enum class Wide { kUtf16Le, kUtf16Be, kUtf32Le, kUtf32Be };

// Assembles size bytes starting at i into one unit, taking them from the last to the first for
// little-endian, so the UTF-16LE bytes 3C 00 give 0x003C; the caller keeps i + size within bytes.
std::uint32_t Unit(std::string_view bytes, std::size_t i, std::size_t size, bool bigEndian) {
  std::uint32_t unit = 0;
  for (std::size_t k = 0; k < size; ++k) {
    const auto byte = static_cast<std::uint8_t>(bytes[i + (bigEndian ? k : size - 1 - k)]);
    unit = (unit << 8) | byte;
  }
  return unit;
}

// UTF-16 or UTF-32 (without its mark) as UTF-8; a cut unit, a lone
// surrogate or a value past U+10FFFF is an encoding error.
std::string Utf8FromWide(std::string_view bytes, Wide form) {
  const bool utf32 = form == Wide::kUtf32Le || form == Wide::kUtf32Be;
  const bool bigEndian = form == Wide::kUtf16Be || form == Wide::kUtf32Be;
  const std::size_t size = utf32 ? 4 : 2;
  // Checked first so that Unit never reads past the end inside the loop.
  if (bytes.size() % size != 0) throw ConfigFileError("configuration cut inside a character");
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); i += size) {
    std::uint32_t c = Unit(bytes, i, size, bigEndian);
    // A high surrogate followed by a low one is combined and the loop skips the low unit: D83D
    // then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate without a low one
    // stays as it is and is refused below.
    if (!utf32 && c >= 0xD800 && c <= 0xDBFF && i + 2 < bytes.size()) {
      const std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
      throw ConfigFileError("configuration with a character its encoding cannot hold");
    AppendUtf8(out, c);
  }
  return out;
}

std::string Utf8FromLatin1(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

// GBK as UTF-8. The decoder gives "?" for every pair that is no GBK, and
// GBK has no "?" as a trail byte, so a "?" more than the bytes hold is one.
std::string Utf8FromStrictGbk(std::string_view bytes) {
  std::string out = Utf8FromGbk(bytes);
  if (std::count(out.begin(), out.end(), '?') != std::count(bytes.begin(), bytes.end(), '?'))
    throw ConfigFileError("configuration declared GBK with bytes that are no GBK");
  return out;
}

// The document's text as UTF-8, by its byte-order mark, by the "<" of a
// wide document without one, or by its declaration. A declaration that
// names another encoding than a mark or a wide form is an error.
std::string_view DocumentUtf8(std::string_view bytes, std::string& converted) {
  using namespace std::string_view_literals;
  struct Mark {
    std::string_view bytes;
    std::size_t skip;
    std::optional<Wide> form;  // none: UTF-8
  };
  // Tried in order and the first match wins, so each four-byte pattern precedes the two-byte one
  // it begins with. Entries with skip 0 keep all their bytes, because the "<" belongs to the text.
  static const Mark marks[] = {
      {"\xEF\xBB\xBF"sv, 3, std::nullopt},      {"\x00\x00\xFE\xFF"sv, 4, Wide::kUtf32Be},
      {"\xFF\xFE\x00\x00"sv, 4, Wide::kUtf32Le}, {"\xFE\xFF"sv, 2, Wide::kUtf16Be},
      {"\xFF\xFE"sv, 2, Wide::kUtf16Le},         {"\x00\x00\x00<"sv, 0, Wide::kUtf32Be},
      {"<\x00\x00\x00"sv, 0, Wide::kUtf32Le},    {"\x00<"sv, 0, Wide::kUtf16Be},
      {"<\x00"sv, 0, Wide::kUtf16Le},
  };
  for (const Mark& mark : marks) {
    if (!StartsWith(bytes, mark.bytes)) continue;
    const std::string_view body = bytes.substr(mark.skip);
    std::string_view text = body;
    if (mark.form) {
      converted = Utf8FromWide(body, *mark.form);
      text = converted;
    }
    // The declaration is read from the converted text, so a wide document's declaration is checked
    // like any other; a missing declaration agrees with every mark.
    const std::string declared = DeclaredEncoding(text);
    const bool agrees =
        declared.empty() ||
        (!mark.form && IsOneOf(declared, {"utf-8", "utf8"})) ||
        ((mark.form == Wide::kUtf16Le || mark.form == Wide::kUtf16Be) &&
         IsOneOf(declared, {"utf-16", "utf-16le", "utf-16be", "ucs-2", "unicode"})) ||
        ((mark.form == Wide::kUtf32Le || mark.form == Wide::kUtf32Be) &&
         IsOneOf(declared, {"utf-32", "utf-32le", "utf-32be", "ucs-4"}));
    if (!agrees) throw ConfigFileError("declared encoding " + declared + " differs from the document's");
    return text;
  }

  // Without a mark or a wide start, only the declaration decides; no declaration means UTF-8,
  // returned as a view of the input without a copy.
  const std::string declared = DeclaredEncoding(bytes);
  if (declared.empty() || IsOneOf(declared, {"utf-8", "utf8"})) return bytes;
  if (IsOneOf(declared, {"gbk", "gb2312", "gb18030", "cp936", "windows-936", "x-gbk"})) {
    converted = Utf8FromStrictGbk(bytes);
    return converted;
  }
  if (IsOneOf(declared, {"iso-8859-1", "latin1", "latin-1"})) {
    converted = Utf8FromLatin1(bytes);
    return converted;
  }
  throw ConfigFileError("unsupported encoding: " + declared);
}

}  // namespace

void ParseConfigBytes(std::string_view bytes, pugi::xml_document& doc) {
  // The limit applies to the raw bytes, before any conversion changes their size.
  if (bytes.size() > kMaxConfigBytes) throw ConfigFileError("configuration larger than 16 MiB");

  // Holds the converted text when there is one; text may point into it, so it must outlive the
  // parse below.
  std::string converted;
  const std::string_view text = DocumentUtf8(bytes, converted);
  if (const auto problem = XmlDocumentProblem(text))
    throw ConfigFileError("configuration is no well-formed XML document: " + *problem);

  // Whitespace that is an element's only content is its text; between
  // elements it carries no meaning.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // The encoding is forced to UTF-8 because the text is already converted, so pugixml does not
  // detect it again from the bytes or the declaration.
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) throw ConfigFileError(std::string("configuration is no XML document: ") + result.description());
  if (!doc.document_element()) throw ConfigFileError("configuration without root element");
}

void LoadConfigBytes(TMainForm& form, std::string_view bytes, Catalogue groups) {
  pugi::xml_document doc;
  // Parsing finishes before anything is applied, so a bad document leaves the form untouched.
  ParseConfigBytes(bytes, doc);
  LoadConfigDocument(form, doc, groups);
}

}  // namespace config

void LoadConfigStream(TMainForm& form, std::string_view bytes) {
  config::LoadConfigBytes(form, bytes, config::ConfigGroups());
}

void LoadConfigFile(TMainForm& form, const std::string& path) {
  // A too-large result gets its own message; any other read that yields no bytes gets the general
  // one.
  const FileRead read = ReadRegularFile(NativePath(path), kMaxConfigBytes);
  if (read.failure == ReadFailure::kTooLarge) throw ConfigFileError("configuration larger than 16 MiB: " + path);
  if (!read.bytes) throw ConfigFileError("cannot read configuration: " + path);
  LoadConfigStream(form, *read.bytes);
}

void SaveConfigFile(TMainForm& form, const std::string& path) {
  config::SaveConfig(form, path, config::ConfigGroups());
}

}  // namespace kelm
