/*
 * Implements the model's Ui interface on Qt widgets. Every QtUi made by Over shares one Registry
 * with the Ui it came from: windows registered once per form address, and factories that build a
 * dialog per modal use, looked up by form name. Boxes and dialogs pick their parent through Owner
 * at the moment they open. File and colour dialogs use Qt's non-native dialogs and report a cancel
 * as an empty optional.
 */
#include "gui/qt_ui.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QThread>

#include "gui/colors.h"
#include "gui/file_filter.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// A box that is narrower than its title has the window system cut the title
// in its title bar: a box is at least as wide as its title, in a bold font
// as title bars have it, and the bar's icon and buttons.
constexpr int kTitleBarButtons = 150;

// Appends a fixed-width, zero-height spacer as a new bottom row spanning all columns, which forces
// the box's minimum width; a layout that is not a grid is left as it is.
void FitTitle(QMessageBox& box) {
  QFont bold = box.font();
  bold.setBold(true);
  // A title that is 40 px wide in bold gives a minimum width of 40 + 150 = 190 px.
  const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

QtUi::QtUi(QWidget* main, std::string title)
    : QtUi(std::make_shared<Registry>(), main, nullptr, std::move(title)) {}

// Private constructor used by both the public one (with a new registry) and Over (with the shared
// one).
QtUi::QtUi(std::shared_ptr<Registry> registry, QWidget* main, QWidget* owner, std::string title)
    : registry_(std::move(registry)), main_(main), owner_(owner), title_(std::move(title)) {}

std::unique_ptr<QtUi> QtUi::Over(QWidget* owner) const {
  return std::unique_ptr<QtUi>(new QtUi(registry_, main_, owner, title_));
}

// A second window for the same form replaces the first. QPointer entries turn null when a window
// is destroyed, so stale entries never dangle.
void QtUi::AddWindow(FormWindow* window) { registry_->windows[&window->Form()] = window; }

void QtUi::AddWindowFactory(std::string formName, WindowFactory make) {
  registry_->factories[std::move(formName)] = std::move(make);
}

// Windows already destroyed show up as null QPointers and are skipped.
std::vector<FormWindow*> QtUi::Windows() const {
  std::vector<FormWindow*> windows;
  for (const auto& [form, window] : registry_->windows)
    if (window) windows.push_back(window.data());
  return windows;
}

std::vector<std::string> QtUi::DialogNames() const {
  std::vector<std::string> names;
  for (const auto& [name, make] : registry_->factories) names.push_back(name);
  // Sorted because unordered_map iteration order is unspecified.
  std::sort(names.begin(), names.end());
  return names;
}

FormWindow* QtUi::WindowOf(const TForm& form) const {
  auto it = registry_->windows.find(&form);
  return it == registry_->windows.end() ? nullptr : it->second.data();
}

// Checked at each call, not stored, so a box opened from inside a modal dialog stacks on that
// dialog.
QWidget* QtUi::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (owner_) return owner_;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return main_;
}

void QtUi::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, Q(title_), Q(text), QMessageBox::Ok, Owner());
  FitTitle(box);
  box.exec();
}

bool QtUi::AskOkCancel(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("注意"), Q(text),
                  QMessageBox::Ok | QMessageBox::Cancel, Owner());
  box.setDefaultButton(QMessageBox::Ok);
  FitTitle(box);
  return box.exec() == QMessageBox::Ok;
}

std::optional<std::string> QtUi::RunFileDialog(const FileDialogSpec& spec, bool save) {
  QFileDialog dialog(Owner());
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
    // filterIndex counts from 1: index 2 selects filters[1]. An index of 0 or below clamps to the
    // first filter, and one past the end falls back to the first through value's default.
    dialog.selectNameFilter(filters.value(std::max(0, spec.filterIndex - 1), filters.front()));
  }
  dialog.setDefaultSuffix(DefaultSuffix(spec.defaultExt));
  if (!spec.initialDir.empty()) dialog.setDirectory(QDir::fromNativeSeparators(Q(spec.initialDir)));
  if (!spec.fileName.empty()) dialog.selectFile(QDir::fromNativeSeparators(Q(spec.fileName)));
  // Cancel, or an accept with no file, gives nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Returned with native separators, the reverse of the conversion applied to the incoming
  // directory and file name.
  return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> QtUi::OpenFile(const FileDialogSpec& spec) {
  return RunFileDialog(spec, false);
}

std::optional<std::string> QtUi::SaveFile(const FileDialogSpec& spec) {
  return RunFileDialog(spec, true);
}

std::optional<std::uint32_t> QtUi::PickColor(std::uint32_t initial) {
  // Only the low 24 bits are passed to ToQColor; the top byte of `initial` is dropped, and the
  // optional it returns is dereferenced without a check.
  const QColor chosen = QColorDialog::getColor(*ToQColor(initial & 0xFFFFFF), Owner(), QString(),
                                               QColorDialog::DontUseNativeDialog);
  // QColorDialog returns an invalid colour when the user cancels.
  if (!chosen.isValid()) return std::nullopt;
  return ToWindowColor(chosen);
}

void QtUi::ProcessMessages() { QApplication::processEvents(); }

void QtUi::Sleep(int ms) {
  // Blocks the calling thread with no event processing meanwhile; zero or negative values return
  // at once.
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

std::string QtUi::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtUi::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

ModalResult QtUi::ShowModal(TForm& form) {
  // Fixed windows take precedence over factories. A form name with no factory, or a factory
  // returning nullptr, gives Cancel without showing anything.
  if (FormWindow* window = WindowOf(form)) return window->RunModal();
  auto factory = registry_->factories.find(form.Name());
  if (factory == registry_->factories.end()) return ModalResult::Cancel;
  // unique_ptr deletes the per-use window as soon as RunModal returns.
  std::unique_ptr<FormWindow> made(factory->second(form, Owner()));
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
  // Only hidden: the window stays registered, and a later ShowForm shows the same one again.
  if (FormWindow* window = WindowOf(form)) window->hide();
}

}  // namespace kelm::gui
