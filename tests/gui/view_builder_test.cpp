/*
 * Checks how ViewBuilder turns a model form's controls into Qt widgets and keeps both sides in
 * step. Each test builds a fixture's controls under a host widget and acts on either the Qt side
 * or the model side. It then checks the other side and counts which model handlers ran. DigitGate
 * supplies the key gate: it passes digits only and records what it refuses, so typed and pasted
 * text can be checked against a known rule. ListFixture covers multi-select lists, popup menu
 * shortcuts, memos and status bars.
 */
#include "gui/view_builder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QKeySequence>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "gui/test_app.h"
#include "support/deadline.h"

namespace kelm::gui {
namespace {

// A gate that lets digits through and records what it refused.
struct DigitGate {
  // Each refused typed character, in the order it was refused.
  std::vector<char32_t> refusedKeys;
  std::vector<std::string> refusedPastes;

  // The first function judges one typed character and the second a pasted string. The KeyFilter
  // argument is ignored, so every filter kind gets the same digit rule. A paste passes whole or
  // not at all: "5x" is refused as one string. A full-width "１" is refused too, because its UTF-8
  // bytes fall outside '0' to '9'.
  KeyGate Gate() {
    return {[this](KeyFilter, char32_t c) {
              const bool ok = c >= U'0' && c <= U'9';
              if (!ok) refusedKeys.push_back(c);
              return ok;
            },
            [this](KeyFilter, const std::string& text) -> std::optional<std::string> {
              for (char c : text)
                if (c < '0' || c > '9') {
                  refusedPastes.push_back(text);
                  return std::nullopt;
                }
              return text;
            }};
  }
};

// A small form with one control of each input kind in a group box.
struct Fixture {
  // Members are built in declaration order, so each control's parent exists before the control
  // itself. Every input control sits in the group box.
  TForm form{"Fixture"};
  TGroupBox group{&form, "GroupBox1", " 规则 "};
  TCheckBox ck{&group, "CkBxLimit", "上限"};
  TEdit ed{&group, "EdLimit", "100", KeyFilter::FamousRemark};
  TLabel unit{&group, "LblUnit", "点"};
  TCheckBox ck2{&group, "CkBxOther", "其他"};
  TComboBox cb{&group, "CbBxLevel", {"Ｃ", "Ｂ", "Ａ"}, 0};
  TSpinEdit sp{&group, "EdSpinCount", 1, 10, 5};
  TRadioButton ra{&group, "RbA", "甲", true};
  TRadioButton rb{&group, "RbB", "乙"};
  TSpeedButton sa{&group, "SpBtnA", "士气", 1, true};
  TSpeedButton sb{&group, "SpBtnB", "战力", 1};
  TValueListEditor vle{&form, "VLERates", "类型", "数值", {{"枪", "10"}, {"戟", "20"}},
                       KeyFilter::FamousRemark};
  TCheckListBox cl{&form, "CkLstArea", {"平地", "森林", "山地"}};
  TStringGrid grid{&form, "GridFactors", 3, 3, KeyFilter::ArmyVsArmy};
  TListView lv{&form, "LstVwRows", {{"编号", 60}, {"名称", 100}}, true};
  TColorPanel swatch{&form, "PnlGH1Color", "#8080FF"};

  int clicks = 0;
  int edChanges = 0;
  int cbChanges = 0;
  std::vector<int> lvChanges;
  DigitGate gate;
  // The builder is declared after gate, so gate already exists when its Gate() is called.
  ViewBuilder builder{gate.Gate()};
  QWidget host;

  // Handlers and list rows are set before BuildChildren, so the widgets start from them. The host
  // is shown so that isVisible checks reflect the model.
  Fixture() {
    TestApp();
    ck.OnClick = [this] { ++clicks; };
    ed.OnChange = [this] { ++edChanges; };
    cb.OnChange = [this] { ++cbChanges; };
    lv.AddItem({"2", {"乙"}, false});
    lv.AddItem({"1", {"甲"}, true});
    lv.OnChange = [this](int row) { lvChanges.push_back(row); };
    builder.BuildChildren(form, &host);
    host.resize(700, 800);
    host.show();
  }

