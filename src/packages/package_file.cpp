/*
 * Turns the bytes of a package file into a built package. Bytes the cipher recognises are
 * deciphered first. The document is then parsed as XML and handed to the package reader, and parse
 * failures come back as PackageFileError.
 */
#include "packages/package_file.h"

#include <pugixml.hpp>

#include "common/file_io.h"
#include "config/config_file.h"
#include "packages/cipher.h"
#include "packages/package_reader.h"

namespace kelm {
namespace {

void Parse(std::string_view fileBytes, pugi::xml_document& doc) {
  try {
    config::ParseConfigBytes(PackageDocumentBytes(fileBytes), doc);
  } catch (const ConfigFileError& e) {
    // Keeps the parser's message but changes the type, so callers need to catch only
    // PackageFileError for bytes that do not parse.
    throw PackageFileError(e.what());
  }
}

}  // namespace

std::string PackageDocumentBytes(std::string_view fileBytes) {
  if (!IsEncryptedData(fileBytes)) return std::string(fileBytes);
  // If deciphering fails, an empty document goes on to the parser; this step raises no error of
  // its own.
  return DecryptPackage(fileBytes, kPackageOuterKey, false, 0).value_or(std::string());
}

CustomModifyPackage CustomModifyPackageFromBytes(std::string_view fileBytes) {
  pugi::xml_document doc;
  Parse(fileBytes, doc);
  return BuildCustomModifyPackage(doc.document_element());
}

SkillEffectPackage SkillEffectPackageFromBytes(std::string_view fileBytes) {
  pugi::xml_document doc;
  Parse(fileBytes, doc);
  return BuildSkillEffectPackage(doc.document_element());
}

std::string ReadPackageFile(const std::string& path) {
  FileRead read = ReadRegularFile(path, kMaxPackageFileBytes);
  if (!read.bytes) throw PackageFileError("cannot read package file: " + path);
  return std::move(*read.bytes);
}

}  // namespace kelm
