#pragma once
// The Seal bundle in the main window: loading one into CurrentSeal, and
// the Seal panel that selects its configurations. The bundle's flags (what
// may be changed and saved, the tab lock) hold only in this window.

#include <string>

namespace kelm {

class TMainForm;

inline constexpr const char* kExternalConfigItem = "使用独立KELM配置";
inline constexpr const char* kBadSeal = "错误的Seal包格式或内容！";
inline constexpr const char* kOnlyKelmFiles = "只能打开KELM配置文件！";
inline constexpr const char* kSealGuidePicture = "\\SealGuide.png";
inline constexpr int kSealPanelUnfolded = 570;
inline constexpr int kSealPanelFolded = 30;
inline constexpr int kSealClientUnfolded = 600;
inline constexpr int kSealClientFolded = 620;

// Reads the bundle into a bundle of its own and, only when it reads, puts
// it in CurrentSeal: the guide picture, the package list, the panel's list
// with the default entry chosen and loaded, the save, edit and open
// buttons, SealMode, CurrentConfigFile and the caption. `unfold` also
// unfolds the panel (the load button; start-up leaves that to the start
// panel's click). False, with the message shown and nothing changed, when
// the bundle does not read.
bool LoadSealBundle(TMainForm& form, const std::string& path, bool unfold);

// The panel unfolded (the picture over the tabs) or folded (the function
// bar under them); heights times UiScale.
void UnfoldSealPanel(TMainForm& form);
void FoldSealPanel(TMainForm& form);

void CbBxSealSelectChange(TMainForm& form);
void BtnOpenKELMClick(TMainForm& form);
void BtnEditKELMClick(TMainForm& form);
void BtnSetKCPClick(TMainForm& form);
void PnlSealFuncClick(TMainForm& form);
// The tab lock: false refuses the change while a bundle entry without its
// Modifiable flag is chosen.
bool PageCtrlChanging(TMainForm& form);

void WireSealPanel(TMainForm& form);

}  // namespace kelm
