// What only the Linux backend does: names and start times from /proc, page
// protections it leaves, and allocation through ptrace in 64-bit and i386
// processes.
#include "platform/linux/proc_name.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/find_process.h"
#include "platform/linux/remote_mmap.h"
#include "platform/native.h"
#include "standin/standin_runner.h"
#endif

namespace kelm::platform {
namespace {

struct ProcNameCase {
  const char* comm;
  std::string cmdline;  // NUL-separated arguments
  const char* name;
};

class ProcNameTest : public testing::TestWithParam<ProcNameCase> {};

TEST_P(ProcNameTest, TakesTheFullNameFromTheCommandLine) {
  EXPECT_EQ(ExeNameFromProc(GetParam().comm, GetParam().cmdline), GetParam().name);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Names, ProcNameTest,
    testing::Values(
        ProcNameCase{"DORV8QX.EXE\n", "/opt/game/DORV8QX.EXE\0--x\0"s, "DORV8QX.EXE"},
        // Wine: comm and a Windows path in argv[0].
        ProcNameCase{"DORV8QX.EXE\n", "C:\\Games\\Dorv8\\DORV8QX.EXE\0"s, "DORV8QX.EXE"},
        // comm cut to 15 bytes: the longer name must not come out as the game.
        ProcNameCase{"DORV8QX.EXE.BAC\n", "./DORV8QX.EXE.BACKUP\0"s, "DORV8QX.EXE.BACKUP"},
        ProcNameCase{"dorv8qx.exe\n", "dorv8qx.exe"s, "dorv8qx.exe"},
        // A program that renamed itself, and kernel threads without a command line.
        ProcNameCase{"DORV8QX.EXE\n", "/usr/bin/wine64-preloader\0/usr/bin/wine64\0"s, "DORV8QX.EXE"},
        ProcNameCase{"kworker/0:1\n", ""s, "kworker/0:1"},
        ProcNameCase{"sh\n", "/bin/\0"s, "sh"}));

#if defined(__linux__)

using test::StandIn;
using test::StandInOptions;

// The permissions column of the mapping that holds `address`.
std::string MappingPerms(std::uint32_t pid, std::uint64_t address) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string span, perms;
    fields >> span >> perms;
    const std::size_t dash = span.find('-');
    const std::uint64_t start = std::stoull(span.substr(0, dash), nullptr, 16);
    const std::uint64_t end = std::stoull(span.substr(dash + 1), nullptr, 16);
    if (address >= start && address < end) return perms;
  }
  return "";
}

// State letter of /proc/PID/stat: a stand-in left stopped would show "t".
char ProcessState(std::uint32_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t paren = text.rfind(')');
  return paren == std::string::npos ? '?' : text[paren + 2];
}

TEST(LinuxProcessTest, TheStandInMapsTheGameRangesAsAnImageWould) {
  StandIn game;
  EXPECT_EQ(MappingPerms(game.Id(), 0x400000), "r-xp");
  EXPECT_EQ(MappingPerms(game.Id(), 0x89FFFF), "r-xp");
  EXPECT_EQ(MappingPerms(game.Id(), 0x8A0000), "rw-p");
  EXPECT_EQ(MappingPerms(game.Id(), 0x99FFFFF), "rw-p");
}

// One process looked at alone names it as the whole list does, and an
// ended one is not found.
TEST(LinuxProcessTest, AProcessLookedUpByItsIdIsNamedAsInTheList) {
  StandIn game;
  std::unique_ptr<ProcessSystem> system = NativeProcessSystem();
  const std::optional<ProcessEntry> entry = system->Lookup(game.Id());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->id, game.Id());
  EXPECT_EQ(entry->exeName, "DORV8QX.EXE");
  const std::vector<ProcessEntry> all = system->List();
  const auto listed = std::find_if(all.begin(), all.end(), [&](const ProcessEntry& e) { return e.id == game.Id(); });
  ASSERT_NE(listed, all.end());
  EXPECT_EQ(listed->exeName, entry->exeName);
  game.End();
  EXPECT_FALSE(system->Lookup(game.Id()));
  EXPECT_FALSE(system->Lookup(0));
}

