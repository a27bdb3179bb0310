/*
 * Paints the program's built-in pictures with QPainter and maps picture names to them. PictureFor
 * turns a name into one still picture and loads a file for any name it does not know. FrameCount
 * and PictureFrame add animation: the waiting spinner has twelve frames drawn by SpinnerFrame, and
 * the start wording alternates between full and faint. The painting helpers share the colour
 * constants and the Hexagon path, and each call returns a fresh pixmap, so they can be called in
 * any order.
 */
#include "gui/pictures.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kelm::gui {
namespace {

// Shared palette: kDeep and kSea shade the start and about backgrounds, kSea colours the spinner's
// spokes, and kGold draws the start picture's subtitle and rule and the about picture's rim.
const QColor kDeep(18, 38, 66);
const QColor kSea(28, 92, 120);
const QColor kGold(232, 190, 96);

// A flat-topped hexagon around `centre`.
QPainterPath Hexagon(QPointF centre, qreal radius) {
  QPainterPath path;
  // Vertices sit every 60 degrees from angle 0, so one vertex lies on the x axis at centre+radius
  // and the top and bottom edges come out horizontal.
  for (int i = 0; i < 6; ++i) {
    const qreal angle = M_PI / 3 * i;
    const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// Every fixed-size picture starts from this, so pixels it never paints stay see-through rather
// than holding undefined pixmap contents.
QPixmap Transparent(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QPixmap StartPicture(const QSize& size, const QString& title) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, kDeep);
  sky.setColorAt(1, kSea);
  p.fillRect(pixmap.rect(), sky);

  // A faint map of hexes, as the game's battlefield is.
  const qreal r = 26;
  p.setPen(QPen(QColor(255, 255, 255, 22), 1));
  // Columns step 1.5r and rows step about √3·r, the spacing at which flat-topped hexes tile. Both
  // loops run one radius past the edge so the border is covered: at 850×570 with r=26 that gives
  // 23 columns (22·39=858 < 876) and 14 rows.
  for (int col = 0; col * r * 1.5 < size.width() + r; ++col) {
    for (int row = 0; row * r * 1.732 < size.height() + r; ++row) {
      // Odd columns drop by half a row height (0.866r) so they nest between their neighbours.
      const qreal y = row * r * 1.732 + (col % 2 ? r * 0.866 : 0);
      p.drawPath(Hexagon(QPointF(col * r * 1.5, y), r));
    }
  }

  // A glow behind the title.
  const QPointF centre(size.width() / 2.0, size.height() * 0.42);
  // Filling the whole rect with a radial gradient that fades to alpha 0 lightens only the area
  // around the title centre.
  QRadialGradient glow(centre, size.width() * 0.45);
  glow.setColorAt(0, QColor(255, 255, 255, 46));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(pixmap.rect(), glow);

  QFont big = p.font();
  // Title size follows the picture height with a floor of 24 px: at 570 px high it is 570/9 = 63
  // px.
  big.setPixelSize(std::max(24, size.height() / 9));
  big.setBold(true);
  p.setFont(big);
  p.setPen(Qt::white);
  // Box starts one font height above the centre line and is 1.4 heights tall; at 570 px high it
  // spans y ≈ 176 to 265.
  const QRectF titleBox(0, centre.y() - big.pixelSize(), size.width(), big.pixelSize() * 1.4);
  p.drawText(titleBox, Qt::AlignCenter, title);

  QFont small = p.font();
  small.setPixelSize(std::max(12, size.height() / 30));
  small.setBold(false);
  p.setFont(small);
  p.setPen(kGold);
  p.drawText(QRectF(0, titleBox.bottom() + 6, size.width(), small.pixelSize() * 2.0),
             Qt::AlignCenter, QStringLiteral("游戏规则修改 · 配置管理 · 数据编辑"));

  p.setPen(QPen(kGold, 2));
  // Gold rule is 36% of the width, centred, drawn just under the title box and above the subtitle
  // that starts 6 px lower.
  const qreal half = size.width() * 0.18;
  const qreal lineY = titleBox.bottom() + 2;
  p.drawLine(QPointF(centre.x() - half, lineY), QPointF(centre.x() + half, lineY));
  return pixmap;
}

QPixmap StartWording() {
  QPixmap pixmap = Transparent(QSize(260, 44));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  // Corner radius 21 on a 42-px-high rect makes a pill shape; the 1-px inset keeps the antialiased
  // edge inside the pixmap.
  p.drawRoundedRect(pixmap.rect().adjusted(1, 1, -1, -1), 21, 21);
  QFont font = p.font();
  font.setPixelSize(18);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("点击开始"));
  return pixmap;
}

QPixmap NoticeArrow() {
  QPixmap pixmap = Transparent(QSize(40, 56));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;  // points up, to the toolbar
  // Head spans x 2–38 down to y 22, and the shaft spans x 13–27 from there to y 54, inside the
  // 40×56 pixmap.
  arrow.moveTo(20, 2);
  arrow.lineTo(38, 22);
  arrow.lineTo(27, 22);
  arrow.lineTo(27, 54);
  arrow.lineTo(13, 54);
  arrow.lineTo(13, 22);
  arrow.lineTo(2, 22);
  arrow.closeSubpath();
  QLinearGradient fill(0, 0, 0, 56);
  fill.setColorAt(0, QColor(255, 170, 40));
  fill.setColorAt(1, QColor(220, 90, 20));
  p.setBrush(fill);
  p.setPen(QPen(QColor(150, 60, 10), 1.5));
  p.drawPath(arrow);
  return pixmap;
}

QPixmap AboutPicture() {
  QPixmap pixmap = Transparent(QSize(96, 96));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, 96);
  fill.setColorAt(0, kSea);
  fill.setColorAt(1, kDeep);
  p.setBrush(fill);
  p.setPen(QPen(kGold, 3));
  p.drawPath(Hexagon(QPointF(48, 48), 44));
  QFont font = p.font();
  font.setPixelSize(44);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("K"));
  return pixmap;
}

