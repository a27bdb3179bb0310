#pragma once
// The detail panels of a tab's group box: each hidden at start, with its
// title, a link button that shows it and a close button inside it; showing
// one hides the others of the group, closing hides it.

#include <gtest/gtest.h>

#include <cstddef>
#include <span>

#include "form/controls.h"

namespace kelm::test {

struct DetailPanel {
  TSpeedButton& show;
  TSpeedButton& close;
  TPanel& panel;
  const char* title;
  const char* showCaption;
};

inline void ExpectEachPanelShowsAloneAndClosesWithItsButton(std::span<const DetailPanel> panels) {
  for (const DetailPanel& p : panels) {
    EXPECT_FALSE(p.panel.Visible()) << p.title;
    EXPECT_EQ(p.panel.Caption(), p.title);
    EXPECT_EQ(p.show.Caption(), p.showCaption);
    EXPECT_TRUE(p.show.Link);
    EXPECT_EQ(p.close.Caption(), "×");
    EXPECT_EQ(p.close.Parent(), &p.panel);
  }
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(panels[i].title);
    // Start from another panel showing, to see it hidden.
    panels[(i + 1) % panels.size()].show.Click();
    panels[i].show.Click();
    for (std::size_t j = 0; j < panels.size(); ++j) EXPECT_EQ(panels[j].panel.Visible(), i == j);
    panels[i].close.Click();
    for (const DetailPanel& p : panels) EXPECT_FALSE(p.panel.Visible());
  }
}

}  // namespace kelm::test
