#pragma once
// Packages carry code from authors the user cannot know. Before one first
// reaches a game the user is shown it and asked; the SHA-256 of the file
// of each one allowed is kept in the program folder, so a package is asked
// about again once a byte of it changes.

#include <set>
#include <string>
#include <vector>

#include "packages/kcp/opened_package.h"

namespace kelm {

class TMainForm;

// AppDir + this: one line per allowed package file, its digest, a blank
// and its name.
inline constexpr const char* kKnownPackagesFile = "\\KnownPackages.txt";
inline constexpr std::size_t kMaxKnownPackagesBytes = 4u << 20;

std::set<std::string> LoadKnownPackages(const std::string& appDir);

// The number of addresses a package writes at (empty texts not counted).
int PackageAddressCount(const CustomModifyPackage& package);

// Asks once about the packages whose files are not known yet (name,
// author, source and address count of each): OK records them, Cancel
// leaves them out and says so (DeclinedPackagesText). Gives the packages
// left out; none without a question when all are known.
std::vector<const OpenedPackage*> UnconfirmedPackages(TMainForm& form,
                                                      const std::vector<const OpenedPackage*>& packages);

// The message and log line naming the packages left out.
std::string DeclinedPackagesText(const std::vector<std::string>& names);

}  // namespace kelm
