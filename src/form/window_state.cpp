/*
 * Records every control's name and saved state in tree order, and puts them back into a tree. It
 * matches each control by position first and by name when the positions disagree.
 */
#include "form/window_state.h"

#include <map>

namespace kelm {

namespace {
void Walk(const TControl& c, const std::function<void(const TControl&)>& visit) {
  visit(c);
  // The walk is depth-first, parent before children; RestoreInto's positional match compares
  // against this order.
  for (const TControl* child : c.Children()) Walk(*child, visit);
}
}  // namespace

WindowState WindowState::Of(const TControl& root) {
  WindowState state;
  Walk(root, [&](const TControl& c) { state.controls_.emplace_back(c.Name(), c.SaveState()); });
  return state;
}

void WindowState::RestoreInto(TControl& root) const {
  std::size_t at = 0;
  std::multimap<std::string, const ControlState*> byName;  // made when a place does not match
  ForEachControl(root, [&](TControl& c) {
    // A match advances at. A mismatch leaves at in place, so later controls can still match by
    // position.
    if (at < controls_.size() && controls_[at].first == c.Name()) {
      c.RestoreState(*controls_[at++].second);
      return;
    }
    // The name index is built at most once, on the first mismatch.
    if (byName.empty())
      for (const auto& [name, s] : controls_) byName.emplace(name, s.get());
    const auto [first, last] = byName.equal_range(c.Name());
    // Same-named states are tried in turn; the first whose RestoreState does not throw
    // invalid_argument is used.
    for (auto it = first; it != last; ++it) {
      try {
        c.RestoreState(*it->second);
        break;
      } catch (const std::invalid_argument&) {
        // a control of another kind under the same name
      }
    }
  });
}

}  // namespace kelm