  // Finds a widget by object name. A missing widget is reported as a failure with its name, but
  // the null pointer is still returned.
  template <typename W>
  W* View(const char* name) {
    auto* w = host.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

TEST(ViewBuilder, CheckBoxFollowsModelBothWaysWithoutFeedback) {
  Fixture f;
  auto* box = f.View<QCheckBox>("CkBxLimit");
  EXPECT_EQ(box->text(), "上限");
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(f.ck.Checked());
  EXPECT_EQ(f.clicks, 1);
  f.ck.SetChecked(false);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(f.clicks, 2);  // the model's own change, not an echo of the view

  // A handler that refuses the change wins over the click.
  f.ck.OnClick = [&f] { f.ck.SetChecked(false); };
  // The click checks the box, then the handler sets it back to false. Both the model and the view
  // end unchecked.
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(f.ck.Checked());
  EXPECT_FALSE(box->isChecked());
}

TEST(ViewBuilder, EditTakesOnlyWhatTheFilterPasses) {
  Fixture f;
  auto* edit = f.View<QLineEdit>("EdLimit");
  EXPECT_EQ(edit->text(), "100");
  edit->setFocus();
  // Puts the cursor after "100", so typed text is appended.
  edit->setCursorPosition(3);
  // The '2' passes the gate and the 'a' is refused and recorded, giving "1002".
  QTest::keyClicks(edit, "2a");
  EXPECT_EQ(f.ed.Text(), "1002");
  EXPECT_EQ(edit->text(), "1002");
  EXPECT_EQ(f.gate.refusedKeys, std::vector<char32_t>{U'a'});
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(f.ed.Text(), "100");

  // The cursor stays at the end. "34" is appended, while "5x" and "１" are refused whole and leave
  // the text unchanged.
  struct Paste { const char* clip; const char* after; } pastes[] = {
      {"34", "10034"}, {"5x", "10034"}, {"１", "10034"}};
  for (const auto& p : pastes) {
    QApplication::clipboard()->setText(QString::fromUtf8(p.clip));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.ed.Text(), p.after) << p.clip;
  }
  EXPECT_EQ(f.gate.refusedPastes, (std::vector<std::string>{"5x", "１"}));

  const int before = f.edChanges;
  // A setter bypasses the gate and updates the widget.
  f.ed.SetText("77");
  EXPECT_EQ(edit->text(), "77");
  EXPECT_EQ(f.edChanges, before + 1);  // the setter's own handler run only
}

TEST(ViewBuilder, EditLimitAppliesToTypingNotToCode) {
  Fixture f;
  // MaxLength limits typing only. With all the text selected, the typed "987654" replaces it and
  // stops at four characters, giving "9876".
  f.ed.MaxLength = 4;
  f.ed.SetText("12345");  // code may set more
  auto* edit = f.View<QLineEdit>("EdLimit");
  EXPECT_EQ(edit->text(), "12345");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "987654");
  EXPECT_EQ(f.ed.Text(), "9876");
}

// An edit without a length of its own takes no more typed or pasted text
// than every edit of the window may hold and still make a configuration the
// reader takes.
TEST(ViewBuilder, AnEditWithoutALengthTakesTheDefaultLength) {
  Fixture f;
  ASSERT_EQ(f.ed.MaxLength, 0);
  auto* edit = f.View<QLineEdit>("EdLimit");
  edit->setFocus();
  edit->selectAll();
  // All the pasted characters are digits and pass the gate, so only the default length cuts the
  // paste down to kDefaultEditLength.
  QApplication::clipboard()->setText(QString(kDefaultEditLength + 40, QChar('1')));
  QTest::keySequence(edit, QKeySequence::Paste);
  EXPECT_EQ(f.ed.Text().size(), static_cast<std::size_t>(kDefaultEditLength));
  // The edit is already full, so another typed digit is dropped.
  QTest::keyClicks(edit, "2");
  EXPECT_EQ(f.ed.Text().size(), static_cast<std::size_t>(kDefaultEditLength));
  f.ed.SetText(std::string(kDefaultEditLength + 5, '3'));  // code may set more
  EXPECT_EQ(edit->text().size(), kDefaultEditLength + 5);
}

TEST(ViewBuilder, ComboRunsOnChangeOnlyForTheUsersChoice) {
  Fixture f;
  auto* combo = f.View<QComboBox>("CbBxLevel");
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentIndex(), 0);
  // Emitting activated acts like the user's choice, which is the only path that runs OnChange.
  emit combo->activated(2);
  EXPECT_EQ(f.cb.ItemIndex(), 2);
  EXPECT_EQ(f.cbChanges, 1);
  // An index outside the three items leaves the view with no current item (-1), and OnChange does
  // not run.
  f.cb.SetItemIndex(7);
  EXPECT_EQ(combo->currentIndex(), -1);
  f.cb.SetItems({"一", "二"});
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), "二");
  EXPECT_EQ(f.cbChanges, 1);
}

