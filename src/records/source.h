#pragma once
// The five places game records come from.

namespace kelm::records {

enum class RecordSource {
  Memory,         // the running game
  Save,           // a save file
  Scenario,       // a scenario file
  NewGeneral,     // "makedata.dr8"
  GeneralGlobal,  // "EditPrsn.dr8"
};

}  // namespace kelm::records
