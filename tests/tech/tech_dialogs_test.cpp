// The technology dialogs: OK follows the trimmed name, names and
// descriptions keep to their game bytes without commas or line breaks.
#include "tech/tech_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/fake_ui.h"

namespace kelm::test {
namespace {

// The name edit and OK button of each dialog, through one interface.
struct Dialog {
  // Owns the dialog; the raw pointers point into it, so they are only valid while form lives.
  std::unique_ptr<TechDialog> form;
  TEdit* name;
  TButton* ok;
  TMemo* description;
  // 8 for technology names and 4 for series names; it picks the expected column in the test cases.
  std::size_t nameBytes;
};

std::vector<std::function<Dialog(Ui*)>> Dialogs() {
  return {
      [](Ui* ui) {
        auto d = std::make_unique<TTechCForm>(ui);
        // The pointers are taken before d is moved into out; moving the unique_ptr does not move
        // the dialog, so they stay valid.
        Dialog out{nullptr, &d->EdName, &d->BtnOK, &d->MmDescription, 8};
        out.form = std::move(d);
        return out;
      },
      [](Ui* ui) {
        auto d = std::make_unique<TTechEForm>(ui);
        Dialog out{nullptr, &d->EdName, &d->BtnOK, &d->MmDescription, 8};
        out.form = std::move(d);
        return out;
      },
      [](Ui* ui) {
        auto d = std::make_unique<TTechSForm>(ui);
        // The series dialog has no description memo, and the description test skips it.
        Dialog out{nullptr, &d->EdName, &d->BtnOK, nullptr, 4};
        out.form = std::move(d);
        return out;
      },
  };
}

TEST(TechDialogs, OkNeedsANameThatIsNotBlank) {
  // Names made only of spaces or a tab leave OK disabled, while a padded name enables it.
  const std::pair<const char*, bool> names[] = {
      {"", false}, {"   ", false}, {"\t", false}, {" 枪 ", true}, {"a", true}};
  for (const auto& make : Dialogs()) {
    FakeUi ui;
    Dialog d = make(&ui);
    // OK starts disabled on a fresh dialog before any text is typed.
    EXPECT_FALSE(d.ok->Enabled()) << d.form->Name();
    for (const auto& [name, ok] : names) {
      d.name->SetText(name);
      EXPECT_EQ(d.ok->Enabled(), ok) << d.form->Name() << " [" << name << "]";
    }
    EXPECT_EQ(d.form->AlphaBlend, 240);
  }
}

TEST(TechDialogs, NamesKeepTheirGameBytesAndNoComma) {
  struct Case {
    const char* typed;
    const char* kept8;  // a technology name: 8 bytes
    const char* kept4;  // a series name: 4 bytes
    bool comma;
  };
  // Each Chinese character counts as 2 bytes and is never split; "a锻炼枪兵" in 8 bytes keeps 1 + 6 =
  // 7 bytes, because adding 兵 would make 9.
  const Case cases[] = {
      {"锻炼枪兵", "锻炼枪兵", "锻炼", false},
      {"锻炼枪兵锻", "锻炼枪兵", "锻炼", false},
      {"a锻炼枪兵", "a锻炼枪", "a锻", false},
      {"ab,cd", "abcd", "abcd", true},
      {"枪,兵", "枪兵", "枪兵", true},
      {"abcdefghij", "abcdefgh", "abcd", false},
  };
  for (const auto& make : Dialogs()) {
    for (const Case& c : cases) {
      FakeUi ui;
      Dialog d = make(&ui);
      d.name->SetText(c.typed);
      EXPECT_EQ(d.name->Text(), d.nameBytes == 8 ? c.kept8 : c.kept4) << d.form->Name() << " " << c.typed;
      // Only a comma raises kCommaRefused; cutting a name to length records no message.
      EXPECT_EQ(ui.messages, c.comma ? std::vector<std::string>{kCommaRefused} : std::vector<std::string>{})
          << d.form->Name() << " " << c.typed;
    }
  }
}

TEST(TechDialogs, DescriptionsKeepFortyBytesOnOneLineWithoutComma) {
  for (const auto& make : Dialogs()) {
    FakeUi ui;
    Dialog d = make(&ui);
    if (!d.description) continue;
    // The line break is removed, not replaced by a space.
    d.description->SetText("第一行\r\n第二行");
    EXPECT_EQ(d.description->Text(), "第一行第二行");
    d.description->SetText("以枪兵攻击时，夺取敌方部队的兵粮以枪兵攻击时，夺取");  // 50 bytes
    // 50 bytes are cut to 40 bytes, which is twenty characters.
    EXPECT_EQ(d.description->Text(), "以枪兵攻击时，夺取敌方部队的兵粮以枪兵攻");
    EXPECT_TRUE(ui.messages.empty());
    d.description->SetText("a,b");
    EXPECT_EQ(d.description->Text(), "ab");
    EXPECT_EQ(ui.messages, std::vector<std::string>{kCommaRefused});
  }
}

}  // namespace
}  // namespace kelm::test
