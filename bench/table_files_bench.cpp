// The readers of the text table files and of Seal bundles on the largest
// file each accepts, in the shapes that cost most: one line of commas after
// the fields a reader uses, nothing but line ends, and (the effect values)
// one good line over and over. Each should take well under a second, its
// memory bounded by the file whatever the shape.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "packages/effect/effect_table.h"
#include "packages/effect/effect_values.h"
#include "packages/kcp/package_values.h"
#include "packages/seal/seal_object.h"
#include "packages/skill/skill_file.h"
#include "tech/ktch_file.h"

namespace kelm::bench {
namespace {

enum Shape { kCommaLine = 0, kLineEnds = 1, kSameLine = 2 };

// `head`, then `fill` repeated up to `size` bytes.
std::string Filled(std::string head, std::string_view fill, std::size_t size) {
  head.reserve(size);
  while (head.size() + fill.size() <= size) head += fill;
  return head;
}

std::string ShapedFile(Shape shape, const std::string& line, std::size_t size) {
  switch (shape) {
    case kCommaLine: return Filled(line, ",", size);
    case kLineEnds: return Filled(line + "\r\n", "\n", size);
    case kSameLine: return Filled("", line + "\r\n", size);
  }
  return {};
}

// The three shapes as the benchmark's argument.
void EveryShape(benchmark::internal::Benchmark* b) {
  b->ArgName("shape")->Arg(kCommaLine)->Arg(kLineEnds)->Arg(kSameLine)->Unit(benchmark::kMillisecond);
}

CustomModifyParam NumberParam() {
  CustomModifyParam p;
  p.Name = "n";
  p.Type = "Number";
  p.Length = 4;
  return p;
}

void BM_ReadPackageValues(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const std::string file = ShapedFile(shape, "Item0:T,5,", kMaxValuesFileBytes);
  CustomModifyItem item;
  item.Caption = "c";
  item.Params = {NumberParam()};
  const std::vector<CustomModifyItem> items = {item};
  for (auto _ : state) {
    auto read = WithPackageValues(file, items);
    if (!read || read->at(0).Params[0].IntValue != 5) return state.SkipWithError("the values were not read");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadPackageValues)->Apply(EveryShape);

void BM_ReadEffectValues(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const std::string file = ShapedFile(shape, "5:7,", kEffectValuesFileLimit);
  EffectTable table;
  SkillEffectItem effect;
  effect.SkillEffectIndex = 5;
  effect.SkillEffectName = "e";
  effect.Params = {NumberParam()};
  table.Store(effect);
  for (auto _ : state) {
    table.Find(5)->Params[0].IntValue = 0;
    const EffectValuesRead read = ApplyEffectValuesText(file, table, [](int) { return true; });
    if ((shape == kCommaLine) != (read.badLines == 1)) return state.SkipWithError("unexpected bad lines");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadEffectValues)->Apply(EveryShape);

void BM_ReadSkillTable(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const std::string file = ShapedFile(shape, "100,a,b,,1,", kSkillTableFileLimit);
  for (auto _ : state) {
    const SkillTableRead read = ReadSkillTableText(file);
    if ((shape == kCommaLine) != read.rows.empty()) return state.SkipWithError("unexpected rows");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadSkillTable)->Apply(EveryShape);

void BM_ReadTechTable(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const std::string file = ShapedFile(shape, "[TechSeries]\r\n0,a,", kTechTableFileLimit);
  for (auto _ : state) {
    const TechTableParse read = ParseTechTableFile(file);
    if (read.tables) return state.SkipWithError("a broken table was taken");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadTechTable)->Apply(EveryShape);

// A bundle of the largest size, either as the writer makes it (one
// configuration filling it) or with every directory row naming one 1 MiB
// block, which is refused.
void BM_ParseSealBody(benchmark::State& state) {
  const bool shared = state.range(0) != 0;
  constexpr std::size_t kBody = kMaxSealFileBytes - 24;
  std::string body;
  if (!shared) {
    SealObject seal;
    seal.AddConfig(std::string(kBody - 200, 'c'), "c");
    body = SealBody(seal, nullptr);
  } else {
    constexpr std::uint32_t kBlock = 1u << 20;
    const std::uint32_t rows = static_cast<std::uint32_t>((kBody - kBlock - 64) / kSealConfigRowBytes);
    const auto put = [&body](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) body += static_cast<char>(v >> (8 * i));
    };
    body.assign(24, '\0');
    body += std::string(kBlock - 1, 'x') + '\0';  // one block, ended like a name
    const auto directory = static_cast<std::uint32_t>(body.size());
    body[0] = static_cast<char>(directory);
    body[1] = static_cast<char>(directory >> 8);
    body[2] = static_cast<char>(directory >> 16);
    body[3] = static_cast<char>(directory >> 24);
    body += '\0';
    put(0);  // no packages
    put(0);
    body += '\0';
    put(rows);
    for (std::uint32_t i = 0; i < rows; ++i) {
      put(24);
      put(kBlock);
      body += "\1\1";
      put(24);
      put(kBlock);
    }
    body += std::string(1 + 4 + 2 + 2 + 16 + 2, '\0');
  }
  for (auto _ : state) {
    const auto seal = ParseSealBody(body);
    if (seal.has_value() == shared) return state.SkipWithError(shared ? "shared rows were taken" : "not read");
    benchmark::DoNotOptimize(seal);
  }
}
BENCHMARK(BM_ParseSealBody)->ArgName("shared_rows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
