#pragma once
// A rule tab as its configuration tests see it: its element groups, saved
// and read as a file, and its controls walked by kind. The walk gives the
// state of the tab as text lines and gives every value control a value of
// its own, which the shared round trip and fixture checks use; a tab adds
// hooks only for what the walk cannot set by kind (radio choices, a combo
// left without a selection, speed buttons, values outside the tab).
//
//   const ConfigTab kTab{.groups = {&CastleRuleElements()},
//                        .roots = [](TMainForm& f) { return Controls{&f.TSCastle}; }};
//   KELM_CONFIG_ROUND_TRIP(BothPatterns, CastleRoundTrip, kTab);

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/schema.h"
#include "config/writer.h"
#include "form/main_form.h"
#include "form/option_panels.h"
#include "support/fake_ui.h"

namespace kelm::test {

using Controls = std::vector<TControl*>;

// A document of the given elements under a Config root.
inline std::string Doc(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>" + elements + "</Config>";
}

// The whole file as the writer lays out these element lines (file order):
// the first on the root's line, the others one a line, CR LF.
inline std::string FileOfLines(std::span<const char* const> lines) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Config>";
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r\n  ") + std::string(lines[i]);
  return text + "\r\n</Config>\r\n";
}

// The names of the groups registered just before and just after `group`:
// "" at either end of the catalogue, "missing" when it is not registered.
inline std::pair<std::string, std::string> CatalogueNeighbours(const config::ElementGroup& group) {
  const config::Catalogue groups = config::ConfigGroups();
  const auto at = static_cast<std::size_t>(std::find(groups.begin(), groups.end(), &group) - groups.begin());
  if (at == groups.size()) return {"missing", "missing"};
  const auto name = [&](std::size_t i) { return i < groups.size() ? std::string(groups[i]->name) : ""; };
  return {at == 0 ? "" : name(at - 1), name(at + 1)};
}

// A colour as six hex digits, blue first.
inline std::string ColourHex(std::int64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "%06llX", static_cast<long long>(v));
  return text;
}

// Lines the fixture need not change: a value list's title row, a grid's
// fixed cells, and a group box's line, which shows only whether it is
// enabled.
inline bool IsTitleLine(const std::string& line) { return line.find("=title ") != std::string::npos; }
inline bool IsStateLine(const std::string& line) { return line.find('=') == line.size() - 1; }

struct ConfigTab {
  std::vector<const config::ElementGroup*> groups;
  // The tab sheet, and any group box of another tab whose elements these groups write.
  std::function<Controls(TMainForm&)> roots;
  // Subtrees below the roots whose elements another group writes.
  std::function<Controls(TMainForm&)> leftOut = {};
  // Whether the speed buttons' down states are values of the tab.
  bool speedButtons = false;
  // Lines of values the tab keeps outside its controls, after the walk's.
  std::function<void(TMainForm&, std::vector<std::string>&)> moreLines = {};
  // Values the walk cannot give by kind: set before and after it.
  std::function<void(TMainForm&, bool flip)> before = {}, after = {};

  config::Catalogue Groups() const { return groups; }
  std::string Save(TMainForm& form) const { return config::ConfigDocumentText(form, groups); }
  void Load(TMainForm& form, const std::string& text) const { config::LoadConfigBytes(form, text, groups); }

  // Visits the controls below the roots in window order, left-out subtrees
  // excluded.
  void Walk(TMainForm& form, const std::function<void(TControl&)>& visit) const {
    const Controls out = leftOut ? leftOut(form) : Controls{};
    const std::function<void(TControl&)> walk = [&](TControl& c) {
      if (std::find(out.begin(), out.end(), &c) != out.end()) return;
      visit(c);
      for (TControl* child : c.Children()) walk(*child);
    };
    for (TControl* root : roots(form)) walk(*root);
  }

