// The help document the build makes: it is in the program folder, it is a
// PDF of several pages, and the FAQ button opens it from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/paths.h"
#include "form/main_form.h"
#include "platform/shell.h"
#include "support/fake_ui.h"

namespace kelm {
namespace {

constexpr const char* kProgramFolder = KELM_PROGRAM_FOLDER;

class RecordingShell : public platform::Shell {
 public:
  std::vector<std::string> opened;
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return true;
  }
  bool Start(const std::string&, const std::string&) override { return false; }
};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(HelpDocument, IsAPdfOfSeveralPagesInTheProgramFolder) {
  const std::string path = JoinAppPath(kProgramFolder, "\\KELM2.0 FAQ.pdf");
  const std::optional<std::string> pdf = ReadFileBytes(path, 64u << 20);
  ASSERT_TRUE(pdf.has_value()) << path;
  EXPECT_EQ(pdf->rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf->find("%%EOF"), std::string::npos);
  // Each page object: "/Type /Page" not followed by "s".
  EXPECT_GE(Count(*pdf, "/Type /Page\n") + Count(*pdf, "/Type /Page ") + Count(*pdf, "/Type /Page/"), 4);
}

TEST(HelpDocument, TheFaqButtonOpensItFromTheProgramFolder) {
  TMainForm form;
  FakeUi ui;
  RecordingShell shell;
  form.ui = &ui;
  form.Shell = &shell;
  form.AppDir = kProgramFolder;
  form.SpBtnFAQClick();
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(shell.opened, (std::vector<std::string>{JoinAppPath(kProgramFolder, "\\KELM2.0 FAQ.pdf")}));
}

}  // namespace
}  // namespace kelm
