#pragma once
// Requests to end the program that come from outside its windows: SIGTERM,
// SIGINT and SIGHUP (where the system has them) and the end of the desktop
// session. Each goes the way a close of the main window goes: the modal
// dialogs open now are dismissed, so that the runs waiting on them go on,
// then the main window is closed, which it puts off until a run that holds
// the game has released it. While this object lives the signals no longer
// end the program at once; its end gives them back their default.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace kelm::gui {

// Dismisses the modal dialogs (innermost first), then closes `main`.
void EndProgram(QWidget& main);

class EndRequests : public QObject {
 public:
  explicit EndRequests(QWidget& main);
  ~EndRequests() override;
  EndRequests(const EndRequests&) = delete;
  EndRequests& operator=(const EndRequests&) = delete;

 private:
  QWidget& main_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kelm::gui
