// A load of every record of every kind from the stand-in game's memory,
// against one read of the same tables in the same run. The load reads each
// table once (PreloadedSource) and decodes the records from the copy; its
// "ratio" counter is the load's time over the reads' time.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <array>
#include <vector>

#include "records/army_object.h"
#include "records/byte_source.h"
#include "records/city_object.h"
#include "records/country_object.h"
#include "records/general_object.h"
#include "records/group_object.h"
#include "records/mixer_object.h"
#include "records/outpost_object.h"
#include "records/record_fixtures.h"
#include "records/scenario_object.h"
#include "records/treasure_object.h"
#include "standin/standin_runner.h"

namespace kelm::bench {
namespace {

using namespace records;

// What the editor keeps after a load from memory.
struct Tables {
  std::vector<GeneralObject> generals;
  std::vector<CityObject> cities;
  std::vector<PassObject> passes;
  std::vector<PortObject> ports;
  std::vector<CountryObject> forces;
  std::vector<GroupObject> corps;
  std::vector<ArmyObject> armies;
  std::vector<TreasureObject> treasures;
  std::vector<MixerObject> titles;
};

template <class Object>
void Load(std::vector<Object>& table, std::int32_t count, ByteSource& memory) {
  table.reserve(static_cast<std::size_t>(count));
  for (std::int32_t id = 0; id < count; ++id) table.emplace_back(id, true).ReadFromMemory(memory);
}

// Every record, all 2465 of them, and the scenario information.
std::size_t LoadEverything(ByteSource& memory) {
  ScenarioObject scenario(true);
  scenario.ReadFromMemory(memory);
  Tables t;
  Load(t.generals, 1100, memory);
  Load(t.cities, 42, memory);
  Load(t.passes, 10, memory);
  Load(t.ports, 35, memory);
  Load(t.forces, 47, memory);
  Load(t.corps, 47, memory);
  Load(t.armies, 1000, memory);
  Load(t.treasures, 100, memory);
  Load(t.titles, 84, memory);
  return t.generals.size() + t.cities.size() + t.passes.size() + t.ports.size() + t.forces.size() +
         t.corps.size() + t.armies.size() + t.treasures.size() + t.titles.size();
}

using TableBuffers = std::array<std::vector<std::uint8_t>, GameMemory::kRecordRanges.size()>;

std::size_t ReadTables(platform::Process& game, TableBuffers& buffers) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const ByteRange& r = GameMemory::kRecordRanges[i];
    buffers[i].resize(r.size);
    bytes += game.Read(static_cast<std::uint32_t>(r.at), buffers[i].data(), r.size).bytes;
  }
  return bytes;
}

// The time this thread has run, kernel time (the process reads) included,
// so that other work on the machine does not count.
double ThreadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Game {
  kelm::test::StandIn standIn;
  std::unique_ptr<platform::Process> process;
};

std::unique_ptr<Game> StartGame(benchmark::State& state) {
  // Freed memory stays with the allocator, so that each load finds its
  // memory as the table reads find their buffers: already mapped.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  auto game = std::make_unique<Game>();
  game->process = game->standIn.Processes().Open(game->standIn.Id());
  if (!game->process || !records::fixtures::WritePattern(*game->process)) {
    state.SkipWithError("cannot set up the stand-in's records");
    return nullptr;
  }
  return game;
}

void BM_RecordLoadAgainstTableReads(benchmark::State& state) {
  auto game = StartGame(state);
  if (!game) return;
  MemorySource memory(*game->process);
  TableBuffers buffers;
  double tables = 0, records = 0;
  for (auto _ : state) {
    const double t0 = ThreadMicroseconds();
    benchmark::DoNotOptimize(ReadTables(*game->process, buffers));
    const double t1 = ThreadMicroseconds();
    PreloadedSource loaded(memory, GameMemory::kRecordRanges);
    benchmark::DoNotOptimize(LoadEverything(loaded));
    const double t2 = ThreadMicroseconds();
    tables += t1 - t0;
    records += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double tableUs = tables / n;
  const double recordUs = records / n;
  state.counters["tables_us"] = tableUs;
  state.counters["records_us"] = recordUs;
  state.counters["ratio"] = recordUs / tableUs;
}
BENCHMARK(BM_RecordLoadAgainstTableReads)->Unit(benchmark::kMillisecond);

// The same load with one process read per record, for comparison.
void BM_RecordLoadOneReadPerRecord(benchmark::State& state) {
  auto game = StartGame(state);
  if (!game) return;
  MemorySource memory(*game->process);
  for (auto _ : state) benchmark::DoNotOptimize(LoadEverything(memory));
}
BENCHMARK(BM_RecordLoadOneReadPerRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
