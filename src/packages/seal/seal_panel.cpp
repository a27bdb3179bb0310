/*
 * Drives the Seal panel of the main window: loading a bundle into CurrentSeal, switching between
 * its configurations, and folding or unfolding the panel. Choosing an entry lists the bundle's
 * packages before loading that entry's configuration, then sets the save, edit and open buttons
 * from its flags. The combo box holds the entries in bundle order with the external item after
 * them, so an item index equal to ConfigCount means the external item. PageCtrlChanging keeps the
 * tab lock, and BtnSetKCPClick lifts it for its own switch.
 */
#include "packages/seal/seal_panel.h"

#include "common/gbk.h"
#include "common/paths.h"
#include "config/config_file.h"
#include "form/busy.h"
#include "form/main_form.h"
#include "packages/kcp/kcp_tab.h"

namespace kelm {
namespace {

constexpr int kPackageTab = 13;

void Tell(TMainForm& form, const char* text) {
  if (form.ui) form.ui->ShowMessage(text);
}

void SetPanel(TMainForm& form, int panel, int client) {
  // Heights are scaled by UiScale, so 570 at a scale of 1.5 becomes 855.
  form.PnlSeal.SetHeight(static_cast<int>(panel * form.UiScale));
  form.PnlSeal.SetEnabled(true);
  form.SetClientSize(form.ClientWidth, static_cast<int>(client * form.UiScale));
}

// The chosen bundle entry; none for the external item or no choice.
const SealConfigEntry* ChosenEntry(const TMainForm& form) {
  // ConfigAt returns null for -1 and for the external item, whose index equals ConfigCount.
  return form.CurrentSeal.ConfigAt(form.CbBxSealSelect.ItemIndex());
}

// Lists the bundle's packages and loads the entry, so that its load order
// finds their rows; then its flags, whatever the load did.
void UseEntry(TMainForm& form, const SealConfigEntry& entry) {
  try {
    ListSealPackages(form);
    LoadConfigStream(form, entry.GetStream());
  } catch (const std::exception&) {
    Tell(form, kBadConfig);
  }
  // These run after the try, so the flags apply whether or not the load threw.
  form.SpBtnSave.SetEnabled(entry.SaveAs);
  form.BtnEditKELM.SetEnabled(entry.Modifiable);
  form.BtnOpenKELM.SetEnabled(false);
}

}  // namespace

void UnfoldSealPanel(TMainForm& form) { SetPanel(form, kSealPanelUnfolded, kSealClientUnfolded); }
void FoldSealPanel(TMainForm& form) { SetPanel(form, kSealPanelFolded, kSealClientFolded); }

bool LoadSealBundle(TMainForm& form, const std::string& path, bool unfold) {
  SealObject read;
  // Inner key 0 with checking off; reading into a local object leaves CurrentSeal unchanged on
  // failure.
  if (!read.ReadSealFile(path, 0, false)) {
    Tell(form, kBadSeal);
    return false;
  }
  BusyScope busy(form);
  form.CurrentSeal = std::move(read);
  const SealObject& seal = form.CurrentSeal;
  form.SealMode = true;
  form.CurrentConfigFile = path;
  form.UpdateCaption();
  // Shows the program's own picture when the bundle asks for it or carries none.
  if (seal.UseDefaultPicture || !seal.HasGuidePicture())
    form.ImgSealGuide.ShowFile(JoinAppPath(form.AppDir, kSealGuidePicture));
  else
    form.ImgSealGuide.ShowData(*seal.GuidePicture());
  if (unfold) UnfoldSealPanel(form);

  std::vector<std::string> items;
  for (const SealConfigEntry& entry : seal.Configs) items.push_back(entry.Name);
  if (seal.AllowExternalConfig) items.emplace_back(kExternalConfigItem);
  form.CbBxSealSelect.SetItems(std::move(items));
  form.CbBxSealSelect.SetItemIndex(seal.DefaultConfig);
  // The reader keeps DefaultConfig below the number of entries.
  UseEntry(form, *seal.ConfigAt(seal.DefaultConfig));
  return true;
}

void CbBxSealSelectChange(TMainForm& form) {
  if (!form.SealMode) return;
  WaitingScope waiting(form);
  BusyScope busy(form);
  UnfoldSealPanel(form);
  if (form.CbBxSealSelect.ItemIndex() == form.CurrentSeal.ConfigCount()) {
    // The external item: the options loaded so far stay.
    form.SpBtnSave.SetEnabled(true);
    form.BtnEditKELM.SetEnabled(false);
    form.BtnOpenKELM.SetEnabled(true);
    return;
  }
  if (const SealConfigEntry* entry = ChosenEntry(form)) UseEntry(form, *entry);
}

void BtnOpenKELMClick(TMainForm& form) {
  if (form.Busy || !form.ui) return;
  FileDialogSpec spec = form.OpenDlg;
  spec.initialDir = NativePath(form.AppDir);
  spec.filterIndex = 2;
  spec.fileName.clear();
  const std::optional<std::string> chosen = form.ui->OpenFile(spec);
  if (!chosen) return;
  WaitingScope waiting(form);
  // The extension is compared in upper case, so .kelm and .KELM both pass.
  if (UpperAscii(FileExtensionOf(*chosen)) != ".KELM") {
    Tell(form, kOnlyKelmFiles);
    return;
  }
  try {
    LoadConfigFile(form, *chosen);
    form.BtnEditKELM.SetEnabled(true);
  } catch (const std::exception&) {
    Tell(form, kBadConfig);
  }
}

void BtnEditKELMClick(TMainForm& form) { FoldSealPanel(form); }

void BtnSetKCPClick(TMainForm& form) {
  // The button's own switch to the package tab is not held by the tab lock.
  std::function<bool()> lock = std::move(form.PageCtrl.OnChanging);
  form.PageCtrl.OnChanging = nullptr;
  form.PageCtrl.SetActivePageIndex(kPackageTab);
  // Putting the handler back keeps the user's later tab changes locked.
  form.PageCtrl.OnChanging = std::move(lock);
  FoldSealPanel(form);
}

void PnlSealFuncClick(TMainForm& form) { UnfoldSealPanel(form); }

bool PageCtrlChanging(TMainForm& form) {
  if (!form.SealMode) return true;
  const SealConfigEntry* entry = ChosenEntry(form);
  // With no entry chosen, as for the external item, the lock stays open.
  return !entry || entry->Modifiable;
}

void WireSealPanel(TMainForm& form) {
  // The handlers capture the form by reference, so they rely on it outliving its controls.
  form.CbBxSealSelect.OnChange = [&form] { CbBxSealSelectChange(form); };
  form.BtnOpenKELM.OnClick = [&form] { BtnOpenKELMClick(form); };
  form.BtnEditKELM.OnClick = [&form] { BtnEditKELMClick(form); };
  form.BtnSetKCP.OnClick = [&form] { BtnSetKCPClick(form); };
  form.PnlSealFunc.OnClick = [&form](TControl&) { PnlSealFuncClick(form); };
  form.PageCtrl.OnChanging = [&form] { return PageCtrlChanging(form); };
}

}  // namespace kelm