  // What the tab holds, a line per value: "Name=value", "Name(disabled)=value"
  // for a disabled control.
  std::vector<std::string> Snapshot(TMainForm& form) const {
    std::vector<std::string> out;
    Walk(form, [&](TControl& c) {
      const std::string name = c.Name() + (c.Enabled() ? "=" : "(disabled)=");
      switch (c.Kind()) {
        case ControlKind::GroupBox:
          out.push_back(name);
          break;
        case ControlKind::CheckBox:
          out.push_back(name + (static_cast<TCheckBox&>(c).Checked() ? "checked" : "unchecked"));
          break;
        case ControlKind::RadioButton:
          out.push_back(name + (static_cast<TRadioButton&>(c).Checked() ? "checked" : "unchecked"));
          break;
        case ControlKind::Edit:
          out.push_back(name + "[" + static_cast<TEdit&>(c).Text() + "]");
          break;
        case ControlKind::ComboBox: {
          auto& combo = static_cast<TComboBox&>(c);
          std::string items;
          for (const std::string& i : combo.Items()) items += i + "|";
          out.push_back(name + std::to_string(combo.ItemIndex()) + " of " + items);
          break;
        }
        case ControlKind::ColorPanel:
          out.push_back(name + c.Caption() + " colour " + ColourHex(c.Color()) + " font " + ColourHex(c.FontColor()));
          break;
        case ControlKind::SpeedButton:
          if (speedButtons)
            out.push_back(name + (static_cast<TSpeedButton&>(c).Down() ? "down" : "up") + " font " +
                          ColourHex(c.FontColor()));
          break;
        case ControlKind::CheckListBox: {
          auto& list = static_cast<TCheckListBox&>(c);
          for (int i = 0; i < list.Count(); ++i)
            out.push_back(name + std::to_string(i) + " " + list.Item(i) + (list.Checked(i) ? " x" : " -"));
          break;
        }
        case ControlKind::ValueListEditor: {
          auto& list = static_cast<TValueListEditor&>(c);
          for (int row = 0; row < list.RowCount(); ++row)
            out.push_back(name + (row == 0 ? "title " : std::to_string(row) + " ") + list.Key(row) + "=" +
                          list.Value(row));
          break;
        }
        case ControlKind::StringGrid: {
          auto& grid = static_cast<TStringGrid&>(c);
          for (int col = 0; col < grid.ColCount(); ++col)
            for (int row = 0; row < grid.RowCount(); ++row)
              out.push_back(name + (col < grid.FixedCols || row < grid.FixedRows ? "title " : "") +
                            std::to_string(col) + "," + std::to_string(row) + "=" + grid.Cell(col, row));
          break;
        }
        default:  // labels, buttons, panels; list views carry rows with rules of their own
          break;
      }
    });
    if (moreLines) moreLines(form, out);
    return out;
  }

  // Every value control gets a value that differs from its start value and
  // from the others'; `flip` inverts the patterns of checks and flags, so a
  // swap of two of them shows in one of the two runs.
  void SetDistinctValues(TMainForm& form, bool flip) const {
    if (before) before(form, flip);
    int n = 0;
    Walk(form, [&](TControl& c) {
      ++n;
      switch (c.Kind()) {
        case ControlKind::CheckBox:
          static_cast<TCheckBox&>(c).SetChecked((n % 2 == 0) != flip);
          break;
        case ControlKind::Edit:
          static_cast<TEdit&>(c).SetText(std::to_string(1000 + n));
          break;
        case ControlKind::ComboBox: {
          auto& combo = static_cast<TComboBox&>(c);
          const int count = static_cast<int>(combo.Items().size());
          if (count > 1) combo.SetItemIndex((combo.ItemIndex() + 1 + n % (count - 1)) % count);
          break;
        }
        case ControlKind::ColorPanel: {
          // As the colour dialog leaves a swatch: colour and caption together.
          const auto colour = (flip ? 0x10305u : 0xF0E0D0u) * static_cast<std::uint32_t>(n) & 0xFFFFFFu;
          SetPanelColor(form, colour, c);
          c.SetCaption(ColorCaption(colour));
          break;
        }
        case ControlKind::CheckListBox: {
          auto& list = static_cast<TCheckListBox&>(c);
          for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, (i % 3 == 1) != flip);
          break;
        }
        case ControlKind::ValueListEditor: {
          auto& list = static_cast<TValueListEditor&>(c);
          for (int row = 1; row < list.RowCount(); ++row)
            list.SetCell(1, row, std::to_string(-n) + "." + std::to_string(row));
          break;
        }
        case ControlKind::StringGrid: {
          auto& grid = static_cast<TStringGrid&>(c);
          for (int col = grid.FixedCols; col < grid.ColCount(); ++col)
            for (int row = grid.FixedRows; row < grid.RowCount(); ++row)
              grid.SetCell(col, row, std::to_string(col) + "." + std::to_string(row));
          break;
        }
        default:
          break;
      }
    });
    if (after) after(form, flip);
  }
};

