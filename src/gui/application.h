#pragma once
// The program's application object: an error that a handler lets escape is
// shown in a message box and the program goes on, as the window library the
// handlers were written for does.

#include <QApplication>
#include <QString>

namespace kelm::gui {

// What every run of the program sets up on its application: Qt's own texts
// (dialog buttons, file dialogs) and its formatting of dates and numbers in
// Simplified Chinese, whatever the system's locale. The window system's
// application name is left unset, so it is not added to every window title
// beside the program's own title. Returns whether Qt's translations were found.
bool ConfigureApplication(QApplication& app);

class Application : public QApplication {
  Q_OBJECT
 public:
  // `title` heads the message box that shows an escaped error.
  Application(int& argc, char** argv, QString title);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QString title_;
};

}  // namespace kelm::gui
