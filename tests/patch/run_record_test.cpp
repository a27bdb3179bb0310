// The game's record of the runs: its bytes and back, what other bytes at
// its place read as, damaged records, the groups' marks, the per-game store,
// and the program's steps in it.
#include "patch/run_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/apply_steps.h"
#include "patch/block.h"
#include "patch/site.h"
#include "form/main_form.h"
#include "platform/memory/memory_process.h"
#include "support/patch_stores.h"

namespace kelm::patch::run_record_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kRunA = 0x11111111, kRunB = 0x22222222;
constexpr KeptSites kEveryGroup[] = {KeptSites::Appointments, KeptSites::TreasureAbilityCall, KeptSites::FoodShare,
                                     KeptSites::SpecialPhoto, KeptSites::NavyTerrain};

// Where a copy's header has its fields (run_record.cpp).
constexpr std::size_t kVersionAt = 8, kSizeAt = 10, kSequenceAt = 12, kGroupCountAt = 17, kStepCountAt = 18;

RunRecord::StepCommit Commit(std::uint32_t token, std::vector<std::int32_t> handOvers,
                             std::vector<std::uint8_t> code = {}, std::uint32_t layout = 0) {
  RunRecord::StepCommit c;
  c.token = token;
  c.handOvers = std::move(handOvers);
  c.code = std::move(code);
  c.layout = layout;
  return c;
}

// Where the little-endian `value` first is in `bytes`.
std::size_t Find32(const std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (std::size_t i = 0; i + 4 <= bytes.size(); ++i)
    if ((bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | static_cast<std::uint32_t>(bytes[i + 3]) << 24) == value)
      return i;
  return bytes.size();
}

