/*
 * Runs the enciphering dialog. Double-clicking the source edit picks a file and classifies it by
 * its header. That choice sets the execute button's caption, and the caption is the mode that
 * BtnExecuteClick reads back. Execute turns the password into an inner key, enciphers or deciphers
 * into a file named after the source, and writes it atomically. Double-clicking the target edit
 * copies that result to a path the user picks. Messages and dialogs only happen while `ui` is set,
 * which SpBtnCypherClick does before showing the form.
 */
#include "packages/cipher_form.h"

#include <filesystem>
#include <system_error>

#include "common/file_io.h"
#include "common/paths.h"
#include "form/main_form.h"
#include "packages/cipher.h"
#include "packages/package_name.h"

namespace kelm {
namespace {

// The captions below double as the dialog's state: execute acts only when the button shows one of
// the two action captions.
constexpr const char* kPickSource = "双击选择原始文件";
constexpr const char* kCaptionIdle = "执行";
constexpr const char* kCaptionEncrypt = "加密";
constexpr const char* kCaptionDecrypt = "解密";
constexpr const char* kPasswordHint = "请输入8位密码";
constexpr const char* kWrongPassword = "密码错误，解密失败！";

bool Exists(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes an error count as "does not exist" rather than throwing.
  return std::filesystem::exists(PathFromUtf8(path), ec);
}

}  // namespace

void TCryptForm::Wire() {
  EdSrcFile.OnDblClick = [this] { EdSrcFileDblClick(); };
  EdDstFile.OnDblClick = [this] { EdDstFileDblClick(); };
  SpBtnShowPassword.OnClick = [this] { SpBtnShowPasswordClick(); };
  BtnNew.OnClick = [this] { BtnNewClick(); };
  BtnExecute.OnClick = [this] { BtnExecuteClick(); };
  BtnClose.OnClick = [this] { BtnCloseClick(); };
}

void TCryptForm::Tell(const std::string& text) {
  if (ui) ui->ShowMessage(text);
}

void TCryptForm::ShowResult(const std::string& path) {
  EdDstFile.SetText(path);
  // The note is hidden for results whose extension is .kcp, compared without regard to case.
  LbDstUse.SetVisible(!SameNameIgnoringCase(FileExtensionOf(path), ".kcp"));
}

void TCryptForm::FormShow() {
  // Showing the form again while it is open keeps its state. Only BtnCloseClick clears the flag.
  if (Showing) return;
  Showing = true;
  BtnNewClick();
}

void TCryptForm::BtnNewClick() {
  for (TImage* image : {&ImgSrcEn, &ImgSrcDe, &ImgDstDe, &ImgDstEn}) image->SetVisible(false);
  BtnExecute.SetCaption(kCaptionIdle);
  BtnExecute.SetEnabled(false);
  EdSrcFile.SetText(kPickSource);
  EdDstFile.SetText("");
  LbDstUse.SetVisible(false);
  MskEdPassword.SetText(PackagePasswordSetting(appDir_));
  // Masked from the start: a password is not shown unless asked for.
  SpBtnShowPassword.SetDown(false);
  MskEdPassword.SetMasked(true);
}

void TCryptForm::SpBtnShowPasswordClick() { MskEdPassword.SetMasked(!SpBtnShowPassword.Down()); }

void TCryptForm::EdSrcFileDblClick() {
  if (!ui) return;
  FileDialogSpec spec = OpenDlg;
  spec.initialDir = NativePath(appDir_);
  const std::optional<std::string> chosen = ui->OpenFile(spec);
  if (!chosen) return;
  const FileRead read = ReadRegularFile(*chosen, kMaxCipherFileBytes);
  if (!read.bytes) {
    Tell("无法读取文件：" + *chosen);
    return;
  }
  // Only the header is checked. A file that has the header but is too short still counts as
  // enciphered, and deciphering it then fails the key check.
  const bool encrypted = IsEncryptedData(*read.bytes);
  ImgSrcEn.SetVisible(encrypted);
  ImgDstDe.SetVisible(encrypted);
  ImgSrcDe.SetVisible(!encrypted);
  ImgDstEn.SetVisible(!encrypted);
  BtnExecute.SetCaption(encrypted ? kCaptionDecrypt : kCaptionEncrypt);
  EdSrcFile.SetText(*chosen);
  EdDstFile.SetText("");
  LbDstUse.SetVisible(false);
  BtnExecute.SetEnabled(true);
}

void TCryptForm::BtnExecuteClick() {
  // The idle caption left by BtnNewClick makes this do nothing.
  const std::string mode = BtnExecute.Caption();
  if (mode != kCaptionEncrypt && mode != kCaptionDecrypt) return;
  const std::optional<std::uint32_t> key = PackageInnerKey(MskEdPassword.Text());
  if (!key) {
    Tell(kPasswordHint);
    return;
  }
  const std::string source = EdSrcFile.Text();
  const FileRead read = ReadRegularFile(source, kMaxCipherFileBytes);
  if (!read.bytes) {
    Tell("无法读取文件：" + source);
    return;
  }
  std::string result;
  if (mode == kCaptionEncrypt) {
    // The target name is set before any work is done, so on a wrong password the edit still shows
    // the name that would have been written.
    EdDstFile.SetText(source + "-en");
    result = EncryptPackage(*read.bytes, kPackageOuterKey, *key);
  } else {
    EdDstFile.SetText(source + "-de");
    std::optional<std::string> plain = DecryptPackage(*read.bytes, kPackageOuterKey, true, *key);
    if (!plain) {
      Tell(kWrongPassword);
      return;
    }
    result = std::move(*plain);
  }
  const std::string target = EdDstFile.Text();
  // Without a ui, an existing target is never overwritten.
  if (Exists(target) && !(ui && ui->AskOkCancel("目标文件已存在，是否覆盖？\n" + target))) return;
  try {
    WriteFileAtomically(target, result);
  } catch (const FileError& e) {
    Tell(e.what());
    return;
  }
  ShowResult(target);
  Tell(mode + "成功！");
}

void TCryptForm::EdDstFileDblClick() {
  // The edit is empty until a result has been written, so nothing happens before then. The file is
  // copied by reading the result back and writing it to the chosen path.
  if (EdDstFile.Text().empty() || !ui) return;
  FileDialogSpec spec = SaveDlg;
  spec.initialDir = NativePath(appDir_);
  const std::optional<std::string> chosen = ui->SaveFile(spec);
  if (!chosen) return;
  const FileRead read = ReadRegularFile(EdDstFile.Text(), kMaxCipherFileBytes);
  if (!read.bytes) {
    Tell("无法读取文件：" + EdDstFile.Text());
    return;
  }
  try {
    WriteFileAtomically(*chosen, *read.bytes);
  } catch (const FileError& e) {
    Tell(e.what());
    return;
  }
  ShowResult(*chosen);
}

void TCryptForm::BtnCloseClick() {
  Showing = false;
  if (ui) ui->CloseForm(*this);
}

void TMainForm::SpBtnCypherClick() {
  if (Busy || !ui) return;
  // The ui is handed over before FormShow so that messages from the reset can reach it.
  CryptForm.ui = ui;
  CryptForm.FormShow();
  ui->ShowForm(CryptForm);
}

}  // namespace kelm
