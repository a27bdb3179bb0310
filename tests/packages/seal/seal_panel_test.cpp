/*
 * Tests drive TMainForm through KcpFixture's recording Ui: loading a seal bundle with the load
 * button or at start-up, choosing entries, the tab lock, and Apply's question before writing a
 * bundle's package. Bundle builds a two-entry bundle with a package and a picture, WriteBundle
 * writes it with password 5 and zero fillers, and LoadByButton queues the path as the open-dialog
 * answer before clicking. The checks cover the caption, the first line of the settings file, the
 * panel's heights and the state of the controls. Refused bundles must leave the loaded one, its
 * path and the panel's height as they were.
 */
#include "app/apply.h"
#include "app/attach.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "packages/kcp/kcp_fixture.h"
#include "packages/seal/seal_panel.h"
#include "shared_rows.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// kTicking turns SZShowCard on and gives package p an order; kPlain leaves the switch off.
constexpr const char* kTicking =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config><SZShowCard enable=\"true\"/>"
    "<CMPAutoOrder><Order1>p</Order1></CMPAutoOrder></Config>";
constexpr const char* kPlain = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config><SZShowCard enable=\"false\"/></Config>";

struct SealPanel : test::KcpFixture {
  std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";

  // Two configurations (the first ticks a switch and gives package p an
  // order; it may be saved, not changed), a package and a picture.
  SealObject Bundle() const {
    SealObject seal;
    seal.AddConfig(kTicking, "第一");
    seal.AddConfig(kPlain, "第二");
    seal.Configs[0].SaveAs = true;
    seal.Configs[1].Modifiable = true;
    seal.AddPackage(test::OneCodePackage("P", "500000"), "p");
    seal.SetGuidePicture(picture);
    seal.AllowExternalConfig = true;
    return seal;
  }
  std::string WriteBundle(const SealObject& seal, const std::string& name = "b.seal") const {
    const std::string path = dir.file(name);
    // Password 5 matches the EncryptPackage(..., 5) files that later tests write by hand.
    EXPECT_TRUE(seal.WriteSealFile(path, 5, [] { return 0u; }));
    return path;
  }
  void LoadByButton(const std::string& path) {
    // The answer must be queued before the click, because the button's open dialog takes it.
    ui.openAnswers.push_back(path);
    form.SpBtnLoadClick();
  }
};

TEST_F(SealPanel, TheLoadButtonShowsTheBundleAndLoadsItsDefaultEntry) {
  form.BtnApply.SetWidth(100);  // UiScale 1.25
  form.UiScale = 1.25f;
  const std::string path = WriteBundle(Bundle());
  LoadByButton(path);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_TRUE(form.SealMode);
  EXPECT_EQ(form.CurrentConfigFile, path);
  EXPECT_EQ(form.Caption(), "Dorv8 KELM v2.08e - [" + path + "]");
  EXPECT_EQ(SettingsFile(form.AppDir).Line(1), path);
  EXPECT_EQ(form.PnlSeal.Height(), 712);
  EXPECT_EQ(form.ClientHeight, 750);
  // The external item is added after the entries because the bundle sets AllowExternalConfig.
  EXPECT_EQ(form.CbBxSealSelect.Items(), (std::vector<std::string>{"第一", "第二", kExternalConfigItem}));
  EXPECT_EQ(form.CbBxSealSelect.ItemIndex(), 0);
  EXPECT_TRUE(form.CkBxSZShowCard.Checked());
  // Entry 0 has SaveAs, so saving is on; it is not Modifiable, so editing is off.
  EXPECT_TRUE(form.SpBtnSave.Enabled());
  EXPECT_FALSE(form.BtnEditKELM.Enabled());
  EXPECT_FALSE(form.BtnOpenKELM.Enabled());
  EXPECT_EQ(form.ImgSealGuide.PictureData(), picture);
  EXPECT_EQ(Orders(), std::vector<std::string>{"p:1"});  // the entry's order found the bundle's row
}

TEST_F(SealPanel, TheTabLockAndThePanelsButtons) {
  LoadByButton(WriteBundle(Bundle()));
  form.PageCtrl.SetActivePageIndex(0);
  // The refused page change keeps the tab on page 0.
  EXPECT_FALSE(form.PageCtrl.SetActivePageIndex(3));  // the first entry may not be changed
  form.BtnSetKCP.Click();  // the package tab all the same
  // The package button reaches page 13 even while the tab is locked.
  EXPECT_EQ(form.PageCtrl.ActivePageIndex(), 13);
  EXPECT_EQ(form.PnlSeal.Height(), 30);
  EXPECT_EQ(form.ClientHeight, 620);
  EXPECT_FALSE(form.PageCtrl.SetActivePageIndex(0));
  form.PnlSealFunc.Click();
  EXPECT_EQ(form.PnlSeal.Height(), 570);

  // Entry 1 is Modifiable but lacks SaveAs, so editing and saving swap.
  form.CbBxSealSelect.Choose(1);
  EXPECT_FALSE(form.CkBxSZShowCard.Checked());
  EXPECT_TRUE(form.BtnEditKELM.Enabled());
  EXPECT_FALSE(form.SpBtnSave.Enabled());
  EXPECT_TRUE(form.PageCtrl.SetActivePageIndex(2));
  form.BtnEditKELM.Click();
  EXPECT_EQ(form.PnlSeal.Height(), 30);

  form.CbBxSealSelect.Choose(0);
  // Choosing the external item keeps the settings that were last loaded, here entry 0's.
  form.CbBxSealSelect.Choose(2);  // the external item keeps what was loaded
  EXPECT_TRUE(form.CkBxSZShowCard.Checked());
  EXPECT_TRUE(form.SpBtnSave.Enabled());
  EXPECT_FALSE(form.BtnEditKELM.Enabled());
  EXPECT_TRUE(form.BtnOpenKELM.Enabled());
  EXPECT_TRUE(form.PageCtrl.SetActivePageIndex(5));

  Write(dir.path() / "own.txt", "x");
  ui.openAnswers.push_back(dir.file("own.txt"));
  // Only .kelm files are accepted: the .txt file gets a message and changes nothing.
  form.BtnOpenKELM.Click();
  EXPECT_EQ(ui.messages, std::vector<std::string>{kOnlyKelmFiles});
  Write(dir.path() / "own.kelm", kPlain);
  ui.openAnswers.push_back(dir.file("own.kelm"));
  form.BtnOpenKELM.Click();
  EXPECT_FALSE(form.CkBxSZShowCard.Checked());
  EXPECT_TRUE(form.BtnEditKELM.Enabled());
  // Opening an external file leaves the bundle as the current file.
  EXPECT_EQ(form.CurrentConfigFile, dir.file("b.seal"));
}

