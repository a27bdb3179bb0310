#include "gui/qt_ui.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>

#include "gui/colors.h"
#include "gui/file_filter.h"
#include "gui/views.h"

namespace kelm::gui {

QtUi::QtUi(QWidget* main, std::string title) : main_(main), title_(std::move(title)) {}

void QtUi::AddWindow(FormWindow* window) { windows_[&window->Form()] = window; }

void QtUi::AddWindowFactory(std::string formName, WindowFactory make) {
  factories_[std::move(formName)] = std::move(make);
}

std::vector<FormWindow*> QtUi::Windows() const {
  std::vector<FormWindow*> windows;
  for (const auto& [form, window] : windows_)
    if (window) windows.push_back(window.data());
  return windows;
}

std::vector<std::string> QtUi::DialogNames() const {
  std::vector<std::string> names;
  for (const auto& [name, make] : factories_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

FormWindow* QtUi::WindowOf(const TForm& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.data();
}

void QtUi::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, Q(title_), Q(text), QMessageBox::Ok, main_);
  box.exec();
}

bool QtUi::AskOkCancel(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("注意"), Q(text),
                  QMessageBox::Ok | QMessageBox::Cancel, main_);
  box.setDefaultButton(QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

std::optional<std::string> QtUi::RunFileDialog(const FileDialogSpec& spec, bool save) {
  QFileDialog dialog(main_);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's own dialog: its texts and columns come from Qt's catalogue, in the
  // program's language whatever the desktop's dialog would speak.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (save && !spec.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = QtNameFilters(spec.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(std::max(0, spec.filterIndex - 1), filters.front()));
  }
  dialog.setDefaultSuffix(DefaultSuffix(spec.defaultExt));
  if (!spec.initialDir.empty()) dialog.setDirectory(QDir::fromNativeSeparators(Q(spec.initialDir)));
  if (!spec.fileName.empty()) dialog.selectFile(QDir::fromNativeSeparators(Q(spec.fileName)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> QtUi::OpenFile(const FileDialogSpec& spec) {
  return RunFileDialog(spec, false);
}

std::optional<std::string> QtUi::SaveFile(const FileDialogSpec& spec) {
  return RunFileDialog(spec, true);
}

std::optional<std::uint32_t> QtUi::PickColor(std::uint32_t initial) {
  const QColor chosen = QColorDialog::getColor(*ToQColor(initial & 0xFFFFFF), main_, QString(),
                                               QColorDialog::DontUseNativeDialog);
  if (!chosen.isValid()) return std::nullopt;
  return ToWindowColor(chosen);
}

void QtUi::ProcessMessages() { QApplication::processEvents(); }

void QtUi::Sleep(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

std::string QtUi::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtUi::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

ModalResult QtUi::ShowModal(TForm& form) {
  if (FormWindow* window = WindowOf(form)) return window->RunModal();
  auto factory = factories_.find(form.Name());
  if (factory == factories_.end()) return ModalResult::Cancel;
  std::unique_ptr<FormWindow> made(factory->second(form, main_));
  return made ? made->RunModal() : ModalResult::Cancel;
}

void QtUi::ShowForm(TForm& form) {
  FormWindow* window = WindowOf(form);
  if (!window) return;
  window->show();
  window->raise();
  // Drawn now: the caller works on without letting events run.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtUi::CloseForm(TForm& form) {
  if (FormWindow* window = WindowOf(form)) window->hide();
}

}  // namespace kelm::gui
