// The hold never outlives the program: exit() from anywhere, or the
// guard's end, releases a game that a run still holds.
#include "app/hold_at_exit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/apply.h"
#include "common/file_io.h"
#include "common/temp_dir.h"
#include "form/main_form.h"

namespace kelm {
namespace {

// A game whose writes go to a file, so that they can be read after the
// process that made them has ended: one line per write, its address and
// bytes in hexadecimal.
class FileGame final : public platform::Process {
 public:
  explicit FileGame(std::string path) : path_(std::move(path)) {}
  platform::IoResult Read(std::uint32_t, void*, std::size_t) override { return {}; }
  platform::IoResult Write(std::uint32_t address, const void* data, std::size_t size) override {
    std::FILE* file = std::fopen(path_.c_str(), "a");
    if (!file) return {};
    std::fprintf(file, "%08X", address);
    for (std::size_t i = 0; i < size; ++i) std::fprintf(file, " %02X", static_cast<const std::uint8_t*>(data)[i]);
    std::fprintf(file, "\n");
    std::fclose(file);
    return {true, size};
  }
  std::optional<std::uint32_t> Allocate(std::size_t) override { return std::nullopt; }
  std::uint32_t Id() const override { return 4711; }

 private:
  std::string path_;
};

const std::string kHeldLine = "0055F013 C6 46 10 02 EB 2F\n";
const std::string kReleasedLine = "0055F013 0F 85 C2 00 00 00\n";

std::string Writes(const std::string& path) { return ReadFileBytes(path).value_or(""); }

TEST(HoldReleaseAtExit, ExitWhileARunHoldsTheGameReleasesIt) {
  test::TempDir dir;
  const struct {
    const char* what;
    bool held;
    std::string writes;
  } cases[] = {{"held", true, kHeldLine + kReleasedLine}, {"not held", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.file(std::string(c.what) + ".writes");
    EXPECT_EXIT(
        {
          TMainForm form;
          form.GameProcess = std::make_unique<FileGame>(path);
          if (c.held) WriteHold(form, true);
          HoldReleaseAtExit guard(form);
          std::exit(3);  // as the window system's library does when its connection breaks
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(Writes(path), c.writes);
  }
}

TEST(HoldReleaseAtExit, TheGuardsEndReleasesAHoldLeftAndNothingAfterIt) {
  test::TempDir dir;
  const std::string path = dir.file("writes");
  TMainForm form;
  form.GameProcess = std::make_unique<FileGame>(path);
  {
    HoldReleaseAtExit guard(form);
    WriteHold(form, true);
  }
  EXPECT_EQ(Writes(path), kHeldLine + kReleasedLine);
  EXPECT_FALSE(form.GameHeld);
  WriteHold(form, true);  // held again with no guard: not its to release
  EXPECT_EQ(Writes(path), kHeldLine + kReleasedLine + kHeldLine);
}

}  // namespace
}  // namespace kelm