QPixmap SpinnerFrame(int step, int side) {
  constexpr int kSpokes = 12;
  QPixmap pixmap = Transparent(QSize(side, side));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Origin moved to the centre so each spoke is a line along one angle from radius `inner` to
  // `outer`.
  p.translate(side / 2.0, side / 2.0);
  const qreal outer = side * 0.36;
  const qreal inner = side * 0.18;
  for (int i = 0; i < kSpokes; ++i) {
    // The spoke at the head is brightest; the tail fades out.
    const int age = ((step - i) % kSpokes + kSpokes) % kSpokes;
    QColor colour = kSea;
    // Alpha falls linearly with age: age 0 gives 255, age 11 gives 255−2310/12 = 63.
    colour.setAlpha(255 - age * 210 / kSpokes);
    p.setPen(QPen(colour, side * 0.06, Qt::SolidLine, Qt::RoundCap));
    const qreal angle = 2 * M_PI * i / kSpokes;
    p.drawLine(QPointF(inner * std::cos(angle), inner * std::sin(angle)),
               QPointF(outer * std::cos(angle), outer * std::sin(angle)));
  }
  return pixmap;
}

namespace {

// Equal to the spinner's spoke count, so frame 12 would repeat frame 0 and the cycle loops without
// a jump.
constexpr int kSpinnerFrames = 12;
constexpr int kWaitingSide = 120;

}  // namespace

int FrameCount(const std::string& name) {
  if (name == kWaitingPicture) return kSpinnerFrames;
  if (name == kStartWordingPicture) return 2;
  return 1;
}

QPixmap PictureFrame(const std::string& name, int frame) {
  if (name == kWaitingPicture) return SpinnerFrame(frame, kWaitingSide);
  // Even frames fall through to PictureFor and show the full wording, giving the two-frame blink.
  if (name == kStartWordingPicture && frame % 2 == 1) {
    // The wording blinks: every other frame shows it faint.
    QPixmap faint(StartWording().size());
    faint.fill(Qt::transparent);
    QPainter p(&faint);
    p.setOpacity(0.25);
    p.drawPixmap(0, 0, StartWording());
    return faint;
  }
  return PictureFor(name);
}

QPixmap PictureFor(const std::string& name) {
  // An empty name yields a null pixmap, not an attempt to load a file.
  if (name.empty()) return {};
  if (name == kWaitingPicture) return SpinnerFrame(0, kWaitingSide);
  if (name == kStartWordingPicture) return StartWording();
  if (name == kArrowPicture) return NoticeArrow();
  if (name == kAboutPicture) return AboutPicture();
  if (name == kStartPicture) return StartPicture(QSize(850, 570), QString());
  // Any other name is taken as an image file path; a file that cannot be read gives a null pixmap.
  return QPixmap(QString::fromStdString(name));
}

}  // namespace kelm::gui
