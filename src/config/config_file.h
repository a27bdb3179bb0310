#pragma once
// Loading and saving configuration files (".kelm"): the functions the
// toolbar, start-up and the Seal panel call. Each reads into a document of
// its own and marks the main window Busy while it runs. Paths are UTF-8
// program text; backslashes are taken as separators ("\default.kelm").

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "form/main_form.h"

namespace kelm {
namespace config {
struct ElementGroup;
}

// A configuration that cannot be read or parsed.
struct ConfigFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxConfigBytes = 16u << 20;

// What the places that open or save a configuration show when it fails.
inline constexpr const char* kBadConfig = "错误的配置格式或内容！";
inline constexpr const char* kConfigTooLarge = "配置内容超过16 MiB，保存后将无法再载入，未保存！";

// Reads the file and applies it with LoadConfigDocument. Raises
// ConfigFileError, with nothing applied, when the file is missing or no
// regular file (a folder, FIFO or device, also behind a link), is larger
// than 16 MiB or is no well-formed document; a bad element only shows its
// message.
void LoadConfigFile(TMainForm& form, const std::string& path);

// The same for a document in memory (a Seal bundle's configuration entry).
void LoadConfigStream(TMainForm& form, std::string_view bytes);

// Writes every element group of the main window to path (atomically) and
// then sets CurrentConfigFile and the caption. Raises on failure, leaving
// the old file, CurrentConfigFile and the caption unchanged.
void SaveConfigFile(TMainForm& form, const std::string& path);

namespace config {

// Parses a configuration document: UTF-8 with or without byte-order mark,
// UTF-16 or UTF-32 with a byte-order mark or recognised by the "<" it
// begins with, or without either the encoding its declaration names (UTF-8,
// GBK/GB2312/GB18030/CP936, ISO-8859-1). The text must be a well-formed
// XML 1.0 document with one root element (config/well_formed.h): no DTD is
// processed and no entity but XML's own is expanded. Raises ConfigFileError
// for more than kMaxConfigBytes, another encoding, bytes that are no text
// of the encoding (or a declaration naming another one than a mark), or a
// text that is no such document.
void ParseConfigBytes(std::string_view bytes, pugi::xml_document& doc);

// ParseConfigBytes, then LoadConfigDocument over the given groups (what
// LoadConfigStream does over the registered ones; handy in a tab's tests).
void LoadConfigBytes(TMainForm& form, std::string_view bytes, std::span<const ElementGroup* const> groups);

}  // namespace config
}  // namespace kelm
