/*
 * Builds the force dialog: a fixed colour table, the constructor's control setup, BindFields'
 * table of force fields, and a diplomacy list edited in place. Clicking a row copies its cells
 * into EdIntimacy, CkBxAlliance and EdArmistice; changing those writes back into every selected
 * row and marks it "Y". The diplomacy binding's take gathers only marked rows, and its put writes
 * each pair into both forces. EditCountry refuses an unused force while editing memory, then
 * passes Prepare and DisableBySource as EditSelectedRecord's callbacks; MultiEditCountries
 * disables the three diplomacy editors.
 */
#include "editor/dialogs/force_dialog.h"

#include <exception>
#include <tuple>
#include <vector>

#include "common/gbk.h"
#include "common/numbers.h"
#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/multi_edit.h"
#include "editor/dialogs/record_editor.h"
#include "editor/editor_form.h"
#include "form/main_form.h"

namespace kelm {
namespace {

using records::CountryFields;
using C = records::CountryObject;

// Game memory and save files hold no difficulty or description; scenario
// files not the running game's player, research and points.
constexpr SourceSet kOnlyInScenario{EditorSource::Memory, EditorSource::Save};
// Fields that only the running game or a save holds.
constexpr SourceSet kNotInScenario{EditorSource::Scenario};

constexpr int kLowestRuler = 0;  // with the sources that refuse an absent force's edit

// A marked diplomacy row: the partner, intimacy, alliance, armistice.
using PairValues = std::tuple<std::int32_t, std::int32_t, bool, std::int32_t>;

// Packs red into the low byte, green into the next and blue into the third: Rgb(40, 40, 233) = 40
// + 40 * 256 + 233 * 65536 = 15280168.
std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) { return red | green << 8 | blue << 16; }

// Any std::exception from StrToInt, such as on an empty cell, gives the fallback instead.
std::int32_t IntOr(const std::string& text, std::int32_t fallback) {
  try {
    return StrToInt(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

// A row with too few sub-items reads as a static empty string, so the returned reference stays
// valid after the call.
const std::string& Cell(const TListItem& row, int sub) {
  static const std::string kEmpty;
  return sub < static_cast<int>(row.SubItems.size()) ? row.SubItems[static_cast<std::size_t>(sub)] : kEmpty;
}

}  // namespace

// Built once on first call as a function-local static and shared by every caller.
const std::array<std::uint32_t, kForceColours>& ForceColours() {
  static const std::array<std::uint32_t, kForceColours> colours{
      Rgb(40, 40, 233),   Rgb(56, 120, 0),    Rgb(208, 0, 40),    Rgb(140, 102, 42),  Rgb(32, 0, 112),
      Rgb(90, 90, 90),    Rgb(32, 223, 224),  Rgb(219, 211, 58),  Rgb(215, 134, 157), Rgb(161, 212, 136),
      Rgb(30, 30, 30),    Rgb(242, 108, 32),  Rgb(163, 134, 173), Rgb(93, 23, 72),    Rgb(148, 0, 24),
      Rgb(138, 200, 49),  Rgb(197, 67, 122),  Rgb(134, 146, 186), Rgb(195, 224, 136), Rgb(0, 154, 121),
      Rgb(65, 79, 89),    Rgb(66, 58, 128),   Rgb(157, 157, 157), Rgb(80, 67, 46),    Rgb(0, 83, 144),
      Rgb(124, 21, 57),   Rgb(243, 94, 81),   Rgb(255, 250, 136), Rgb(248, 152, 32),  Rgb(168, 152, 112),
      Rgb(148, 43, 119),  Rgb(119, 0, 149),   Rgb(135, 70, 30),   Rgb(0, 113, 80),    Rgb(247, 154, 100),
      Rgb(19, 76, 95),    Rgb(138, 128, 172), Rgb(0, 143, 196),   Rgb(0, 166, 60),    Rgb(240, 52, 79),
      Rgb(220, 176, 108), Rgb(255, 245, 21),  Rgb(128, 202, 136), Rgb(142, 236, 236), Rgb(127, 166, 204),
      Rgb(0, 111, 169),   Rgb(185, 111, 12),  Rgb(110, 184, 167), Rgb(32, 224, 32),   Rgb(224, 32, 224),
      Rgb(142, 134, 30),  Rgb(52, 181, 56),   Rgb(191, 140, 175), Rgb(250, 155, 136), Rgb(204, 163, 91),
  };
  return colours;
}

// TitleChoice names each row through the editor's MixerNameById; the editor is held by reference.
TEditorCountryForm::TEditorCountryForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorCountryForm", "势力属性"),
      ColorChoice(CbBxColor),
      TitleChoice(CbBxName, [&editor](std::int32_t id) { return editor.MixerNameById(id); }),
      ResearchChoice(CbBxCurrentResearch) {
  ClientWidth = 600;
  ClientHeight = 640;
  AlphaBlend = 240;
  ClosesListsOnClick = false;
  // The three pages are added to PageCtrl in tab order.
  for (TTabSheet* page : {&TabTechnical, &TabDiplomacy, &TabIntro}) PageCtrl.AddPage(*page);

  // One choice row per colour number 0 to kForceColours - 1, shown as its number.
  std::vector<std::string> colours;
  for (int i = 0; i < kForceColours; ++i) colours.push_back(std::to_string(i));
  ColorChoice.SetCountedRows(std::move(colours));

  EdNumber.ReadOnly = true;
  // Each hint is built from the spin's own bounds, so it follows any change to them here.
  for (TSpinEdit* spin : {&EdExclusiveTech, &EdTechPoint, &EdResearchRemain, &EdDifficulty, &EdPlayerNo,
                          &EdIntimacy, &EdArmistice})
    spin->SetHint("范围：" + std::to_string(spin->MinValue()) + "-" + std::to_string(spin->MaxValue()));
  for (TSpinEdit* spin : {&EdExclusiveTech, &EdTechPoint, &EdResearchRemain, &EdDifficulty}) Watch(*spin);
  for (TComboBox* box : {&CbBxTitle, &CbBxName, &CbBxCurrentResearch, &CbBxColor}) Watch(*box);
  for (int n = 0; n < kTechBoxes; ++n) Watch(Techs.Box(n));
  // Difficulty is typed as a single digit.
  EdDifficulty.MaxLength = 1;
  MmIntro.SetHint("最多输入180个全角字符");
  Watch(MmIntro, kForceDescriptionBytes);

  // Leader and adviser pickers share one filter list.
  PickerList& leaders = AddPickerList(LstBxLeaderFilter);
  AddPicker(EdLeaderID, EdLeaderName, leaders, false);
  AddPicker(EdAdviserID, EdAdviserName, leaders, false);

  // Rows are read-only and multi-selectable; edits reach them only through the three editors
  // below.
  LstVwDiplomacy.MultiSelect = true;
  LstVwDiplomacy.GridLines = true;
  LstVwDiplomacy.ReadOnly = true;
  LstVwDiplomacy.RowSelect = true;
  LstVwDiplomacy.OnClick = [this] { LstVwDiplomacyClick(); };
  EdIntimacy.OnChange = [this] { EdIntimacyChange(); };
  CkBxAlliance.OnClick = [this] { CkBxAllianceClick(); };
  EdArmistice.OnChange = [this] { EdArmisticeChange(); };

  // Rows of the generated window: each of these starts one.
  for (TControl* first : std::initializer_list<TControl*>{&LblLeader, &LblAdviser, &LblTitle, &LblColor,
                                                          &LblExclusiveTech, &LblCurrentResearch, &PnlCountry,
                                                          &LblIntimacy, &CkBxAlliance, &LblArmistice, &LblIntro,
                                                          &MmIntro})
    first->NewLine = true;
  BindFields();
}

// Fill shows fields in the order added here.
void TEditorCountryForm::BindFields() {
  TRecordDialog& d = *this;
  auto& b = Bindings;
  b.Add(SpinField<C>(d, "player", EdPlayerNo, &CountryFields::player)).DisabledBy(kNotInScenario).NotInMultiEdit();
  b.Add(ChoiceField<C>("colour", ColorChoice, &CountryFields::colour));
  // Ruler and adviser each include their name edit, and neither is written by the multi-record
  // edit.
  auto ruler = SpinField<C>(d, "ruler", EdLeaderID, &CountryFields::ruler);
  ruler.controls.push_back(&EdLeaderName);
  b.Add(std::move(ruler)).NotInMultiEdit();
  auto adviser = SpinField<C>(d, "adviser", EdAdviserID, &CountryFields::adviser);
  adviser.controls.push_back(&EdAdviserName);
  b.Add(std::move(adviser)).NotInMultiEdit();
  b.Add(ChoiceField<C>("stateTitle", TitleChoice, &CountryFields::stateTitle));
  b.Add(ItemField<C>("rank", CbBxTitle, &CountryFields::rank));
  // Difficulty is shown one higher than stored: stored 0 shows 1, and the take subtracts 1 again.
  b.Add(Bind<C, std::int64_t>(
            "difficulty", {&EdDifficulty}, [this](const C& c) { ShowValue(EdDifficulty, c.difficulty + 1); },
            [this] { return static_cast<std::int64_t>(EdDifficulty.Value()) - 1; },
            [](C& c, const std::int64_t& v) { c.difficulty = static_cast<std::int32_t>(v); }))
      .DisabledBy(kOnlyInScenario)
      .AppliedBy([this](C& c) {
        // An AppliedBy rule runs for every record regardless of marks, so it checks the mark
        // itself, and only forces up to kLastDescribedForce are changed.
        if (EnabledMarks(*this).Marked(EdDifficulty) && c.Id() <= kLastDescribedForce)
          c.difficulty = EdDifficulty.Value() - 1;
      });
  b.Add(MemoField<C>("description", MmIntro, &CountryFields::description))
      .DisabledBy(kOnlyInScenario)
      .AppliedBy([this](C& c) {
        // The same rule for the description: only marked and only within the described forces.
        if (EnabledMarks(*this).Marked(MmIntro) && c.Id() <= kLastDescribedForce)
          c.description = GbkFromUtf8(MmIntro.Text());
      });
  b.Add(SpinField<C>(d, "techSeries", EdExclusiveTech, &CountryFields::techSeries));
  b.Add(ChoiceField<C>("research", ResearchChoice, &CountryFields::research)).DisabledBy(kNotInScenario);
  b.Add(SpinField<C>(d, "researchLeft", EdResearchRemain, &CountryFields::researchLeft)).DisabledBy(kNotInScenario);
  b.Add(SpinField<C>(d, "techniquePoints", EdTechPoint, &CountryFields::techniquePoints))
      .DisabledBy(kNotInScenario);
  Techs.Bind(b, [](auto& c) -> auto& { return c.techSet; });

  // The marked diplomacy rows, written into both forces of each pair.
  b.Add(Bind<C, std::vector<PairValues>>(
            "diplomacy", {&LstVwDiplomacy}, [this](const C& c) { FillDiplomacy(c); },
            [this] {
              std::vector<PairValues> marked;
              for (const TListItem& row : LstVwDiplomacy.Items()) {
                if (Cell(row, diplomacy_col::kMark) != "Y") continue;
                // An unreadable partner cell becomes -1 and unreadable numbers become 0.
                marked.emplace_back(IntOr(row.Caption, -1), IntOr(Cell(row, diplomacy_col::kIntimacy), 0),
                                    Cell(row, diplomacy_col::kAlliance) == kAlliedMark,
                                    IntOr(Cell(row, diplomacy_col::kArmistice), 0));
              }
              return marked;
            },
            [this](C& force, const std::vector<PairValues>& marked) {
              for (const auto& [k, intimacy, allied, armistice] : marked) {
                C* partner = SlotOf(Editor.Records.CountryTable, k);
                // Rows whose partner slot is missing or not in use are skipped.
                if (!partner || !partner->InUse()) continue;
                // Each pair is written both ways: this force's entry for the partner and the
                // partner's entry for this force.
                const auto self = static_cast<std::size_t>(force.Id());
                const auto other = static_cast<std::size_t>(k);
                force.SetAllied(k, allied);
                force.intimacy[other] = static_cast<std::uint8_t>(intimacy);
                force.armistice[other] = static_cast<std::uint8_t>(armistice);
                partner->SetAllied(force.Id(), allied);
                partner->intimacy[self] = static_cast<std::uint8_t>(intimacy);
                partner->armistice[self] = static_cast<std::uint8_t>(armistice);
                // The partner's record is changed here too, so it is flagged as modified.
                partner->modified = true;
              }
            }))
      .NotInMultiEdit();
}

void TEditorCountryForm::LoadChoices() {
  // Title rows are counted from -1, so row 0 stands for -1.
  TitleChoice.SetCountedRows(BuildMixerChoiceList(Editor), -1);
  // The research choice is built from the main form's tech list through researchMap_.
  ResearchChoice.SetLinkedRows(TechChoiceList(Editor.Main.LstVwTechC, researchMap_), researchMap_);
  Techs.Lay(Editor.Main.LstVwTechC.Items());
}

// forceId_ is kept for DisableBySource, which decides per force.
void TEditorCountryForm::Prepare(const C& force, EditorSource source) {
  forceId_ = force.Id();
  LoadChoices();
  SetCaption("势力 - " + Editor.GeneralNameById(force.ruler));
  EdNumber.SetText(std::to_string(force.Id()));
  // Memory and save sources widen the leader id range down to kLowestRuler, with a hint to match.
  if (source == EditorSource::Memory || source == EditorSource::Save) {
    EdLeaderID.SetRange(kLowestRuler, kPickerHighest);
    EdLeaderID.SetHint("范围：" + std::to_string(kLowestRuler) + "-" + std::to_string(kPickerHighest));
  }
}

// Only a scenario source disables anything here: armistice always, and difficulty and description
// past kLastDescribedForce, matching the AppliedBy rules.
void TEditorCountryForm::DisableBySource(EditorSource source) {
  if (source != EditorSource::Scenario) return;
  EdArmistice.SetEnabled(false);
  if (forceId_ > kLastDescribedForce) {
    EdDifficulty.SetEnabled(false);
    MmIntro.SetEnabled(false);
  }
}

// One row per force in use, this force included; the last sub-item is the empty mark column.
void TEditorCountryForm::FillDiplomacy(const C& force) {
  LstVwDiplomacy.ClearItems();
  for (const auto& other : Editor.Records.CountryTable) {
    if (!other || !other->InUse()) continue;
    const auto k = static_cast<std::size_t>(other->Id());
    TListItem row;
    row.Caption = std::to_string(other->Id());
    row.SubItems = {Editor.GeneralNameById(other->ruler), std::to_string(force.intimacy[k]),
                    force.IsAllied(other->Id()) ? kAlliedMark : "", std::to_string(force.armistice[k]), ""};
    LstVwDiplomacy.AddItem(std::move(row));
  }
  LstVwDiplomacy.Changed.Emit();
}

void TEditorCountryForm::LstVwDiplomacyClick() {
  const int at = LstVwDiplomacy.Selected;
  // A click with no row selected, or out of range, does nothing.
  if (at < 0 || at >= LstVwDiplomacy.Count()) return;
  const TListItem& row = LstVwDiplomacy.Item(at);
  PnlCountry.SetCaption(row.Caption + " - " + Cell(row, diplomacy_col::kName));
  // Showing the row is no change of it.
  showingRow_ = true;
  EdIntimacy.SetValue(IntOr(Cell(row, diplomacy_col::kIntimacy), 0));
  CkBxAlliance.SetChecked(Cell(row, diplomacy_col::kAlliance) == kAlliedMark);
  EdArmistice.SetValue(IntOr(Cell(row, diplomacy_col::kArmistice), 0));
  showingRow_ = false;
}

void TEditorCountryForm::WriteSelectedRows(int sub, const std::string& text) {
  if (showingRow_) return;
  // Every selected row takes the value and is marked "Y", which is what the diplomacy take
  // collects.
  for (int row : LstVwDiplomacy.SelectedRows()) {
    LstVwDiplomacy.SetSubItem(row, sub, text);
    LstVwDiplomacy.SetSubItem(row, diplomacy_col::kMark, "Y");
  }
}

void TEditorCountryForm::EdIntimacyChange() {
  WriteSelectedRows(diplomacy_col::kIntimacy, std::to_string(EdIntimacy.Value()));
}

void TEditorCountryForm::CkBxAllianceClick() {
  WriteSelectedRows(diplomacy_col::kAlliance, CkBxAlliance.Checked() ? kAlliedMark : "");
}

void TEditorCountryForm::EdArmisticeChange() {
  WriteSelectedRows(diplomacy_col::kArmistice, std::to_string(EdArmistice.Value()));
}

void EditCountry(TEditorForm& editor) {
  const TListView& list = editor.ListOf(RecordList::Country);
  const C* force = RecordOfRow(list, list.Selected, editor.Records.CountryTable);
  if (!force) return;
  // Only the memory source refuses an unused force; other sources go on to edit it.
  if (!force->InUse() && editor.Source == EditorSource::Memory) {
    if (Ui* ui = editor.UiOrMain()) ui->ShowMessage(kAbsentForceMessage);
    return;
  }
  // The source is captured by value for both callbacks.
  const EditorSource source = editor.Source;
  EditSelectedRecord<TEditorCountryForm>(
      editor, RecordList::Country, editor.Records.CountryTable,
      [source](TEditorCountryForm& d, C& shown) { d.Prepare(shown, source); },
      [source](TEditorCountryForm& d) { d.DisableBySource(source); });
}

// Diplomacy is NotInMultiEdit, so its three editors are disabled in the multi-record edit.
void MultiEditCountries(TEditorForm& editor) {
  MultiEditRecords<TEditorCountryForm>(editor, RecordList::Country, editor.Records.CountryTable,
                                       {.caption = "势力多项修改", .disable = [](TEditorCountryForm& d, EditorSource) {
                                          DisableControls({&d.EdIntimacy, &d.CkBxAlliance, &d.EdArmistice});
                                        }});
}

}  // namespace kelm