std::uint32_t Fnv1a(const std::uint8_t* bytes, std::size_t n) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 16777619u;
  return h;
}
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v);
  Put16(b, at + 2, v >> 16);
}
std::uint32_t Get16(const Bytes& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

// The bytes given a size field and a checksum that hold for `size` bytes.
Bytes Resealed(Bytes b, std::size_t size) {
  b.resize(size);
  Put16(b, kSizeAt, static_cast<std::uint32_t>(size));
  Put32(b, size - 4, Fnv1a(b.data(), size - 4));
  return b;
}

RunRecord::Found FoundIn(const Bytes& bytes, RunRecord* record = nullptr) {
  RunRecord::Found found{};
  const RunRecord r = RunRecord::FromBytes(bytes, &found);
  if (record) *record = r;
  return found;
}

// A record with something in every part: groups by a run and mixed,
// steps with and without hand-overs and bits of code.
RunRecord Sample() {
  RunRecord r;
  r.RuleBytesIn(KeptSites::Appointments, kRunA, true);
  r.RuleBytesIn(KeptSites::FoodShare, kRunA, false);
  r.RuleBytesIn(KeptSites::NavyTerrain, kRunA, true);
  r.RuleBytesIn(KeptSites::NavyTerrain, kRunB, true);
  r.StepCommitted("WriteGeneralRules", Commit(kRunA, {25, -1, 0x7FFFFFFF, INT32_MIN}, {0xA5, 0x01}, 0xC0DE0001));
  r.StepCommitted("WriteArmyRules", Commit(kRunB, {}));
  r.StepCommitted("WriteCommonFunctions", Commit(kRunB, {}, {0xFF}, 0xC0DE0002));
  return r;
}

TEST(RunRecordBytes, ARecordComesBackFromItsBytesAsItWas) {
  RunRecord unknown = RunRecord::Unknown();
  unknown.RuleBytesIn(KeptSites::SpecialPhoto, kRunB, true);
  unknown.StepCommitted("WriteTacticsRules", Commit(kRunA, {3}));
  struct Case {
    const char* what;
    RunRecord record;
  };
  const Case cases[] = {
      {"empty", RunRecord{}},
      {"groups and steps", Sample()},
      {"steps unknown, groups unknown", unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes bytes = c.record.Bytes();
    ASSERT_LE(bytes.size(), kRunRecordCopySpace);
    RunRecord back;
    EXPECT_EQ(FoundIn(bytes, &back), RunRecord::Found::Present);
    EXPECT_EQ(back, c.record);
    // As the game's place reads: the record, then whatever follows it.
    Bytes place = bytes;
    place.resize(kRunRecordCopySpace, 0xA5);
    EXPECT_EQ(FoundIn(place, &back), RunRecord::Found::Present);
    EXPECT_EQ(back, c.record);
    EXPECT_EQ(back.Bytes(), bytes);
  }

  RunRecord back;
  ASSERT_EQ(FoundIn(Sample().Bytes(), &back), RunRecord::Found::Present);
  ASSERT_NE(back.StepOf("WriteGeneralRules"), nullptr);
  EXPECT_EQ(back.StepOf("WriteGeneralRules")->token, kRunA);
  EXPECT_EQ(back.StepOf("WriteGeneralRules")->handOvers, (std::vector<std::int32_t>{25, -1, 0x7FFFFFFF, INT32_MIN}));
  EXPECT_EQ(back.StepOf("WriteGeneralRules")->code, (Bytes{0xA5, 0x01}));
  EXPECT_EQ(back.StepOf("WriteGeneralRules")->layout, 0xC0DE0001u);
  ASSERT_NE(back.StepOf("WriteArmyRules"), nullptr);
  EXPECT_TRUE(back.StepOf("WriteArmyRules")->handOvers.empty());
  EXPECT_TRUE(back.StepOf("WriteArmyRules")->code.empty());
  ASSERT_NE(back.StepOf("WriteCommonFunctions"), nullptr);
  EXPECT_EQ(back.StepOf("WriteCommonFunctions")->code, Bytes{0xFF});
  EXPECT_EQ(back.StepOf("WriteCastleRules"), nullptr);
  EXPECT_FALSE(back.StepsUnknown());
  EXPECT_EQ(back.NotKept(KeptSites::Appointments, kRunA), SiteBytes::GameOwn);
  EXPECT_EQ(back.NotKept(KeptSites::Appointments, kRunB), SiteBytes::RuleBytes);
  EXPECT_EQ(back.NotKept(KeptSites::FoodShare, kRunA), SiteBytes::RuleBytes) << "mixed";
  EXPECT_EQ(back.NotKept(KeptSites::NavyTerrain, kRunA), SiteBytes::RuleBytes) << "mixed";
  EXPECT_EQ(back.NotKept(KeptSites::TreasureAbilityCall, kRunB), SiteBytes::GameOwn);
  ASSERT_EQ(FoundIn(unknown.Bytes(), &back), RunRecord::Found::Present);
  EXPECT_TRUE(back.StepsUnknown());
  EXPECT_EQ(back.NotKept(KeptSites::Appointments, kRunA), SiteBytes::Unknown);
}

// Whatever the game holds at the place is no record unless it starts with
// the signature: nothing was left there. The signature followed by other
// bytes is a damaged record: nothing it would say is known.
TEST(RunRecordBytes, OtherBytesAtThePlaceAreNoRecordAndTheSignatureAloneIsDamaged) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  const Bytes signature = {'K', 'E', 'L', 'M', 'R', 'U', 'N', 'S'};
  for (int i = 0; i < 500; ++i) {
    Bytes place(kRunRecordSpace);
    for (std::uint8_t& b : place) b = static_cast<std::uint8_t>(byte(random));
    RunRecord read = RunRecord::Unknown();
    ASSERT_EQ(FoundIn(place, &read), RunRecord::Found::Absent) << i;
    ASSERT_EQ(read, RunRecord{}) << i;
    std::copy(signature.begin(), signature.end(), place.begin());
    ASSERT_EQ(FoundIn(place, &read), RunRecord::Found::Damaged) << i;
    ASSERT_EQ(read, RunRecord::Unknown()) << i;
  }
  for (const Bytes& place : {Bytes(kRunRecordSpace, 0), Bytes(kRunRecordSpace, 0xFF), Bytes{'K', 'E', 'L', 'M'},
                             Bytes{}}) {
    RunRecord read = RunRecord::Unknown();
    EXPECT_EQ(FoundIn(place, &read), RunRecord::Found::Absent);
    EXPECT_EQ(read, RunRecord{});
  }
  const RunRecord empty;
  for (KeptSites g : kEveryGroup) EXPECT_EQ(empty.NotKept(g, kRunA), SiteBytes::GameOwn);
  EXPECT_FALSE(empty.StepsUnknown());
}

TEST(RunRecordBytes, AnyByteChangedAfterTheSignatureMakesTheRecordDamaged) {
  const Bytes bytes = Sample().Bytes();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (const std::uint8_t flip : {0x01, 0x80}) {
      Bytes changed = bytes;
      changed[i] ^= flip;
      RunRecord read;
      const RunRecord::Found found = FoundIn(changed, &read);
      if (i < 8) {
        ASSERT_EQ(found, RunRecord::Found::Absent) << i;
      } else {
        ASSERT_EQ(found, RunRecord::Found::Damaged) << i;
        ASSERT_EQ(read, RunRecord::Unknown()) << i;
      }
    }
  }
}