TEST_F(SealPanel, ABrokenBundleChangesNothing) {
  const std::string good = WriteBundle(Bundle());
  LoadByButton(good);
  // DefaultConfig = m: the directory names an entry that is not there.
  std::string body = SealBody(Bundle(), [] { return 0u; });
  // The default byte sits 27 bytes from the end; 2 equals the entry count, so it names no entry.
  body[body.size() - 27] = '\2';
  Write(dir.path() / "bad.seal", EncryptPackage(body, kPackageOuterKey, 5));
  Write(dir.path() / "junk.seal", "junk");
  Write(dir.path() / "shared.seal", EncryptPackage(test::BodyWithSharedRows(), kPackageOuterKey, 5));
  // A height no load would set, so any change to the panel shows.
  form.PnlSeal.SetHeight(123);
  // missing.seal is never written, so the read fails for lack of a file.
  for (const char* file : {"bad.seal", "junk.seal", "missing.seal", "shared.seal"}) {
    SCOPED_TRACE(file);
    ui.messages.clear();
    LoadByButton(dir.file(file));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"错误的Seal包格式或内容！"});
    EXPECT_EQ(form.CurrentConfigFile, good);
    EXPECT_EQ(SettingsFile(form.AppDir).Line(1), good);
    EXPECT_EQ(form.CurrentSeal.ConfigCount(), 2);
    EXPECT_EQ(form.CurrentSeal.FilePath, good);
    EXPECT_EQ(form.PnlSeal.Height(), 123);
    EXPECT_TRUE(form.SealMode);
  }
}

TEST_F(SealPanel, StartUpOpensTheLastBundleAndTheStartClickItsPanel) {
  SealObject seal = Bundle();
  seal.UseDefaultPicture = true;
  const std::string path = WriteBundle(seal);
  SettingsFile(form.AppDir).SetLine(1, path);
  SettingsFile(form.AppDir).SetLine(7, "NeverRemind");
  form.FormShow();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(form.SealMode);
  // At start-up the panel stays closed until the start image is clicked.
  EXPECT_EQ(form.PnlSeal.Height(), 0);
  // With UseDefaultPicture the guide image comes from the app folder's file, not from the bundle's
  // picture data.
  EXPECT_EQ(form.ImgSealGuide.PictureFile(), JoinAppPath(form.AppDir, "\\SealGuide.png"));
  EXPECT_FALSE(form.ImgSealGuide.PictureData());
  form.ImgStartClick();
  EXPECT_EQ(form.PnlSeal.Height(), 570);
  EXPECT_TRUE(form.PnlSeal.Enabled());
}

// A bundle that is refused at start is said once; the window opens without
// it, its package list filled from the folder.
TEST_F(SealPanel, StartUpWithARefusedBundleOpensWithoutIt) {
  const std::string path = dir.file("shared.seal");
  Write(path, EncryptPackage(test::BodyWithSharedRows(), kPackageOuterKey, 5));
  AddPackage("own.kcp", test::OneCodePackage("Own", "500000"));
  SettingsFile(form.AppDir).SetLine(1, path);
  form.FormShow();
  EXPECT_EQ(ui.messages, std::vector<std::string>{"错误的Seal包格式或内容！"});
  EXPECT_FALSE(form.SealMode);
  EXPECT_EQ(form.CurrentSeal.ConfigCount(), 0);
  EXPECT_EQ(form.PnlSeal.Height(), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"own"});
  // The refused path stays in the settings file.
  EXPECT_EQ(SettingsFile(form.AppDir).Line(1), path);
}

// A bundle's package with an order in its entry reaches the game only once
// the user allowed it, asked before the game is held.
TEST_F(SealPanel, ApplyAsksBeforeWritingTheBundlesPackage) {
  platform::MemoryProcess& real = AttachingGame();
  LoadByButton(WriteBundle(Bundle()));
  const ApplyStep steps[] = {{"ApplyAutoPackages", "自定义包", nullptr, ApplyAutoPackages, nullptr, 100, nullptr}};
  RunApply(form, steps);
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_NE(ui.questions[0].find("p（作者：作者；来源：Seal包"), std::string::npos) << ui.questions[0];
  // No answer was queued, so the question counts as declined and the game's bytes stay 0.
  EXPECT_EQ(real.Peek(0x500000, 2), (std::vector<std::uint8_t>{0, 0}));  // declined
  ui.answers.push_back(true);
  RunApply(form, steps);
  // Once allowed, the package's code is written at 0x500000.
  EXPECT_EQ(real.Peek(0x500000, 2), (std::vector<std::uint8_t>{0xEB, 0x01}));
}

}  // namespace
}  // namespace kelm
