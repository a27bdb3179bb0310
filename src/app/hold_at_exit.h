#pragma once
// The game's hold never outlives the program. While a guard lives, an end
// of the program through exit() from anywhere (the window system's
// connection lost, say) releases a hold that a run still has, and so does
// the guard's own end; one guard at a time.

namespace kelm {

class TMainForm;

class HoldReleaseAtExit {
 public:
  explicit HoldReleaseAtExit(TMainForm& form);
  ~HoldReleaseAtExit();
  HoldReleaseAtExit(const HoldReleaseAtExit&) = delete;
  HoldReleaseAtExit& operator=(const HoldReleaseAtExit&) = delete;
};

}  // namespace kelm
