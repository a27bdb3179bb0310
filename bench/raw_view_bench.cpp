// The raw view over a save's whole block (786,432 bytes): a fill of every
// byte as the popup runs it, which must return at once since the page
// paints only the cells in view, and the hex text of the export read back
// as the import reads it.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/editor_form.h"
#include "editor/raw_text.h"
#include "form/main_form.h"

namespace kelm::bench {
namespace {

constexpr std::size_t kSaveBlock = 0xC0000;

void BM_RawViewFillWholeSaveBlock(benchmark::State& state) {
  TMainForm main;
  auto editor = std::make_unique<TEditorForm>(main);
  editor->ExtendedBytes.assign(kSaveBlock, 0);
  editor->PageCtrl.SetActivePageIndex(kExtendPage);
  editor->Raw.NSelectAllClick();
  bool ones = false;
  for (auto _ : state) {
    ones ? editor->Raw.NFill00Click() : editor->Raw.NFillFFClick();
    ones = !ones;
    benchmark::DoNotOptimize(editor->ExtendedBytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSaveBlock));
}
BENCHMARK(BM_RawViewFillWholeSaveBlock)->Unit(benchmark::kMicrosecond);

void BM_RawViewTextOfWholeSaveBlock(benchmark::State& state) {
  std::vector<std::uint8_t> block(kSaveBlock);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7);
  for (auto _ : state) {
    const std::string text = RawBytesToTextFile(block);
    benchmark::DoNotOptimize(RawTextBytes(JoinTextLines(text)).size());
  }
}
BENCHMARK(BM_RawViewTextOfWholeSaveBlock)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
