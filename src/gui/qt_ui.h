#pragma once
// The model's user-visible effects with Qt: message boxes, the OK/Cancel
// question titled "注意", file and colour dialogs, pending events, pauses,
// the clipboard and the secondary windows.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QPointer>

#include "form/ui.h"
#include "gui/form_window.h"

class QWidget;

namespace kelm::gui {

class QtUi : public Ui {
 public:
  // Message boxes and dialogs open over the window the user works in (see
  // Owner), else over `main`; `title` heads the message boxes.
  QtUi(QWidget* main, std::string title);
  // A Ui for the model of one window (the data editor): its boxes and
  // dialogs open over `owner`, whichever window is active; it shares this
  // Ui's windows and dialogs.
  std::unique_ptr<QtUi> Over(QWidget* owner) const;

  // The window that shows `window->Form()` when the model asks for it.
  void AddWindow(FormWindow* window);
  // A dialog the model creates per use (by form name): its window is made
  // when the model shows it modally, over `parent` (Owner), and goes away
  // when it closes.
  using WindowFactory = std::function<FormWindow*(TForm& form, QWidget* parent)>;
  void AddWindowFactory(std::string formName, WindowFactory make);

  // What the registry holds, for checks over every window: the windows
  // made once, and the form names of the dialogs made per use.
  std::vector<FormWindow*> Windows() const;
  std::vector<std::string> DialogNames() const;

  void ShowMessage(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  std::optional<std::string> OpenFile(const FileDialogSpec& spec) override;
  std::optional<std::string> SaveFile(const FileDialogSpec& spec) override;
  std::optional<std::uint32_t> PickColor(std::uint32_t initial) override;
  void ProcessMessages() override;
  void Sleep(int ms) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  ModalResult ShowModal(TForm& form) override;
  void ShowForm(TForm& form) override;
  void CloseForm(TForm& form) override;

  // The window a box or dialog opens over: the modal dialog open now, else
  // the owner of a Ui made by Over, else the active window, else the main
  // window. Over the main window, a box would bring it in front of the
  // window the user works in.
  QWidget* Owner() const;

 private:
  struct Registry {
    std::unordered_map<const TForm*, QPointer<FormWindow>> windows;
    std::unordered_map<std::string, WindowFactory> factories;
  };
  QtUi(std::shared_ptr<Registry> registry, QWidget* main, QWidget* owner, std::string title);

  FormWindow* WindowOf(const TForm& form) const;
  std::optional<std::string> RunFileDialog(const FileDialogSpec& spec, bool save);

  std::shared_ptr<Registry> registry_;
  QPointer<QWidget> main_;
  QPointer<QWidget> owner_;  // only in a Ui made by Over
  std::string title_;
};

}  // namespace kelm::gui
