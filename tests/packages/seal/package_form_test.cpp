/*
 * Drives the bundle-making form through a fake UI. Each picked file is first written into a
 * temporary directory and queued as the open dialog's answer, and then the step handler runs. Save
 * paths are queued the same way, and messages are collected for checking. The tests cover the
 * four-step checklist that gates the build button, editing the configuration and package lists,
 * refusing bad names and pictures, and building over a bundle once it has been opened. Built
 * bundles are read back with SealObject using the inner key derived from the password.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/temp_dir.h"
#include "packages/cipher.h"
#include "packages/seal/package_form.h"
#include "packages/seal/png_size.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

// A PNG header of the given size (the rest of the picture does not matter here).
std::string Png(std::uint32_t width, std::uint32_t height) {
  // Sixteen bytes are given so that the embedded NUL bytes are kept: the signature, the header
  // chunk's length 13 and its type. Width and height follow big-endian, then five zero bytes for
  // the remaining header fields.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {width, height})
    for (int i = 3; i >= 0; --i) bytes += static_cast<char>(v >> (8 * i));
  return bytes + std::string(5, '\0') + "rest";
}

struct SealMaker : ::testing::Test {
  test::TempDir dir;
  FakeUi ui;
  // The form is bound to the fake UI and to the temporary directory.
  TPackageForm form{&ui, dir.str()};

  SealMaker() {
    // The caption suffix is what a built bundle records as its Version.
    form.SetCaption(form.Caption() + " - Dorv8 KELM v2.08e");
    // A fixed random source makes every build give the same output.
    form.Random = [] { return 7u; };
  }
  std::string Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir.file(name), std::ios::binary) << bytes;
    return dir.file(name);
  }
  // The answer must be queued before the step runs, because the step opens its dialog at once.
  void Pick(void (TPackageForm::*step)(), const std::string& name, const std::string& bytes) {
    ui.openAnswers.push_back(Put(name, bytes));
    (form.*step)();
  }
  void SetPasswords(const char* first, const char* second) {
    form.EdSealPwd.SetText(first);
    form.EdSealPwdConfirm.SetText(second);
  }
  // Each row as "caption:subitem", so a whole column compares in one assertion.
  std::vector<std::string> Column(const TListView& list, int sub) const {
    std::vector<std::string> out;
    for (const TListItem& row : list.Items()) out.push_back(row.Caption + ":" + row.SubItems.at(sub));
    return out;
  }
};

// The password notice shown while no password is set or the public default key is entered.
constexpr const char* kPublicPasswordNotice = "31415926是公开的默认密钥，请输入新的8位密钥";

TEST_F(SealMaker, BuildWaitsForAllFourSteps) {
  EXPECT_FALSE(form.BtnExecute.Enabled());
  EXPECT_TRUE(form.LbExecuteNotice.Visible());
  // The notice lists every missing step, and each completed step drops out of it, as the next
  // check shows.
  EXPECT_EQ(form.LbExecuteNotice.Caption(),
            "完成以下步骤后才能生成：设置引导图片或勾选“使用默认图片”；导入至少一个配置文件；"
            "导入自定义包或勾选“使用自定义包”；设置Seal包密钥");
  Pick(&TPackageForm::BtnStep2Click, "guide.png", Png(850, 570));
  EXPECT_TRUE(form.ImgStep2.Visible());
  EXPECT_EQ(form.LbExecuteNotice.Caption(),
            "完成以下步骤后才能生成：导入至少一个配置文件；导入自定义包或勾选“使用自定义包”；设置Seal包密钥");
  EXPECT_EQ(form.EdGuideImgW.Text(), "850");
  EXPECT_EQ(form.EdGuideImgName.Text(), "guide");
  Pick(&TPackageForm::BtnStep3Click, "first.kelm", "<Config/>");
  EXPECT_TRUE(form.ImgStep3.Visible());
  EXPECT_FALSE(form.ImgStep4.Visible());
  // Checking the custom-package box counts as step four, just as importing a package would.
  form.CkBxExpandKCP.SetChecked(true);
  EXPECT_TRUE(form.ImgStep4.Visible());
  EXPECT_FALSE(form.BtnExecute.Enabled());
  EXPECT_EQ(form.LbPwdNotice.Caption(), kPublicPasswordNotice);
  SetPasswords("12121212", "12121212");
  SetPasswords("31415926", "31415926");  // the public password typed in both
  EXPECT_EQ(form.LbPwdNotice.Caption(), kPublicPasswordNotice);
  EXPECT_FALSE(form.ImgStep5.Visible());
  EXPECT_EQ(form.LbExecuteNotice.Caption(), "完成以下步骤后才能生成：设置Seal包密钥");
  // Different entries show the mismatch notice, and step five stays unmarked.
  SetPasswords("12121212", "12121213");
  EXPECT_EQ(form.LbPwdNotice.Caption(), "两次密钥不同");
  EXPECT_FALSE(form.ImgStep5.Visible());
  form.EdSealPwdConfirm.SetText("12121212");
  EXPECT_EQ(form.LbPwdNotice.Caption(), "密钥设置正确");
  EXPECT_TRUE(form.ImgStep5.Visible());
  EXPECT_TRUE(form.BtnExecute.Enabled());
  EXPECT_FALSE(form.LbExecuteNotice.Visible());
  // Unchecking step four disables the build again.
  form.CkBxExpandKCP.SetChecked(false);
  EXPECT_FALSE(form.BtnExecute.Enabled());
  EXPECT_TRUE(form.EdSealPwd.Password);  // masked from the start
}

TEST_F(SealMaker, BuildsABundleOfTwoConfigurationsAPackageAndAPicture) {
  Pick(&TPackageForm::BtnStep2Click, "guide.png", Png(640, 480));
  // Row captions are the file name without its extension, cut: twenty letters to sixteen, and nine
  // Chinese characters to eight.
  Pick(&TPackageForm::BtnStep3Click, "abcdefghijklmnopqrst.kelm", "<Config a=\"1\"/>");  // 20 letters
  Pick(&TPackageForm::BtnStep3Click, "一二三四五六七八九.kelm", "<Config a=\"2\"/>");
  EXPECT_EQ(Column(form.LstVwKelmCfg, 0), (std::vector<std::string>{"1:abcdefghijklmnop", "2:一二三四五六七八"}));
  // Clicking the selected row loads it into the edit fields; the set button then applies the
  // default flag, the modifiable flag and the trimmed name.
  form.LstVwKelmCfg.Selected = 1;
  form.LstVwKelmCfg.Click();
  form.CkBxKelmCfgDefault.SetChecked(true);
  form.CkBxKelmCfgModify.SetChecked(true);
  form.EdKelmCfgName.SetText("  第二  ");
  form.BtnSetKelmCfg.Click();
  // The default configuration is marked with ◎ in the second column.
  EXPECT_EQ(Column(form.LstVwKelmCfg, 1), (std::vector<std::string>{"1:", "2:◎"}));
  Pick(&TPackageForm::BtnStep4Click, "Pkg.kcp", "<P/>");
  form.LstVwKcpFile.Selected = 0;
  form.LstVwKcpFile.Click();
  form.CkBxKcpFileConfig.SetChecked(true);
  form.BtnSetKcpFile.Click();
  form.CkBxAllowKELM.SetChecked(true);
  SetPasswords("12121212", "12121212");
  ui.saveAnswers.push_back(dir.file("out.seal"));
  form.BtnExecute.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"生成Seal文件成功！"});
  EXPECT_EQ(form.Outcome(), ModalResult::Ok);

  SealObject back;
  // A wrong password fails to read the bundle.
  EXPECT_FALSE(back.ReadSealFile(dir.file("out.seal"), *PackageInnerKey("12121213"), true));
  ASSERT_TRUE(back.ReadSealFile(dir.file("out.seal"), *PackageInnerKey("12121212"), true));
  EXPECT_EQ(back.Version, "Dorv8 KELM v2.08e");
  EXPECT_EQ(back.ConfigCount(), 2);
  // DefaultConfig is zero-based, so 1 is the second row.
  EXPECT_EQ(back.DefaultConfig, 1);
  EXPECT_EQ(back.ConfigAt(1)->Name, "第二");
  EXPECT_TRUE(back.ConfigAt(1)->Modifiable);
  EXPECT_EQ(back.PackageAt(0)->Name, "Pkg");
  EXPECT_TRUE(back.PackageAt(0)->Configurable);
  EXPECT_EQ(back.PictureWidth, 640);
  EXPECT_EQ(back.GuidePicture(), Png(640, 480));
  EXPECT_TRUE(back.AllowExternalConfig);
}

TEST_F(SealMaker, DeletingRowsKeepsTheDefaultOnItsEntry) {
  for (const char* name : {"a.kelm", "b.kelm", "c.kelm"}) Pick(&TPackageForm::BtnStep3Click, name, "<Config/>");
  form.LstVwKelmCfg.Selected = 2;
  form.LstVwKelmCfg.Click();
  form.CkBxKelmCfgDefault.SetChecked(true);
  form.BtnSetKelmCfg.Click();
  EXPECT_EQ(form.MakerSeal.DefaultConfig, 2);
  form.LstVwKelmCfg.Selected = 0;
  form.LstVwKelmCfg.Click();
  // Deleting a row before the default moves the default's index down by one.
  form.BtnDelKelmCfg.Click();  // before the default
  EXPECT_EQ(Column(form.LstVwKelmCfg, 1), (std::vector<std::string>{"1:", "2:◎"}));
  EXPECT_EQ(form.MakerSeal.DefaultConfig, 1);
  form.LstVwKelmCfg.Selected = 1;
  form.LstVwKelmCfg.Click();
  // Deleting the default itself moves the default to the first remaining row.
  form.BtnDelKelmCfg.Click();  // the default itself
  EXPECT_EQ(Column(form.LstVwKelmCfg, 0), std::vector<std::string>{"1:b"});
  EXPECT_EQ(Column(form.LstVwKelmCfg, 1), std::vector<std::string>{"1:◎"});
  EXPECT_EQ(form.MakerSeal.DefaultConfig, 0);
}

TEST_F(SealMaker, PackageNamesAndPicturesThatAreRefused) {
  // A repeat of a name in a different letter case, a double dot, and a missing extension are each
  // refused with one message, so only the first package stays.
  Pick(&TPackageForm::BtnStep4Click, "Same.kcp", "<P/>");
  ui.messages.clear();
  Pick(&TPackageForm::BtnStep4Click, "SAME.KCP", "<P/>");
  Pick(&TPackageForm::BtnStep4Click, "a..b.kcp", "<P/>");
  Pick(&TPackageForm::BtnStep4Click, "noext", "<P/>");
  EXPECT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(form.MakerSeal.PackageCount(), 1);

  ui.messages.clear();
  // Bytes that are not a PNG, a width of 70000, and a picture the decoder rejects each give one
  // message, and no picture is kept.
  Pick(&TPackageForm::BtnStep2Click, "bad.png", "not a picture");
  Pick(&TPackageForm::BtnStep2Click, "huge.png", Png(70000, 10));
  form.DecodesPicture = [](std::string_view) { return false; };
  Pick(&TPackageForm::BtnStep2Click, "undecodable.png", Png(10, 10));
  EXPECT_EQ(ui.messages.size(), 3u);
  EXPECT_FALSE(form.MakerSeal.HasGuidePicture());
  EXPECT_FALSE(form.ImgStep2.Visible());
  EXPECT_EQ(PngSize(Png(3, 4))->height, 4u);
}

// After a bundle that did not open, a build asks where to write.
TEST_F(SealMaker, BuildOverABundleOnlyOnceItWasOpened) {
  SealObject existing;
  existing.AddConfig("<Config/>", "old");
  existing.UseCustomPackages = true;
  existing.UseDefaultPicture = true;
  existing.Version = "old version";
  // The existing bundle is sealed with its own password, so only the matching password opens it.
  ASSERT_TRUE(existing.WriteSealFile(dir.file("old.seal"), *PackageInnerKey("55555555"), [] { return 0u; }));
  ui.openAnswers.push_back(dir.file("old.seal"));
  form.EdSealFile.DblClick();
  EXPECT_TRUE(form.BtnOpenSeal.Enabled());
  form.EdOpenPwd.SetText("55555556");
  form.BtnOpenSeal.Click();
  // A wrong password shows the failure message and loads nothing into the form.
  EXPECT_EQ(ui.messages, std::vector<std::string>{"读取Seal文件失败！"});
  EXPECT_EQ(form.MakerSeal.ConfigCount(), 0);

  form.CkBxIgnoreImg.SetChecked(true);
  Pick(&TPackageForm::BtnStep3Click, "new.kelm", "<Config/>");
  form.CkBxExpandKCP.SetChecked(true);
  SetPasswords("77777777", "77777777");
  // No save answer is queued, so the dialog returns nothing and the build stops; the old file
  // stays unchanged.
  form.BtnExecute.Click();  // the save dialog is cancelled
  EXPECT_EQ(ui.saveDialogs.size(), 1u);
  SealObject untouched;
  ASSERT_TRUE(untouched.ReadSealFile(dir.file("old.seal"), *PackageInnerKey("55555555"), true));
  EXPECT_EQ(untouched.ConfigAt(0)->Name, "old");

  form.EdOpenPwd.SetText("55555555");
  // The right password loads the version, the configurations and both checkboxes from the bundle,
  // but the password fields must be filled in again.
  form.BtnOpenSeal.Click();
  EXPECT_EQ(form.LbSealVersion.Caption(), "版本信息: old version");
  EXPECT_EQ(Column(form.LstVwKelmCfg, 0), std::vector<std::string>{"1:old"});
  EXPECT_TRUE(form.CkBxIgnoreImg.Checked());
  EXPECT_TRUE(form.CkBxExpandKCP.Checked());
  EXPECT_EQ(form.LbPwdNotice.Caption(), kPublicPasswordNotice);  // entered again for the new build
  SetPasswords("77777777", "77777777");
  form.BtnExecute.Click();
  // No second save dialog opens: the build writes over the opened file with the new password and
  // the form's version.
  EXPECT_EQ(ui.saveDialogs.size(), 1u);  // written over the opened bundle
  SealObject rebuilt;
  ASSERT_TRUE(rebuilt.ReadSealFile(dir.file("old.seal"), *PackageInnerKey("77777777"), true));
  EXPECT_EQ(rebuilt.Version, "Dorv8 KELM v2.08e");
}

}  // namespace
}  // namespace kelm
