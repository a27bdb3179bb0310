#pragma once
// The configuration element schema. One entry per element states what the
// writer puts into the file and what the reader takes out of it, so both
// directions follow from the same data.
//
// An entry names the element, its switch (the check box behind `enable`, or
// nullptr) and its steps. Steps are listed in the order the writer sets the
// attributes; the reader runs them in the same order, after the switch,
// unless `readOrder` says otherwise. The encoding of a value follows from
// the kind of control it belongs to:
//
//   TCheckBox      "true" / "false"; read like the switch (missing: unchecked)
//   TEdit          the text unchanged; a present, empty element text is ""
//   TSpinEdit      the value in decimal; read as integer, clamped by the control
//   TComboBox      the item index in decimal (-1 for none); read as integer
//   TColorPanel    the caption; read: caption, then the colour from its digits
//   TCheckListBox  one "1" or "0" per item; read as 8-bit text, one byte per item
//
// Controls are members of the main window, written as &TMainForm::CkBxX
// (the tab structs are bases of TMainForm, so their members convert).
//
// Examples, one per kind of step:
//
//   {"SZShowCard", &TMainForm::CkBxSZShowCard},                    // switch only
//   {"DTCapture", &TMainForm::CkBxDTCapture, {Text(&TMainForm::EdDTCapture)}},
//   {"DTDeath", &TMainForm::CkBxDTDeath,
//    {Attr("High", &TMainForm::EdDTDeathHigh), Attr("Medium", &TMainForm::EdDTDeathMedium)}},
//   {"NobilityRank", &TMainForm::CkBxNobilityRank,
//    {Cells("Rank", &TMainForm::VLENobilityRank, 9)}},              // Rank0..Rank8
//   {"LvLimitAndExp", &TMainForm::CkBxLvLimit,
//    {Text(&TMainForm::CbBxLvLimit), Cells("lv", &TMainForm::VLELvExp, 15, "exp")}},
//   {"FireTrapDamage", &TMainForm::CkBxFireTrapDamage,              // DamageA0, DamageB0, ...
//    {PairedCells("DamageA", &TMainForm::VLEFDA, "DamageB", &TMainForm::VLEFDB, 7)}},
//   {"ArmyVsArmy", &TMainForm::CkBxArmyVsArmy,                       // AvsA11..AvsA99
//    {Attr("scen", &TMainForm::CbBxArmyVsArmyScen),
//     GridCells("AvsA", &TMainForm::GridArmyVsArmy, 9, 9, "1")},
//    /*readOrder=*/{1, 0}},                                           // cells before scen
//   {"ForestNoAtk", &TMainForm::CkBxForestNoAtk,                     // text "1" / "0"
//    {RadioFlag(kText, &TMainForm::RdBtnForestNoAtkAll, &TMainForm::RdBtnForestNoAtkNU)}},
//   {"CityALimit", nullptr,                                          // use "0" / "1"
//    {RadioByNumber("use", {&TMainForm::RdBtnCAL, 0}, {&TMainForm::RdBtnSAL, 1}),
//     Attr("NCAL", &TMainForm::EdNCArmyLimit), Attr("BCAL", &TMainForm::EdBCArmyLimit)}},
//   {"ResINC", &TMainForm::CkBxAutoResINC,                           // select absent when none
//    {RadioByLiteral("select", {{&TMainForm::RdBtnCOMResINC, "COM"},
//                               {&TMainForm::RdBtnPLYResINC, "PLY"},
//                               {&TMainForm::RdBtnALLResINC, "ALL"}}),
//     Attr("MINC", &TMainForm::EdMINC)}},
//   {"LevelName", nullptr, {Hook(WriteLevelNames, ReadLevelNames)}},  // own code
//
// A tab keeps its entries beside its controls (src/rules/<tab>/config.cpp),
// in the writing order of its group, as a function returning the group:
//
//   const ElementGroup& GeneralRuleElements() {
//     static const ElementGroup group{"GeneralRuleElements", { ...entries... }};
//     return group;
//   }
//
// and registers it in ConfigGroups() (config/catalogue.cpp), in the writing
// order of the groups. The reader finds elements by exact name, whatever
// the order of the file. CatalogueProblems() (config/catalogue.h) checks a
// group for duplicate or malformed names; the catalogue test runs it.

#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "config/element_io.h"
#include "form/main_form.h"

