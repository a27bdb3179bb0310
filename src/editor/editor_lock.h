#pragma once
// What every load and save of the editor runs under: the editor window
// locked and the main window busy (so neither starts another command, and
// the main window's scan does not replace the game's handle), and window
// events let through every 50 ms of its loops.

#include <chrono>

#include "editor/editor_form.h"

namespace kelm {

class EditorLock {
 public:
  explicit EditorLock(TEditorForm& editor);
  ~EditorLock();
  EditorLock(const EditorLock&) = delete;
  EditorLock& operator=(const EditorLock&) = delete;

 private:
  TEditorForm& editor_;
  bool mainWasBusy_;
};

class EventPump {
 public:
  static constexpr std::chrono::milliseconds kPeriod{50};

  explicit EventPump(const TEditorForm& editor);
  // Lets pending events run when the period has passed since the last time.
  void Pump();

 private:
  const TEditorForm& editor_;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace kelm
