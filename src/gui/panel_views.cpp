// Panels, colour swatches, labels, pictures and progress bars.

#include <algorithm>
#include <memory>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/click_label.h"
#include "gui/colors.h"
#include "gui/model_link.h"
#include "gui/pictures.h"
#include "gui/view_builder.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// These sizes are used when the model gives no positive width or height.
constexpr int kSwatchWidth = 72;
constexpr int kSwatchHeight = 22;
// This room is added to a picture's minimum height, so a 32-pixel picture gets a 40-pixel box.
constexpr int kImageMoveRoom = 8;  // how far a picture may move down
// A caption wraps only when it is longer than this, counted as QString length.
constexpr int kWrapLength = 40;    // characters before a label wraps

bool IsCloseButton(const TControl& c) {
  // A speed button captioned "×" or "X" is a close button and goes into the title strip.
  return c.Kind() == ControlKind::SpeedButton && (c.Caption() == "×" || c.Caption() == "X");
}

// A panel with controls: an optional title strip (its caption, with the
// close buttons at the right) over its controls laid out in rows.
class PanelFrame : public QFrame {
 public:
  PanelFrame(TPanel& model, QWidget* parent) : QFrame(parent), model_(model) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QFrame::mouseReleaseEvent(event);
    // The base handler runs first, then each release on the frame becomes a model Click.
    model_.Click();
  }

 private:
  TPanel& model_;
};

QWidget* MakePanelWithControls(TPanel& model, ViewBuilder& builder, QWidget* parent) {
  auto* frame = new PanelFrame(model, parent);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(frame);
  // Only the bottom has a margin, so the title strip reaches the frame's edges.
  layout->setContentsMargins(0, 0, 0, 6);
  layout->setSpacing(4);

  QLabel* title = nullptr;
  if (!model.Caption().empty()) {
    auto* strip = new QWidget(frame);
    strip->setAutoFillBackground(true);
    // The strip uses the tooltip colours, with its caption in bold.
    strip->setBackgroundRole(QPalette::ToolTipBase);
    strip->setForegroundRole(QPalette::ToolTipText);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(8, 3, 3, 3);
    title = new QLabel(strip);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    stripLayout->addWidget(title, 1);
    for (TControl* child : model.Children())
      if (IsCloseButton(*child)) stripLayout->addWidget(builder.Build(*child, strip));
    layout->addWidget(strip);
  }

  auto* body = new QWidget(frame);
  builder.BuildChildren(model, body);  // skips the close buttons built above
  // This relies on BuildChildren having given body a layout.
  body->layout()->setContentsMargins(8, 2, 8, 0);
  layout->addWidget(body, 1);

  // A height of 0 or less leaves the frame's height to the layout.
  Follow(frame, model, [frame, title, &model] {
    if (title) title->setText(Q(model.Caption()));
    ApplyColors(frame, model.Color(), model.FontColor());
    if (model.Height() > 0) frame->setFixedHeight(model.Height());
  });
  return frame;
}

}  // namespace

void ApplyColors(QWidget* widget, std::int64_t background, std::int64_t text) {
  QPalette palette;  // no role set: every role follows the parent
  // An empty optional from ToQColor leaves the text roles unset, so they follow the parent.
  if (auto fg = ToQColor(text)) {
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      palette.setColor(role, *fg);
  }
  const auto bg = ToQColor(background);
  if (bg) palette.setColor(QPalette::Window, *bg);
  // The background is filled only when a colour was given; otherwise the parent shows through.
  widget->setAutoFillBackground(bg.has_value());
  widget->setPalette(palette);
}

QWidget* MakePanel(TControl& control, ViewBuilder& builder, QWidget* parent) {
  auto& model = static_cast<TPanel&>(control);
  // A panel with children becomes a PanelFrame; an empty panel becomes a centred clickable label.
  if (!model.Children().empty()) return MakePanelWithControls(model, builder, parent);
  auto* label = new ClickLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  label->setMargin(2);
  Follow(label, control, [label, &model] {
    label->setText(Q(model.Caption()));
    ApplyColors(label, model.Color(), model.FontColor());
    // A zero width or height leaves that size to the layout.
    if (model.Width() > 0) label->setFixedWidth(model.Width());
    if (model.Height() > 0) label->setFixedHeight(model.Height());
  });
  QObject::connect(label, &ClickLabel::clicked, label, [&model] { model.Click(); });
  return label;
}

