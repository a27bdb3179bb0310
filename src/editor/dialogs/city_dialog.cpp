/*
 * Builds the city dialog on TRecordDialog: the constructor sets hints, watches, the mayor picker
 * and row breaks, then BindFields puts every city field into Bindings, the one table that filling,
 * OK and the multi-record edit all run from. Commerce, farming and the raw word lp7E are a single
 * binding whose take follows CkBxLP7E, and its AppliedBy rule rebuilds all three for each selected
 * city. EditCity gives EditSelectedRecord a callback that loads the corps choices and sets caption
 * and number; MultiEditCities hands the same dialog to MultiEditRecords.
 */
#include "editor/dialogs/city_dialog.h"

#include <optional>
#include <tuple>

#include "common/gbk.h"
#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"

namespace kelm {
namespace {

using records::CityFields;
using C = records::CityObject;

// What a scenario file does not hold of a city.
constexpr SourceSet kNotInScenario{EditorSource::Scenario};

using Word = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // commerce, farming, lp7E

}  // namespace

// GroupChoice names each corps through a lambda that holds the editor by reference, so the editor
// must outlive this dialog.
TEditorCityForm::TEditorCityForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorCityForm", "城市属性"),
      GroupChoice(CbBxGroup, [&editor](std::int32_t id) { return editor.GroupCommanderNameById(id); }) {
  ClientWidth = 720;
  ClientHeight = 560;
  EdNumber.ReadOnly = true;
  EdName.SetHint("最多输入2个全角字符");
  // The name edit is watched with kCityNameBytes (5) as its limit.
  Watch(EdName, kCityNameBytes);
  // These three controls are watched without a limit.
  WatchAll({&CkBxLP7E, &CkBxLP80, &EdMayorID});
  EdPrice.SetHint("范围：30-70");
  CkBxLP7E.SetHint("城市记录+7E处的原始字：低字节为商业，高字节为农业（农业×256+商业）；勾选后按此值改写商业与农业");
  CkBxLP80.SetHint("城市记录+80处的原始字；勾选后改写此值");
  // The click handlers keep the raw edits' enabled state in step with their check boxes; both
  // edits start disabled to match unticked boxes.
  CkBxLP7E.OnClick = [this] { CkBxLP7EClick(); };
  CkBxLP80.OnClick = [this] { CkBxLP80Click(); };
  EdLP7E.SetEnabled(false);
  EdLP80.SetEnabled(false);
  BtnBigCity.OnClick = [this] { BtnBigCityClick(); };
  // The governor's id spin and name edit are tied to one filter list, so picking a name sets the
  // id.
  AddPicker(EdMayorID, EdMayorName, AddPickerList(LstBxMayorFilter));
  // Rows of the generated window: each of these starts one.
  for (TControl* first : std::initializer_list<TControl*>{&LblMayor, &LblCitizen, &LblArmyNumber, &LblSolidNumber,
                                                          &LblMoral, &LblCommerce, &LblEQNU, &LblWPCC, &LblSPLC,
                                                          &LblEmptyGF})
    first->NewLine = true;
  // Bindings are made last, after every control they refer to is set up.
  BindFields();
}

// Fill shows fields in the order added here, so a later binding can rely on an earlier one having
// been shown.
void TEditorCityForm::BindFields() {
  TRecordDialog& d = *this;
  auto& b = Bindings;
  b.Add(TextField<C>("name", EdName, &CityFields::name)).DisabledBy(kNotInScenario).NotInMultiEdit();
  b.Add(ChoiceField<C>("corps", GroupChoice, &CityFields::corps));
  // The name edit joins the governor's controls, so marking or disabling either counts for the
  // whole field.
  auto governor = SpinField<C>(d, "governor", EdMayorID, &CityFields::governor);
  governor.controls.push_back(&EdMayorName);
  b.Add(std::move(governor)).DisabledBy(kNotInScenario).NotInMultiEdit();
  // Eleven plain numbers, each bound through SpinField with the same name, spin and member.
  const std::tuple<const char*, TSpinEdit*, std::int32_t CityFields::*> numbers[] = {
      {"money", &EdMoney, &CityFields::money},
      {"food", &EdFood, &CityFields::food},
      {"citizens", &EdCitizen, &CityFields::citizens},
      {"villagers", &EdVillage, &CityFields::villagers},
      {"troops", &EdArmyNumber, &CityFields::troops},
      {"maxTroops", &EdArmyLimit, &CityFields::maxTroops},
      {"durability", &EdSolidNumber, &CityFields::durability},
      {"maxDurability", &EdSolidLimit, &CityFields::maxDurability},
      {"morale", &EdMoral, &CityFields::morale},
      {"publicOrder", &EdSafety, &CityFields::publicOrder},
      {"marketRate", &EdPrice, &CityFields::marketRate},
  };
  for (const auto& [name, spin, field] : numbers) b.Add(SpinField<C>(d, name, *spin, field));

  // Commerce, farming and lp7E as one field, in the direction CkBxLP7E chooses.
  b.Add(Bind<C, Word>(
            "commerce, farming, lp7E", {&EdCommerce, &EdFarming, &EdLP7E},
            [this](const C& c) {
              // All three values are shown whatever CkBxLP7E says, so the value remembered after
              // Fill is the record's own triple.
              ShowValue(EdCommerce, c.commerce);
              ShowValue(EdFarming, c.farming);
              ShowValue(EdLP7E, c.lp7E);
            },
            [this] {
              // With the box ticked the word wins: EdLP7E 1290 gives commerce 1290 % 256 = 10 and
              // farming 1290 / 256 = 5.
              if (CkBxLP7E.Checked()) return Word{EdLP7E.Value() % 256, EdLP7E.Value() / 256, EdLP7E.Value()};
              // Otherwise the edits win: commerce 10 and farming 5 give lp7E 5 * 256 + 10 = 1290.
              return Word{EdCommerce.Value(), EdFarming.Value(),
                          static_cast<std::int64_t>(EdFarming.Value()) * 256 + EdCommerce.Value()};
            },
            [](C& c, const Word& w) {
              // Each part is narrowed back to the record's 32-bit fields.
              c.commerce = static_cast<std::int32_t>(std::get<0>(w));
              c.farming = static_cast<std::int32_t>(std::get<1>(w));
              c.lp7E = static_cast<std::int32_t>(std::get<2>(w));
            }))
      .AppliedBy([this](C& c) {
        // Each city's own word when only the direction was chosen.
        if (CkBxLP7E.Checked()) {
          // ApplyMarked runs this rule for every selected city, marked or not; an unmarked EdLP7E
          // leaves each city's own word to be split.
          if (Marked(EdLP7E)) c.lp7E = EdLP7E.Value();
          c.commerce = c.lp7E % 256;
          c.farming = c.lp7E / 256;
        } else {
          // Unmarked edits keep the city's own commerce or farming, and the word is always rebuilt
          // from the pair.
          if (Marked(EdCommerce)) c.commerce = EdCommerce.Value();
          if (Marked(EdFarming)) c.farming = EdFarming.Value();
          c.lp7E = c.farming * 256 + c.commerce;
        }
      });
  // The take is nullopt while CkBxLP80 is unticked, so an unticked box compares equal to the
  // remembered nullopt and put leaves lp80 alone.
  b.Add(Bind<C, std::optional<std::int64_t>>(
      "lp80", {&EdLP80}, [this](const C& c) { ShowValue(EdLP80, c.lp80); },
      [this] { return CkBxLP80.Checked() ? std::optional<std::int64_t>(EdLP80.Value()) : std::nullopt; },
      [](C& c, const std::optional<std::int64_t>& v) {
        if (v) c.lp80 = static_cast<std::int32_t>(*v);
      }));

  // Ten equipment counts, bound like the numbers above.
  const std::tuple<const char*, TSpinEdit*, std::int32_t CityFields::*> equipment[] = {
      {"spears", &EdEQQA, &CityFields::spears},        {"halberds", &EdEQJI, &CityFields::halberds},
      {"crossbows", &EdEQNU, &CityFields::crossbows},     {"horses", &EdEQQI, &CityFields::horses},
      {"batteringRams", &EdWPCC, &CityFields::batteringRams}, {"siegeTowers", &EdWPJL, &CityFields::siegeTowers},
      {"catapults", &EdWPTS, &CityFields::catapults},     {"woodenBeasts", &EdWPMS, &CityFields::woodenBeasts},
      {"towerShips", &EdSPLC, &CityFields::towerShips},    {"warJunks", &EdSPDJ, &CityFields::warJunks},
  };
  for (const auto& [name, spin, field] : equipment) b.Add(SpinField<C>(d, name, *spin, field));

  // Box i stands for specialty[i], in the order listed.
  TCheckBox* const specialties[] = {&CkBxQA, &CkBxJI, &CkBxNU, &CkBxQI, &CkBxWP, &CkBxSP};
  for (std::size_t i = 0; i < 6; ++i)
    b.Add(CheckField<C>("specialty" + std::to_string(i), *specialties[i],
                        [i](auto& c) -> auto& { return c.specialty[i]; }));
  // Box i stands for properties[i], eight in all.
  TCheckBox* const properties[] = {&CkBxPropSM, &CkBxPropSG, &CkBxPropXS, &CkBxPropXM,
                                   &CkBxPropJZ, &CkBxPropYS, &CkBxPropJY, &CkBxPropMH};
  for (std::size_t i = 0; i < 8; ++i)
    b.Add(CheckField<C>("properties" + std::to_string(i), *properties[i],
                        [i](auto& c) -> auto& { return c.properties[i]; }));
  // Five empty-facility counts, emptyFacilities[0..4]; a scenario source disables them.
  TSpinEdit* const facilities[] = {&EdEmptyBY, &EdEmptyDZ, &EdEmptyJS, &EdEmptyGF, &EdEmptyCC};
  for (std::size_t i = 0; i < 5; ++i)
    b.Add(SpinField<C>(d, "emptyFacilities" + std::to_string(i), *facilities[i],
                       [i](auto& c) -> auto& { return c.emptyFacilities[i]; }))
        .DisabledBy(kNotInScenario);
  b.Add(CheckField<C>("inspected", CkBxCheck, &CityFields::inspected)).DisabledBy(kNotInScenario);
  b.Add(CheckField<C>("traded", CkBxTrade, &CityFields::traded)).DisabledBy(kNotInScenario);
  b.Add(CheckField<C>("trained", CkBxTrain, &CityFields::trained)).DisabledBy(kNotInScenario);
  // The current and the scheduled state share one order: plague, locust, harvest, index 0 to 2.
  TCheckBox* const states[] = {&CkBxStatPlag, &CkBxStatLcst, &CkBxStatHvst};
  TCheckBox* const scheduled[] = {&CkBxBookPlag, &CkBxBookLcst, &CkBxBookHvst};
  for (std::size_t i = 0; i < 3; ++i)
    b.Add(CheckField<C>("stateFlags" + std::to_string(i), *states[i], [i](auto& c) -> auto& { return c.stateFlags[i]; }))
        .DisabledBy(kNotInScenario);
  for (std::size_t i = 0; i < 3; ++i)
    b.Add(CheckField<C>("scheduledFlags" + std::to_string(i), *scheduled[i],
                        [i](auto& c) -> auto& { return c.scheduledFlags[i]; }))
        .DisabledBy(kNotInScenario);
  b.Add(CheckField<C>("cannotFight", CkBxUseless, &CityFields::cannotFight)).DisabledBy(kNotInScenario);
}

// The map is cleared first so ids from an earlier load do not linger; the same map is filled by
// the list builder and then given to the choice box.
void TEditorCityForm::LoadChoices() {
  groupMap_.Clear();
  GroupChoice.SetLinkedRows(BuildGroupChoiceList(Editor, groupMap_), groupMap_);
}

// Ticking makes the word editable and the two parts read-only, the same direction the Word
// binding's take follows.
void TEditorCityForm::CkBxLP7EClick() {
  EdLP7E.SetEnabled(CkBxLP7E.Checked());
  EdCommerce.SetEnabled(!CkBxLP7E.Checked());
  EdFarming.SetEnabled(!CkBxLP7E.Checked());
}

void TEditorCityForm::CkBxLP80Click() { EdLP80.SetEnabled(CkBxLP80.Checked()); }

// Clears all six specialty boxes.
void TEditorCityForm::BtnBigCityClick() {
  for (TCheckBox* box : {&CkBxQA, &CkBxJI, &CkBxNU, &CkBxQI, &CkBxWP, &CkBxSP}) box->SetChecked(false);
}

// The callback reloads the corps list each time, converts the stored GBK name for the caption and
// shows the record's id.
void EditCity(TEditorForm& editor) {
  EditSelectedRecord<TEditorCityForm>(editor, RecordList::City, editor.Records.CityTable,
                                      [](TEditorCityForm& d, C& city) {
                                        d.LoadChoices();
                                        d.SetCaption("城市 - " + Utf8FromGbk(city.name));
                                        d.EdNumber.SetText(std::to_string(city.Id()));
                                      });
}

// The name and governor bindings are NotInMultiEdit, so this edit leaves both as they are.
void MultiEditCities(TEditorForm& editor) {
  MultiEditRecords<TEditorCityForm>(editor, RecordList::City, editor.Records.CityTable, {.caption = "城市多项修改"});
}

}  // namespace kelm