// A whole /proc file, as the test reads it.
std::string ProcText(std::uint32_t pid, const char* file) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Kernel threads, which have no command line, are named by their comm; the
// names of kworkers change with their work, so they are left out here.
TEST(LinuxProcessTest, KernelThreadsAreListedUnderTheirOwnNames) {
  std::unique_ptr<ProcessSystem> system = NativeProcessSystem();
  int compared = 0;
  for (const ProcessEntry& e : system->List()) {
    const std::string stat = ProcText(e.id, "stat");
    const std::size_t open = stat.find('('), paren = stat.rfind(')');
    if (open == std::string::npos || paren == std::string::npos) continue;  // ended meanwhile
    std::istringstream fields(stat.substr(paren + 2));
    std::string state;
    long long ppid = 0, pgrp = 0, session = 0, tty = 0, tpgid = 0;
    unsigned long long flags = 0;
    fields >> state >> ppid >> pgrp >> session >> tty >> tpgid >> flags;
    const std::string comm = stat.substr(open + 1, paren - open - 1);
    if ((flags & 0x00200000) == 0 || comm.starts_with("kworker")) continue;
    EXPECT_EQ(e.exeName, comm) << "process " << e.id;
    EXPECT_EQ(ProcText(e.id, "cmdline"), "") << "process " << e.id;
    ++compared;
  }
  if (compared == 0) GTEST_SKIP() << "no kernel threads are visible here";
}

// A program whose first argument begins with its comm is named by that
// argument, also when it is longer than the 15 bytes comm keeps.
TEST(LinuxProcessTest, AProgramIsListedUnderTheFirstArgumentOfItsCommandLine) {
  int ready[2];
  ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // ends with the test program, or when the test ends it
    close(ready[0]);
    char* const argv[] = {const_cast<char*>("sleep-named-past-fifteen-bytes"), const_cast<char*>("infinity"), nullptr};
    execv("/bin/sleep", argv);
    _exit(127);
  }
  close(ready[1]);
  char byte;
  while (read(ready[0], &byte, 1) > 0) {
  }  // the end of the pipe: exec has replaced the child (or it failed)
  close(ready[0]);
  std::unique_ptr<ProcessSystem> system = NativeProcessSystem();
  const std::optional<ProcessEntry> entry = system->Lookup(static_cast<std::uint32_t>(child));
  const std::vector<ProcessEntry> all = system->List();
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->exeName, "sleep-named-past-fifteen-bytes");
  const auto listed =
      std::find_if(all.begin(), all.end(), [&](const ProcessEntry& e) { return e.id == static_cast<std::uint32_t>(child); });
  ASSERT_NE(listed, all.end());
  EXPECT_EQ(listed->exeName, "sleep-named-past-fifteen-bytes");
}

// A forked copy of this test program renamed (its comm) to `comm`, living
// until the test ends it (or this program ends).
class RenamedChild {
 public:
  explicit RenamedChild(const char* comm) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      prctl(PR_SET_NAME, comm);
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(1);
      for (;;) pause();  // until the test ends it
    }
    close(ready[1]);
    char byte = 0;
    if (pid_ < 0 || read(ready[0], &byte, 1) != 1) pid_ = -1;
    close(ready[0]);
  }
  ~RenamedChild() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  RenamedChild(const RenamedChild&) = delete;
  RenamedChild& operator=(const RenamedChild&) = delete;
  std::uint32_t Id() const { return static_cast<std::uint32_t>(pid_); }
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// The processes found by name are those of the list that bear it: read
// from the command line (a first argument past the 15 bytes of comm), from
// comm in another case or with blanks, and from a comm that /proc shows
// escaped; and none of those whose name only begins like it.
TEST(LinuxProcessTest, ProcessesFoundByNameAreThoseOfTheListThatBearIt) {
  StandIn game;
  const RenamedChild lower("dorv8qx.exe"), blanks(" Dorv8qx.EXE"), escaped("DORV8QX.EXE\n"), cut("DORV8QX.EX");
  ASSERT_TRUE(lower.Started() && blanks.Started() && escaped.Started() && cut.Started());
  struct Case {
    std::string_view wanted;
    std::vector<std::uint32_t> found;  // of the processes started here
  };
  const Case cases[] = {
      {kGameExeName, {game.Id(), lower.Id(), blanks.Id(), escaped.Id()}},
      {"DORV8QX.EX", {cut.Id()}},
      {"DORV8QX", {}},
  };
  const std::vector<std::uint32_t> ours = {game.Id(), lower.Id(), blanks.Id(), escaped.Id(), cut.Id()};
  const auto idsOfOurs = [&](const std::vector<ProcessEntry>& entries) {
    std::vector<std::uint32_t> ids;
    for (const ProcessEntry& e : entries)
      if (std::find(ours.begin(), ours.end(), e.id) != ours.end()) ids.push_back(e.id);
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  std::unique_ptr<ProcessSystem> system = NativeProcessSystem();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wanted));
    std::vector<std::uint32_t> expected = c.found;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(idsOfOurs(system->ListNamed(c.wanted)), expected);
    EXPECT_EQ(idsOfOurs(FindProcesses(system->List(), c.wanted)), expected);
  }
}

