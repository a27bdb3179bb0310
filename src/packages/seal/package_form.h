#pragma once
// TPackageForm, the Seal maker ("制作Seal包"): makes a Seal bundle from a
// guide picture (or the program's own), configuration files with what
// players may do with each, custom packages and an eight-digit password,
// or opens an existing bundle to change it. Made for one modal use; it
// owns MakerSeal, which every step edits and its lists mirror.
//
// The bundle is enciphered with the package cipher, which only hides its
// content; its flags hold only in this program's window. The dialog says so.

#include <functional>
#include <string>
#include <string_view>

#include "form/controls.h"
#include "form/ui.h"
#include "packages/cipher_form.h"
#include "packages/seal/seal_object.h"

namespace kelm {

inline constexpr const char* kSealNotice =
    "注意：Seal包只是隐藏内容，不能保护内容：其中的配置与自定义包可被还原，各项限制只在本程序中有效。";
inline constexpr const char* kMark = "◎";
inline constexpr std::size_t kSealConfigNameBytes = 16;

class TPackageForm : public TForm {
 public:
  TPackageForm(Ui* ui, const std::string& appDir);

  // --- 修改已有Seal包 ---
  TGroupBox GbxSealFile{this, "GbxSealFile", " 修改文件 "};
  TLabel LbSealFile{&GbxSealFile, "LbSealFile", "修改文件:"};
  TClickEdit EdSealFile{&GbxSealFile, "EdSealFile", "双击选择需要修改的Seal文件"};
  TPasswordEdit EdOpenPwd{&GbxSealFile, "EdOpenPwd", "", KeyFilter::FamousRemark, 8};
  TButton BtnOpenSeal{&GbxSealFile, "BtnOpenSeal", "打开"};
  TLabel LbSealVersion{&GbxSealFile, "LbSealVersion", "版本信息:"};

  // --- 引导图片 ---
  TGroupBox GbxStep2{this, "GbxStep2", " 引导图片 "};
  TButton BtnStep2{&GbxStep2, "BtnStep2", "设置引导图片"};
  TCheckBox CkBxIgnoreImg{&GbxStep2, "CkBxIgnoreImg", "使用默认图片"};
  TImage ImgStep2{&GbxStep2, "ImgStep2", "tick"};
  TLabel LbGuideImgName{&GbxStep2, "LbGuideImgName", "图片名称"};
  TEdit EdGuideImgName{&GbxStep2, "EdGuideImgName"};
  TLabel LbGuideImgSize{&GbxStep2, "LbGuideImgSize", "图片大小"};
  TEdit EdGuideImgW{&GbxStep2, "EdGuideImgW"};
  TEdit EdGuideImgH{&GbxStep2, "EdGuideImgH"};
  TButton BtnClearImg{&GbxStep2, "BtnClearImg", "清除"};

  // --- 配置文件 ---
  TGroupBox GbxStep3{this, "GbxStep3", " 配置文件 "};
  TButton BtnStep3{&GbxStep3, "BtnStep3", "导入配置文件"};
  TCheckBox CkBxAllowKELM{&GbxStep3, "CkBxAllowKELM", "允许使用外部"};
  TImage ImgStep3{&GbxStep3, "ImgStep3", "tick"};
  TLabel LbKelmCfg{&GbxStep3, "LbKelmCfg", "配置文件"};
  TListView LstVwKelmCfg{&GbxStep3, "LstVwKelmCfg",
                         {{"序号", 40}, {"配置名称", 120}, {"默认", 48}, {"可修改", 56}, {"可另存", 56}}};
  TLabel LbKelmCfgName{&GbxStep3, "LbKelmCfgName", "配置名称"};
  TEdit EdKelmCfgName{&GbxStep3, "EdKelmCfgName", "", KeyFilter::None, 8};
  TCheckBox CkBxKelmCfgDefault{&GbxStep3, "CkBxKelmCfgDefault", "默认"};
  TCheckBox CkBxKelmCfgModify{&GbxStep3, "CkBxKelmCfgModify", "可修改"};
  TCheckBox CkBxKelmCfgSaveAs{&GbxStep3, "CkBxKelmCfgSaveAs", "可另存"};
  TButton BtnSetKelmCfg{&GbxStep3, "BtnSetKelmCfg", "设置"};
  TButton BtnDelKelmCfg{&GbxStep3, "BtnDelKelmCfg", "删除"};

