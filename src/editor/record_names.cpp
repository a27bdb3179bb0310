// The name lookups: what an id or a place index in one table reads as in
// the lists and the dialogs, by the records it refers to.

#include "common/gbk.h"
#include "editor/editor_form.h"
#include "editor/fixed_names.h"
#include "editor/row_order.h"

namespace kelm {
namespace {

// Gives the fallback text for a record that cannot be named: the number in decimal, so id 12 reads
// as "12".
std::string Dec(std::int64_t value) { return std::to_string(value); }

}  // namespace

// A negative id reads as empty text. An empty slot, or one not in use, reads as its id. Otherwise
// the surname and given name are joined while still GBK and converted to UTF-8 as one string.
std::string TEditorForm::GeneralNameById(std::int32_t id) const {
  if (id < 0) return {};
  const records::GeneralObject* general = SlotOf(Records.GeneralTable, id);
  if (general && general->InUse()) return Utf8FromGbk(general->surname + general->givenName);
  return Dec(id);
}

// A country reads as its ruler's name, through GeneralNameById. So a country whose ruler id has no
// general in use reads as that ruler id's number, and a missing or unused country reads as empty
// text.
std::string TEditorForm::CountryNameById(std::int32_t id) const {
  const records::CountryObject* force = SlotOf(Records.CountryTable, id);
  return force && force->InUse() ? GeneralNameById(force->ruler) : std::string();
}

// Two hops: the corps' force, then that force's ruler. An absent or unused corps gives empty text.
std::string TEditorForm::GroupCountryNameById(std::int32_t id) const {
  const records::GroupObject* corps = SlotOf(Records.GroupTable, id);
  return corps && corps->InUse() ? CountryNameById(corps->force) : std::string();
}

std::string TEditorForm::GroupCommanderNameById(std::int32_t id) const {
  const records::GroupObject* corps = SlotOf(Records.GroupTable, id);
  return corps && corps->InUse() ? GeneralNameById(corps->commander) : std::string();
}

// Any slot that holds a record gives its name, with no InUse check. An empty slot gives empty
// text.
std::string TEditorForm::MixerNameById(std::int32_t id) const {
  const records::MixerObject* title = SlotOf(Records.MixerTable, id);
  return title ? Utf8FromGbk(title->name) : std::string();
}

// SlotOfPlace splits the place index into a kind and a slot within that kind's table. Cities,
// passes and ports read as their record's name. Army and None read as the index itself.
std::string TEditorForm::PlaceNameByIndex(std::int32_t index) const {
  if (index < 0) return {};
  const PlaceSlot place = SlotOfPlace(index);
  const std::string* name = nullptr;
  switch (place.kind) {
    case PlaceKind::City:
      if (const auto* city = SlotOf(Records.CityTable, place.slot)) name = &city->name;
      break;
    case PlaceKind::Pass:
      if (const auto* pass = SlotOf(Records.PassTable, place.slot)) name = &pass->name;
      break;
    case PlaceKind::Port:
      if (const auto* port = SlotOf(Records.PortTable, place.slot)) name = &port->name;
      break;
    case PlaceKind::Army:
    case PlaceKind::None: return Dec(index);
  }
  // When the kind's slot holds no record, the name comes from the fixed town names at the place
  // index, not the slot.
  return name ? Utf8FromGbk(*name) : FixTownNames()[static_cast<std::size_t>(index)];
}

// Non-army places go through PlaceNameByIndex. An army reads as its leader's name plus "队" when
// the army is in use and its leader slot holds a record, in use or not. Otherwise it reads as the
// army's slot, not the place index: slot 3 becomes "3队".
std::string TEditorForm::PlaceOrArmyNameByIndex(std::int32_t index) const {
  const PlaceSlot place = SlotOfPlace(index);
  if (place.kind != PlaceKind::Army) return PlaceNameByIndex(index);
  const records::ArmyObject* army = SlotOf(Records.ArmyTable, place.slot);
  if (army && army->InUse()) {
    if (const records::GeneralObject* leader = SlotOf(Records.GeneralTable, army->leader))
      return Utf8FromGbk(leader->surname + leader->givenName) + "队";
  }
  return Dec(place.slot) + "队";
}

// Row 0 is "无", so row k names general k-1. This gives kGeneralSlots + 1 rows, and an empty slot
// still gets a row such as "7: " with no name.
std::vector<std::string> TEditorForm::BuildGeneralPickList() const {
  std::vector<std::string> rows;
  rows.reserve(kGeneralSlots + 1);
  rows.push_back("无");
  for (std::size_t id = 0; id < kGeneralSlots; ++id) {
    std::string row = Dec(static_cast<std::int64_t>(id)) + ": ";
    if (const auto& general = Records.GeneralTable[id]) row += Utf8FromGbk(general->surname + general->givenName);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The row whose caption is the number itself: a prefix match would give
// skill 1 the name of skill 10.
std::string TEditorForm::SkillNameById(std::int32_t skill) const {
  // With no skill list or a negative skill, the result is empty text. Otherwise it is sub-item 0
  // of the first row whose caption equals the decimal skill, or empty text when no row matches.
  if (!SkillList || skill < 0) return {};
  const std::string wanted = Dec(skill);
  for (const TListItem& row : SkillList->Items())
    if (row.Caption == wanted) return RowCell(row, 0);
  return {};
}

}  // namespace kelm
