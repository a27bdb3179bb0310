/*
 * Builds the editor's raw page. A RawGridView takes the stretch at the left, and a fixed-width
 * panel at the right lays out a two-column grid of labels or radio buttons beside edits, then the
 * string controls, then four buttons in a 2×2 block. ViewBuilder makes the widgets for the model's
 * controls, except the edits: these are RawLineEdit widgets whose key callbacks go to RawView. The
 * timer is built with the page as its parent and is not placed in any layout.
 */
#include "gui/editor_raw_page.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "gui/model_link.h"
#include "gui/raw_grid_view.h"
#include "gui/raw_line_edit.h"
#include "gui/views.h"

namespace kelm::gui {
namespace {

// Beside the whole grid (its 33 columns and its scroll bar) in a window
// that fits the screen; its edits still show the longest float,
// "-3.4028235E+38".
constexpr int kPanelWidth = 212;

}  // namespace

QWidget* BuildRawPage(RawView& raw, ViewBuilder& builder, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(QStringLiteral("RawPage"));
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(new RawGridView(raw, page), 1);

  auto* panel = new QWidget(page);
  panel->setObjectName(Q(raw.PnlExtendData.Name()));
  panel->setFixedWidth(kPanelWidth);
  Follow(panel, raw.PnlExtendData, [] {});
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(4);
  int line = 0;

  // The address and selection-count edits share one callback, which ignores the text and passes
  // only the key to EdAddressKeyPress.
  const auto address = [&raw](const std::string&, char32_t key) { return raw.EdAddressKeyPress(key); };
  for (const auto& [label, edit] : {std::pair{&raw.LblAddress, &raw.EdAddress}, std::pair{&raw.LblSelCount, &raw.EdSelCount}}) {
    grid->addWidget(builder.Build(*label, panel), line, 0);
    grid->addWidget(new RawLineEdit(*edit, address, panel), line++, 1);
  }
  // Seven radio-and-edit pairs, one grid row each, in this order.
  const std::pair<TRadioButton*, TEdit*> numbers[] = {
      {&raw.RdBtnNumUB, &raw.EdNumUB}, {&raw.RdBtnNumUW, &raw.EdNumUW}, {&raw.RdBtnNumUDW, &raw.EdNumUDW},
      {&raw.RdBtnNumB, &raw.EdNumB},   {&raw.RdBtnNumW, &raw.EdNumW},   {&raw.RdBtnNumDW, &raw.EdNumDW},
      {&raw.RdBtnNumFloat, &raw.EdNumFloat},
  };
  for (const auto& [radio, edit] : numbers) {
    TEdit& model = *edit;
    grid->addWidget(builder.Build(*radio, panel), line, 0);
    // Each callback captures its own edit, so EdNumKeyPress knows which edit the key came from.
    // raw is captured by reference and must outlive the page.
    grid->addWidget(new RawLineEdit(
                        model, [&raw, &model](const std::string& text, char32_t key) { return raw.EdNumKeyPress(model, text, key); },
                        panel),
                    line++, 1);
  }
  // The string radio button and the memo each span both columns.
  grid->addWidget(builder.Build(raw.RdBtnString, panel), line++, 0, 1, 2);
  grid->addWidget(builder.Build(raw.MmString, panel), line++, 0, 1, 2);

  auto* buttons = new QGridLayout();
  TButton* order[] = {&raw.BtnRefreshExt, &raw.BtnWriteExt, &raw.BtnImportExt, &raw.BtnExportExt};
  // i / 2 gives the row and i % 2 the column: refresh and write on the first row, import and
  // export on the second.
  for (int i = 0; i < 4; ++i) buttons->addWidget(builder.Build(*order[i], panel), i / 2, i % 2);
  grid->addLayout(buttons, line++, 0, 1, 2);
  // The stretch row below the last one keeps the panel's rows at the top.
  grid->setRowStretch(line, 1);
  row->addWidget(panel);

  builder.Build(raw.TmrExtendFlash, page);
  return page;
}

}  // namespace kelm::gui
