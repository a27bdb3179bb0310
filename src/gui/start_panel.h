#pragma once
// The start panel: the start picture over the whole window with the blinking
// wording below its middle; a click on either picture goes to the model.

#include <QWidget>

#include "form/main_form.h"

namespace kelm::gui {

class StartPanel : public QWidget {
  Q_OBJECT
 public:
  StartPanel(TMainForm& form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect WordingRect() const;

  TMainForm& form_;
  QPixmap picture_;
  int wordingFrame_ = 0;
};

}  // namespace kelm::gui
