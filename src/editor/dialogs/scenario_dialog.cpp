/*
 * Builds the scenario properties dialog. It sets the hints, watches the text and spin controls,
 * adds an emperor picker, and binds each control to a ScenarioFields member, some of which are
 * disabled depending on the loaded source. EditScenario fills the dialog from the current scenario
 * and shows it modally. On OK it commits the values, refreshes the editor's title panel, and
 * resets the extended bytes when the extended flag was switched.
 */
#include "editor/dialogs/scenario_dialog.h"

#include "common/gbk.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/editor_form.h"
#include "records/layouts.h"

namespace kelm {
namespace {

using records::ScenarioFields;
using S = records::ScenarioObject;

// Game memory and save files hold neither the scenario's texts nor its
// extended flag; scenario files not the running game's count and options.
constexpr SourceSet kNotInGameState{EditorSource::Memory, EditorSource::Save};
// Fields given this set are disabled while a scenario file is the source.
constexpr SourceSet kNotInScenario{EditorSource::Scenario};

}  // namespace

TEditorScenarioForm::TEditorScenarioForm(TEditorForm& editor)
    : TRecordDialog(editor, "EditorScenarioForm", "剧本属性") {
  ClientWidth = 560;
  ClientHeight = 480;
  AlphaBlend = 240;
  // A click on this dialog's free surface leaves the emperor filter list open.
  ClosesListsOnClick = false;
  EdScenarioID.SetHint("范围：0-31");
  // Eight full-width characters take 16 GBK bytes, which is kScenarioNameBytes; the description's
  // 152 take 304 bytes, kScenarioDescriptionBytes.
  EdScenarioName.SetHint("最多输入8个全角字符");
  EdScenarioYear.SetHint("范围：1-4000");
  EdScenarioMonth.SetHint("范围：1-12");
  EdScenarioDate.SetHint("范围：1,11,21");
  EdTenDay.SetHint("范围：0-32000");
  MmScenarioInfo.SetHint("最多输入152个全角字符");
  SpBtnADBC.SetHint("切换公元前/后");
  SpBtnADBC.OnClick = [this] { SpBtnADBCClick(); };
  Watch(EdScenarioName, kScenarioNameBytes);
  Watch(MmScenarioInfo, kScenarioDescriptionBytes);
  for (TSpinEdit* spin : {&EdScenarioID, &EdScenarioYear, &EdScenarioMonth, &EdScenarioDate, &EdTenDay})
    Watch(*spin);
  // The filter list is owned by the dialog, and false is passed as marksId.
  AddPicker(EdEmperorID, EdEmperorName, AddPickerList(LstBxEmperorFilter), false);
  for (TControl* first : std::initializer_list<TControl*>{&LblScenarioYear, &LblEmperor, &LblAbilityChange, &LblFemale,
                          &LblLifetime, &LblTenDay})
    first->NewLine = true;
  // FormShow runs before display, so the sign caption matches the button's state after the fill.
  OnShow = [this] { FormShow(); };

  TRecordDialog& d = *this;
  auto& b = Bindings;
  b.Add(SpinField<S>(d, "number", EdScenarioID, &ScenarioFields::number));
  auto emperor = SpinField<S>(d, "emperor", EdEmperorID, &ScenarioFields::emperor);
  // The name edit joins the emperor field's controls, so whatever the binding does to its controls
  // covers the name edit as well.
  emperor.controls.push_back(&EdEmperorName);
  b.Add(std::move(emperor));
  b.Add(TextField<S>("name", EdScenarioName, &ScenarioFields::name)).DisabledBy(kNotInGameState);
  b.Add(MemoField<S>("description", MmScenarioInfo, &ScenarioFields::description)).DisabledBy(kNotInGameState);
  b.Add(YearField<S>(d, "year", EdScenarioYear, SpBtnADBC, &ScenarioFields::year));
  b.Add(SpinField<S>(d, "month", EdScenarioMonth, &ScenarioFields::month));
  b.Add(SpinField<S>(d, "day", EdScenarioDate, &ScenarioFields::day));
  b.Add(CheckField<S>("ageIgnored", CkBxNoAge, &ScenarioFields::ageIgnored));
  b.Add(CheckField<S>("randomScenario", CkBxRandom, &ScenarioFields::randomScenario));
  b.Add(CheckField<S>("extended", CkBxExtend, &ScenarioFields::extended)).DisabledBy(kNotInGameState);
  b.Add(SpinField<S>(d, "tenDays", EdTenDay, &ScenarioFields::tenDays)).DisabledBy(kNotInScenario);
  const std::tuple<const char*, TComboBox*, std::int32_t ScenarioFields::*> options[] = {
      {"difficulty", &CbBxHandicap, &ScenarioFields::difficulty},
      {"battleDeaths", &CbBxDeath, &ScenarioFields::battleDeaths},
      {"abilityChange", &CbBxAbilityChange, &ScenarioFields::abilityChange},
      {"portraitChange", &CbBxPhotoChange, &ScenarioFields::portraitChange},
      {"lifetime", &CbBxLifetime, &ScenarioFields::lifetime},
      {"events", &CbBxEvent, &ScenarioFields::events},
      {"femaleGenerals", &CbBxFemale, &ScenarioFields::femaleGenerals},
      {"magic", &CbBxEnableMagic, &ScenarioFields::magic},
  };
  // All eight option combos bind an int32 member in the same way, and all are disabled while a
  // scenario file is the source.
  for (const auto& [name, box, field] : options) b.Add(ItemField<S>(name, *box, field)).DisabledBy(kNotInScenario);
}

void TEditorScenarioForm::FormShow() { SpBtnADBC.SetCaption(SignCaption(SpBtnADBC)); }
// The click derives the caption again from the button's down state.
void TEditorScenarioForm::SpBtnADBCClick() { SpBtnADBC.SetCaption(SignCaption(SpBtnADBC)); }

void EditScenario(TEditorForm& editor) {
  S* scenario = editor.Records.CurrentScenario.get();
  // With no scenario loaded, the button does nothing.
  if (!scenario) return;
  TEditorScenarioForm dialog(editor);
  dialog.Bindings.Fill(*scenario);
  // The flag is saved before Commit so a switch can be detected afterwards.
  const bool extended = scenario->extended;
  dialog.Bindings.Disable(editor.Source);
  if (dialog.ShowModal() != ModalResult::Ok) return;
  dialog.Bindings.Commit(*scenario);
  // The title panel shows the committed values, with the GBK texts converted to UTF-8.
  editor.EdSceNo.SetText(std::to_string(scenario->number));
  editor.EdSceName.SetText(Utf8FromGbk(scenario->name));
  editor.EdSceDate.SetText(Utf8FromGbk(scenario->DateText()));
  if (scenario->extended == extended) return;
  // The flag is switchable only with a scenario file loaded, whose block
  // this is.
  if (scenario->extended)
    editor.ExtendedBytes.assign(records::GameScenarioFile::kExtendedSize, 0);
  else
    editor.ExtendedBytes.clear();
  // Redisplays the raw page's state after ExtendedBytes changed.
  editor.TSExtendShow();
}

}  // namespace kelm
