/*
 * Paints each toolbar icon in code on a 20-unit square and looks it up by its speed button's name.
 * Render draws at twice the pixel size, scales the painter so every painter function works in
 * 20-unit coordinates, and marks the pixmap with a device pixel ratio of 2. ToolbarIcon finds the
 * name in kIcons and builds a QIcon from two renders of the same painter: one normal and one at
 * reduced opacity for the disabled state.
 */
#include "gui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelm::gui {
namespace {

constexpr int kSide = 20;   // logical size
constexpr int kScale = 2;   // painted at twice the size for sharp edges

using Painter = void (*)(QPainter&);

const QColor kInk(52, 64, 84);
const QColor kBlue(45, 115, 200);
const QColor kGreen(46, 160, 90);
const QColor kAmber(230, 170, 50);

QPen Outline(const QColor& c, qreal w = 1.4) {
  return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The circle starts at 1.5, so with the 0.7 half-width of the outline it reaches 19.2 and stays
// inside the 20-unit square.
void PaintGame(QPainter& p) {
  p.setPen(Outline(kGreen.darker(130)));
  p.setBrush(kGreen);
  p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
  QPainterPath play;
  play.moveTo(8, 5.5);
  play.lineTo(14.5, 10);
  play.lineTo(8, 14.5);
  play.closeSubpath();
  // The triangle is filled without an outline so it keeps its sharp points.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(play);
}

void PaintFolder(QPainter& p) {
  p.setPen(Outline(kAmber.darker(150)));
  p.setBrush(kAmber.lighter(115));
  QPainterPath back;
  back.moveTo(2, 16.5);
  back.lineTo(2, 4);
  back.lineTo(7.5, 4);
  back.lineTo(9, 6);
  back.lineTo(16, 6);
  back.lineTo(16, 16.5);
  back.closeSubpath();
  p.drawPath(back);
  // The front flap is drawn second so it paints over the lower part of the back.
  p.setBrush(kAmber);
  QPainterPath front;
  front.moveTo(2, 16.5);
  front.lineTo(5, 9);
  front.lineTo(18.5, 9);
  front.lineTo(16, 16.5);
  front.closeSubpath();
  p.drawPath(front);
}

void PaintSave(QPainter& p) {
  p.setPen(Outline(kBlue.darker(150)));
  p.setBrush(kBlue);
  QPainterPath disk;
  disk.moveTo(2.5, 2.5);
  disk.lineTo(15, 2.5);
  disk.lineTo(17.5, 5);
  disk.lineTo(17.5, 17.5);
  disk.lineTo(2.5, 17.5);
  disk.closeSubpath();
  p.drawPath(disk);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 2.5, 8, 5));
  p.setBrush(QColor(230, 238, 250));
  p.drawRect(QRectF(5, 11, 10, 6.5));
  // This is drawn last, over the white rectangle.
  p.setBrush(kBlue.darker(150));
  p.drawRect(QRectF(10.5, 3.5, 2, 3));
}

void PaintDefault(QPainter& p) {
  p.setPen(Outline(kBlue, 2.2));
  p.setBrush(Qt::NoBrush);
  // Qt angles are in sixteenths of a degree, counterclockwise from three o'clock. The arc starts
  // at 100° and runs 290° to 30°, leaving a gap on the upper right.
  p.drawArc(QRectF(3.5, 3.5, 13, 13), 100 * 16, 290 * 16);
  QPainterPath head;  // the arrow's head at the arc's start
  head.moveTo(6.5, 0.8);
  head.lineTo(11.2, 3.6);
  head.lineTo(6.8, 7.0);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawPath(head);
}

// Used by the script buttons: a filled rounded square with one bold white character centred over
// the whole 20-unit square. The pixel size of 13 is in logical units, so it becomes 26 device
// pixels.
void PaintGlyph(QPainter& p, const QString& glyph, const QColor& colour) {
  p.setPen(Outline(colour.darker(140)));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(1.5, 1.5, 17, 17), 3.5, 3.5);
  // This is a copy of the painter's font, so only the size and weight change.
  QFont font = p.font();
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, glyph);
}

void PaintSimplified(QPainter& p) { PaintGlyph(p, QStringLiteral("简"), QColor(200, 70, 60)); }
void PaintTraditional(QPainter& p) { PaintGlyph(p, QStringLiteral("繁"), QColor(120, 80, 170)); }

void PaintEditor(QPainter& p) {
  p.setPen(Outline(kInk));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 3.5, 13, 13));
  p.setPen(Outline(kInk.lighter(160), 1));
  for (qreal y : {7.5, 11.5}) p.drawLine(QPointF(2.5, y), QPointF(15.5, y));
  // The pencil is painted after the grid, so it lies over it and reaches x 19.4, past the sheet's
  // edge at 15.5.
  p.drawLine(QPointF(7, 3.5), QPointF(7, 16.5));
  // A pencil across the corner.
  p.setPen(Outline(QColor(170, 90, 30), 1));
  p.setBrush(kAmber);
  QPainterPath pencil;
  pencil.moveTo(10, 17);
  pencil.lineTo(10.6, 14);
  pencil.lineTo(17, 7.6);
  pencil.lineTo(19.4, 10);
  pencil.lineTo(13, 16.4);
  pencil.closeSubpath();
  p.drawPath(pencil);
}