// The test's own reading of /proc/PID/stat: the name between the first
// '(' and the last ')', and the fields after that, from field 3 on.
struct StatLine {
  std::string comm;
  std::vector<std::string> fields;
  // Field `n` (counted from 1, as in proc(5)), or "" when there is none.
  std::string Field(std::size_t n) const { return n >= 3 && n - 3 < fields.size() ? fields[n - 3] : ""; }
};

StatLine ReadStat(std::uint32_t pid) {
  const std::string text = ProcText(pid, "stat");
  const std::size_t open = text.find('('), close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  StatLine line{text.substr(open + 1, close - open - 1), {}};
  std::istringstream rest(text.substr(close + 1));
  for (std::string field; rest >> field;) line.fields.push_back(field);
  return line;
}

// A name may hold ") ", blanks, digits and a newline, all of which look
// like the fields after it to a reading that stops at its first ')': the
// start time is field 22 counted from the last one.
TEST(LinuxProcessTest, TheStartTimeIsCountedFromTheLastParenthesisOfTheName) {
  const char* const names[] = {"x) R 1 2", "a\n) S 9 9"};
  const RenamedChild first(names[0]), second(names[1]);
  ASSERT_TRUE(first.Started() && second.Started());
  const StatLine self = ReadStat(static_cast<std::uint32_t>(getpid()));
  ASSERT_FALSE(self.Field(22).empty());
  std::unique_ptr<ProcessSystem> system = NativeProcessSystem();
  std::uint64_t starts[2] = {};
  const RenamedChild* const children[] = {&first, &second};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(testing::PrintToString(std::string(names[i])));
    const std::uint32_t pid = children[i]->Id();
    const StatLine stat = ReadStat(pid);
    ASSERT_EQ(stat.comm, names[i]) << "the name did not reach /proc/PID/stat unescaped";
    ASSERT_EQ(stat.Field(4), std::to_string(getpid())) << "not the fields of this test's child";
    ASSERT_FALSE(stat.Field(22).empty());
    starts[i] = std::stoull(stat.Field(22));
    EXPECT_NE(starts[i], 0u);
    EXPECT_GE(starts[i], std::stoull(self.Field(22))) << "started before this test program";

    std::unique_ptr<Process> process = system->Open(pid);
    ASSERT_TRUE(process);
    EXPECT_EQ(process->StartTime(), starts[i]);
    EXPECT_EQ(process->Key(), (ProcessKey{pid, starts[i]}));
  }
  EXPECT_GE(starts[1], starts[0]) << "the second child started first";
}

std::vector<std::uint8_t> ReadBack(Process& process, std::uint32_t address, std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(process.Read(address, bytes.data(), size).ok);
  return bytes;
}

// Code runs on pages side by side go in as one write of their span; the
// game's bytes between the runs stay what the game holds at that moment,
// also after the game changed them, under a run and beside it.
TEST(LinuxProcessTest, CodeRunsOnNeighbouringPagesGoInAsOneSpanKeepingTheGamesBytesBetween) {
  StandIn game;
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  constexpr std::uint32_t kBase = 0x500000;  // two image pages, and one apart from them
  std::vector<std::uint8_t> held(0x2000);
  for (std::size_t i = 0; i < held.size(); ++i) held[i] = static_cast<std::uint8_t>(i * 7 + 3);
  ASSERT_TRUE(process->Write(kBase, held.data(), held.size()).ok);
  const std::uint8_t a[] = {0xA1, 0xA2, 0xA3, 0xA4}, b[] = {0xB1, 0xB2}, c[] = {0xC1, 0xC2, 0xC3};
  const WriteRun runs[] = {{kBase + 0x10, a, sizeof a}, {kBase + 0x1FF0, b, sizeof b}, {kBase + 0x5000, c, sizeof c}};
  auto expected = [&] {
    std::vector<std::uint8_t> e = held;
    std::copy(std::begin(a), std::end(a), e.begin() + 0x10);
    std::copy(std::begin(b), std::end(b), e.begin() + 0x1FF0);
    return e;
  };

  RunsResult r = process->WriteRuns(runs);
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(r.calls, 1 + 2 + 1);  // the mappings; the span's read and write; the run apart
  EXPECT_EQ(ReadBack(*process, kBase, held.size()), expected());
  EXPECT_EQ(ReadBack(*process, kBase + 0x5000, sizeof c), std::vector<std::uint8_t>(std::begin(c), std::end(c)));

  held[0x11] = 0x5A;   // under a run
  held[0x800] = 0x5B;  // between the runs
  held[0x1FF2] = 0x5C; // just after the last run of the span
  ASSERT_TRUE(process->Write(kBase, held.data(), held.size()).ok);
  r = process->WriteRuns(runs);
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(r.calls, 2 + 1);
  EXPECT_EQ(ReadBack(*process, kBase, held.size()), expected());
  EXPECT_EQ(MappingPerms(game.Id(), kBase), "r-xp");
  EXPECT_TRUE(game.Responds());
}

