#pragma once
// The user-visible effects that GUI-free code asks for. The Qt window
// implements it; tests replace it with a recording fake.

#include <cstdint>
#include <optional>
#include <string>

#include "form/controls.h"

namespace kelm {

struct FileDialogSpec {
  std::string filter;        // "caption|*.a;*.b|caption|*.c" pairs
  int filterIndex = 1;       // 1-based
  std::string defaultExt;    // "*.kelm"
  std::string initialDir;
  std::string fileName;
  bool confirmOverwrite = false;  // save dialogs
};

class Ui {
 public:
  virtual ~Ui() = default;
  // Modal message box with one OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // OK/Cancel question titled "注意"; true for OK.
  virtual bool AskOkCancel(const std::string& text) = 0;
  virtual std::optional<std::string> OpenFile(const FileDialogSpec& spec) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogSpec& spec) = 0;
  // Colour dialog opening on `initial`; a window colour value (red in the low byte).
  virtual std::optional<std::uint32_t> PickColor(std::uint32_t initial) = 0;
  // Lets pending window events run.
  virtual void ProcessMessages() = 0;
  virtual void Sleep(int ms) = 0;

  // The clipboard's text (UTF-8). The defaults hold none.
  virtual std::string ClipboardText() { return {}; }
  virtual void SetClipboardText(const std::string& text) { (void)text; }

  // Secondary windows of the model (the notice, waiting, about and level
  // windows). ShowModal returns when a button with a modal result closes the
  // window. The defaults do nothing, so a window that has no view yet reads
  // as cancelled.
  virtual ModalResult ShowModal(TForm& form) {
    (void)form;
    return ModalResult::Cancel;
  }
  virtual void ShowForm(TForm& form) { (void)form; }   // modeless
  virtual void CloseForm(TForm& form) { (void)form; }
};

}  // namespace kelm
