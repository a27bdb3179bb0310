#pragma once
// The data editor's window over its model: the title strip with the five
// loads, the save and the scenario panel; the record lists on tabs along
// the left side, each an icon; the status bar. Modeless; closing hides it,
// and everything it shows stays for the next showing. It opens centred on
// the screen.

#include <QTabWidget>

#include "editor/editor_form.h"
#include "gui/form_window.h"

namespace kelm::gui {

class EditorListView;

class EditorWindow : public FormWindow {
  Q_OBJECT
 public:
  EditorWindow(TEditorForm& form, ViewBuilder& builder, QWidget* parent);

  EditorListView* ListView(RecordList list) const { return lists_[static_cast<int>(list)]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildTitle();
  QTabWidget* BuildPages();

  TEditorForm& editor_;
  EditorListView* lists_[kRecordLists] = {};
  bool placed_ = false;
};

}  // namespace kelm::gui