void PaintLock(QPainter& p) {
  p.setPen(Outline(kInk, 2));
  p.setBrush(Qt::NoBrush);
  // This is the upper half of an ellipse whose centre is at y 7. The two legs run from there down
  // to y 9, where the body starts.
  p.drawArc(QRectF(5.5, 2, 9, 10), 0, 180 * 16);
  p.drawLine(QPointF(5.5, 7), QPointF(5.5, 9));
  p.drawLine(QPointF(14.5, 7), QPointF(14.5, 9));
  p.setPen(Outline(kAmber.darker(160)));
  p.setBrush(kAmber);
  p.drawRoundedRect(QRectF(3, 9, 14, 9.5), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(10, 13), 1.6, 1.6);
  p.drawRect(QRectF(9.4, 13, 1.2, 3));
}

void PaintSeal(QPainter& p) {
  const QColor box(180, 120, 70);
  p.setPen(Outline(box.darker(150)));
  p.setBrush(box);
  p.drawRect(QRectF(2.5, 6.5, 15, 11));
  p.setBrush(box.lighter(125));
  QPainterPath lid;
  lid.moveTo(1.5, 6.5);
  lid.lineTo(4, 2.5);
  lid.lineTo(16, 2.5);
  lid.lineTo(18.5, 6.5);
  lid.closeSubpath();
  p.drawPath(lid);
  p.setPen(Outline(QColor(150, 30, 30)));
  p.setBrush(QColor(200, 50, 45));
  p.drawEllipse(QPointF(10, 12), 3.2, 3.2);
}

void PaintLog(QPainter& p) {
  p.setPen(Outline(kInk));
  p.setBrush(Qt::white);
  QPainterPath sheet;
  sheet.moveTo(4, 1.5);
  sheet.lineTo(12.5, 1.5);
  sheet.lineTo(16.5, 5.5);
  sheet.lineTo(16.5, 18.5);
  sheet.lineTo(4, 18.5);
  sheet.closeSubpath();
  p.drawPath(sheet);
  // These two lines mark the fold of the cut corner.
  p.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 5.5));
  p.drawLine(QPointF(12.5, 5.5), QPointF(16.5, 5.5));
  p.setPen(Outline(kBlue, 1.2));
  for (qreal y : {8.5, 11.5, 14.5}) p.drawLine(QPointF(6.5, y), QPointF(14, y));
}

// Like PaintGlyph, but on a circle, with the text box moved down 0.5.
void PaintRoundGlyph(QPainter& p, const QString& glyph) {
  p.setPen(Outline(kBlue.darker(140)));
  p.setBrush(kBlue);
  p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
  QFont font = p.font();
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0.5, kSide, kSide), Qt::AlignCenter, glyph);
}

void PaintFaq(QPainter& p) { PaintRoundGlyph(p, QStringLiteral("?")); }
void PaintAbout(QPainter& p) { PaintRoundGlyph(p, QStringLiteral("i")); }

struct NamedIcon {
  const char* name;
  Painter paint;
};

// A name is matched against these strings exactly. A button whose name is not listed gets an empty
// icon.
constexpr NamedIcon kIcons[] = {
    {"SpBtnGame", PaintGame},       {"SpBtnLoad", PaintFolder},     {"SpBtnSave", PaintSave},
    {"SpBtnDefault", PaintDefault}, {"SpBtnSChn", PaintSimplified}, {"SpBtnTChn", PaintTraditional},
    {"SpBtnEditor", PaintEditor},   {"SpBtnCypher", PaintLock},     {"SpBtnSeal", PaintSeal},
    {"SpBtnLog", PaintLog},         {"SpBtnFAQ", PaintFaq},         {"SpBtnAbout", PaintAbout},
};

// A new QPixmap's content is undefined, so it is cleared to transparent before drawing. The
// opacity set for the disabled state applies to everything the painter draws afterwards.
QPixmap Render(Painter paint, bool disabled) {
  QPixmap pixmap(kSide * kScale, kSide * kScale);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(kScale, kScale);
  if (disabled) p.setOpacity(0.35);
  paint(p);
  // The painter is ended before the pixmap is changed and returned. A ratio of 2 makes the
  // 40-pixel pixmap present itself as 20 logical pixels.
  p.end();
  pixmap.setDevicePixelRatio(kScale);
  return pixmap;
}

}  // namespace

// Both pixmaps are painted again on every call; nothing is cached.
QIcon ToolbarIcon(const std::string& buttonName) {
  for (const auto& icon : kIcons) {
    if (buttonName != icon.name) continue;
    QIcon result;
    result.addPixmap(Render(icon.paint, false), QIcon::Normal);
    // The disabled pixmap is painted here, so Qt does not derive one from the normal pixmap.
    result.addPixmap(Render(icon.paint, true), QIcon::Disabled);
    return result;
  }
  return {};
}

}  // namespace kelm::gui
