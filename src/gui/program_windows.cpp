/*
 * Builds and registers every window over one TMainForm. The constructor makes the main window
 * first, because each secondary window takes its Builder and uses it as Qt parent. It then
 * registers the fixed windows and the per-use dialog factories with the QtUi, creates the data
 * editor form with a Ui of its own over its window, and finally hands the form its Ui and wiring.
 * The destructor detaches those Ui pointers from the forms before the Ui objects are destroyed.
 */
#include "gui/program_windows.h"

#include "app/wiring.h"
#include "editor/dialogs/outpost_dialog.h"
#include "editor/dialogs/treasure_dialog.h"
#include "editor/editor_form.h"
#include "gui/army_window.h"
#include "gui/city_window.h"
#include "gui/crypt_window.h"
#include "gui/editor_window.h"
#include "gui/effect_tab_view.h"
#include "gui/force_window.h"
#include "gui/general_window.h"
#include "gui/group_window.h"
#include "gui/kcp_tab_view.h"
#include "gui/mixer_window.h"
#include "gui/package_form_window.h"
#include "gui/scenario_window.h"
#include "gui/seal_guide_view.h"
#include "gui/skill_window.h"
#include "gui/status_window.h"
#include "gui/tech_views.h"

namespace kelm::gui {

// Members initialise in declaration order, and main_ is declared before the window pointers and
// ui_, so main_ exists when their initialisers call main_->Builder().
ProgramWindows::ProgramWindows(TMainForm& form)
    : form_(form),
      main_(std::make_unique<MainWindow>(form)),
      about_(new FormWindow(form.AboutForm, main_->Builder(), main_.get())),
      level_(new LevelWindow(form.LevelForm, main_->Builder(), main_.get())),
      waiting_(new WaitingWindow(form.WaitingForm, main_->Builder(), main_.get())),
      notify_(new NoticeWindow(form.NotifyForm, main_->Builder(), main_.get(),
                               main_->Builder().ViewOf(form.SpBtnGame))),
      ui_(main_.get(), form.ProgramTitle) {
  main_->AddNoticeRow(notify_);
  // Registered by form address, so ShowForm, CloseForm and ShowModal on these forms reach these
  // windows; the casts only unify the list's element type.
  for (FormWindow* window : {about_, static_cast<FormWindow*>(level_),
                             static_cast<FormWindow*>(waiting_), static_cast<FormWindow*>(notify_)})
    ui_.AddWindow(window);
  // Each factory checks the dialog's dynamic type: a form with this name but another class yields
  // nullptr, which ShowModal treats as Cancel. The window is built over the parent ShowModal
  // passes and deleted once its modal run ends.
  ui_.AddWindowFactory("StatusForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* status = dynamic_cast<TStatusForm*>(&dialog);
    return status ? new StatusWindow(*status, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("SkillForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* skill = dynamic_cast<TSkillForm*>(&dialog);
    return skill ? new SkillWindow(*skill, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorGeneralForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* general = dynamic_cast<TEditorGeneralForm*>(&dialog);
    return general ? new GeneralWindow(*general, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorCityForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* city = dynamic_cast<TEditorCityForm*>(&dialog);
    return city ? new CityWindow(*city, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorCountryForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* force = dynamic_cast<TEditorCountryForm*>(&dialog);
    return force ? new ForceWindow(*force, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorMixerForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* title = dynamic_cast<TEditorMixerForm*>(&dialog);
    return title ? new MixerWindow(*title, main_->Builder(), parent) : nullptr;
  });
  // The outpost and treasure dialogs share one window class, RecordDialogWindow, built over their
  // differing form types.
  ui_.AddWindowFactory("EditorPassPortForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* outpost = dynamic_cast<TEditorPassPortForm*>(&dialog);
    return outpost ? new RecordDialogWindow(*outpost, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorGroupForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* corps = dynamic_cast<TEditorGroupForm*>(&dialog);
    return corps ? new GroupWindow(*corps, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorArmyForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* army = dynamic_cast<TEditorArmyForm*>(&dialog);
    return army ? new ArmyWindow(*army, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorTreasureForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* treasure = dynamic_cast<TEditorTreasureForm*>(&dialog);
    return treasure ? new RecordDialogWindow(*treasure, main_->Builder(), parent) : nullptr;
  });
  ui_.AddWindowFactory("EditorScenarioForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* scenario = dynamic_cast<TEditorScenarioForm*>(&dialog);
    return scenario ? new ScenarioWindow(*scenario, main_->Builder(), parent) : nullptr;
  });
  // The data editor: made hidden after the waiting window, shown by its toolbar button.
  form.EditorForm = std::make_unique<TEditorForm>(form);
  auto& editor = static_cast<TEditorForm&>(*form.EditorForm);
  auto* editorWindow = new EditorWindow(editor, main_->Builder(), main_.get());
  ui_.AddWindow(editorWindow);
  // Over shares ui_'s registry, so the editor reaches the same windows and dialogs, while its
  // message boxes and dialogs open over the editor window.
  editorUi_ = ui_.Over(editorWindow);
  editor.ui = editorUi_.get();
  ui_.AddWindow(new CryptWindow(form.CryptForm, main_->Builder(), main_.get()));
  ui_.AddWindowFactory("PackageForm", [this](TForm& dialog, QWidget* parent) -> FormWindow* {
    auto* maker = dynamic_cast<TPackageForm*>(&dialog);
    return maker ? new PackageFormWindow(*maker, main_->Builder(), parent) : nullptr;
  });
  RegisterTechViews(ui_, main_->Builder(), form);
  // The form keeps a raw pointer to ui_, which this object owns; the destructor clears it.
  form.ui = &ui_;
  WireMainForm(form);
  AttachKcpTabView(main_->Builder(), form);
  AttachEffectTabView(main_->Builder(), form);
  AttachSealGuide(main_->Builder(), form.ImgSealGuide);
  // Captures the form by reference, so the form must outlive the main window.
  main_->OnFirstShow = [&form] { form.FormShow(); };
}

ProgramWindows::~ProgramWindows() {
  // Cleared only while it still points at this object's Ui, leaving any Ui installed since
  // untouched; the body runs before ui_ and editorUi_ are destroyed, so the form never sees a
  // freed Ui.
  if (form_.ui == &ui_) form_.ui = nullptr;
  // The constructor created EditorForm as a TEditorForm, so the static cast holds; the null check
  // covers an EditorForm reset since.
  if (auto* editor = static_cast<TEditorForm*>(form_.EditorForm.get()); editor && editor->ui == editorUi_.get())
    editor->ui = nullptr;
}

}  // namespace kelm::gui
