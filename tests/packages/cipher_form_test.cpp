/*
 * Drives the cipher tool's form through a fake UI inside a temporary application folder. The
 * fixture points the form at the FakeUi, wires it and shows it. Each test queues the fake's
 * answers (files to open or save, yes or no replies) before the click that uses them, then checks
 * captions, images, the fake's recorded messages and questions, and the files on disk. Results are
 * written beside the source with an "-en" or "-de" suffix added, and their bytes are compared with
 * what EncryptPackage returns when called directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/settings_file.h"
#include "common/temp_dir.h"
#include "form/main_form.h"
#include "packages/cipher.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// Members are initialised in declaration order: dir must exist before appDir reads its path, and
// appDir before form is constructed from it.
struct CryptTool : ::testing::Test {
  test::TempDir dir;
  std::string appDir = dir.str();
  TCryptForm form{appDir};
  FakeUi ui;

  // ui is assigned before Wire and FormShow so that whatever these calls report lands in the fake.
  CryptTool() {
    form.ui = &ui;
    form.Wire();
    form.FormShow();
  }
  // Binary mode keeps bytes such as \r\n exactly as given, which matters because enciphered and
  // deciphered files are compared byte for byte.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir.file(name), std::ios::binary) << bytes;
  }
  // A missing file leaves the stream failed, so the iterator range is empty and this returns an
  // empty string.
  std::string Read(const std::string& name) const {
    std::ifstream in(dir.file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The open answer must be queued before the double-click on the source field, because that click
  // takes it from the fake's queue.
  void Choose(const std::string& name) {
    ui.openAnswers.push_back(dir.file(name));
    form.EdSrcFile.DblClick();
  }
};

TEST_F(CryptTool, EachShowingStartsANewTaskWithTheMaskedInitialPassword) {
  EXPECT_EQ(form.BtnExecute.Caption(), "执行");
  EXPECT_FALSE(form.BtnExecute.Enabled());
  EXPECT_EQ(form.EdSrcFile.Text(), "双击选择原始文件");
  // A fresh showing fills the field from the password setting, which in an empty folder is the
  // default, and masks it.
  EXPECT_EQ(form.MskEdPassword.Text(), kDefaultPackagePassword);
  EXPECT_TRUE(form.MskEdPassword.Password);
  form.SpBtnShowPassword.Click();
  EXPECT_FALSE(form.MskEdPassword.Password);
  form.SpBtnShowPassword.Click();
  EXPECT_TRUE(form.MskEdPassword.Password);
  EXPECT_NE(form.LbNotice.Caption().find("不能保护"), std::string::npos);

  // Changing the settings line between showings proves that FormShow reads the password again each
  // time, instead of keeping the earlier text.
  SettingsFile(appDir).SetLine(kPasswordSettingsLine, "24681357");
  form.BtnClose.Click();
  form.FormShow();
  EXPECT_EQ(form.MskEdPassword.Text(), "24681357");
}

TEST_F(CryptTool, EnciphersAndDeciphersWithThePassword) {
  const std::string plain = "<CustomModifyPackage/>\r\n";
  Write("a.kcp", plain);
  Choose("a.kcp");
  // Choosing a plain .kcp source turns the button into the encipher action and sets the source and
  // target images to match.
  EXPECT_EQ(form.BtnExecute.Caption(), "加密");
  EXPECT_TRUE(form.ImgSrcDe.Visible() && form.ImgDstEn.Visible() && !form.ImgSrcEn.Visible());
  form.MskEdPassword.SetText("11223344");
  form.BtnExecute.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"加密成功！"});
  EXPECT_EQ(form.EdDstFile.Text(), dir.file("a.kcp-en"));
  // The expected bytes come from the outer key constant and the inner key derived from the typed
  // password, so any change in either would show up here.
  EXPECT_EQ(Read("a.kcp-en"), EncryptPackage(plain, kPackageOuterKey, *PackageInnerKey("11223344")));

  Choose("a.kcp-en");
  EXPECT_EQ(form.BtnExecute.Caption(), "解密");
  // A password one digit off fails the check: no file is written, yet the target field already
  // names where the result would have gone.
  form.MskEdPassword.SetText("11223345");
  form.BtnExecute.Click();
  EXPECT_EQ(ui.messages.back(), "密码错误，解密失败！");
  EXPECT_FALSE(fs::exists(dir.file("a.kcp-en-de")));
  EXPECT_EQ(form.EdDstFile.Text(), dir.file("a.kcp-en-de"));
  form.MskEdPassword.SetText("11223344");
  form.BtnExecute.Click();
  EXPECT_EQ(ui.messages.back(), "解密成功！");
  EXPECT_EQ(Read("a.kcp-en-de"), plain);

  // Messages are cleared first so that the refusal of a password shorter than eight digits is the
  // only one recorded.
  form.MskEdPassword.SetText("1122");
  ui.messages.clear();
  form.BtnExecute.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"请输入8位密码"});
}

TEST_F(CryptTool, AnExistingResultIsReplacedOnlyWhenTheUserSaysSo) {
  Write("b.kcp", "<P/>");
  Write("b.kcp-en", "kept");
  Choose("b.kcp");
  // Answering no to the overwrite question leaves the old bytes, asks exactly once and reports no
  // success.
  ui.answers.push_back(false);
  form.BtnExecute.Click();
  EXPECT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(Read("b.kcp-en"), "kept");
  EXPECT_TRUE(ui.messages.empty());
  ui.answers.push_back(true);
  form.BtnExecute.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"加密成功！"});
  EXPECT_NE(Read("b.kcp-en"), "kept");

  // Double-clicking the target field saves a copy of the result under the chosen name, and the
  // field then names that copy.
  ui.saveAnswers.push_back(dir.file("copy.kcp"));
  form.EdDstFile.DblClick();
  EXPECT_EQ(Read("copy.kcp"), Read("b.kcp-en"));
  EXPECT_EQ(form.EdDstFile.Text(), dir.file("copy.kcp"));
}

// The results' names end in "-en" / "-de", which the package tab does not
// list: under such a result the tool says how to get a package from it.
TEST_F(CryptTool, UnderAResultThatIsNoKcpFileItSaysHowToUseIt) {
  Write("SamplePackage.kcp", "<P/>");
  EXPECT_FALSE(form.LbDstUse.Visible());
  Choose("SamplePackage.kcp");
  EXPECT_FALSE(form.LbDstUse.Visible());
  form.BtnExecute.Click();
  EXPECT_EQ(form.EdDstFile.Text(), dir.file("SamplePackage.kcp-en"));
  EXPECT_TRUE(form.LbDstUse.Visible());
  EXPECT_NE(form.LbDstUse.Caption().find("双击目标文件"), std::string::npos);
  EXPECT_NE(form.LbDstUse.Caption().find(".kcp"), std::string::npos);

  // The hint hides for both "mine.KCP" and "mine.kcp", so the extension test ignores case, while a
  // .txt copy shows it.
  const std::pair<const char*, bool> copies[] = {{"mine.KCP", false}, {"mine.txt", true}, {"mine.kcp", false}};
  for (const auto& [name, hint] : copies) {
    ui.saveAnswers.push_back(dir.file(name));
    form.EdDstFile.DblClick();
    EXPECT_EQ(form.EdDstFile.Text(), dir.file(name));
    EXPECT_EQ(form.LbDstUse.Visible(), hint) << name;
  }
  ui.answers.push_back(true);  // the same task again, over its "-en" result
  form.BtnExecute.Click();
  EXPECT_TRUE(form.LbDstUse.Visible());
  // Choosing the source again hides the hint until a new result exists.
  Choose("SamplePackage.kcp");
  EXPECT_FALSE(form.LbDstUse.Visible());
  ui.answers.push_back(true);
  form.BtnExecute.Click();
  EXPECT_TRUE(form.LbDstUse.Visible());
  form.BtnNew.Click();
  EXPECT_FALSE(form.LbDstUse.Visible());
}

// Only CryptForm is wired, because the test needs nothing but the toolbar button's path to it.
TEST(CryptToolButton, TheToolbarShowsTheToolModeless) {
  TMainForm form;
  FakeUi ui;
  form.ui = &ui;
  form.CryptForm.Wire();
  // shownForms records each form shown without blocking, so exactly one entry means one modeless
  // show.
  form.SpBtnCypherClick();
  EXPECT_EQ(ui.shownForms, std::vector<std::string>{"CryptForm"});
  form.CryptForm.EdDstFile.SetText("x");
  form.SpBtnCypherClick();  // shown already: the task stays
  EXPECT_EQ(form.CryptForm.EdDstFile.Text(), "x");
}

}  // namespace
}  // namespace kelm