namespace kelm::config {

template <class T>
using Member = T TMainForm::*;

// The attribute name that stands for the element text in a step.
inline constexpr std::string_view kText{};

using ValueControl = std::variant<Member<TCheckBox>, Member<TEdit>, Member<TSpinEdit>,
                                  Member<TComboBox>, Member<TColorPanel>, Member<TCheckListBox>>;

// One value in an attribute (or the element text when attr is kText).
struct ValueStep {
  std::string_view attr;
  ValueControl control;
};

// Attribute prefix + i + suffix holds the value cell (column 1) of row i + 1.
struct CellPart {
  std::string_view prefix;
  Member<TValueListEditor> list;
  std::string_view suffix;
};

// Numbered attributes for i = 0 .. count - 1; with several parts they
// alternate within one i (DamageA0, DamageB0, DamageA1, ...).
struct CellRunStep {
  std::vector<CellPart> parts;
  int count;
};

// Attribute prefix + column digit + row digit for columns 1..cols and,
// within each, rows 1..rows. A cell whose attribute cannot be read takes
// `fallback` without a message.
struct GridStep {
  std::string_view prefix;
  Member<TStringGrid> grid;
  int cols;
  int rows;
  std::string_view fallback;
};

struct RadioNumber {
  Member<TRadioButton> button;
  int value;
};

// Writes first.value when `first` is checked, else second.value. Reads an
// integer: first.value checks `first`; second.value (or, with
// secondTakesRest, any other integer) checks `second`; anything else
// changes nothing.
struct RadioNumberStep {
  std::string_view attr;
  RadioNumber first;
  RadioNumber second;
  bool secondTakesRest;
};

struct RadioChoice {
  Member<TRadioButton> button;
  std::string_view literal;
};

// Writes the literal of a checked button (tested in order, the last checked
// one winning) and leaves the attribute out when none is checked. Reads by
// setting each button checked exactly when the value equals its literal.
struct RadioLiteralStep {
  std::string_view attr;
  std::vector<RadioChoice> choices;
};

using WriteHook = void (*)(TMainForm& form, ElementWriter& element);
using ReadHook = void (*)(TMainForm& form, const ElementReader& element);

// Own code for an element or a part of it (level names, tables, picks of
// speed buttons). Hooks use the reading and writing vocabulary of
// config/element_io.h.
struct HookStep {
  WriteHook write;
  ReadHook read;
};

using Step =
    std::variant<ValueStep, CellRunStep, GridStep, RadioNumberStep, RadioLiteralStep, HookStep>;

struct Element {
  std::string_view name;
  Member<TCheckBox> enable = nullptr;  // the switch; nullptr when the element has none
  std::vector<Step> steps = {};
  // Indexes into steps in the reader's order, when it differs from the
  // writer's; empty for the same order.
  std::vector<int> readOrder = {};
};

struct ElementGroup {
  std::string_view name;
  std::vector<Element> elements;  // in writing order
};

// ---- Steps, as the entries write them ------------------------------------

inline Step Attr(std::string_view name, ValueControl control) {
  return ValueStep{name, control};
}

inline Step Text(ValueControl control) { return ValueStep{kText, control}; }

inline Step Cells(std::string_view prefix, Member<TValueListEditor> list, int count,
                  std::string_view suffix = {}) {
  return CellRunStep{{CellPart{prefix, list, suffix}}, count};
}

inline Step PairedCells(std::string_view prefixA, Member<TValueListEditor> listA,
                        std::string_view prefixB, Member<TValueListEditor> listB, int count) {
  return CellRunStep{{CellPart{prefixA, listA, {}}, CellPart{prefixB, listB, {}}}, count};
}

inline Step GridCells(std::string_view prefix, Member<TStringGrid> grid, int cols, int rows,
                      std::string_view fallback) {
  return GridStep{prefix, grid, cols, rows, fallback};
}

// "1" when `on` is checked, else "0"; reads 1 as `on`, any other integer as `off`.
inline Step RadioFlag(std::string_view attr, Member<TRadioButton> on, Member<TRadioButton> off) {
  return RadioNumberStep{attr, {on, 1}, {off, 0}, true};
}

// Exact numbers: an integer that is neither value changes nothing.
inline Step RadioByNumber(std::string_view attr, RadioNumber first, RadioNumber second) {
  return RadioNumberStep{attr, first, second, false};
}

inline Step RadioByLiteral(std::string_view attr, std::vector<RadioChoice> choices) {
  return RadioLiteralStep{attr, std::move(choices)};
}

inline Step Hook(WriteHook write, ReadHook read) { return HookStep{write, read}; }

}  // namespace kelm::config
