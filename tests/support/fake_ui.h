#pragma once
// A recording Ui for tests: keeps what the code showed and asked, answers
// from queues the test fills, and runs waits instantly.
//
//   FakeUi ui;
//   form.ui = &ui;
//   ui.answers.push_back(true);                 // next OK/Cancel question: OK
//   ui.openAnswers.push_back("/tmp/a.kelm");    // next open dialog: this file
//   ui.onShowModal = [&](TForm& f) { ...; return ModalResult::Ok; };
//   ...
//   EXPECT_EQ(ui.messages, (std::vector<std::string>{"只能输入数字！"}));
//
// An empty queue answers Cancel (question, file and colour dialogs, modal
// windows) and counts the call in `unanswered`, so a test can tell an
// expected Cancel from a question it did not foresee.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/controls.h"
#include "form/ui.h"

namespace kelm {

class FakeUi : public Ui {
 public:
  // What the code showed or asked, in call order.
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<FileDialogSpec> openDialogs;
  std::vector<FileDialogSpec> saveDialogs;
  std::vector<std::uint32_t> colorDialogs;  // the colour each dialog opened on
  std::vector<std::string> modalForms;      // names of the windows shown modally
  std::vector<std::string> shownForms;      // shown modeless
  std::vector<std::string> closedForms;
  int processMessagesCalls = 0;
  std::vector<int> sleeps;  // each pause asked for, in ms
  long long sleptMs = 0;
  int unanswered = 0;

  // Answers, taken from the front.
  std::deque<bool> answers;
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<std::optional<std::uint32_t>> colorAnswers;
  std::deque<ModalResult> modalAnswers;

  // Hooks run inside the call, after it is recorded: change a dialog's edits
  // before answering, start a process during a wait, count ticks.
  std::function<ModalResult(TForm&)> onShowModal;  // replaces modalAnswers when set
  std::function<void()> onProcessMessages;
  std::function<void(int ms)> onSleep;
  std::function<void(const std::string&)> onMessage;

  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (onMessage) onMessage(text);
  }

  bool AskOkCancel(const std::string& text) override {
    questions.push_back(text);
    return Take(answers, false);
  }

  std::optional<std::string> OpenFile(const FileDialogSpec& spec) override {
    openDialogs.push_back(spec);
    return Take(openAnswers, std::optional<std::string>());
  }

  std::optional<std::string> SaveFile(const FileDialogSpec& spec) override {
    saveDialogs.push_back(spec);
    return Take(saveAnswers, std::optional<std::string>());
  }

  std::optional<std::uint32_t> PickColor(std::uint32_t initial) override {
    colorDialogs.push_back(initial);
    return Take(colorAnswers, std::optional<std::uint32_t>());
  }

  void ProcessMessages() override {
    ++processMessagesCalls;
    if (onProcessMessages) onProcessMessages();
  }

  void Sleep(int ms) override {
    sleeps.push_back(ms);
    sleptMs += ms;
    if (onSleep) onSleep(ms);
  }

  ModalResult ShowModal(TForm& form) override {
    modalForms.push_back(form.Name());
    if (onShowModal) return onShowModal(form);
    return Take(modalAnswers, ModalResult::Cancel);
  }

  // The clipboard's text, read and replaced as the code does.
  std::string clipboard;
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }

  void ShowForm(TForm& form) override { shownForms.push_back(form.Name()); }
  void CloseForm(TForm& form) override { closedForms.push_back(form.Name()); }

 private:
  template <typename T>
  T Take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
      ++unanswered;
      return fallback;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
  }
};

}  // namespace kelm