// Saves a window with distinct values, reads the file into a fresh window:
// every value comes back, nothing is reported, and saving again gives the
// same file.
inline void ExpectRoundTrip(const ConfigTab& tab, bool flip) {
  TMainForm written;
  tab.SetDistinctValues(written, flip);
  const std::string text = tab.Save(written);

  TMainForm fresh;
  FakeUi ui;
  fresh.ui = &ui;
  ASSERT_NE(tab.Snapshot(fresh), tab.Snapshot(written)) << "the fixture must change the start state";
  tab.Load(fresh, text);
  EXPECT_EQ(tab.Snapshot(fresh), tab.Snapshot(written));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
  EXPECT_EQ(tab.Save(fresh), text) << "saving what was read gives the same file";
}

// The round trip over both check patterns, as the test
// Patterns/Suite.EveryControlOfTheTabComesBackInAFreshWindow/{0,1}.
#define KELM_CONFIG_ROUND_TRIP(Patterns, Suite, tab)                                        \
  class Suite : public ::testing::TestWithParam<bool> {};                                   \
  TEST_P(Suite, EveryControlOfTheTabComesBackInAFreshWindow) {                              \
    ::kelm::test::ExpectRoundTrip(tab, GetParam());                                         \
  }                                                                                         \
  INSTANTIATE_TEST_SUITE_P(Patterns, Suite, ::testing::Bool())

// The snapshots of a fresh window and of the two patterns, and what
// ExpectFixtureChangesEveryValue counted in them.
struct FixtureRun {
  std::vector<std::string> start, plain, flipped;
  int titles = 0;  // title lines, which stay
  int edits = 0;   // edits, no two alike
};

// So that the round trip shows a lost or swapped value anywhere: each value
// line differs from the start in at least one of the two patterns (title
// lines stay as they are, a group box may), and no two edits are alike.
// Lines `stays` picks are left out of the check.
inline FixtureRun ExpectFixtureChangesEveryValue(const ConfigTab& tab,
                                                 const std::function<bool(const std::string&)>& stays = {}) {
  TMainForm start, plain, flipped;
  tab.SetDistinctValues(plain, false);
  tab.SetDistinctValues(flipped, true);
  FixtureRun run{tab.Snapshot(start), tab.Snapshot(plain), tab.Snapshot(flipped)};
  const auto &s = run.start, &a = run.plain, &b = run.flipped;
  EXPECT_EQ(s.size(), a.size());
  EXPECT_EQ(s.size(), b.size());
  for (std::size_t i = 0; i < std::min({s.size(), a.size(), b.size()}); ++i) {
    if (IsTitleLine(s[i])) {
      ++run.titles;
      EXPECT_EQ(a[i], s[i]);
      EXPECT_EQ(b[i], s[i]);
    } else if (!IsStateLine(s[i]) && !(stays && stays(s[i]))) {
      EXPECT_TRUE(a[i] != s[i] || b[i] != s[i]) << s[i];
    }
  }
  std::vector<std::string> values;
  for (const std::string& line : a)
    if (line.find("=[") != std::string::npos) values.push_back(line.substr(line.find("=[")));
  std::sort(values.begin(), values.end());
  EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "two edits alike";
  run.edits = static_cast<int>(values.size());
  return run;
}

// One reading case: the elements of a file, the messages they give and what
// the window then holds.
struct ReadCase {
  const char* what;
  std::string elements;
  std::vector<std::string> messages;
  std::function<void(TMainForm&)> check;
};

// Reads each case into a window of its own, `setup` run on it first.
inline void ExpectReadCases(const ConfigTab& tab, std::span<const ReadCase> cases,
                            const std::function<void(TMainForm&)>& setup = {}) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    if (setup) setup(form);
    tab.Load(form, Doc(c.elements));
    EXPECT_EQ(ui.messages, c.messages);
    c.check(form);
  }
}

}  // namespace kelm::test
