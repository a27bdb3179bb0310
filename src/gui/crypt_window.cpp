/*
 * Sets up the encrypt/decrypt tool's window over the generic form window, then adjusts some of its
 * views. The source and destination file edits forward double clicks to their models. Four image
 * views get a drawn lock: closed on the encrypt side and open on the decrypt side. The pictures
 * are painted in code on transparent 20-pixel square pixmaps.
 */
#include "gui/crypt_window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "gui/model_link.h"

namespace kelm::gui {
namespace {

constexpr int kSide = 20;

class DoubleClicks : public QObject {
 public:
  DoubleClicks(QObject* owner, TClickEdit& edit) : QObject(owner), edit_(edit) {}

 protected:
  // The double click is swallowed so the edit's own handling does not run; other events pass on
  // unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      edit_.DblClick();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TClickEdit& edit_;
};

}  // namespace

// When closed, the shackle's right leg runs down to y 10 and meets the body, which starts at y 9.
// When open, the leg stops at y 6, which leaves a gap.
QPixmap LockPicture(bool closed) {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(Qt::NoBrush);
  QPainterPath shackle;
  shackle.moveTo(6, 10);
  shackle.lineTo(6, 6);
  shackle.arcTo(QRectF(6, 2, 8, 8), 180, -180);
  shackle.lineTo(14, closed ? 10 : 6);
  p.drawPath(shackle);
  p.setPen(Qt::NoPen);
  p.setBrush(closed ? QColor(200, 60, 40) : QColor(60, 160, 70));
  p.drawRoundedRect(QRectF(3, 9, 14, 10), 2, 2);
  return pixmap;
}

QPixmap TickPicture() {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 160, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(8, 15), QPointF(16, 5)}));
  return pixmap;
}

void ForwardDoubleClick(ViewBuilder& builder, TClickEdit& edit) {
  // Does nothing when the builder made no view for the edit; the filter is parented to the view
  // and goes with it.
  if (QWidget* view = builder.ViewOf(edit)) view->installEventFilter(new DoubleClicks(view, edit));
}

void ShowPainted(ViewBuilder& builder, TImage& image, const QPixmap& picture) {
  auto* label = qobject_cast<QLabel*>(builder.ViewOf(image));
  if (!label) return;
  label->setMinimumSize(picture.size());
  // The picture is captured by value, so each time the link runs it puts the same pixmap back.
  new ModelLink(label, image, [label, picture] { label->setPixmap(picture); });
}

CryptWindow::CryptWindow(TCryptForm& form, ViewBuilder& builder, QWidget* parent) : FormWindow(form, builder, parent) {
  ForwardDoubleClick(builder, form.EdSrcFile);
  ForwardDoubleClick(builder, form.EdDstFile);
  ShowPainted(builder, form.ImgSrcEn, LockPicture(true));
  ShowPainted(builder, form.ImgDstEn, LockPicture(true));
  ShowPainted(builder, form.ImgSrcDe, LockPicture(false));
  ShowPainted(builder, form.ImgDstDe, LockPicture(false));
}

}  // namespace kelm::gui