TEST(ViewBuilder, SpinShowsTheModelsClampedValue) {
  Fixture f;
  auto* spin = f.View<QSpinBox>("EdSpinCount");
  EXPECT_EQ(spin->value(), 5);
  spin->setValue(8);
  EXPECT_EQ(f.sp.Value(), 8);
  // The range is 1 to 10, so the model clamps 99 to 10 before the view shows it.
  f.sp.SetValue(99);
  EXPECT_EQ(spin->value(), 10);
  // A range of 0 to 0 means no bounds, so 12345 is shown as set.
  f.sp.SetRange(0, 0);  // no bounds
  f.sp.SetValue(12345);
  EXPECT_EQ(spin->value(), 12345);
}

TEST(ViewBuilder, RadioAndSpeedButtonGroupsFollowTheModel) {
  Fixture f;
  auto* a = f.View<QRadioButton>("RbA");
  auto* b = f.View<QRadioButton>("RbB");
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(f.rb.Checked());
  EXPECT_FALSE(a->isChecked());
  QTest::mouseClick(b, Qt::LeftButton);  // a checked radio stays checked
  EXPECT_TRUE(b->isChecked());

  // Both speed buttons share group 1, and SpBtnA starts down. Pressing SpBtnB raises SpBtnA.
  auto* sa = f.View<QToolButton>("SpBtnA");
  auto* sb = f.View<QToolButton>("SpBtnB");
  EXPECT_TRUE(sa->isChecked());
  QTest::mouseClick(sb, Qt::LeftButton);
  EXPECT_TRUE(f.sb.Down());
  EXPECT_FALSE(sa->isChecked());
  QTest::mouseClick(sb, Qt::LeftButton);  // the group never has all buttons up
  EXPECT_TRUE(sb->isChecked());
  EXPECT_TRUE(f.sb.Down());
}

TEST(ViewBuilder, EnabledVisibleAndHintFollowTheModel) {
  Fixture f;
  auto* edit = f.View<QLineEdit>("EdLimit");
  f.ed.SetEnabled(false);
  EXPECT_FALSE(edit->isEnabled());
  f.ed.SetVisible(false);
  EXPECT_FALSE(edit->isVisible());
  f.ed.SetVisible(true);
  EXPECT_TRUE(edit->isVisible());
  // Disabling the group also disables the controls inside it.
  f.group.SetEnabled(false);
  EXPECT_FALSE(f.View<QCheckBox>("CkBxOther")->isEnabled());
  // A hint alone does not reach the view here; the caption change refreshes the widget, and the
  // tooltip comes with it.
  f.ck.SetHint("提示");
  f.ck.SetCaption("新上限");  // any change refreshes the view
  EXPECT_EQ(f.View<QCheckBox>("CkBxLimit")->toolTip(), "提示");
  EXPECT_EQ(f.View<QCheckBox>("CkBxLimit")->text(), "新上限");
}

TEST(ViewBuilder, ValueListEditorShowsTitlesAndWritesValueCells) {
  Fixture f;
  auto* table = f.View<QTableWidget>("VLERates");
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "类型");
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "数值");
  EXPECT_EQ(table->item(1, 0)->text(), "戟");
  EXPECT_FALSE(table->item(1, 0)->flags() & Qt::ItemIsEditable);
  // The model counts the title row as row 0. Table row 1 is therefore model row 2, and SetCell(1,
  // 1) writes table cell (0, 1).
  table->item(1, 1)->setText("25");
  EXPECT_EQ(f.vle.Value(2), "25");
  f.vle.SetCell(1, 1, "15");
  EXPECT_EQ(table->item(0, 1)->text(), "15");
  f.vle.SetRows({{"弩", "1"}, {"骑", "2"}, {"车", "3"}});
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->item(2, 0)->text(), "车");
}

TEST(ViewBuilder, TableCellEditorsUseTheKeyFilter) {
  Fixture f;
  auto* table = f.View<QTableWidget>("VLERates");
  table->setFocus();
  table->setCurrentCell(0, 1);
  // The cell editor is a QLineEdit that the builder gives the key gate. Typing "4b2" keeps "42"
  // and records the refused 'b'.
  table->editItem(table->item(0, 1));
  auto editors = table->findChildren<QLineEdit*>();
  ASSERT_EQ(editors.size(), 1);
  auto* editor = editors.front();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "4b2");
  EXPECT_EQ(editor->text(), "42");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits the cell queued
  EXPECT_EQ(f.vle.Value(1), "42");
  EXPECT_EQ(f.gate.refusedKeys, std::vector<char32_t>{U'b'});
}

