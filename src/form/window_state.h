#pragma once
// The state of every control of a window at one moment (see ControlState),
// to put the window back as it was, whole: no handler runs, no view is
// told, so it is for a window put back again before it shows.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form/controls.h"

namespace kelm {

class WindowState {
 public:
  // The states of `root` and every control under it.
  static WindowState Of(const TControl& root);
  // Puts them back into `root`'s tree: the same window or another of the
  // same make. A control is matched by its place and name; one the state
  // does not name keeps what it holds.
  void RestoreInto(TControl& root) const;
  std::size_t Size() const { return controls_.size(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<ControlState>>> controls_;
};

}  // namespace kelm
