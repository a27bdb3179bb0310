#include <QApplication>
#include <QMainWindow>

#include "form/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kelm::TMainForm form;
  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(form.ProgramTitle));
  window.resize(form.ClientWidth, form.ClientHeight);
  window.show();
  return app.exec();
}