TEST(ViewBuilder, StringGridKeepsFixedCellsReadOnly) {
  Fixture f;
  // Cell and SetCell take the column first. SetCell(1, 0) writes table row 0, column 1, which is
  // the fixed, read-only title row.
  f.grid.SetCell(1, 0, "戟");
  f.grid.SetCell(1, 1, "0.85");
  auto* table = f.View<QTableWidget>("GridFactors");
  EXPECT_EQ(table->item(0, 1)->text(), "戟");
  EXPECT_FALSE(table->item(0, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(table->item(1, 1)->flags() & Qt::ItemIsEditable);
  table->item(2, 2)->setText("1.15");
  EXPECT_EQ(f.grid.Cell(2, 2), "1.15");
}

TEST(ViewBuilder, CheckListItemsFollowBothWays) {
  Fixture f;
  // Disabling an item in the model clears ItemIsEnabled on its list widget item.
  f.cl.SetItemEnabled(2, false);
  auto* list = f.View<QListWidget>("CkLstArea");
  ASSERT_EQ(list->count(), 3);
  list->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(f.cl.Checked(1));
  f.cl.SetChecked(0, true);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  EXPECT_FALSE(list->item(2)->flags() & Qt::ItemIsEnabled);
}

TEST(ViewBuilder, ListViewChecksSortsAndSelects) {
  Fixture f;
  auto* tree = f.View<QTreeWidget>("LstVwRows");
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->headerItem()->text(1), "名称");
  EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Checked);
  // Checking a row in the view stores the check in the model and reports the row to OnChange.
  tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(f.lv.Item(0).Checked);
  EXPECT_EQ(f.lvChanges, std::vector<int>{0});
  // The comparator returns the difference of the numeric captions, negative when a comes first.
  // Row "1" therefore moves ahead of "2", and the view's rows follow the new order.
  f.lv.CustomSort([](const TListItem& a, const TListItem& b) {
    return std::stoi(a.Caption) - std::stoi(b.Caption);
  });
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "1");
  EXPECT_EQ(tree->topLevelItem(1)->text(1), "乙");
  // Selecting the second row in the view sets the model's Selected to that row's index, 1.
  tree->setCurrentItem(tree->topLevelItem(1));
  EXPECT_EQ(f.lv.Selected, 1);
  f.lv.AddItem({"3", {"丙"}, false});
  EXPECT_EQ(tree->topLevelItemCount(), 3);
}

TEST(ViewBuilder, SwatchShowsItsColourAndCaptionAndTakesClicks) {
  Fixture f;
  int clicks = 0;
  f.swatch.OnClick = [&](TControl& sender) {
    ++clicks;
    EXPECT_EQ(&sender, &f.swatch);
  };
  auto* swatch = f.View<QLabel>("PnlGH1Color");
  EXPECT_EQ(swatch->text(), "#8080FF");
  EXPECT_EQ(swatch->toolTip(), "点击变换颜色");
  // The colour value keeps red in its low byte, so 0x8080FF shows as red FF, green 80, blue 80.
  EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
  EXPECT_EQ(swatch->palette().color(QPalette::WindowText), QColor(Qt::black));
  QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  f.swatch.SetColor(0x7F7F7F);
  f.swatch.SetFontColor(0xFFFFFF);
  EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(0x7F, 0x7F, 0x7F));
  EXPECT_EQ(swatch->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(ViewBuilder, PageControlAsksBeforeChangingTabs) {
  TestApp();
  TForm form("F");
  TPageControl pages(&form, "PageCtrl");
  TTabSheet one("TSOne", "一"), two("TSTwo", "二");
  pages.AddPage(one);
  pages.AddPage(two);
  bool allow = false;
  // When OnChanging returns false, the view snaps back to tab 0 and the model's active page stays
  // 0.
  pages.OnChanging = [&] { return allow; };
  ViewBuilder builder;
  QWidget host;
  builder.BuildChildren(form, &host);
  auto* tabs = host.findChild<QTabWidget*>("PageCtrl");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(1), "二");
  tabs->setCurrentIndex(1);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  allow = true;
  tabs->setCurrentIndex(1);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  two.SetCaption("贰");
  EXPECT_EQ(tabs->tabText(1), "贰");
}

