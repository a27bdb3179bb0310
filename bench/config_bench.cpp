// Saving and loading a configuration of the real size and shape: 445
// elements over about 1,500 controls (switches, texts, named attributes,
// ten numbered runs, a 9 x 9 grid) and four tables of a few hundred rows
// written as list children. The schema is synthetic; the frames are the
// program's own.

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "config/catalogue.h"
#include "config/config_file.h"
#include "config/reader.h"
#include "config/writer.h"
#include "form/main_form.h"

namespace kelm::config {
namespace {

// KELM_D10 calls M ten times, pasting the digits 0 to 9 onto the prefix P: KELM_D10(M, Ck00) gives
// M(Ck000) through M(Ck009).
#define KELM_D10(M, P) M(P##0) M(P##1) M(P##2) M(P##3) M(P##4) M(P##5) M(P##6) M(P##7) M(P##8) M(P##9)
// Nests KELM_D10 for a hundred names with two pasted digits, so KELM_D100(M, Ck0) covers Ck000
// through Ck099.
#define KELM_D100(M, P)                                                                        \
  KELM_D10(M, P##0) KELM_D10(M, P##1) KELM_D10(M, P##2) KELM_D10(M, P##3) KELM_D10(M, P##4) \
  KELM_D10(M, P##5) KELM_D10(M, P##6) KELM_D10(M, P##7) KELM_D10(M, P##8) KELM_D10(M, P##9)

// 500 check boxes, Ck000 to Ck499; the element list below takes 436 of them.
#define KELM_CHECKS(M) KELM_D100(M, Ck0) KELM_D100(M, Ck1) KELM_D100(M, Ck2) KELM_D100(M, Ck3) KELM_D100(M, Ck4)
// 600 edits, Ed000 to Ed599; the element list below takes 556 of them.
#define KELM_EDITS(M) \
  KELM_D100(M, Ed0) KELM_D100(M, Ed1) KELM_D100(M, Ed2) KELM_D100(M, Ed3) KELM_D100(M, Ed4) KELM_D100(M, Ed5)
// 200 combos; the "Attrs" elements index them modulo 200.
#define KELM_COMBOS(M) KELM_D100(M, Cb0) KELM_D100(M, Cb1)
#define KELM_SPINS(M) KELM_D100(M, Sp0)
// Ten value lists, VLE0 to VLE9, one for each numbered run.
#define KELM_LISTS(M) KELM_D10(M, VLE)

// Rows of VLE0 to VLE9 in order, 146 in all; the same counts are given to Cells, so each run's
// length matches its list.
constexpr int kRunRows[10] = {20, 6, 7, 7, 9, 9, 32, 32, 15, 9};
// ReadTable asks for exactly these children, Row0 up to Row299 for the first table.
constexpr int kTableRows[4] = {300, 300, 200, 128};
constexpr int kTableColumns = 10;

struct BenchTab {
  TTabSheet TSBench{"TSBench", "bench"};
#define KELM_DECLARE_CHECK(n) TCheckBox n{&TSBench, #n, #n};
#define KELM_DECLARE_EDIT(n) TEdit n{&TSBench, #n, "text of " #n};
#define KELM_DECLARE_COMBO(n) TComboBox n{&TSBench, #n, {"a", "b", "c", "d", "e"}, 2};
#define KELM_DECLARE_SPIN(n) TSpinEdit n{&TSBench, #n, -1, 64, 12};
#define KELM_DECLARE_LIST(n) TValueListEditor n{&TSBench, #n, "key", "value"};
  KELM_CHECKS(KELM_DECLARE_CHECK)
  KELM_EDITS(KELM_DECLARE_EDIT)
  KELM_COMBOS(KELM_DECLARE_COMBO)
  KELM_SPINS(KELM_DECLARE_SPIN)
  KELM_LISTS(KELM_DECLARE_LIST)
  TComboBox CbBxScen{&TSBench, "CbBxScen", {"a", "b"}, 1};
  // Only columns and rows 1 to 9 are filled, which is the 9 x 9 block GridCells covers; row and
  // column 0 stay as constructed.
  TStringGrid Grid{&TSBench, "Grid", 10, 10};
  std::vector<std::unique_ptr<TListView>> tables;

  BenchTab() {
    const std::array<TValueListEditor*, 10> lists = {&VLE0, &VLE1, &VLE2, &VLE3, &VLE4,
                                                     &VLE5, &VLE6, &VLE7, &VLE8, &VLE9};
    for (int l = 0; l < 10; ++l) {
      std::vector<std::pair<std::string, std::string>> rows;
      for (int r = 0; r < kRunRows[l]; ++r) rows.emplace_back("key " + std::to_string(r), std::to_string(100 + r));
      lists[l]->SetRows(std::move(rows));
    }
    // The diagonal gets "0.85" and every other cell "1"; with c = r = 3 the cell is "0.85".
    for (int c = 1; c < 10; ++c)
      for (int r = 1; r < 10; ++r) Grid.SetCell(c, r, c == r ? "0.85" : "1");
    for (int t = 0; t < 4; ++t) {
      tables.push_back(std::make_unique<TListView>(&TSBench, "Table" + std::to_string(t)));
      for (int row = 0; row < kTableRows[t]; ++row) {
        // The caption is the row number, which WriteTable turns into the child name, for example
        // "Row7".
        TListItem item{std::to_string(row), {}, row % 2 == 0};
        for (int k = 0; k < kTableColumns; ++k) item.SubItems.push_back("cell " + std::to_string(row * 10 + k));
        tables.back()->AddItem(std::move(item));
      }
    }
  }
};

// Config code only sees TMainForm&, so the table hooks static_cast it back to BenchForm to reach
// BenchTab's controls; this only holds when the form passed really is a BenchForm.
struct BenchForm : TMainForm, BenchTab {};

template <class T>
Member<T> Own(T BenchTab::*member) {
  // Turns a BenchTab member pointer into one on BenchForm, the derived class, before making the
  // Member<T> the element table stores.
  return static_cast<Member<T>>(static_cast<T BenchForm::*>(member));
}

// Tables as the program writes them: one child per row, walked from the
// last row, a pump per row; read back by number.
template <int N>
void WriteTable(TMainForm& form, ElementWriter& out) {
  const TListView& list = *static_cast<BenchForm&>(form).tables[N];
  // Walks from the last row down, so for a table of 300 rows Row299 is written first.
  for (int i = list.Count() - 1; i >= 0; --i) {
    const TListItem& row = list.Item(i);
    ElementWriter child = out.AddChild("Row" + row.Caption);
    for (std::size_t k = 0; k < row.SubItems.size(); ++k) child.SetAttr("prop" + std::to_string(k), row.SubItems[k]);
    out.ProcessMessages();
  }
}

template <int N>
void ReadTable(TMainForm& form, const ElementReader& in) {
  TListView& list = *static_cast<BenchForm&>(form).tables[N];
  // Looks children up by number rather than walking them; a missing child is skipped and leaves
  // that row of the list as it was.
  for (int n = 0; n < kTableRows[N]; ++n) {
    auto child = in.Child("Row" + std::to_string(n));
    if (!child) continue;
    // Only the caption and sub-items are stored, so the third field is set to false whatever was
    // written.
    TListItem item{std::to_string(n), {}, false};
    item.SubItems.reserve(kTableColumns);
    for (int k = 0; k < kTableColumns; ++k) item.SubItems.emplace_back(child->AttrText("prop" + std::to_string(k)));
    list.SetItem(n, std::move(item));
    in.ProcessMessages();
  }
}

const ElementGroup& BenchElements() {
  // A deque keeps every string where it was built as more are added, so the string_views handed to
  // elements stay valid for as long as the group lives.
  static std::deque<std::string> names;
  // Built once, on the first call; later calls return the same group.
  static const ElementGroup group = [] {
#define KELM_MEMBER(n) Own(&BenchTab::n),
    const std::vector<Member<TCheckBox>> checks = {KELM_CHECKS(KELM_MEMBER)};
    const std::vector<Member<TEdit>> edits = {KELM_EDITS(KELM_MEMBER)};
    const std::vector<Member<TComboBox>> combos = {KELM_COMBOS(KELM_MEMBER)};
    const std::vector<Member<TSpinEdit>> spins = {KELM_SPINS(KELM_MEMBER)};
    const std::vector<Member<TValueListEditor>> lists = {KELM_LISTS(KELM_MEMBER)};
    std::size_t ck = 0, ed = 0, cb = 0, sp = 0;
    ElementGroup g{"BenchElements", {}};
    const auto name = [&](const char* kind) -> std::string_view {
      // The number is the element's index, so names are unique: Table0 to Table3, Run4 to Run13,
      // Grid14, then Switch15 onward.
      return names.emplace_back(kind + std::to_string(g.elements.size()));
    };
    // The tables have no switch (nullptr) and are saved only through their hooks.
    g.elements.push_back({name("Table"), nullptr, {Hook(WriteTable<0>, ReadTable<0>)}});
    g.elements.push_back({name("Table"), nullptr, {Hook(WriteTable<1>, ReadTable<1>)}});
    g.elements.push_back({name("Table"), nullptr, {Hook(WriteTable<2>, ReadTable<2>)}});
    g.elements.push_back({name("Table"), nullptr, {Hook(WriteTable<3>, ReadTable<3>)}});
    for (int l = 0; l < 10; ++l)
      g.elements.push_back({name("Run"), checks[ck++], {Cells("Val", lists[l], kRunRows[l])}});
    g.elements.push_back({name("Grid"), checks[ck++],
                          {Attr("scen", Own(&BenchTab::CbBxScen)), GridCells("AvsA", Own(&BenchTab::Grid), 9, 9, "1")},
                          {1, 0}});
    // Switch elements carry a check box and nothing else.
    for (int i = 0; i < 84; ++i) g.elements.push_back({name("Switch"), checks[ck++]});
    for (int i = 0; i < 163; ++i) {
      // Every fourth of the 163 (i = 0, 4, ..., 160) is a Spin, 41 in all; the other 122 are
      // Texts.
      if (i % 4 == 0)
        g.elements.push_back({name("Spin"), checks[ck++], {Text(spins[sp++])}});
      else
        g.elements.push_back({name("Text"), checks[ck++], {Text(edits[ed++])}});
    }
    // Each of the 115 takes two edits, so 230 in all.
    for (int i = 0; i < 115; ++i)
      g.elements.push_back({name("Attrs"), checks[ck++],
                            {Attr("a", edits[ed++]), Attr("b", combos[cb++ % combos.size()]), Attr("c", edits[ed++])}});
    for (int i = 0; i < 63; ++i)
      g.elements.push_back(
          {name("Both"), checks[ck++], {Attr("a", edits[ed++]), Attr("b", edits[ed++]), Text(edits[ed++])}});
    for (int i = 0; i < 5; ++i)
      g.elements.push_back(
          {name("NoSwitch"), nullptr, {Attr("a", edits[ed++]), Attr("b", edits[ed++]), Attr("c", edits[ed++])}});
    // 4 + 10 + 1 + 84 + 163 + 115 + 63 + 5 = 445 elements.
    return g;
  }();
  return group;
}

Catalogue BenchCatalogue() {
  // Static, so the array stays alive after each call returns.
  static const ElementGroup* const groups[] = {&BenchElements()};
  return groups;
}

void BM_SaveConfigText(benchmark::State& state) {
  BenchForm form;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The document is rebuilt on every iteration; bytes keeps the size of the last one.
    std::string text = ConfigDocumentText(form, BenchCatalogue());
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["elements"] = static_cast<double>(BenchElements().elements.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveConfigText)->Unit(benchmark::kMillisecond);

void BM_SaveConfigFile(benchmark::State& state) {
  BenchForm form;
  const std::string path = (std::filesystem::temp_directory_path() / "kelm_config_bench.kelm").string();
  // Overwrites the same file on each iteration and removes it once timing ends.
  for (auto _ : state) SaveConfig(form, path, BenchCatalogue());
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveConfigFile)->Unit(benchmark::kMillisecond);

void BM_LoadConfigText(benchmark::State& state) {
  BenchForm written;
  // Written once from a separate form, so each iteration times the parse plus the load into a
  // second form.
  const std::string text = ConfigDocumentText(written, BenchCatalogue());
  BenchForm form;
  for (auto _ : state) {
    // A fresh document on each iteration, so earlier parses do not pile up in it.
    pugi::xml_document doc;
    ParseConfigBytes(text, doc);
    LoadConfigDocument(form, doc, BenchCatalogue());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadConfigText)->Unit(benchmark::kMillisecond);

// The parse alone, so its share of BM_LoadConfigText can be read off.
void BM_ParseConfigText(benchmark::State& state) {
  BenchForm written;
  const std::string text = ConfigDocumentText(written, BenchCatalogue());
  for (auto _ : state) {
    pugi::xml_document doc;
    ParseConfigBytes(text, doc);
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_ParseConfigText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::config
