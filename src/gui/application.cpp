#include "gui/application.h"

#include <exception>

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace kelm::gui {

bool ConfigureApplication(QApplication& app) {
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  // Dates, sizes and numbers in Qt's dialogs follow the default locale.
  QLocale::setDefault(chinese);
  // Qt's own catalogue where Qt keeps it, else one laid out beside the program.
  const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                             QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
  for (const QString& folder : folders) {
    auto* translator = new QTranslator(&app);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      return true;
    }
    delete translator;
  }
  return false;
}

Application::Application(int& argc, char** argv, QString title)
    : QApplication(argc, argv), title_(std::move(title)) {
  ConfigureApplication(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    QMessageBox::critical(activeWindow(), title_, QString::fromUtf8(error.what()));
  } catch (...) {
    QMessageBox::critical(activeWindow(), title_, QStringLiteral("未知错误"));
  }
  return false;
}

}  // namespace kelm::gui