// A span that cannot be read whole (here it begins on an unmapped page
// below the image) writes its runs one at a time: the run that can go in
// does, and only the one that cannot counts as failed. A span after it is
// still read and written whole.
TEST(LinuxProcessTest, ASpanThatCannotBeReadWritesItsRunsOneByOneAndCountsEachFailure) {
  StandIn game;
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  std::uint8_t probe[4];
  ASSERT_FALSE(process->Read(0x3FFFF0, probe, sizeof probe).ok) << "the page below the image is mapped";
  const std::uint8_t lost[] = {1, 2, 3, 4}, kept[] = {0x78, 0x56, 0x34, 0x12}, later[] = {0xAB, 0xCD};
  const WriteRun runs[] = {{0x3FFFF0, lost, sizeof lost},
                           {0x400010, kept, sizeof kept},
                           {0x500010, later, sizeof later},
                           {0x500020, later, sizeof later}};
  const RunsResult r = process->WriteRuns(runs);
  EXPECT_EQ(r.failed, 1);
  // The mappings; the batched read (stopped in the first span) and its
  // restart after it; the first span read alone; its runs one by one; the
  // second span's write.
  EXPECT_EQ(r.calls, 1 + 2 + 1 + 2 + 1);
  EXPECT_EQ(game.WordAt(0x400010), 0x12345678u);
  EXPECT_EQ(game.WordAt(0x500010) & 0xFFFF, 0xCDABu);
  EXPECT_EQ(game.WordAt(0x500020) & 0xFFFF, 0xCDABu);
}

TEST(LinuxProcessTest, AWriteLeavesTheImageProtectionAsItWas) {
  StandIn game;
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  const std::uint8_t hook[] = {0xE9, 0x00, 0x00, 0x00, 0x00};
  ASSERT_TRUE(process->Write(0x55F013, hook, sizeof hook).ok);
  EXPECT_EQ(MappingPerms(game.Id(), 0x55F013), "r-xp");
}

TEST(LinuxProcessTest, AReadPastTheMappedEndFailsAfterTheBytesInside) {
  StandIn game;
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  std::uint8_t b[8] = {};
  const IoResult tail = process->Read(test::kStandInMappedEnd - 4, b, sizeof b);
  EXPECT_FALSE(tail.ok);
  EXPECT_EQ(tail.bytes, 4u);
}

// Where the allocation looks for its system-call instruction: a task in
// 32-bit mode cannot jump above 4 GiB, so nothing there may be chosen.
TEST(RemoteCallSiteTest, ThirtyTwoBitCodeIsLookedForBelowFourGiBOnly) {
  const std::string maps =
      "00400000-00500000 r-xp 00000000 08:01 11 /games/DORV8QX.EXE\n"
      "00500000-00600000 rw-p 00100000 08:01 11 /games/DORV8QX.EXE\n"
      "fffe0000-100010000 r-xp 00000000 00:00 0\n"
      "7f1200000000-7f1200100000 r-xp 00000000 08:01 12 /usr/lib/x86_64-linux-gnu/libc.so.6\n"
      "7ffc4a3f0000-7ffc4a3f2000 r-xp 00000000 00:00 0                          [vdso]\n"
      "7ffc4a3f2000-7ffc4a3f4000 r--p 00000000 00:00 0                          [vvar]\n";
  EXPECT_EQ(ExecutableRanges(maps, 0x100000000ull),
            (std::vector<CodeRange>{{0x400000, 0x500000, false}, {0xfffe0000, 0x100000000ull, false}}));
  EXPECT_EQ(ExecutableRanges(maps, UINT64_MAX),
            (std::vector<CodeRange>{{0x7ffc4a3f0000, 0x7ffc4a3f2000, true},
                                    {0x400000, 0x500000, false},
                                    {0xfffe0000, 0x100010000ull, false},
                                    {0x7f1200000000, 0x7f1200100000, false}}));
}

