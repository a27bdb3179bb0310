#include "config/config_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/file_io.h"
#include "common/gbk.h"
#include "common/paths.h"
#include "config/reader.h"
#include "config/writer.h"

namespace kelm {
namespace config {
namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

bool HasByteOrderMark(std::string_view bytes) {
  using namespace std::string_view_literals;
  return StartsWith(bytes, "\xEF\xBB\xBF"sv) || StartsWith(bytes, "\xFF\xFE"sv) ||
         StartsWith(bytes, "\xFE\xFF"sv) || StartsWith(bytes, "\x00\x00\xFE\xFF"sv);
}

// UTF-16 or UTF-32 without a mark, recognised by the "<" of the document.
bool LooksWide(std::string_view bytes) {
  using namespace std::string_view_literals;
  return StartsWith(bytes, "<\0"sv) || StartsWith(bytes, "\0<"sv) ||
         StartsWith(bytes, "\0\0\0<"sv);
}

// The encoding the declaration names, lower case; empty without one.
std::string DeclaredEncoding(std::string_view bytes) {
  if (!StartsWith(bytes, "<?xml")) return {};
  const std::size_t end = bytes.find("?>");
  if (end == std::string_view::npos) return {};
  const std::string_view decl = bytes.substr(0, end);
  const std::size_t key = decl.find("encoding");
  if (key == std::string_view::npos) return {};
  std::size_t i = key + 8;
  while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
  if (i >= decl.size() || decl[i] != '=') return {};
  ++i;
  while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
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

}  // namespace

void ParseConfigBytes(std::string_view bytes, pugi::xml_document& doc) {
  if (bytes.size() > kMaxConfigBytes) throw ConfigFileError("configuration larger than 16 MiB");

  std::string converted;
  pugi::xml_encoding encoding = pugi::encoding_auto;
  if (!HasByteOrderMark(bytes) && !LooksWide(bytes)) {
    const std::string declared = DeclaredEncoding(bytes);
    if (declared.empty() || IsOneOf(declared, {"utf-8", "utf8"})) {
      encoding = pugi::encoding_utf8;
    } else if (IsOneOf(declared, {"gbk", "gb2312", "gb18030", "cp936", "windows-936", "x-gbk"})) {
      converted = Utf8FromGbk(bytes);
      bytes = converted;
      encoding = pugi::encoding_utf8;
    } else if (IsOneOf(declared, {"iso-8859-1", "latin1", "latin-1"})) {
      encoding = pugi::encoding_latin1;
    } else {
      throw ConfigFileError("unsupported encoding: " + declared);
    }
  }

  // Whitespace that is an element's only content is its text; between
  // elements it carries no meaning.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size(), options, encoding);
  if (!result) throw ConfigFileError(std::string("configuration is no XML document: ") + result.description());
  if (!doc.document_element()) throw ConfigFileError("configuration without root element");
}

void LoadConfigBytes(TMainForm& form, std::string_view bytes, Catalogue groups) {
  pugi::xml_document doc;
  ParseConfigBytes(bytes, doc);
  LoadConfigDocument(form, doc, groups);
}

}  // namespace config

void LoadConfigStream(TMainForm& form, std::string_view bytes) {
  config::LoadConfigBytes(form, bytes, config::ConfigGroups());
}

void LoadConfigFile(TMainForm& form, const std::string& path) {
  const std::string native = NativePath(path);
  std::error_code error;
  const auto size = std::filesystem::file_size(PathFromUtf8(native), error);
  if (!error && size > kMaxConfigBytes) throw ConfigFileError("configuration larger than 16 MiB: " + path);
  const auto bytes = ReadFileBytes(native);
  if (!bytes) throw ConfigFileError("cannot read configuration: " + path);
  LoadConfigStream(form, *bytes);
}

void SaveConfigFile(TMainForm& form, const std::string& path) {
  config::SaveConfig(form, path, config::ConfigGroups());
}

}  // namespace kelm
