#pragma once
// A custom package read for use, from the customize folder or a Seal
// bundle, with its values file applied: what the tab shows and edits, and
// what Apply writes (each package its own object).

#include <optional>
#include <string>
#include <vector>

#include "packages/package_encoding.h"
#include "packages/package_model.h"

namespace kelm {

struct OpenedPackage {
  std::string name;         // the list row's caption
  bool fromSeal = false;
  // Its switches and values may be changed and saved (a bundle package
  // only with its Configurable flag).
  bool configurable = true;
  std::string shownPath;    // EdCMPFile and the log
  std::string valuesPath;   // native path of its values file; empty: it has none
  std::string fileBytes;    // the package file as stored
  CustomModifyPackage package;
};

// What Apply's package step writes: the list rows it counts (up to and
// with the first row without a load order), and each package with an
// order read into its own object before the game is held.
struct AutoPackage {
  int position = 0;  // the row's place in the sorted list
  std::string name;
  std::optional<OpenedPackage> opened;  // none: not written
  // Its writes, encoded before the game is held; none when it may not be
  // written (the writer then reports why).
  std::optional<PackageWrites> writes;
  std::string problem;                  // why not, for the log
};

struct AutoPackageRun {
  int counted = 0;
  std::vector<AutoPackage> packages;
  std::vector<std::string> declined;  // left out at the user's word
  // Apply's step has written it; it is kept until the next Apply reads its
  // packages, so that freeing it takes none of the time the game is held.
  bool written = false;
};

}  // namespace kelm
