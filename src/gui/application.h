#pragma once
// The program's application object: an error that a handler lets escape is
// shown in a message box and the program goes on, as the window library the
// handlers were written for does.

#include <QApplication>

namespace kelm::gui {

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kelm::gui
