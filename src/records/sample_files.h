#pragma once
// Sample game files for trying the data editor without the game: a save,
// a scenario, "makedata.dr8" and "EditPrsn.dr8", each laid out as the game
// lays it out (header, base part, for the save and the scenario the whole
// extended block of their kind, dword k holding k) and filled through the
// records' own writers, so that the editor's save accepts them and writes
// back just what was edited. Texts are in the codes of the edition the
// editor reads by default (conversion on).
//
//   for (const std::string& path : WriteSampleFiles("build/kelm/samples")) ...

#include <cstdint>
#include <string>
#include <vector>

#include "records/source.h"

namespace kelm::records {

struct SampleFile {
  std::string name;  // as the editor's open dialog lists it
  RecordSource kind;
  std::vector<std::uint8_t> bytes;
};

// The four files; raises std::runtime_error when a writer failed.
std::vector<SampleFile> MakeSampleFiles();

// Writes them into `folder` (made when missing), each whole through a
// temporary file beside it; returns their paths (UTF-8).
std::vector<std::string> WriteSampleFiles(const std::string& folder);

}  // namespace kelm::records
