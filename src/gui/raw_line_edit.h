#pragma once
// A line edit of the raw view's panel: every typed or pasted character
// passes the model's key handler first, which may also act on it (Enter
// in the address edit moves the grid); the model's edit holds the text.

#include <functional>
#include <string>

#include <QLineEdit>

#include "form/controls.h"

namespace kelm::gui {

class RawLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  // Whether a key goes into the edit whose text (before the key) is given.
  using KeyHandler = std::function<bool(const std::string& text, char32_t key)>;
  RawLineEdit(TEdit& model, KeyHandler keep, QWidget* parent);

  // Inserts the clipboard's text as far as its characters pass, one by one.
  void PasteKept();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The part of `typed` that passes, each character as though typed after
  // the ones before it, cut to the edit's length limit.
  QString Kept(const QString& typed);

  TEdit& model_;
  KeyHandler keep_;
};

}  // namespace kelm::gui
