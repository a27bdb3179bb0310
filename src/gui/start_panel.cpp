/*
 * Paints the start screen from a cached start picture, rebuilt at each size change. One frame of
 * the wording animation is drawn centred across the width at seven tenths of the height. Left
 * clicks go to the wording image's model when they land on the wording, and to the start image's
 * model otherwise. A timer steps the wording frame and repaints only its rectangle, and a link on
 * the wording image model starts, retimes or stops that timer.
 */
#include "gui/start_panel.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "gui/model_link.h"
#include "gui/pictures.h"
#include "gui/views.h"

namespace kelm::gui {

StartPanel::StartPanel(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setCursor(Qt::PointingHandCursor);
  // Raised above its siblings whenever the model's start panel is visible as the link runs.
  Follow(this, form.PnlStart, [this] {
    if (form_.PnlStart.Visible()) raise();
  }, {.enabled = true, .visible = true, .hint = false});

  auto* blink = new QTimer(this);
  connect(blink, &QTimer::timeout, this, [this] {
    // The frame index wraps to 0 after the last frame.
    wordingFrame_ = (wordingFrame_ + 1) % FrameCount(kStartWordingPicture);
    update(WordingRect());
  });
  // Eight frames a blink at speed 100 keep the wording calm.
  new ModelLink(this, form.ImgFlashWording, [this, blink] {
    const TImage& wording = form_.ImgFlashWording;
    // At speed 100 the interval is eight frame periods, and speed 200 halves it. A speed of 0 or
    // less counts as 1, which makes the interval very long instead of dividing by zero.
    const int interval = kFrameMs * 8 * 100 / std::max(1, wording.AnimationSpeed);
    // Stopping resets the wording to its first frame and repaints the whole panel.
    if (!wording.Animated()) {
      blink->stop();
      wordingFrame_ = 0;
      update();
    } else if (!blink->isActive() || blink->interval() != interval) {
      blink->start(interval);
    }
  });
}

QRect StartPanel::WordingRect() const {
  const QSize size = PictureFrame(kStartWordingPicture, 0).size();
  return QRect(QPoint((width() - size.width()) / 2, height() * 7 / 10), size);
}

void StartPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  picture_ = StartPicture(size(), Q(form_.ProgramTitle));
}

void StartPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A paint that comes before the first resize still gets a picture of the current size.
  if (picture_.size() != size()) picture_ = StartPicture(size(), Q(form_.ProgramTitle));
  p.drawPixmap(0, 0, picture_);
  p.drawPixmap(WordingRect().topLeft(), PictureFrame(kStartWordingPicture, wordingFrame_));
}

void StartPanel::mouseReleaseEvent(QMouseEvent* event) {
  // Only the left button acts; other buttons are ignored.
  if (event->button() != Qt::LeftButton) return;
  if (WordingRect().contains(event->position().toPoint()))
    form_.ImgFlashWording.Click();
  else
    form_.ImgStart.Click();
}

}  // namespace kelm::gui