TEST(ViewBuilder, TimerFollowsIntervalAndEnabledAndTicksTheModel) {
  TestApp();
  TForm form("F");
  TTimer timer(&form, "TimerScan", 3000, true);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  ViewBuilder builder;
  QWidget host;
  builder.BuildChildren(form, &host);
  auto* qt = host.findChild<QTimer*>("TimerScan");
  ASSERT_NE(qt, nullptr);
  EXPECT_TRUE(qt->isActive());
  EXPECT_EQ(qt->interval(), 3000);
  // The new interval reaches the running QTimer. The wait allows up to kDeadlineMs for two ticks
  // at 10 ms.
  timer.SetInterval(10);
  EXPECT_EQ(qt->interval(), 10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, test::kDeadlineMs));
  timer.SetEnabled(false);
  EXPECT_FALSE(qt->isActive());
}

}  // namespace
}  // namespace kelm::gui

namespace kelm::gui {
namespace {

// A list with several selectable rows, a popup menu on it, a memo and a
// status bar.
struct ListFixture {
  TForm form{"ListFixture"};
  // The first column asks for width 10 but has minimum 40. The view uses 40.
  TListView lv{&form, "LstVwMulti", {{"编号", 10, 40, 0}, {"名称", 90}}};
  TPopupMenu menu{&form, "PopMenuMulti"};
  TMemo memo{&form, "MemoNote"};
  TStatusBar status{&form, "StatusBar1", 2};
  std::vector<std::string> chosen;
  ViewBuilder builder;
  QWidget host;

  ListFixture() {
    TestApp();
    lv.MultiSelect = true;
    lv.PopupMenu = &menu;
    for (const char* c : {"0", "1", "2"}) lv.AddItem({c, {std::string("名") + c}, false});
    menu.Items = {{"NNew", "新建", "", true, true, [this] { chosen.push_back("new"); }},
                  {"NCopy", "复制", "Ctrl+C", false, true, [this] { chosen.push_back("copy"); }}};
    // The copy entry is enabled only while at least one row is selected. OnPopup sets this each
    // time the menu is about to be used.
    menu.OnPopup = [this] { menu.Find("NCopy")->Enabled = lv.SelCount() > 0; };
    builder.BuildChildren(form, &host);
    host.resize(500, 500);
    host.show();
  }
};

TEST(ViewBuilder, ListViewSelectsSeveralRowsBothWays) {
  ListFixture f;
  auto* tree = f.host.findChild<QTreeWidget*>("LstVwMulti");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(tree->columnWidth(0), 40);  // the minimum width wins
  tree->topLevelItem(0)->setSelected(true);
  tree->topLevelItem(2)->setSelected(true);
  EXPECT_EQ(f.lv.SelectedRows(), (std::vector<int>{0, 2}));
  f.lv.Select(1);
  EXPECT_FALSE(tree->topLevelItem(0)->isSelected());
  EXPECT_TRUE(tree->topLevelItem(1)->isSelected());
}

TEST(ViewBuilder, PopupShortcutRunsItsEntryOnlyWhenOnPopupEnablesIt) {
  ListFixture f;
  auto* tree = f.host.findChild<QTreeWidget*>("LstVwMulti");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->contextMenuPolicy(), Qt::CustomContextMenu);
  tree->setFocus();
  // The host is made the active window so the Ctrl+C shortcut is delivered to it.
  QApplication::setActiveWindow(&f.host);
  // With no row selected, OnPopup disables copy, so the shortcut does nothing.
  QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(f.chosen.empty());  // nothing selected: the entry stays disabled
  f.lv.Select(0);
  QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(f.chosen, std::vector<std::string>{"copy"});
}

TEST(ViewBuilder, MemoKeepsCrLfInTheModelAndStatusBarShowsPanels) {
  ListFixture f;
  auto* edit = f.host.findChild<QPlainTextEdit*>();
  ASSERT_NE(edit, nullptr);
  // The model keeps CR LF line ends, while the widget shows plain LF. Edits made in the widget
  // come back with CR LF.
  f.memo.SetText("一\r\n二");
  EXPECT_EQ(edit->toPlainText(), "一\n二");
  edit->setPlainText("a\nb");
  EXPECT_EQ(f.memo.Text(), "a\r\nb");
  f.status.SetPanelText(1, "共3条");
  QStringList texts;
  for (QLabel* label : f.host.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("共3条"));
}

}  // namespace
}  // namespace kelm::gui
