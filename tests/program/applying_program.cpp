// The program as it runs, over the one game whose process id it is given,
// in the program folder <folder> with the Apply log on, driven as a user
// drives it once its window has started up:
//   attach   waits until the scan has attached the game (its ExtMem known);
//   base     then writes the base patches as the game button does, and
//            clicks Apply with its waits cut short (a game whose data have
//            not loaded ends it at once);
//   on       ticks the options below and clicks Apply;
//   off      unticks them and clicks Apply;
//   onoff    does "on", then unticks them and clicks Apply again;
//   wait-on  once attached, creates <folder>/attached and waits for
//            <folder>/go, then does "on";
//   bad      ticks the ability maximum with a value past its bounds and
//            clicks Apply;
//   on-wait-bad  does "on", creates <folder>/applied and waits for
//            <folder>/go, then does "bad";
// then closes the window. The options: the appointment rule (twelve sites
// in the game's own code) with, by default ("taxes"), the independent taxes
// of passes and ports with the population system (the food-share site),
// or ("photo") the critical-hit picture expansion. A message the program
// would show is printed instead, and the run ends with status 3.
//
//   kelm_applying_program <game process id> <folder> <mode> [taxes|photo]

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "app/apply_steps.h"
#include "gui/program.h"
#include "standin/standin_runner.h"

namespace {

// The window's own effects, but messages and questions are printed and
// counted rather than waiting for a click.
class PrintingUi final : public kelm::Ui {
 public:
  void Over(kelm::Ui* window) { window_ = window; }
  int Shown() const { return shown_; }
  bool instantWaits = false;

  void ShowMessage(const std::string& text) override { Print(text); }
  bool AskOkCancel(const std::string& text) override {
    Print(text);
    return false;
  }
  std::optional<std::string> OpenFile(const kelm::FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const kelm::FileDialogSpec&) override { return std::nullopt; }
  std::optional<std::uint32_t> PickColor(std::uint32_t) override { return std::nullopt; }
  void ProcessMessages() override { window_->ProcessMessages(); }
  void Sleep(int ms) override {
    if (!instantWaits) window_->Sleep(ms);
  }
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

void SwitchOptions(kelm::TMainForm& form, const std::string& options, bool on) {
  form.CkBxAIAppoint.SetChecked(on);
  if (options == "photo") {
    form.CkBxSpecialPhotoExpand.SetChecked(on);
    return;
  }
  form.CkBxEnablePopulation.SetChecked(on);
  form.CkBxIndependentTaxes.SetChecked(on);
}

void CloseWindows() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->close();
}

// Runs `then` once the scan has attached the game with its block.
void OnceAttached(kelm::TMainForm& form, std::function<void()> then) {
  auto* attached = new QTimer(QApplication::instance());
  QObject::connect(attached, &QTimer::timeout, [&form, attached, then] {
    if (form.ExtMem == 0) return;
    attached->stop();
    then();
  });
  attached->start(20);
}

// Runs `then` once `file` exists.
void OnceThere(const std::filesystem::path& file, std::function<void()> then) {
  auto* poll = new QTimer(QApplication::instance());
  QObject::connect(poll, &QTimer::timeout, [file, poll, then] {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    poll->stop();
    then();
  });
  poll->start(20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const auto id = static_cast<std::uint32_t>(std::stoul(argv[1]));
  const std::string folder = argv[2];
  const std::string mode = argv[3];
  const std::string options = argc > 4 ? argv[4] : "taxes";
  if (mode != "attach" && mode != "base" && mode != "on" && mode != "off" && mode != "onoff" &&
      mode != "wait-on" && mode != "bad" && mode != "on-wait-bad")
    return 2;
  if (options != "taxes" && options != "photo") return 2;
  kelm::test::OnlyProcesses processes({id});
  PrintingUi ui;
  const int result = kelm::gui::RunProgram(argc, argv, processes, [&](kelm::TMainForm& form) {
    form.AppDir = folder;
    // After the window's start-up, which sets the log button from the settings.
    QTimer::singleShot(0, [&form, &ui, &mode, &options, &folder] {
      kelm::Ui* window = form.ui;
      ui.Over(window);
      form.ui = &ui;
      // The window's own is given back before the windows go.
      QObject::connect(QApplication::instance(), &QCoreApplication::aboutToQuit, [&form, &ui, window] {
        if (form.ui == &ui) form.ui = window;
      });
      form.SpBtnLog.SetDown(true);
      const auto on = [&form, &options] {
        SwitchOptions(form, options, true);
        form.BtnApplyClick();
      };
      const auto bad = [&form] {
        form.CkBxABMaximum.SetChecked(true);
        form.EdABMaximum.SetText("999");
        form.BtnApplyClick();
      };
      if (mode == "attach") {
        OnceAttached(form, CloseWindows);
      } else if (mode == "base") {
        OnceAttached(form, [&form, &ui] {
          for (const kelm::ApplyStep& step : kelm::ApplySteps()) {
            const std::string name = step.name;
            if (step.write && (name == "WriteCommonFunctions" || name == "WriteComboSkillBaseCode")) step.write(form);
          }
          ui.instantWaits = true;
          form.BtnApplyClick();
          CloseWindows();
        });
      } else if (mode == "wait-on") {
        OnceAttached(form, [&folder, on] {
          std::ofstream(std::filesystem::path(folder) / "attached").put('1');
          OnceThere(std::filesystem::path(folder) / "go", [on] {
            on();
            CloseWindows();
          });
        });
      } else if (mode == "bad") {
        bad();
        CloseWindows();
      } else if (mode == "on-wait-bad") {
        on();
        std::ofstream(std::filesystem::path(folder) / "applied").put('1');
        OnceThere(std::filesystem::path(folder) / "go", [bad] {
          bad();
          CloseWindows();
        });
      } else {
        if (mode != "off") on();
        if (mode != "on") {
          SwitchOptions(form, options, false);
          form.BtnApplyClick();
        }
        CloseWindows();
      }
    });
  });
  return ui.Shown() > 0 ? 3 : result;
}