QWidget* MakeColorPanel(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TColorPanel&>(control);
  auto* swatch = new ClickLabel(parent);
  swatch->setAlignment(Qt::AlignCenter);
  swatch->setFrameShape(QFrame::Box);
  swatch->setCursor(Qt::PointingHandCursor);
  // A model of size 0 by 0 gets a 72 by 22 swatch.
  swatch->setFixedSize(model.Width() > 0 ? model.Width() : kSwatchWidth,
                       model.Height() > 0 ? model.Height() : kSwatchHeight);
  Follow(swatch, control, [swatch, &model] {
    swatch->setText(Q(model.Caption()));
    ApplyColors(swatch, model.Color(), model.FontColor());
  });
  QObject::connect(swatch, &ClickLabel::clicked, swatch, [&model] { model.Click(); });
  return swatch;
}

// Long texts wrap; link labels look and click like links.
QWidget* MakeLabel(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TLabel&>(control);
  auto* label = new ClickLabel(parent);
  if (model.Link) {
    label->setCursor(Qt::PointingHandCursor);
    // The link style is set once and is not changed by later refreshes.
    label->setStyleSheet(QStringLiteral("color: #1a5fb4; text-decoration: underline;"));
  }
  Follow(label, control, [label, &model] {
    const QString text = Q(model.Caption());
    label->setText(text);
    // Wrapping is re-decided on each refresh: a 41-character caption wraps, a 40-character one
    // does not.
    label->setWordWrap(text.size() > kWrapLength);
    // Link labels skip the model colours so the stylesheet's colour stays.
    if (!model.Link) ApplyColors(label, model.Color(), model.FontColor());
  });
  QObject::connect(label, &ClickLabel::clicked, label, [&model] { model.Click(); });
  return label;
}

// A picture drawn `Top` pixels down in a box tall enough for its moves, so
// that moving it does not shift the layout around it.
QWidget* MakeImage(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TImage&>(control);
  auto* image = new ClickLabel(parent);
  image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  const QPixmap first = PictureFor(model.Picture);
  image->setPixmap(first);
  // A null first picture sets no minimum size.
  if (!first.isNull()) image->setMinimumSize(first.width(), first.height() + kImageMoveRoom);
  auto* animation = new QTimer(image);
  // The frame index is shared by the timer and the follow refresh, so stopping the animation
  // resets the index the timer goes on from.
  auto frame = std::make_shared<int>(0);
  // Each tick moves to the next frame modulo FrameCount; with 4 frames the index goes 1, 2, 3, 0.
  QObject::connect(animation, &QTimer::timeout, image, [image, &model, frame] {
    if (!image->isVisible()) return;  // a hidden window's picture rests
    *frame = (*frame + 1) % FrameCount(model.Picture);
    image->setPixmap(PictureFrame(model.Picture, *frame));
  });
  Follow(image, control, [image, animation, frame, &model] {
    // Top becomes a top margin, moving the picture down inside its box.
    image->setContentsMargins(0, model.Top(), 0, 0);
    const bool animate = model.Animated() && FrameCount(model.Picture) > 1;
    // AnimationSpeed is a percentage of kFrameMs: 100 gives kFrameMs, 200 gives half of it, and 0
    // or below is treated as 1.
    const int interval = kFrameMs * 100 / std::max(1, model.AnimationSpeed);
    if (!animate) {
      animation->stop();
      *frame = 0;
      image->setPixmap(PictureFrame(model.Picture, 0));
    } else if (!animation->isActive() || animation->interval() != interval) {
      animation->start(interval);
    }
  });
  QObject::connect(image, &ClickLabel::clicked, image, [&model] { model.Click(); });
  return image;
}

QWidget* MakeProgressBar(TControl& control, ViewBuilder&, QWidget* parent) {
  auto& model = static_cast<TProgressBar&>(control);
  auto* bar = new QProgressBar(parent);
  // The bar shows no percentage text.
  bar->setTextVisible(false);
  Follow(bar, control, [bar, &model] {
    // The range is set before the value, so Position is applied within the model's Min and Max.
    bar->setRange(model.Min, model.Max);
    bar->setValue(model.Position());
  });
  return bar;
}

}  // namespace kelm::gui