// Records whose checksum holds but whose frame does not: another make of
// the record, or bytes that cannot be one.
TEST(RunRecordBytes, ARecordOfAnotherFrameIsDamaged) {
  const Bytes bytes = Sample().Bytes();
  const std::size_t size = bytes.size();
  ASSERT_EQ(FoundIn(Resealed(bytes, size)), RunRecord::Found::Present) << "resealing alone changes nothing";
  struct Case {
    const char* what;
    std::function<Bytes()> make;
  };
  const Case cases[] = {
      {"a later version",
       [&] {
         Bytes b = bytes;
         Put16(b, kVersionAt, 3);
         return Resealed(b, size);
       }},
      {"a size past the space",
       [&] {
         Bytes b = bytes;
         b.resize(kRunRecordCopySpace);
         Put16(b, kSizeAt, kRunRecordCopySpace + 4);
         return b;
       }},
      {"a size past the bytes read", [&] {
         Bytes b = bytes;
         Put16(b, kSizeAt, static_cast<std::uint32_t>(size + 4));
         return b;
       }},
      {"a size below the header", [&] {
         Bytes b = bytes;
         Put16(b, kSizeAt, 8);
         return b;
       }},
      {"a size that cuts the last step", [&] { return Resealed(bytes, size - 4); }},
      {"another count of groups",
       [&] {
         Bytes b = bytes;
         b[kGroupCountAt] = 4;
         return Resealed(b, size);
       }},
      {"more steps than it holds",
       [&] {
         Bytes b = bytes;
         Put16(b, kStepCountAt, Get16(b, kStepCountAt) + 1);
         return Resealed(b, size);
       }},
      {"fewer steps than it holds",
       [&] {
         Bytes b = bytes;
         Put16(b, kStepCountAt, Get16(b, kStepCountAt) - 1);
         return Resealed(b, size);
       }},
      {"a hand-over count past its end",
       [&] {
         RunRecord r;
         r.StepCommitted("WriteArmyRules", Commit(0x5EED1234, {1, 2}));
         Bytes b = r.Bytes();
         Put16(b, Find32(b, 0x5EED1234) + 8, 0xFFFF);  // the count after the tokens
         return Resealed(b, b.size());
       }},
      {"a count of code bytes past its end",
       [&] {
         RunRecord r;
         r.StepCommitted("WriteArmyRules", Commit(0x5EED1234, {1}, {0x0F}));
         Bytes b = r.Bytes();
         Put16(b, Find32(b, 0x5EED1234) + 10, 0xFFFF);  // after the hand-overs' count
         return Resealed(b, b.size());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunRecord read;
    EXPECT_EQ(FoundIn(c.make(), &read), RunRecord::Found::Damaged);
    EXPECT_EQ(read, RunRecord::Unknown());
  }
}

// A copy's space is all it has: a record that would be longer has no bytes
// and is never written; nothing throws.
TEST(RunRecordBytes, ARecordLongerThanItsSpaceHasNoBytes) {
  RunRecord r;
  r.StepCommitted("WriteCastleRules", Commit(kRunA, {}));
  const std::size_t base = r.Bytes().size();
  ASSERT_EQ((kRunRecordCopySpace - base) % 4, 0u);
  const std::size_t fitting = (kRunRecordCopySpace - base) / 4;  // hand-overs of 4 bytes each
  r.StepCommitted("WriteCastleRules", Commit(kRunA, std::vector<std::int32_t>(fitting, 7)));
  Bytes bytes;
  ASSERT_NO_THROW(bytes = r.Bytes());
  EXPECT_EQ(bytes.size(), kRunRecordCopySpace);
  RunRecord back;
  EXPECT_EQ(FoundIn(bytes, &back), RunRecord::Found::Present);
  EXPECT_EQ(back, r);
  r.StepCommitted("WriteCastleRules", Commit(kRunA, std::vector<std::int32_t>(fitting + 1, 7)));
  EXPECT_TRUE(r.Bytes().empty());
  r.StepCommitted("WriteCastleRules", Commit(kRunA, std::vector<std::int32_t>(0x10000, 7)));
  EXPECT_TRUE(r.Bytes().empty()) << "a count past its field";
}

// Marks of a group, by what a run that kept nothing of its sites reads.
TEST(RunRecordGroups, AGroupSaysWhoseBytesMayBeAtItsSites) {
  struct Case {
    const char* what;
    std::function<void(RunRecord&)> marks;
    SiteBytes toA, toB;
  };
  const Case cases[] = {
      {"no run", [](RunRecord&) {}, SiteBytes::GameOwn, SiteBytes::GameOwn},
      {"run A, keeping every site's bytes", [](RunRecord& r) { r.RuleBytesIn(KeptSites::FoodShare, kRunA, true); },
       SiteBytes::GameOwn, SiteBytes::RuleBytes},
      {"run A, a site's bytes not kept", [](RunRecord& r) { r.RuleBytesIn(KeptSites::FoodShare, kRunA, false); },
       SiteBytes::RuleBytes, SiteBytes::RuleBytes},
      {"run A, then run B",
       [](RunRecord& r) {
         r.RuleBytesIn(KeptSites::FoodShare, kRunA, true);
         r.RuleBytesIn(KeptSites::FoodShare, kRunB, true);
       },
       SiteBytes::RuleBytes, SiteBytes::RuleBytes},
      {"run A, then the game's own back",
       [](RunRecord& r) {
         r.RuleBytesIn(KeptSites::FoodShare, kRunA, false);
         r.GameBytesBack(KeptSites::FoodShare);
       },
       SiteBytes::GameOwn, SiteBytes::GameOwn},
      {"unknown, then run A", [](RunRecord& r) {
         r = RunRecord::Unknown();
         r.RuleBytesIn(KeptSites::FoodShare, kRunA, true);
       },
       SiteBytes::Unknown, SiteBytes::Unknown},
      {"unknown, then the game's own back", [](RunRecord& r) {
         r = RunRecord::Unknown();
         r.GameBytesBack(KeptSites::FoodShare);
       },
       SiteBytes::GameOwn, SiteBytes::GameOwn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunRecord r;
    c.marks(r);
    EXPECT_EQ(r.NotKept(KeptSites::FoodShare, kRunA), c.toA);
    EXPECT_EQ(r.NotKept(KeptSites::FoodShare, kRunB), c.toB);
    RunRecord back;
    ASSERT_EQ(FoundIn(r.Bytes(), &back), RunRecord::Found::Present);
    EXPECT_EQ(back, r);
  }

  // Each group on its own.
  for (const KeptSites marked : kEveryGroup) {
    RunRecord r;
    EXPECT_TRUE(r.RuleBytesIn(marked, kRunA, true));
    for (const KeptSites g : kEveryGroup)
      EXPECT_EQ(r.NotKept(g, kRunB), g == marked ? SiteBytes::RuleBytes : SiteBytes::GameOwn);
  }

  // What changed the record, for the writes it takes.
  RunRecord r;
  EXPECT_FALSE(r.GameBytesBack(KeptSites::Appointments));
  EXPECT_TRUE(r.RuleBytesIn(KeptSites::Appointments, kRunA, true));
  EXPECT_FALSE(r.RuleBytesIn(KeptSites::Appointments, kRunA, true));
  EXPECT_TRUE(r.RuleBytesIn(KeptSites::Appointments, kRunA, false));
  EXPECT_FALSE(r.RuleBytesIn(KeptSites::Appointments, kRunB, true));
  EXPECT_TRUE(r.GameBytesBack(KeptSites::Appointments));
  EXPECT_TRUE(r.StepCommitted("WriteTacticsRules", Commit(kRunA, {1})));
  EXPECT_FALSE(r.StepCommitted("WriteTacticsRules", Commit(kRunA, {1})));
  EXPECT_TRUE(r.StepCommitted("WriteTacticsRules", Commit(kRunA, {2})));
  EXPECT_TRUE(r.StepCommitted("WriteTacticsRules", Commit(kRunB, {2})));
}

// The program's whole step table in one record: every step with all its
// hand-overs and a bit for each of its blocks and given patches fits the
// record's space, and each comes back as its own.
TEST(RunRecordSteps, EveryStepOfTheProgramFitsTheRecordWithAllItsParts) {
  TMainForm form;
  RunRecord r;
  std::uint32_t token = 1;
  for (const ApplyStep& step : ApplySteps()) {
    std::vector<std::int32_t> handOvers;
    if (step.handOvers)
      for (const HandOver& h : step.handOvers(form)) handOvers.push_back(h.builtIn);
    handOvers.push_back(static_cast<std::int32_t>(token));
    std::size_t code = step.sites ? step.sites().patches.size() : 0;
    for (const Block* block : AllBlocks())
      if (block->owner == step.name) ++code;
    EXPECT_TRUE(r.StepCommitted(step.name, Commit(token++, handOvers, Bytes((code + 7) / 8, 0xFF)))) << step.name;
  }
  Bytes bytes;
  ASSERT_NO_THROW(bytes = r.Bytes());
  RunRecord back;
  ASSERT_EQ(FoundIn(bytes, &back), RunRecord::Found::Present);
  EXPECT_EQ(back, r);
  token = 1;
  for (const ApplyStep& step : ApplySteps()) {
    const RunRecord::StepCommit* commit = back.StepOf(step.name);
    ASSERT_NE(commit, nullptr) << step.name;
    EXPECT_EQ(commit->token, token) << step.name;
    ASSERT_FALSE(commit->handOvers.empty()) << step.name;
    EXPECT_EQ(commit->handOvers.back(), static_cast<std::int32_t>(token)) << step.name;
    ++token;
  }
  EXPECT_EQ(back.StepOf(kRunRecordStep), nullptr);
}

struct RunRecordStoreTest : ::testing::Test {
  std::shared_ptr<platform::MemoryProcess> game = std::make_shared<platform::MemoryProcess>(90);
  RunRecordStore store;
};

// Load reads the game's place anew and says how it found the record; a
// place that cannot be read leaves everything unknown.
TEST_F(RunRecordStoreTest, LoadSaysHowTheRecordWasFound) {
  struct Case {
    const char* what;
    std::function<void(platform::MemoryProcess&)> place;
    RunRecord::Found found;
    RunRecord record;
  };
  Bytes damaged = Sample().Bytes();
  damaged.back() ^= 1;
  const Case cases[] = {
      {"nothing there", [](platform::MemoryProcess&) {}, RunRecord::Found::Absent, RunRecord{}},
      {"a record", [](platform::MemoryProcess& g) { g.Preset(kRunRecordAddress, Sample().Bytes()); },
       RunRecord::Found::Present, Sample()},
      {"a damaged record", [&](platform::MemoryProcess& g) { g.Preset(kRunRecordAddress, damaged); },
       RunRecord::Found::Damaged, RunRecord::Unknown()},
      {"an unreadable place",
       [](platform::MemoryProcess& g) {
         g.Preset(kRunRecordAddress, Sample().Bytes());
         g.SetReadable(kRunRecordAddress, kRunRecordSpace, false);
       },
       RunRecord::Found::Unreadable, RunRecord::Unknown()},
      {"a game that ended", [](platform::MemoryProcess& g) { g.Exit(); }, RunRecord::Found::Unreadable,
       RunRecord::Unknown()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = std::make_shared<platform::MemoryProcess>(91);
    c.place(*g);
    RunRecordStore s;
    EXPECT_EQ(s.Load(*g), c.found);
    EXPECT_EQ(s.Of(*g), c.record);
  }
}

// Of reads once and keeps what changed since; Load reads anew; Write puts
// the whole record into the game under its own step, into the copy that
// does not hold the newest, and names the step whose writes follow.
TEST_F(RunRecordStoreTest, TheStoreKeepsEachGamesRecordAndWritesItWhole) {
  game->Preset(kRunRecordAddress, Sample().Bytes());
  RunRecord& record = store.Of(*game);
  EXPECT_EQ(record, Sample());
  record.GameBytesBack(KeptSites::Appointments);
  game->Preset(kRunRecordAddress, test::RecordSpaceWith(RunRecord{}.Bytes()));
  EXPECT_EQ(store.Of(*game).NotKept(KeptSites::Appointments, kRunB), SiteBytes::GameOwn) << "not read again";
  EXPECT_EQ(store.Of(*game).StepOf("WriteArmyRules")->token, kRunB);

  auto other = std::make_shared<platform::MemoryProcess>(92);
  EXPECT_EQ(store.Of(*other), RunRecord{}) << "a game of its own";

  ASSERT_TRUE(store.Write(*game, "WriteArmyRules"));
  ASSERT_EQ(game->Writes().size(), 1u);
  EXPECT_EQ(game->Writes()[0].address, RunRecordCopyAddress(1)) << "the first copy holds the record read";
  EXPECT_EQ(game->Writes()[0].step, kRunRecordStep);
  EXPECT_EQ(game->Writes()[0].bytes, store.Of(*game).Bytes(2));
  EXPECT_EQ(game->Step(), "WriteArmyRules");
  EXPECT_EQ(test::RecordIn(*game), store.Of(*game));

  game->Preset(kRunRecordAddress, test::RecordSpaceWith(RunRecord{}.Bytes(7)));
  EXPECT_EQ(store.Load(*game), RunRecord::Found::Present);
  EXPECT_EQ(store.Of(*game), RunRecord{}) << "read anew";

  game->SetWritable(kRunRecordAddress, kRunRecordSpace, false);
  store.Of(*game).RuleBytesIn(KeptSites::FoodShare, kRunA, true);
  EXPECT_FALSE(store.Write(*game, "WriteArmyRules"));
  EXPECT_EQ(game->Step(), "WriteArmyRules");
  EXPECT_TRUE(store.Unsaved(*game));
}

// Each write goes to the copy that does not hold the newest whole record,
// numbered one past it, so the two copies take turns.
TEST_F(RunRecordStoreTest, WritesTakeTurnsBetweenTheCopies) {
  std::uint32_t token = 1;
  for (std::uint32_t n = 1; n <= 4; ++n) {
    store.Of(*game).StepCommitted("WriteArmyRules", Commit(token++, {}));
    ASSERT_TRUE(store.Write(*game, "W"));
    const platform::WriteRecord& w = game->Writes().back();
    EXPECT_EQ(w.address, RunRecordCopyAddress((n - 1) % 2)) << n;
    std::uint32_t sequence = 0;
    EXPECT_EQ(RunRecord::FromBytes(w.bytes, nullptr, &sequence), store.Of(*game));
    EXPECT_EQ(sequence, n);
    EXPECT_EQ(test::RecordIn(*game), store.Of(*game));
  }
}

// The copy a write cuts short is damaged or the older one; the other
// still holds the last whole record, which a run that comes later reads.
// The write is made once more at once, and where that fails too, the
// run's next hold of the game finds no newer record than its last and
// writes what it knows whole.
TEST_F(RunRecordStoreTest, AWriteCutAnywhereLeavesTheLastWholeRecordReadable) {
  RunRecord first;
  first.StepCommitted("WriteArmyRules", Commit(kRunA, {150}));
  RunRecord second = first;
  second.StepCommitted("WriteArmyRules", Commit(kRunA, {200}));
  second.RuleBytesIn(KeptSites::Appointments, kRunA, true);
  const std::size_t size = second.Bytes().size();
  for (const std::size_t cut : {std::size_t{0}, std::size_t{3}, size / 2, size - 4, size - 1}) {
    for (const bool againFails : {false, true}) {
      SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes" + (againFails ? ", the second try failing" : ""));
      auto g = std::make_shared<platform::MemoryProcess>(93);
      RunRecordStore s;
      s.Of(*g) = first;
      ASSERT_TRUE(s.Write(*g, "W"));
      s.Of(*g) = second;
      g->CutWrite(1, cut);
      if (againFails) g->FailWrite(2);
      EXPECT_EQ(s.Write(*g, "W"), !againFails);
      EXPECT_EQ(s.WriteCounts().failedWrites, againFails ? 1 : 0);
      EXPECT_EQ(s.WriteCounts().failedCalls, againFails ? 2 : 1);
      RunRecordStore later;  // a run that comes later
      EXPECT_EQ(later.Load(*g), RunRecord::Found::Present);
      EXPECT_EQ(later.Of(*g), againFails ? first : second);
      if (!againFails) continue;
      EXPECT_TRUE(s.Unsaved(*g));
      EXPECT_EQ(s.Load(*g), RunRecord::Found::Present) << "no record newer than its last";
      EXPECT_EQ(s.Of(*g), second) << "what it knows";
      ASSERT_TRUE(s.Write(*g, "W"));
      EXPECT_FALSE(s.Unsaved(*g));
      EXPECT_EQ(test::RecordIn(*g), second);
    }
  }
}

// Another run wrote the record after this run's write failed: its record
// is taken, and what this run's write would have changed becomes unknown
// there (a group) or uncertain (a step); what it did not change is as the
// other run wrote it.
TEST_F(RunRecordStoreTest, ARecordAnotherRunWroteSinceAFailedWriteIsTakenWithWhatDidNotReachItUnknown) {
  RunRecord before;
  before.StepCommitted("WriteArmyRules", Commit(kRunA, {150}));
  before.StepCommitted("WriteCastleRules", Commit(kRunA, {1}));
  store.Of(*game) = before;
  ASSERT_TRUE(store.Write(*game, "W"));
  RunRecord& mine = store.Of(*game);
  mine.StepCommitted("WriteArmyRules", Commit(kRunA, {200}));
  mine.RuleBytesIn(KeptSites::NavyTerrain, kRunA, true);
  game->FailWrite(1);
  game->FailWrite(2);
  game->SetWritable(RunRecordCopyAddress(1), kRunRecordCopySpace, false);
  ASSERT_FALSE(store.Write(*game, "W"));
  game->SetWritable(RunRecordCopyAddress(1), kRunRecordCopySpace, true);

  RunRecordStore otherRun;
  otherRun.Of(*game).StepCommitted("WriteTacticsRules", Commit(kRunB, {3}));
  ASSERT_TRUE(otherRun.Write(*game, "W"));
  const RunRecord theirs = otherRun.Of(*game);

  const std::uint32_t own = RunToken();
  RunToken() = kRunA;
  EXPECT_EQ(store.Load(*game), RunRecord::Found::Present);
  RunToken() = own;
  const RunRecord& now = store.Of(*game);
  EXPECT_TRUE(store.Unsaved(*game)) << "it says more than the game's";
  ASSERT_NE(now.StepOf("WriteArmyRules"), nullptr);
  EXPECT_TRUE(now.StepOf("WriteArmyRules")->Uncertain());
  EXPECT_EQ(now.StepOf("WriteArmyRules")->handOvers, std::vector<std::int32_t>{150}) << "the other run's";
  EXPECT_EQ(*now.StepOf("WriteCastleRules"), *theirs.StepOf("WriteCastleRules"));
  EXPECT_EQ(*now.StepOf("WriteTacticsRules"), *theirs.StepOf("WriteTacticsRules"));
  EXPECT_EQ(now.NotKept(KeptSites::NavyTerrain, kRunB), SiteBytes::Unknown);
  EXPECT_EQ(now.NotKept(KeptSites::Appointments, kRunB), SiteBytes::GameOwn);
}

// A record that outgrows a copy's space is not written at all: a failed
// write of the record without a process call, and the game keeps the last.
TEST_F(RunRecordStoreTest, ARecordThatOutgrowsItsSpaceIsAFailedWriteWithoutACall) {
  store.Of(*game).StepCommitted("WriteArmyRules", Commit(kRunA, {1}));
  ASSERT_TRUE(store.Write(*game, "W"));
  const RunRecord written = store.Of(*game);
  store.Of(*game).StepCommitted("WriteCastleRules", Commit(kRunA, std::vector<std::int32_t>(kRunRecordCopySpace / 4, 7)));
  const long calls = game->WriteCalls();
  EXPECT_FALSE(store.Write(*game, "W"));
  EXPECT_EQ(game->WriteCalls(), calls);
  EXPECT_EQ(store.WriteCounts().failedWrites, 1);
  EXPECT_EQ(store.WriteCounts().failedCalls, 0);
  EXPECT_TRUE(store.Unsaved(*game));
  EXPECT_EQ(test::RecordIn(*game), written);
}

// Of the record's two copies the newest whole one is read; a copy cut
// short beside a whole one is no damage, and the build before's record,
// where the second copy lies now, is read as older than any written since.
TEST(RunRecordSpace, TheNewestWholeCopyIsRead) {
  RunRecord a, b;
  a.StepCommitted("WriteArmyRules", Commit(kRunA, {1}));
  b.StepCommitted("WriteArmyRules", Commit(kRunB, {2}));
  Bytes damaged = b.Bytes(9);
  damaged[kSequenceAt + 5] ^= 0x10;
  const Bytes signatureOnly = {'K', 'E', 'L', 'M', 'R', 'U', 'N', 'S'};
  struct Case {
    const char* what;
    Bytes first, second;
    RunRecord::Found found;
    RunRecord record;
    std::uint32_t copy, sequence;
  };
  const Case cases[] = {
      {"the second newer", a.Bytes(1), b.Bytes(2), RunRecord::Found::Present, b, 1, 2},
      {"the first newer", a.Bytes(3), b.Bytes(2), RunRecord::Found::Present, a, 0, 3},
      {"the newer damaged", a.Bytes(3), damaged, RunRecord::Found::Present, a, 0, 3},
      {"the newer cut to its signature", signatureOnly, b.Bytes(4), RunRecord::Found::Present, b, 1, 4},
      {"one alone", {}, b.Bytes(5), RunRecord::Found::Present, b, 1, 5},
      {"none", {}, {}, RunRecord::Found::Absent, RunRecord{}, 1, 0},
      {"one damaged, none whole", damaged, {}, RunRecord::Found::Damaged, RunRecord::Unknown(), 1, 0},
      {"both damaged", damaged, damaged, RunRecord::Found::Damaged, RunRecord::Unknown(), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes space(kRunRecordSpace, 0);
    std::copy(c.first.begin(), c.first.end(), space.begin());
    std::copy(c.second.begin(), c.second.end(), space.begin() + kRunRecordCopySpace);
    RunRecord::Found found{};
    std::uint32_t copy = 9, sequence = 9;
    EXPECT_EQ(RunRecord::FromSpace(space, &found, &copy, &sequence), c.record);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(copy, c.copy);
    EXPECT_EQ(sequence, c.sequence);
  }
}

// The build before kept one record, of version 1 (no sequence, no writing
// token), where the second copy lies now: it is read, and the first write
// goes to the first copy.
TEST(RunRecordSpace, TheRecordOfTheBuildBeforeIsRead) {
  Bytes v1 = {'K', 'E', 'L', 'M', 'R', 'U', 'N', 'S', 1, 0, 0, 0, 0, 5, 1, 0};
  for (const KeptSites g : kEveryGroup) {
    Bytes group(8, 0);
    if (g == KeptSites::SpecialPhoto) group = {0x44, 0x33, 0x22, 0x11, 1, 0, 0, 0};
    v1.insert(v1.end(), group.begin(), group.end());
  }
  const std::string name = "WriteArmyRules";
  Bytes step(16, 0);
  Put32(step, 0, RecordHash({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()}));
  Put32(step, 4, kRunB);
  Put16(step, 8, 1);   // one hand-over
  Put16(step, 10, 1);  // one byte of code bits
  Put32(step, 12, 0xC0DE0003);
  v1.insert(v1.end(), step.begin(), step.end());
  v1.insert(v1.end(), {150, 0, 0, 0, 0x05});
  v1.resize(v1.size() + 4);
  v1 = Resealed(v1, v1.size());

  auto game = std::make_shared<platform::MemoryProcess>(94);
  game->Preset(RunRecordCopyAddress(1), v1);
  RunRecordStore store;
  EXPECT_EQ(store.Load(*game), RunRecord::Found::Present);
  const RunRecord& r = store.Of(*game);
  EXPECT_EQ(r.NotKept(KeptSites::SpecialPhoto, kRunA), SiteBytes::RuleBytes);
  EXPECT_EQ(r.NotKept(KeptSites::SpecialPhoto, 0x11223344), SiteBytes::RuleBytes) << "mixed";
  ASSERT_NE(r.StepOf(name), nullptr);
  EXPECT_EQ(*r.StepOf(name), Commit(kRunB, {150}, {0x05}, 0xC0DE0003));
  ASSERT_TRUE(store.Write(*game, "W"));
  EXPECT_EQ(game->Writes().back().address, RunRecordCopyAddress(0));
  EXPECT_EQ(test::RecordIn(*game), r);
}

// A step a run begins writing is uncertain in the record until that run
// records its commit, or puts its entry back as it was when nothing of it
// went in; the writing run's token travels with the record.
TEST(RunRecordSteps, AStepBeingWrittenIsUncertainUntilItsCommitOrItsEntryBack) {
  RunRecord r;
  EXPECT_TRUE(r.StepWriting("WriteArmyRules", kRunA));
  EXPECT_FALSE(r.StepWriting("WriteArmyRules", kRunA));
  ASSERT_NE(r.StepOf("WriteArmyRules"), nullptr);
  EXPECT_TRUE(r.StepOf("WriteArmyRules")->Uncertain());
  EXPECT_EQ(r.StepOf("WriteArmyRules")->token, 0u) << "no commit of it";
  RunRecord back;
  ASSERT_EQ(FoundIn(r.Bytes(), &back), RunRecord::Found::Present);
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.StepOf("WriteArmyRules")->writing, kRunA);
  EXPECT_TRUE(r.StepBack("WriteArmyRules", nullptr));
  EXPECT_EQ(r.StepOf("WriteArmyRules"), nullptr) << "nothing was there before";

  r.StepCommitted("WriteArmyRules", Commit(kRunB, {150}));
  const RunRecord::StepCommit was = *r.StepOf("WriteArmyRules");
  r.StepWriting("WriteArmyRules", kRunA);
  EXPECT_EQ(r.StepOf("WriteArmyRules")->handOvers, std::vector<std::int32_t>{150}) << "its last commit stays";
  EXPECT_TRUE(r.StepBack("WriteArmyRules", &was));
  EXPECT_FALSE(r.StepOf("WriteArmyRules")->Uncertain());
  r.StepWriting("WriteArmyRules", kRunA);
  r.StepCommitted("WriteArmyRules", Commit(kRunA, {200}));
  EXPECT_FALSE(r.StepOf("WriteArmyRules")->Uncertain());
  EXPECT_EQ(r.StepOf("WriteArmyRules")->token, kRunA);
}

// Entries under names this build does not have are dropped; once every
// step named has a commit, no commit of theirs can be one the record lost.
TEST(RunRecordSteps, OtherBuildsStepsAreDroppedAndLostStepsBecomeKnown) {
  RunRecord r = RunRecord::Unknown();
  r.StepCommitted("WriteArmyRules", Commit(kRunA, {}));
  r.StepCommitted("WriteSomethingElse", Commit(kRunB, {}));
  const std::string_view names[] = {"WriteArmyRules", "WriteCastleRules"};
  EXPECT_TRUE(r.KeepSteps(names));
  EXPECT_FALSE(r.KeepSteps(names));
  EXPECT_EQ(r.StepOf("WriteSomethingElse"), nullptr);
  EXPECT_NE(r.StepOf("WriteArmyRules"), nullptr);
  EXPECT_FALSE(r.StepsKnownWhenAllCommitted(names)) << "the castle step has none";
  r.StepWriting("WriteCastleRules", kRunA);
  EXPECT_FALSE(r.StepsKnownWhenAllCommitted(names)) << "being written is no commit";
  r.StepCommitted("WriteCastleRules", Commit(kRunA, {}));
  EXPECT_TRUE(r.SaysUnknown());
  EXPECT_TRUE(r.StepsKnownWhenAllCommitted(names));
  EXPECT_FALSE(r.StepsUnknown());
  EXPECT_TRUE(r.SaysUnknown()) << "the groups are still unknown";
  for (const KeptSites g : kEveryGroup) r.GameBytesBack(g);
  EXPECT_FALSE(r.SaysUnknown());
}

}  // namespace
}  // namespace kelm::patch::run_record_test
