// Apply's package step with a generated package of 5,000 items (each a code
// patch and a number) into the stand-in game through this platform's
// backend. Timed twice: the step as Apply runs it while the game is held
// (the package read, values applied and allowed before the hold), and the
// step reading the package itself. Beside them the floor: the same runs
// in one batched write and nothing else.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/attach.h"
#include "form/main_form.h"
#include "packages/kcp/kcp_tab.h"
#include "packages/kcp/known_packages.h"
#include "packages/kcp/package_writer.h"
#include "packages/package_encoding.h"
#include "packages/package_file.h"
#include "packages/sha256.h"
#include "patch/writer_context.h"
#include "package_runs.h"
#include "standin/standin_runner.h"
#include "support/fake_ui.h"

namespace kelm::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kItems = 5000;
constexpr std::uint32_t kFirst = 0x09A00000;  // a stand-in range no writer uses

std::string GeneratedPackage() {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CustomModifyPackage><PackageName>Bench</PackageName>"
                     "<CustomModifyItems>";
  for (int i = 0; i < kItems; ++i) {
    const std::uint32_t at = kFirst + static_cast<std::uint32_t>(i) * 16;
    text += "<CustomModifyItem><Caption>item" + std::to_string(i) +
            "</Caption><Enabled>true</Enabled><Codes><Code><Description>d</Description><Address>" + AddressText(at) +
            "</Address><EnableCode>EB 05</EnableCode><DisableCode>75 05</DisableCode></Code></Codes><Params><Param>"
            "<Name>n</Name><Address>" + AddressText(at + 4) + "</Address><Length>4</Length><Type>Number</Type><Value>" +
            std::to_string(i) + "</Value></Param></Params></CustomModifyItem>";
  }
  return text + "</CustomModifyItems></CustomModifyPackage>";
}

// A program folder with the package, given a load order and already allowed.
struct Setup {
  fs::path dir = fs::temp_directory_path() / ("kelm-packages-bench-" + std::to_string(::getpid()));
  test::StandIn game;
  TMainForm form;
  FakeUi ui;

  Setup() {
    fs::create_directories(dir / "customize");
    const std::string package = GeneratedPackage();
    std::ofstream(dir / "customize" / "Bench.kcp", std::ios::binary) << package;
    std::ofstream(dir / "KnownPackages.txt", std::ios::binary) << Sha256Hex(package) << " Bench\r\n";
    form.AppDir = dir.string();
    form.ui = &ui;
    form.Processes = &game.Processes();
    AttachToGame(form, true);
    ListCustomPackages(form);
    form.LstVwCMPackage.SetSubItem(0, 0, "1");
  }
  ~Setup() { fs::remove_all(dir); }
  bool Failed(benchmark::State& state) const { return SetupFailed(state, form, ui); }
};

void BM_ApplyAutoPackagesHeld(benchmark::State& state) {
  Setup s;
  PackageLog log;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareAutoPackages(s.form);
    log.clear();
    s.form.WriterOutcomes.clear();
    state.ResumeTiming();
    ApplyAutoPackages(s.form, log);
  }
  if (s.Failed(state)) return;
  state.counters["items"] = kItems;
}
BENCHMARK(BM_ApplyAutoPackagesHeld)->Unit(benchmark::kMillisecond);

void BM_ApplyAutoPackagesReading(benchmark::State& state) {
  Setup s;
  PackageLog log;
  for (auto _ : state) {
    log.clear();
    s.form.WriterOutcomes.clear();
    ApplyAutoPackages(s.form, log);
  }
  s.Failed(state);
}
BENCHMARK(BM_ApplyAutoPackagesReading)->Unit(benchmark::kMillisecond);

// The floor: the package's merged runs in one batched write.
void BM_ApplyAutoPackagesFloor(benchmark::State& state) {
  Setup s;
  const CustomModifyPackage package = CustomModifyPackageFromBytes(GeneratedPackage());
  if (s.Failed(state)) return;
  TimeBatchedWrite(state, *s.form.GameProcess, PackageWritesOf(package, true));
}
BENCHMARK(BM_ApplyAutoPackagesFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm::bench
