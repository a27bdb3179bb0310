#include "gui/application.h"

#include <exception>

#include <QMessageBox>

namespace kelm::gui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    QMessageBox::critical(activeWindow(), applicationDisplayName(), QString::fromUtf8(error.what()));
  } catch (...) {
    QMessageBox::critical(activeWindow(), applicationDisplayName(), QStringLiteral("未知错误"));
  }
  return false;
}

}  // namespace kelm::gui
