// The program as it runs, over the one game whose process id it is given,
// in the program folder <folder> with the Apply log on, driven as a user
// drives it once its window has started up:
//   attach  waits until the scan has attached the game (its ExtMem known);
//   on      ticks the options below and clicks Apply;
//   onoff   does that, then unticks them and clicks Apply again;
// then closes the window. The options: the appointment rule (twelve sites
// in the game's own code) and the independent taxes of passes and ports
// with the population system (the food-share site). A message the program
// would show is printed instead, and the run ends with status 3.
//
//   kelm_applying_program <game process id> <folder> attach|on|onoff

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <string>

#include "gui/program.h"
#include "standin/standin_runner.h"

namespace {

// The window's own effects, but messages and questions are printed and
// counted rather than waiting for a click.
class PrintingUi final : public kelm::Ui {
 public:
  void Over(kelm::Ui* window) { window_ = window; }
  int Shown() const { return shown_; }

  void ShowMessage(const std::string& text) override { Print(text); }
  bool AskOkCancel(const std::string& text) override {
    Print(text);
    return false;
  }
  std::optional<std::string> OpenFile(const kelm::FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const kelm::FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::uint32_t> PickColor(std::uint32_t) override { return std::nullopt; }
  void ProcessMessages() override { window_->ProcessMessages(); }
  void Sleep(int ms) override { window_->Sleep(ms); }
  kelm::ModalResult ShowModal(kelm::TForm& form) override { return window_->ShowModal(form); }
  void ShowForm(kelm::TForm& form) override { window_->ShowForm(form); }
  void CloseForm(kelm::TForm& form) override { window_->CloseForm(form); }

 private:
  void Print(const std::string& text) {
    ++shown_;
    std::fprintf(stderr, "kelm_applying_program: message: %s\n", text.c_str());
  }
  kelm::Ui* window_ = nullptr;
  int shown_ = 0;
};

void SwitchOptions(kelm::TMainForm& form, bool on) {
  form.CkBxAIAppoint.SetChecked(on);
  form.CkBxEnablePopulation.SetChecked(on);
  form.CkBxIndependentTaxes.SetChecked(on);
}

void CloseWindows() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const auto id = static_cast<std::uint32_t>(std::stoul(argv[1]));
  const std::string folder = argv[2];
  const std::string mode = argv[3];
  if (mode != "attach" && mode != "on" && mode != "onoff") return 2;
  kelm::test::OnlyProcesses processes({id});
  PrintingUi ui;
  const int result = kelm::gui::RunProgram(argc, argv, processes, [&](kelm::TMainForm& form) {
    form.AppDir = folder;
    // After the window's start-up, which sets the log button from the settings.
    QTimer::singleShot(0, [&form, &ui, &mode] {
      kelm::Ui* window = form.ui;
      ui.Over(window);
      form.ui = &ui;
      // The window's own is given back before the windows go.
      QObject::connect(QApplication::instance(), &QCoreApplication::aboutToQuit, [&form, &ui, window] {
        if (form.ui == &ui) form.ui = window;
      });
      form.SpBtnLog.SetDown(true);
      if (mode == "attach") {
        auto* attached = new QTimer(QApplication::instance());
        QObject::connect(attached, &QTimer::timeout, [&form, attached] {
          if (form.ExtMem == 0) return;
          attached->stop();
          CloseWindows();
        });
        attached->start(20);
        return;
      }
      SwitchOptions(form, true);
      form.BtnApplyClick();
      if (mode == "onoff") {
        SwitchOptions(form, false);
        form.BtnApplyClick();
      }
      CloseWindows();
    });
  });
  return ui.Shown() > 0 ? 3 : result;
}