  // --- 自定义包 ---
  TGroupBox GbxStep4{this, "GbxStep4", " 自定义包 "};
  TButton BtnStep4{&GbxStep4, "BtnStep4", "导入自定义包"};
  TCheckBox CkBxExpandKCP{&GbxStep4, "CkBxExpandKCP", "使用自定义包"};
  TImage ImgStep4{&GbxStep4, "ImgStep4", "tick"};
  TLabel LbKcpFile{&GbxStep4, "LbKcpFile", "目录中的文件"};
  TListView LstVwKcpFile{&GbxStep4, "LstVwKcpFile", {{"序号", 40}, {"自定义包名称", 160}, {"可配置", 56}}};
  TLabel LbKcpFileName{&GbxStep4, "LbKcpFileName", "自定义包名称"};
  TEdit EdKcpFileName{&GbxStep4, "EdKcpFileName"};
  TCheckBox CkBxKcpFileConfig{&GbxStep4, "CkBxKcpFileConfig", "可配置"};
  TButton BtnSetKcpFile{&GbxStep4, "BtnSetKcpFile", "设置"};
  TButton BtnDelKcpFile{&GbxStep4, "BtnDelKcpFile", "删除"};

  // --- Seal包密钥 ---
  TGroupBox GbxStep5{this, "GbxStep5", " Seal包密钥 "};
  TButton BtnStep5{&GbxStep5, "BtnStep5", "设置Seal包密钥"};
  TImage ImgStep5{&GbxStep5, "ImgStep5", "tick"};
  TLabel LbSealPwd{&GbxStep5, "LbSealPwd", "输入密钥"};
  TPasswordEdit EdSealPwd{&GbxStep5, "EdSealPwd", "", KeyFilter::FamousRemark, 8};
  TLabel LbSealPwdConfirm{&GbxStep5, "LbSealPwdConfirm", "再次输入密钥"};
  TPasswordEdit EdSealPwdConfirm{&GbxStep5, "EdSealPwdConfirm", "", KeyFilter::FamousRemark, 8};
  TSpeedButton SpBtnShowPwd{&GbxStep5, "SpBtnShowPwd", "显示", 1, false, true};
  // The password state; the initial text is no Seal password.
  TLabel LbPwdNotice{&GbxStep5, "LbPwdNotice", ""};

  TLabel LbSealNotice{this, "LbSealNotice", kSealNotice};
  // What is still to do before "生成" is enabled; hidden once nothing is.
  TLabel LbExecuteNotice{this, "LbExecuteNotice", ""};
  TButton BtnExecute{this, "BtnExecute", "生成"};
  TButton BtnClose{this, "BtnClose", "关闭"};

  FileDialogSpec OpenDlg;
  FileDialogSpec SaveDlg;
  SealObject MakerSeal;
  // The fillers' numbers; by default a generator seeded with the time of
  // each build.
  SealRandom Random;
  // Whether a picture's bytes decode (the window decodes them, bounded);
  // without one the PNG header is enough.
  std::function<bool(std::string_view png)> DecodesPicture;
  // Gives the new-password edit the focus (the window's).
  std::function<void()> FocusPassword;

  void EdSealFileDblClick();
  void BtnOpenSealClick();
  void BtnStep2Click();
  void CkBxIgnoreImgClick();
  void BtnClearImgClick();
  void BtnStep3Click();
  void LstVwKelmCfgClick();
  void EdKelmCfgNameChange();
  void BtnSetKelmCfgClick();
  void BtnDelKelmCfgClick();
  void CkBxAllowKELMClick();
  void BtnStep4Click();
  void LstVwKcpFileClick();
  void BtnSetKcpFileClick();
  void BtnDelKcpFileClick();
  void CkBxExpandKCPClick();
  void BtnStep5Click();
  void EdSealPwdChange();
  void SpBtnShowPwdClick();
  void BtnExecuteClick();
  void BtnCloseClick();

  // Ok once a bundle was built (the window then closes).
  ModalResult Outcome() const { return outcome_; }
  // A bundle was chosen and opened (a build then writes over it).
  bool SealFileOpened() const { return opened_; }

 private:
  void Tell(const std::string& text) const;
  std::optional<std::string> PickFile(int filterIndex);
  void UpdateExecuteEnabled();
  void RecomputeSteps();
  void RebuildConfigRows();
  void RebuildPackageRows();
  void ResetNewPasswords();

  Ui* ui_;
  std::string initialPassword_;
  std::string appDir_;
  bool chosen_ = false;
  bool opened_ = false;
  ModalResult outcome_ = ModalResult::None;
};

// Why the password edits' initial text cannot make a bundle: the public
// default password is named as such.
std::string UnchangedPasswordNotice(const std::string& initial);

// The text between a path's last separator and its last "." (empty when
// the name has none).
std::string SealBaseName(const std::string& path);

}  // namespace kelm
