#pragma once
// Package files (".kcp" and the skill-effect packages) as bytes: plain XML
// or enciphered (packages/cipher.h), deciphered without a password check.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "packages/package_model.h"

namespace kelm {

// Package files are read whole; a larger one is refused.
inline constexpr std::size_t kMaxPackageFileBytes = 16u << 20;

// A package file that cannot be read or parsed.
struct PackageFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The document of a package file's bytes: deciphered when enciphered.
std::string PackageDocumentBytes(std::string_view fileBytes);

// Parses the document (no DTD; only XML's own entities) and builds the
// package. Raises PackageFileError for a document that does not parse and
// PackageError for one that is no package.
CustomModifyPackage CustomModifyPackageFromBytes(std::string_view fileBytes);
SkillEffectPackage SkillEffectPackageFromBytes(std::string_view fileBytes);

// The file's bytes; PackageFileError when it is missing, no regular file
// or larger than kMaxPackageFileBytes. path is a native path.
std::string ReadPackageFile(const std::string& path);

}  // namespace kelm
