#include "gui/tech_tree_view.h"

#include <QFrame>
#include <QLayout>

#include "gui/model_link.h"
#include "gui/views.h"

namespace kelm::gui {

QWidget* PlaceTechTree(TechTreeBoxes& boxes, ViewBuilder& builder) {
  QWidget* generated = builder.ViewOf(boxes.Panel);
  if (!generated || !generated->parentWidget()) return nullptr;
  QWidget* host = generated->parentWidget();
  auto* canvas = new QFrame(host);
  canvas->setObjectName(Q(boxes.Panel.Name()));
  canvas->setFrameShape(QFrame::StyledPanel);
  for (int n = 0; n < kTechBoxes; ++n) {
    TCheckBox& box = boxes.Box(n);
    QWidget* view = builder.Build(box, canvas);
    if (!view) continue;
    // As wide as the column leaves room for (20u): a four-character name
    // is not cut.
    new ModelLink(view, box, [view, &boxes, &box, n] {
      const BoxPlace place = boxes.Place(n);
      view->setGeometry(place.left, place.top, box.Width() / 16 * 20, box.Height());
    });
  }
  TPanel& panel = boxes.Panel;
  new ModelLink(canvas, panel, [canvas, &panel] { canvas->setFixedSize(panel.Width(), panel.Height()); });
  if (host->layout()) host->layout()->replaceWidget(generated, canvas);
  delete generated;  // now: its boxes and its name go with it
  return canvas;
}

}  // namespace kelm::gui
