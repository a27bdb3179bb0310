#pragma once
// Keeps a widget in step with its model control: runs `refresh` now and on
// every Changed of the control, until the widget goes away. The model
// outlives its views.

#include <functional>

#include <QObject>

#include "form/controls.h"

class QWidget;

namespace kelm::gui {

// Also follows the control's Enabled, Visible and Hint unless told not to.
struct FollowOptions {
  bool enabled = true;
  bool visible = true;
  bool hint = true;
};

void Follow(QWidget* widget, TControl& control, std::function<void()> refresh,
            FollowOptions options = {});

class ModelLink : public QObject {
  Q_OBJECT
 public:
  ModelLink(QObject* owner, TControl& control, std::function<void()> refresh);
  ~ModelLink() override;

 private:
  TControl& control_;
  int connection_;
};

}  // namespace kelm::gui
