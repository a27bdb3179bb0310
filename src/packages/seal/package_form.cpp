/*
 * Drives the Seal maker dialog: every handler edits MakerSeal and mirrors the change into the two
 * list views and their row editors. RecomputeSteps derives the tick images of steps 2–4 from
 * MakerSeal and the check boxes, and EdSealPwdChange derives step 5. UpdateExecuteEnabled then
 * enables "生成" only when all four ticks show, and lists the steps still missing otherwise.
 * BtnOpenSealClick replaces MakerSeal with a bundle read from disk and resets every control from
 * it. BtnExecuteClick writes the bundle, enciphered with a key derived from the new password, over
 * the opened file or to a newly chosen path. TMainForm::SpBtnSealClick runs the dialog modally.
 */
#include "packages/seal/package_form.h"

#include <chrono>
#include <random>

#include "common/file_io.h"
#include "common/gbk.h"
#include "config/config_file.h"
#include "form/main_form.h"
#include "packages/cipher.h"
#include "packages/package_file.h"
#include "packages/package_name.h"
#include "packages/seal/png_size.h"
#include "common/gbk.h"

namespace kelm {
namespace {

// Notice colours: maroon while something is pending, green for a password that is ready.
constexpr std::int64_t kMaroon = 0x000080;
constexpr std::int64_t kGreen = 0x008000;
// 16 << 20 is 16,777,216 bytes, the cap on a guide picture read from disk.
constexpr std::size_t kMaxPictureBytes = 16u << 20;
// Positions in OpenDlg.filter counting from 1: seal, kelm, kcp and png, in that order.
constexpr int kSealFilter = 1, kConfigFilter = 2, kPackageFilter = 3, kPictureFilter = 4;

// Trims only spaces. A text of nothing but spaces gives an empty string.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first `count` characters of UTF-8 text from character `from` (0-based).
std::string Characters(const std::string& utf8, std::size_t from, std::size_t count) {
  // Continuation bytes (10xxxxxx) are skipped, so `index` counts characters. For "ABCDE" with from
  // 1 and count 2, start is 1 and the loop breaks at i 3, giving "BC". A `from` past the end gives
  // an empty string, and a short text runs to its end.
  std::size_t start = utf8.size(), index = 0, i = 0;
  for (; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (index == from) start = i;
    if (index == from + count) break;
    ++index;
  }
  return start >= utf8.size() ? std::string() : utf8.substr(start, i - start);
}

const char* Flag(bool on) { return on ? kMark : ""; }

std::vector<std::string> Cells(std::initializer_list<std::string> items) { return items; }

// Row captions are 1-based positions, so they are rewritten after a deletion shifts the rows.
void Renumber(TListView& list) {
  for (int i = 0; i < list.Count(); ++i) list.SetCaption(i, std::to_string(i + 1));
}

// The selection counts only when it lies within the current rows.
int SelectedOf(const TListView& list) {
  return list.Selected >= 0 && list.Selected < list.Count() ? list.Selected : -1;
}

}  // namespace

std::string UnchangedPasswordNotice(const std::string& initial) {
  if (initial == kDefaultPackagePassword) return initial + "是公开的默认密钥，请输入新的8位密钥";
  return "初始密钥不能用作Seal包密钥，请输入新的8位密钥";
}

// With no separator, npos + 1 is 0 and the whole path is used. For example, "C:\d\b.tar.kcp" gives
// "b.tar", and a name with no dot gives an empty string.
std::string SealBaseName(const std::string& path) {
  const std::string name = path.substr(path.find_last_of("\\/") + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

TPackageForm::TPackageForm(Ui* ui, const std::string& appDir)
    : TForm("PackageForm", "制作Seal包"), ui_(ui), initialPassword_(PackagePasswordSetting(appDir)), appDir_(appDir) {
  ClientWidth = 640;
  ClientHeight = 640;
  EdSealFile.ReadOnly = true;
  EdSealFile.SetHint("双击选择需要修改的Seal文件");
  for (TEdit* edit : {&EdGuideImgName, &EdGuideImgW, &EdGuideImgH, &EdKcpFileName}) edit->ReadOnly = true;
  // All three password edits, including the one for opening a bundle, start with the initial
  // password.
  for (TPasswordEdit* edit : {&EdOpenPwd, &EdSealPwd, &EdSealPwdConfirm}) {
    edit->Password = true;
    edit->SetHint("请输入8位密码");
    edit->SetText(initialPassword_);
  }
  SpBtnShowPwd.SetHint("查看/隐藏密码");
  LbPwdNotice.SetFontColor(kMaroon);
  LbPwdNotice.SetCaption(UnchangedPasswordNotice(initialPassword_));
  LbExecuteNotice.SetFontColor(kMaroon);
  // The row editors and the open button stay disabled until a bundle is chosen or a row is
  // selected.
  for (TControl* c : std::initializer_list<TControl*>{&BtnOpenSeal, &BtnClearImg, &EdKelmCfgName, &CkBxKelmCfgDefault,
                                                      &CkBxKelmCfgModify, &CkBxKelmCfgSaveAs, &BtnSetKelmCfg,
                                                      &BtnDelKelmCfg, &EdKcpFileName, &CkBxKcpFileConfig,
                                                      &BtnSetKcpFile, &BtnDelKcpFile, &BtnExecute})
    c->SetEnabled(false);
  for (TImage* tick : {&ImgStep2, &ImgStep3, &ImgStep4, &ImgStep5}) tick->SetVisible(false);
  for (TControl* c : std::initializer_list<TControl*>{&LbGuideImgName, &LbKelmCfgName, &LbKcpFileName,
                                                      &LbSealPwdConfirm, &LbPwdNotice, &LbSealVersion,
                                                      &LbKelmCfg, &LbKcpFile, &LbExecuteNotice})
    c->NewLine = true;
  EdSealFile.SetWidth(300);
  for (TEdit* edit : {&EdGuideImgW, &EdGuideImgH}) edit->SetWidth(60);
  BtnExecute.Default = true;
  BtnClose.Cancel = true;
  BtnClose.Result = ModalResult::Cancel;
  OpenDlg.filter =
      "SEAL封装文件(*.seal)|*.seal|KELM配置文件(*.kelm)|*.kelm|KELM自定义包(*.kcp)|*.kcp|图片文件(*.png)|*.png|"
      "所有文件(*.*)|*.*";
  SaveDlg.filter = "SEAL封装文件(*.seal)|*.seal|所有文件(*.*)|*.*";
  SaveDlg.defaultExt = ".seal";
  SaveDlg.confirmOverwrite = true;

  EdSealFile.OnDblClick = [this] { EdSealFileDblClick(); };
  BtnOpenSeal.OnClick = [this] { BtnOpenSealClick(); };
  BtnStep2.OnClick = [this] { BtnStep2Click(); };
  CkBxIgnoreImg.OnClick = [this] { CkBxIgnoreImgClick(); };
  BtnClearImg.OnClick = [this] { BtnClearImgClick(); };
  BtnStep3.OnClick = [this] { BtnStep3Click(); };
  LstVwKelmCfg.OnClick = [this] { LstVwKelmCfgClick(); };
  EdKelmCfgName.OnChange = [this] { EdKelmCfgNameChange(); };
  BtnSetKelmCfg.OnClick = [this] { BtnSetKelmCfgClick(); };
  BtnDelKelmCfg.OnClick = [this] { BtnDelKelmCfgClick(); };
  CkBxAllowKELM.OnClick = [this] { CkBxAllowKELMClick(); };
  BtnStep4.OnClick = [this] { BtnStep4Click(); };
  LstVwKcpFile.OnClick = [this] { LstVwKcpFileClick(); };
  BtnSetKcpFile.OnClick = [this] { BtnSetKcpFileClick(); };
  BtnDelKcpFile.OnClick = [this] { BtnDelKcpFileClick(); };
  CkBxExpandKCP.OnClick = [this] { CkBxExpandKCPClick(); };
  BtnStep5.OnClick = [this] { BtnStep5Click(); };
  EdSealPwd.OnChange = [this] { EdSealPwdChange(); };
  EdSealPwdConfirm.OnChange = [this] { EdSealPwdChange(); };
  SpBtnShowPwd.OnClick = [this] { SpBtnShowPwdClick(); };
  BtnExecute.OnClick = [this] { BtnExecuteClick(); };
  BtnClose.OnClick = [this] { BtnCloseClick(); };
  // No tick shows yet, so this disables "生成" and lists all four steps.
  UpdateExecuteEnabled();
}

void TPackageForm::Tell(const std::string& text) const {
  if (ui_) ui_->ShowMessage(text);
}

// Works on a copy of OpenDlg with its file name cleared, so each pick starts fresh. With no ui it
// returns nullopt.
std::optional<std::string> TPackageForm::PickFile(int filterIndex) {
  if (!ui_) return std::nullopt;
  FileDialogSpec spec = OpenDlg;
  spec.filterIndex = filterIndex;
  spec.fileName.clear();
  return ui_->OpenFile(spec);
}

void TPackageForm::UpdateExecuteEnabled() {
  const std::pair<const TImage*, const char*> steps[] = {
      {&ImgStep2, "设置引导图片或勾选“使用默认图片”"},
      {&ImgStep3, "导入至少一个配置文件"},
      {&ImgStep4, "导入自定义包或勾选“使用自定义包”"},
      {&ImgStep5, "设置Seal包密钥"},
  };
  std::string missing;
  // Missing steps are joined in step order with a full-width "；".
  for (const auto& [tick, step] : steps)
    if (!tick->Visible()) missing += (missing.empty() ? "" : "；") + std::string(step);
  BtnExecute.SetEnabled(missing.empty());
  LbExecuteNotice.SetCaption(missing.empty() ? "" : "完成以下步骤后才能生成：" + missing);
  LbExecuteNotice.SetVisible(!missing.empty());
}

// Step 5 is left to EdSealPwdChange, which follows the password edits.
void TPackageForm::RecomputeSteps() {
  ImgStep2.SetVisible(CkBxIgnoreImg.Checked() || MakerSeal.HasGuidePicture());
  ImgStep3.SetVisible(MakerSeal.ConfigCount() > 0);
  ImgStep4.SetVisible(CkBxExpandKCP.Checked() || MakerSeal.PackageCount() > 0);
  UpdateExecuteEnabled();
}

void TPackageForm::RebuildConfigRows() {
  LstVwKelmCfg.ClearItems();
  for (int i = 0; i < MakerSeal.ConfigCount(); ++i) {
    const SealConfigEntry& e = *MakerSeal.ConfigAt(i);
    LstVwKelmCfg.AddItem({std::to_string(i + 1),
                          Cells({e.Name, Flag(i == MakerSeal.DefaultConfig), Flag(e.Modifiable), Flag(e.SaveAs)}),
                          false});
  }
}

void TPackageForm::RebuildPackageRows() {
  LstVwKcpFile.ClearItems();
  for (int i = 0; i < MakerSeal.PackageCount(); ++i) {
    const SealPackageEntry& e = *MakerSeal.PackageAt(i);
    LstVwKcpFile.AddItem({std::to_string(i + 1), Cells({e.Name, Flag(e.Configurable)}), false});
  }
}

void TPackageForm::ResetNewPasswords() {
  EdSealPwd.SetText(initialPassword_);
  EdSealPwdConfirm.SetText(initialPassword_);
  // Recomputes the notice and the step-5 tick for the reset text.
  EdSealPwdChange();
}

void TPackageForm::EdSealFileDblClick() {
  const auto chosen = PickFile(kSealFilter);
  if (!chosen) return;
  EdSealFile.SetText(*chosen);
  chosen_ = true;
  // A later build asks for a save path until this file is opened successfully.
  opened_ = false;  // a build writes over it only once it was opened
  BtnOpenSeal.SetEnabled(true);
}

void TPackageForm::BtnOpenSealClick() {
  const auto key = PackageInnerKey(EdOpenPwd.Text());
  SealObject read;
  // The bundle is read into a local, so a bad password or a failed read leaves MakerSeal and every
  // control unchanged.
  if (!key || !read.ReadSealFile(EdSealFile.Text(), *key, true)) {
    Tell("读取Seal文件失败！");
    return;
  }
  MakerSeal = std::move(read);
  opened_ = true;
  // Picture details show only for a stored picture that is not replaced by the default one.
  const bool picture = MakerSeal.HasGuidePicture() && !MakerSeal.UseDefaultPicture;
  if (picture) {
    EdGuideImgName.SetText("图片文件（" + std::to_string(MakerSeal.GuidePicture()->size()) + "字节）");
    EdGuideImgW.SetText(std::to_string(MakerSeal.PictureWidth));
    EdGuideImgH.SetText(std::to_string(MakerSeal.PictureHeight));
  } else {
    for (TEdit* edit : {&EdGuideImgName, &EdGuideImgW, &EdGuideImgH}) edit->SetText("");
  }
  BtnClearImg.SetEnabled(picture);
  // A picture can be chosen whenever the default one is not used.
  BtnStep2.SetEnabled(!MakerSeal.UseDefaultPicture);
  const bool useDefault = MakerSeal.UseDefaultPicture, allow = MakerSeal.AllowExternalConfig,
             expand = MakerSeal.UseCustomPackages;
  CkBxIgnoreImg.SetChecked(useDefault);
  RebuildConfigRows();
  CkBxAllowKELM.SetChecked(allow);
  // The selection is cleared and the click handler rerun, which disables the row editors for the
  // new rows.
  LstVwKelmCfg.Selected = -1;
  LstVwKelmCfgClick();
  RebuildPackageRows();
  CkBxExpandKCP.SetChecked(expand);
  LstVwKcpFile.Selected = -1;
  LstVwKcpFileClick();
  LbSealVersion.SetCaption("版本信息: " + MakerSeal.Version);
  // The new-password edits go back to the initial text, so rebuilding even an opened bundle needs
  // a fresh password.
  ResetNewPasswords();
  RecomputeSteps();
}

void TPackageForm::BtnStep2Click() {
  const auto chosen = PickFile(kPictureFilter);
  if (!chosen) return;
  const FileRead read = ReadRegularFile(*chosen, kMaxPictureBytes);
  const std::optional<PictureSize> size = read.bytes ? PngSize(*read.bytes) : std::nullopt;
  // The file must be readable within the cap, have a PNG size that fits 16 bits on each side, and
  // decode when DecodesPicture is set.
  if (!size || size->width > 0xFFFF || size->height > 0xFFFF || (DecodesPicture && !DecodesPicture(*read.bytes))) {
    Tell("无法读取图片文件：" + *chosen);
    return;
  }
  MakerSeal.SetGuidePicture(*read.bytes);
  MakerSeal.PictureWidth = static_cast<std::uint16_t>(size->width);
  MakerSeal.PictureHeight = static_cast<std::uint16_t>(size->height);
  EdGuideImgName.SetText(SealBaseName(*chosen));
  EdGuideImgW.SetText(std::to_string(size->width));
  EdGuideImgH.SetText(std::to_string(size->height));
  BtnClearImg.SetEnabled(true);
  RecomputeSteps();
}

void TPackageForm::CkBxIgnoreImgClick() {
  // Only the flag changes: a stored picture is kept, so unchecking brings it back.
  MakerSeal.UseDefaultPicture = CkBxIgnoreImg.Checked();
  BtnStep2.SetEnabled(!CkBxIgnoreImg.Checked());
  RecomputeSteps();
}

void TPackageForm::BtnClearImgClick() {
  MakerSeal.ClearGuidePicture();
  MakerSeal.PictureWidth = 0;
  MakerSeal.PictureHeight = 0;
  for (TEdit* edit : {&EdGuideImgName, &EdGuideImgW, &EdGuideImgH}) edit->SetText("");
  BtnClearImg.SetEnabled(false);
  RecomputeSteps();
}

void TPackageForm::BtnStep3Click() {
  const auto chosen = PickFile(kConfigFilter);
  if (!chosen) return;
  const FileRead read = ReadRegularFile(*chosen, kMaxConfigBytes);
  if (!read.bytes) {
    Tell("无法读取文件：" + *chosen);
    return;
  }
  // The list name is the file's base name fitted to kSealConfigNameBytes (16) bytes.
  const std::string name = FitGameText(SealBaseName(*chosen), kSealConfigNameBytes);
  const int index = MakerSeal.AddConfig(*read.bytes, name);
  // The row is appended rather than rebuilt, numbered from the index AddConfig returned, with all
  // flags blank.
  LstVwKelmCfg.AddItem({std::to_string(index + 1), Cells({name, "", "", ""}), false});
  RecomputeSteps();
}

void TPackageForm::LstVwKelmCfgClick() {
  const int row = SelectedOf(LstVwKelmCfg);
  for (TControl* c : std::initializer_list<TControl*>{&EdKelmCfgName, &CkBxKelmCfgDefault, &CkBxKelmCfgModify,
                                                      &CkBxKelmCfgSaveAs, &BtnSetKelmCfg, &BtnDelKelmCfg})
    c->SetEnabled(row >= 0);
  if (row < 0) return;
  const TListItem& item = LstVwKelmCfg.Item(row);
  // The fields come from the row's cells, which the Set and Delete handlers keep in step with
  // MakerSeal.
  EdKelmCfgName.SetText(item.SubItems.at(0));
  CkBxKelmCfgDefault.SetChecked(item.SubItems.at(1) == kMark);
  CkBxKelmCfgModify.SetChecked(item.SubItems.at(2) == kMark);
  CkBxKelmCfgSaveAs.SetChecked(item.SubItems.at(3) == kMark);
  EdKelmCfgNameChange();
}

void TPackageForm::EdKelmCfgNameChange() {
  BtnSetKelmCfg.SetEnabled(EdKelmCfgName.Enabled() && !Trimmed(EdKelmCfgName.Text()).empty());
}

void TPackageForm::BtnSetKelmCfgClick() {
  const int row = SelectedOf(LstVwKelmCfg);
  if (row < 0) return;
  const std::string name = Trimmed(EdKelmCfgName.Text());
  if (name.empty()) return;
  // Checking "默认" clears every row's mark first, so only one row shows as default.
  if (CkBxKelmCfgDefault.Checked()) {
    for (int i = 0; i < LstVwKelmCfg.Count(); ++i) LstVwKelmCfg.SetSubItem(i, 1, "");
    MakerSeal.DefaultConfig = static_cast<std::uint8_t>(row);
  }
  LstVwKelmCfg.SetSubItem(row, 0, name);
  LstVwKelmCfg.SetSubItem(row, 1, Flag(CkBxKelmCfgDefault.Checked()));
  LstVwKelmCfg.SetSubItem(row, 2, Flag(CkBxKelmCfgModify.Checked()));
  LstVwKelmCfg.SetSubItem(row, 3, Flag(CkBxKelmCfgSaveAs.Checked()));
  // MakerSeal is updated after the row, with the same trimmed name and flags.
  SealConfigEntry& entry = *MakerSeal.ConfigAt(row);
  entry.Name = name;
  entry.Modifiable = CkBxKelmCfgModify.Checked();
  entry.SaveAs = CkBxKelmCfgSaveAs.Checked();
  LstVwKelmCfgClick();
}

void TPackageForm::BtnDelKelmCfgClick() {
  const int row = SelectedOf(LstVwKelmCfg);
  if (row < 0) return;
  // Compared before deletion, because DeleteConfig shifts the indexes.
  const bool wasDefault = row == MakerSeal.DefaultConfig;
  MakerSeal.DeleteConfig(row);
  LstVwKelmCfg.DeleteItem(row);
  Renumber(LstVwKelmCfg);
  // The default stays on its entry; the deleted default makes the first one default.
  if (wasDefault && LstVwKelmCfg.Count() > 0) {
    // Marks are redrawn from DefaultConfig as it stands after DeleteConfig.
    for (int i = 0; i < LstVwKelmCfg.Count(); ++i) LstVwKelmCfg.SetSubItem(i, 1, Flag(i == MakerSeal.DefaultConfig));
  }
  LstVwKelmCfg.Selected = -1;
  LstVwKelmCfgClick();
  RecomputeSteps();
}

void TPackageForm::CkBxAllowKELMClick() { MakerSeal.AllowExternalConfig = CkBxAllowKELM.Checked(); }

void TPackageForm::BtnStep4Click() {
  const auto chosen = PickFile(kPackageFilter);
  if (!chosen) return;
  const std::string name = SealBaseName(*chosen);
  // The name is checked, and then compared case-insensitively with existing packages, before the
  // file is read at all.
  if (!IsSafePackageName(name)) {
    Tell("自定义包的文件名不能用作包名：" + name);
    return;
  }
  for (const SealPackageEntry& entry : MakerSeal.Packages)
    if (SameNameIgnoringCase(entry.Name, name)) {
      Tell("Seal包中已有同名的自定义包：" + entry.Name);
      return;
    }
  const FileRead read = ReadRegularFile(*chosen, kMaxPackageFileBytes);
  if (!read.bytes) {
    Tell("无法读取文件：" + *chosen);
    return;
  }
  const int index = MakerSeal.AddPackage(*read.bytes, name);
  LstVwKcpFile.AddItem({std::to_string(index + 1), Cells({name, ""}), false});
  RecomputeSteps();
}

void TPackageForm::LstVwKcpFileClick() {
  const int row = SelectedOf(LstVwKcpFile);
  for (TControl* c : std::initializer_list<TControl*>{&EdKcpFileName, &CkBxKcpFileConfig, &BtnSetKcpFile, &BtnDelKcpFile})
    c->SetEnabled(row >= 0);
  if (row < 0) return;
  EdKcpFileName.SetText(LstVwKcpFile.Item(row).SubItems.at(0));
  CkBxKcpFileConfig.SetChecked(LstVwKcpFile.Item(row).SubItems.at(1) == kMark);
}

void TPackageForm::BtnSetKcpFileClick() {
  const int row = SelectedOf(LstVwKcpFile);
  if (row < 0) return;
  // Only the configurable flag changes here, since the package name field is read-only.
  LstVwKcpFile.SetSubItem(row, 1, Flag(CkBxKcpFileConfig.Checked()));
  MakerSeal.PackageAt(row)->Configurable = CkBxKcpFileConfig.Checked();
  LstVwKcpFileClick();
}

void TPackageForm::BtnDelKcpFileClick() {
  const int row = SelectedOf(LstVwKcpFile);
  if (row < 0) return;
  MakerSeal.DeletePackage(row);
  LstVwKcpFile.DeleteItem(row);
  Renumber(LstVwKcpFile);
  LstVwKcpFile.Selected = -1;
  LstVwKcpFileClick();
  RecomputeSteps();
}

void TPackageForm::CkBxExpandKCPClick() {
  MakerSeal.UseCustomPackages = CkBxExpandKCP.Checked();
  RecomputeSteps();
}

void TPackageForm::BtnStep5Click() {
  if (FocusPassword) FocusPassword();
}

void TPackageForm::EdSealPwdChange() {
  const bool set = EdSealPwd.Text() != initialPassword_;
  const bool same = EdSealPwdConfirm.Text() == EdSealPwd.Text();
  // A ready password differs from the initial text, matches its confirmation, and passes
  // IsPackagePassword.
  const bool ready = set && same && IsPackagePassword(EdSealPwd.Text());
  // The notice checks in this order: unchanged password, mismatch, ready, then anything else.
  LbPwdNotice.SetCaption(!set ? UnchangedPasswordNotice(initialPassword_)
                               : !same ? "两次密钥不同" : ready ? "密钥设置正确" : "请输入8位密码");
  LbPwdNotice.SetFontColor(ready ? kGreen : kMaroon);
  ImgStep5.SetVisible(ready);
  UpdateExecuteEnabled();
}

void TPackageForm::SpBtnShowPwdClick() {
  // The texts are unmasked while the speed button is down.
  EdSealPwd.SetMasked(!SpBtnShowPwd.Down());
  EdSealPwdConfirm.SetMasked(!SpBtnShowPwd.Down());
}

void TPackageForm::BtnExecuteClick() {
  // Guards against a call while the build is not allowed.
  if (!BtnExecute.Enabled()) return;
  std::string target;
  // A bundle that was both chosen and opened is overwritten. Otherwise a save dialog picks the
  // target, and cancelling it ends the build.
  if (chosen_ && opened_) {
    target = EdSealFile.Text();
  } else {
    if (!ui_) return;
    const std::optional<std::string> chosen = ui_->SaveFile(SaveDlg);
    if (!chosen) return;
    target = *chosen;
  }
  SealRandom random = Random;
  if (!random) {
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Without a Random, this uses an mt19937 seeded with the clock and returns 15-bit values from
    // 0 to 32767.
    random = [engine] { return (*engine)() & 0x7FFF; };
  }
  // The caption is "制作Seal包 - " plus ProgramTitle, and "制作Seal包" plus " - " is 10 characters, so
  // characters 10 to 29 are the first 20 of the program title.
  MakerSeal.Version = FitGameText(Characters(Caption(), 10, 20), kSealVersionBytes);
  const auto key = PackageInnerKey(EdSealPwd.Text());
  // A bad key or a failed write shows the failure and leaves Outcome unchanged.
  if (!key || !MakerSeal.WriteSealFile(target, *key, random)) {
    Tell("生成Seal文件失败！");
    return;
  }
  Tell("生成Seal文件成功！");
  outcome_ = ModalResult::Ok;
}

void TPackageForm::BtnCloseClick() { outcome_ = ModalResult::Cancel; }

void TMainForm::SpBtnSealClick() {
  // Nothing opens while the main form is busy or has no ui. The dialog lives only for the modal
  // call.
  if (Busy || !ui) return;
  TPackageForm maker(ui, AppDir);
  maker.SetCaption(maker.Caption() + " - " + ProgramTitle);
  ui->ShowModal(maker);
}

}  // namespace kelm