class LinuxAllocationTest : public testing::TestWithParam<bool> {};

TEST_P(LinuxAllocationTest, RunsOneMmapAndLetsTheGameGoOnAsBefore) {
  const bool i386 = GetParam();
  if (i386 && !StandIn::I386Available()) GTEST_SKIP() << "this build or system has no i386 stand-in";
  StandIn game({.i386 = i386});
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  std::vector<std::uint32_t> blocks;
  // The game sits in a blocking read each time it is stopped; every round
  // must restart that read, or the next answer would not come.
  for (int round = 0; round < 5; ++round) {
    const std::optional<std::uint32_t> block = process->Allocate(0x100000);
    ASSERT_TRUE(block.has_value()) << "round " << round;
    EXPECT_EQ(MappingPerms(game.Id(), *block), "rwxp");
    EXPECT_EQ(MappingPerms(game.Id(), *block + 0xFFFFF), "rwxp");
    EXPECT_LE(*block + 0x100000ull, 0x100000000ull);
    ASSERT_TRUE(game.Responds()) << "round " << round;
    EXPECT_NE(ProcessState(game.Id()), 't');
    blocks.push_back(*block);
  }
  std::sort(blocks.begin(), blocks.end());
  EXPECT_EQ(std::adjacent_find(blocks.begin(), blocks.end()), blocks.end());

  const std::uint8_t code[] = {0xB8, 0x21, 0x43, 0x65, 0x87, 0xC3};  // mov eax, 0x87654321; ret
  ASSERT_TRUE(process->Write(blocks.front(), code, sizeof code).ok);
  EXPECT_EQ(game.Call(blocks.front()), 0x87654321u);
}

INSTANTIATE_TEST_SUITE_P(Builds, LinuxAllocationTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "i386" : "x86_64"; });

TEST(LinuxProcessTest, AProcessTracedByAnotherFailsToAllocateAndIsLeftAlone) {
  StandIn game;
  std::unique_ptr<Process> process = NativeProcessSystem()->Open(game.Id());
  ASSERT_TRUE(process);
  const int pid = static_cast<int>(game.Id());
  // This thread takes the tracer's place, as a debugger would.
  ASSERT_EQ(ptrace(PTRACE_SEIZE, pid, nullptr, nullptr), 0);
  EXPECT_FALSE(process->Allocate(0x100000).has_value());
  ASSERT_EQ(ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, __WALL), pid);
  ASSERT_EQ(ptrace(PTRACE_DETACH, pid, nullptr, nullptr), 0);
  EXPECT_TRUE(game.Responds());
  // Free again, the same handle allocates.
  EXPECT_TRUE(process->Allocate(0x1000).has_value());
  EXPECT_TRUE(game.Responds());
}

// A Windows game under Wine is an ordinary Linux process; scripts/test-windows
// starts the Windows stand-in under Wine and names its process here.
TEST(WineGameTest, TheLinuxBackendReachesAGameUnderWine) {
  const char* pidText = std::getenv("KELM_WINE_GAME_PID");
  if (!pidText) GTEST_SKIP() << "KELM_WINE_GAME_PID names no game under Wine";
  const auto pid = static_cast<std::uint32_t>(std::stoul(pidText));
  auto system = NativeProcessSystem();
  const std::vector<ProcessEntry> all = system->List();
  const auto it = std::find_if(all.begin(), all.end(), [&](const ProcessEntry& e) { return e.id == pid; });
  ASSERT_NE(it, all.end());
  EXPECT_EQ(it->exeName, "DORV8QX.EXE");

  std::unique_ptr<Process> process = system->Open(pid);
  ASSERT_TRUE(process);
  std::uint8_t word[4] = {};
  ASSERT_TRUE(process->Read(0x7201958, word, 4).ok);
  EXPECT_EQ(word[0] | (word[1] << 8) | (word[2] << 16) | (word[3] << 24), 0x0079C134);
  const std::uint8_t hook[] = {0xE9, 0x10, 0x20, 0x30, 0x40};
  EXPECT_TRUE(process->Write(0x55F013, hook, sizeof hook).ok);
  const std::optional<std::uint32_t> block = process->Allocate(0x100000);
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(MappingPerms(pid, *block), "rwxp");
  EXPECT_TRUE(process->Write(*block, hook, sizeof hook).ok);
  // Still running, not left stopped.
  EXPECT_NE(ProcessState(pid), 't');
  EXPECT_TRUE(process->Read(0x7201958, word, 4).ok);
}

#endif

}  // namespace
}  // namespace kelm::platform
