/*
 * Ties Qt objects to a model control's Changed signal. A ModelLink connects a refresh callback,
 * runs it once at construction and disconnects in its destructor, so the link ends when its Qt
 * owner deletes it. Follow names the widget after the control and wraps the caller's refresh with
 * Enabled, Hint and Visible tracking.
 */
#include "gui/model_link.h"

#include <QWidget>

namespace kelm::gui {

ModelLink::ModelLink(QObject* owner, TControl& control, std::function<void()> refresh)
    : QObject(owner), control_(control) {
  connection_ = control_.Changed.Connect(refresh);
  refresh();
}

ModelLink::~ModelLink() { control_.Changed.Disconnect(connection_); }

void Follow(QWidget* widget, TControl& control, std::function<void()> refresh,
            FollowOptions options) {
  widget->setObjectName(QString::fromStdString(control.Name()));
  new ModelLink(widget, control, [widget, &control, refresh = std::move(refresh), options] {
    if (options.enabled) widget->setEnabled(control.Enabled());
    if (options.hint) widget->setToolTip(QString::fromStdString(control.Hint()));
    if (refresh) refresh();
    // The caller's refresh runs before visibility is set. setVisible is called only when the
    // widget's state differs from the control's.
    if (options.visible && widget->isHidden() == control.Visible())
      widget->setVisible(control.Visible());
  });
}

}  // namespace kelm::gui
