// The navy group's enabled states: the advanced box and the label that is
// its caption follow the navy rule, the two ship options the rule without
// the advanced box (which leaves them without effect). Through clicks in any
// order, a window put back from its state and a configuration read.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form/main_form.h"
#include "form/window_state.h"
#include "rules/support/config_tab.h"
#include "rules/tactics/config.h"

namespace kelm {
namespace {

struct NavyEnabled {
  bool advanced, caption, boat, ship;
  bool operator==(const NavyEnabled&) const = default;
};

std::ostream& operator<<(std::ostream& out, const NavyEnabled& e) {
  return out << "advanced " << e.advanced << ", its caption " << e.caption << ", boat " << e.boat << ", ship "
             << e.ship;
}

const test::ConfigTab kNavyTab{.groups = {&config::TacticsRuleElements()},
                               .roots = [](TMainForm& f) { return test::Controls{&f.TS6}; }};

constexpr NavyEnabled kNavyOff{false, false, false, false};
constexpr NavyEnabled kNavyShipsOn{true, true, true, true};
constexpr NavyEnabled kNavyShipsOff{true, true, false, false};  // the advanced box ticked

NavyEnabled NavyEnabledOf(const TMainForm& f) {
  return {f.CkBxNavyFreeAdv.Enabled(), f.LblNavyFreeAdvNote.Enabled(), f.CkBxNoBoatInSea.Enabled(),
          f.CkBxNoShipInStream.Enabled()};
}

// Sets the checks by code, as a click or the configuration reader does:
// "N"/"n" the navy rule on/off, "A"/"a" its advanced box on/off, "S" both
// ship options on. A box is set whether it is enabled or not.
void NavyClicks(TMainForm& f, const std::string& clicks) {
  for (const char c : clicks) {
    switch (c) {
      case 'N': case 'n': f.CkBxNavyFree.SetChecked(c == 'N'); break;
      case 'A': case 'a': f.CkBxNavyFreeAdv.SetChecked(c == 'A'); break;
      case 'S':
        f.CkBxNoBoatInSea.SetChecked(true);
        f.CkBxNoShipInStream.SetChecked(true);
        break;
      default: FAIL() << "no click " << c;
    }
  }
}

TEST(NavyOptionsEnabled, FollowTheRuleAndTheAdvancedBoxInAnyOrderOfClicks) {
  struct Case {
    const char* clicks;
    NavyEnabled enabled;
  };
  const Case cases[] = {
      {"", kNavyOff},
      {"N", kNavyShipsOn},
      {"NA", kNavyShipsOff},
      {"NAa", kNavyShipsOn},
      {"NAn", kNavyOff},
      {"NAnN", kNavyShipsOff},  // the rule back on over the ticked advanced box
      {"NAnaN", kNavyShipsOn},
      {"A", kNavyOff},
      {"AN", kNavyShipsOff},
      {"ANa", kNavyShipsOn},
      {"NSA", kNavyShipsOff},
      {"NSAa", kNavyShipsOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks);
    TMainForm form;
    NavyClicks(form, c.clicks);
    EXPECT_EQ(NavyEnabledOf(form), c.enabled);
  }
}

TEST(NavyOptionsEnabled, GreyedShipOptionsKeepTheirTicks) {
  TMainForm form;
  NavyClicks(form, "NSA");
  EXPECT_TRUE(form.CkBxNoBoatInSea.Checked());
  EXPECT_TRUE(form.CkBxNoShipInStream.Checked());
  NavyClicks(form, "n");
  EXPECT_TRUE(form.CkBxNoBoatInSea.Checked());
  EXPECT_TRUE(form.CkBxNoShipInStream.Checked());
}

// The state of a window put back into the same window after other clicks
// (as Apply puts back the window of an earlier commit and then the one of
// now) and into a fresh one; the handlers then work on from it.
TEST(NavyOptionsEnabled, AWindowPutBackFromItsStateKeepsThemAndClicksGoOnFromIt) {
  struct Case {
    const char* saved;   // clicks before the state is taken
    const char* between; // clicks in the same window before it is put back
    NavyEnabled enabled;
    const char* after;   // clicks after it is put back
    NavyEnabled then;
  };
  const Case cases[] = {
      {"NA", "a", kNavyShipsOff, "a", kNavyShipsOn},
      {"NA", "n", kNavyShipsOff, "nN", kNavyShipsOff},
      {"N", "A", kNavyShipsOn, "A", kNavyShipsOff},
      {"NAn", "N", kNavyOff, "N", kNavyShipsOff},
      {"NAna", "NA", kNavyOff, "N", kNavyShipsOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " put back over " + c.between);
    TMainForm same;
    NavyClicks(same, c.saved);
    const WindowState state = WindowState::Of(same);
    NavyClicks(same, c.between);
    state.RestoreInto(same);
    TMainForm fresh;
    state.RestoreInto(fresh);
    for (TMainForm* form : {&same, &fresh}) {
      SCOPED_TRACE(form == &same ? "the same window" : "a fresh window");
      EXPECT_EQ(NavyEnabledOf(*form), c.enabled);
      NavyClicks(*form, c.after);
      EXPECT_EQ(NavyEnabledOf(*form), c.then);
    }
  }
}

// The reader sets the checks in the file's order, each box whether it is
// enabled or not; a box whose check stays runs no handler.
TEST(NavyOptionsEnabled, AConfigurationReadSetsThemWhicheverOfTheTwoBoxesChanges) {
  struct Case {
    const char* what;
    const char* clicks;  // the window before the read
    const char* elements;
    NavyEnabled enabled;
  };
  const Case cases[] = {
      {"both on, the rule first", "", R"(<NaviFree enable="true"/><NaviFreeAdv enable="true"/>)", kNavyShipsOff},
      {"both on, the advanced box first", "", R"(<NaviFreeAdv enable="true"/><NaviFree enable="true"/>)",
       kNavyShipsOff},
      {"the advanced box on, the rule on already", "N",
       R"(<NaviFree enable="true"/><NaviFreeAdv enable="true"/>)", kNavyShipsOff},
      {"the advanced box off, the rule on already", "NA",
       R"(<NaviFree enable="true"/><NaviFreeAdv enable="false"/>)", kNavyShipsOn},
      {"the rule on, the advanced box ticked already", "NAn",
       R"(<NaviFreeAdv enable="true"/><NaviFree enable="true"/>)", kNavyShipsOff},
      {"the rule off over both on", "NA", R"(<NaviFreeAdv enable="true"/><NaviFree enable="false"/>)", kNavyOff},
      {"the rule alone", "", R"(<NaviFree enable="true"/>)", kNavyShipsOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMainForm form;
    FakeUi ui;
    form.ui = &ui;
    NavyClicks(form, c.clicks);
    kNavyTab.Load(form, test::Doc(c.elements));
    EXPECT_EQ(NavyEnabledOf(form), c.enabled);
    EXPECT_TRUE(ui.messages.empty());
  }
}

// A file the window saved comes back with the states it had.
TEST(NavyOptionsEnabled, ASavedFileReadIntoAnotherWindowGivesTheSavedStates) {
  for (const char* clicks : {"NA", "N", "NAn", "NAa"}) {
    SCOPED_TRACE(clicks);
    TMainForm saved;
    NavyClicks(saved, clicks);
    const std::string text = kNavyTab.Save(saved);
    for (const char* start : {"", "N", "NA", "NAn"}) {
      SCOPED_TRACE(std::string("read over ") + start);
      TMainForm form;
      NavyClicks(form, start);
      kNavyTab.Load(form, text);
      EXPECT_EQ(NavyEnabledOf(form), NavyEnabledOf(saved));
    }
  }
}

}  // namespace
}  // namespace kelm
