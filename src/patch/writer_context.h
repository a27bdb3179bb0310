#pragma once
// The one way rule writers write into the game.
//
//   void WriteGeneralRules(TMainForm& form) {
//     patch::RunWriter(form, "WriteGeneralRules", [&](patch::WriterContext& w) {
//       w.Block(blocks::merit_rate);                       // code block from its .asm
//       int v = w.Value(form.EdContribGain, 0, 500, "请正确填写功绩获取速度倍率【0～500】!");
//       w.BlockValue(blocks::merit_rate, "rate", v);     // width from the block's metadata
//       w.Jump(0x4a6d62, blocks::merit_rate.address);     // E9 rel32 (+ NOPs to a length)
//       w.U16(0x4a6d8a, 60000);
//     });
//   }
//
// Everything a writer writes is staged and reaches the game only when the
// writer ends normally (RunWriter commits): a failed range check shows the
// option's message through form.ui and ends the writer with nothing of it in
// the game; any other error commits nothing either. Reads inside the writer
// see its own staged bytes. The commit is one batched process call of the
// merged runs (Process::WriteRuns); runs that do not go in whole are counted,
// not raised: Apply reports them once at the end.
//
// Writes into code that another writer installs (a value slot or free jump
// slot of its block, a site inside its in-place code) go through the Host*
// calls, which write only when that code is in this game (see installed.h)
// and otherwise skip the write and note it in the Apply log.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/writer_outcome.h"
#include "patch/block.h"
#include "patch/kept_sites_use.h"
#include "patch/run_record.h"
#include "patch/site.h"
#include "patch/staged_writes.h"
#include "platform/process.h"

namespace kelm {
class TMainForm;
class TCheckBox;
class TEdit;
class TSpinEdit;
}  // namespace kelm


namespace kelm::patch {

// Ends a writer after its range message was shown; RunWriter catches it.
struct WriterStopped {
  std::string message;
};

class WriterContext {
 public:
  WriterContext(TMainForm& form, std::string_view writer);
  ~WriterContext();  // an uncommitted context writes nothing
  WriterContext(const WriterContext&) = delete;
  WriterContext& operator=(const WriterContext&) = delete;

  TMainForm& form;
  const std::string& Writer() const { return writer_; }

  // Integers, little-endian; a narrower site takes the low bytes.
  void U8(std::uint32_t address, std::uint32_t value);
  void U16(std::uint32_t address, std::uint32_t value);
  void U32(std::uint32_t address, std::uint32_t value);
  void Int(std::uint32_t address, std::uint32_t width, std::uint32_t value);  // width 1, 2 or 4
  void F32(std::uint32_t address, float value);
  void Bytes(std::uint32_t address, std::span<const std::uint8_t> bytes);
  void Bytes(std::uint32_t address, std::initializer_list<std::uint8_t> bytes);
  void Write(const Patch& patch);
  void Write(std::span<const Patch> patches);
  // Records of `recordSize` bytes each from `records`, the first at
  // `address` and each next one `stride` bytes on (stride >= recordSize):
  // one staged write however many records, the same bytes as one Bytes
  // call per record.
  void Table(std::uint32_t address, std::uint32_t stride, std::size_t recordSize,
             std::span<const std::uint8_t> records);
  // The same with `count` records made in place: make(k, record) fills the
  // bytes of record k, zeroed before.
  template <typename Make>
  void Table(std::uint32_t address, std::uint32_t stride, std::size_t recordSize, std::uint32_t count, Make make) {
    std::uint8_t* records = staged_.Table(address, stride, recordSize, count);
    for (std::uint32_t k = 0; k < count; ++k) make(k, std::span<std::uint8_t>(records + recordSize * k, recordSize));
  }

  // A whole block at its address; by name throws std::out_of_range when
  // unknown. A committed block counts as installed in this game.
  void Block(const patch::Block& block);
  void Block(std::string_view name);
  // A value slot of a block (`;@ value`), at the width the block declares.
  void BlockValue(const patch::Block& block, std::string_view label, std::uint32_t value);

  // Hooks: E9 / E8 rel32 at `site` reaching `target`, NOPs up to `length`.
  void Jump(std::uint32_t site, std::uint32_t target, std::uint32_t length = 5);
  void Call(std::uint32_t site, std::uint32_t target, std::uint32_t length = 5);
  // A free jump slot: a jump to `target`, or E9 00 00 00 00 when empty.
  void Slot(std::uint32_t site, std::optional<std::uint32_t> target);

  // Writes into another writer's code: staged only when the code at
  // address..address+length is in this game (HostInstalled); otherwise the
  // write is skipped, noted for the Apply log, and false is returned.
  bool HostInstalled(std::uint32_t address, std::uint32_t length) const;
  bool HostBytes(std::uint32_t address, std::span<const std::uint8_t> bytes);
  bool HostBytes(std::uint32_t address, std::initializer_list<std::uint8_t> bytes);
  bool HostInt(std::uint32_t address, std::uint32_t width, std::uint32_t value);
  bool HostF32(std::uint32_t address, float value);
  bool HostBlockValue(const patch::Block& host, std::string_view label, std::uint32_t value);
  bool HostSlot(std::uint32_t site, std::optional<std::uint32_t> target);
  bool HostJump(std::uint32_t site, std::uint32_t target, std::uint32_t length = 5);
  bool HostCall(std::uint32_t site, std::uint32_t target, std::uint32_t length = 5);

  // Tag hand-overs to later writers: set on commit; TagOf gives the value
  // as this writer left it so far.
  void SetTag(TEdit& edit, std::int32_t value);
  void SetTag(TSpinEdit& edit, std::int32_t value);
  std::int32_t TagOf(const TEdit& edit) const;
  std::int32_t TagOf(const TSpinEdit& edit) const;

  // A line for the Apply log under this writer's step. Notes go with the
  // writes staged beside them: a discarded stage drops them.
  void Note(std::string line);
  // A write left out because what it writes into or builds on is not
  // known to be in the game; `line` says which and why. Counted: its step
  // did not go in whole.
  void Skip(std::string line);
  // A write the writer had to skip (its source could not be read): counted
  // with the runs that did not go in whole.
  void CountFailedWrite() { ++failed_; }

  // Program text (UTF-8) as exactly `length` bytes of game text: GBK, then
  // the edition's codes while form.SpBtnSChn is down, cut before a character
  // that does not fit whole, zero bytes after.
  void Text(std::uint32_t address, std::string_view utf8, std::size_t length);
  static std::string GameText(std::string_view utf8, std::size_t length, bool simplified);

  // The integer in `text` within lo..hi; otherwise shows `message` and ends
  // the writer (throws WriterStopped).
  std::int32_t Value(std::string_view text, std::int32_t lo, std::int32_t hi,
                     std::string_view message);
  std::int32_t Value(const TEdit& edit, std::int32_t lo, std::int32_t hi, std::string_view message);
  std::int32_t Value(const TSpinEdit& edit, std::int32_t lo, std::int32_t hi, std::string_view message);
  // Shows `message` and ends the writer.
  [[noreturn]] void Stop(std::string_view message);

  // Reads from the game with this writer's staged bytes laid over them;
  // false / nullopt when the game cannot be read.
  bool Read(std::uint32_t address, void* buffer, std::size_t size);
  std::optional<std::uint32_t> ReadU32(std::uint32_t address);
  // The game's own bytes, without the staged ones.
  bool ReadGame(std::uint32_t address, void* buffer, std::size_t size);

  // Sites whose unpatched bytes are not known, by the group of the rule
  // that patches them (run_record.h): the first patch of such a site in a
  // game process keeps the game's bytes where the game's record says no
  // other run's rule bytes can be there (see originals.h), and marks the
  // group in the record before the commit writes it; the off form writes
  // the kept bytes back, and a commit that put the game's own back at every
  // site of the group clears it. Where nothing is kept and another run's
  // bytes may be there, the off form writes nothing and the option stays in
  // effect until the game restarts: its caption joins StayInEffect(), or
  // MayStayInEffect() where the record could not say; an option that is on
  // but whose chosen form puts the game's own bytes back joins the lists
  // of options on in a form they cannot take instead (LeftInGame()).
  void PatchKeepingOriginal(KeptSites group, std::uint32_t address, std::span<const std::uint8_t> bytes);
  void RestoreOriginal(KeptSites group, std::uint32_t address, std::uint32_t length, const TCheckBox& option);
  // The staged writes put the code that holds every site of the group back
  // as it is without the rule (a host block written whole): a commit of
  // them clears the group as restoring every site does.
  void OwnBytesBack(KeptSites group) { gameBytes_.set(static_cast<std::size_t>(group)); }
  // What the sites of the group that this run kept nothing of hold.
  SiteBytes NotKept(KeptSites group);
  // The game's own bytes at a site of the group, for a patch built from
  // them: kept, or read now where they can only be the game's; nothing
  // otherwise (or when the game cannot be read).
  std::optional<std::vector<std::uint8_t>> GameBytes(KeptSites group, std::uint32_t address, std::uint32_t length);

  // Writes everything staged in one batch, installs the staged blocks and
  // sets the staged Tags; later writes stage anew. Returns the runs that did
  // not go in whole.
  int Commit();
  // Drops everything staged, and the notes made since the last commit.
  void Discard();
  bool HasStaged() const { return !staged_.Empty(); }

  // Runs that did not go in whole, and process calls made, by the commits so far.
  int FailedWrites() const { return failed_; }
  // Writes left out (Skip, and host writes whose host is not in the game)
  // by the commits so far.
  int SkippedWrites() const { return skipped_; }
  int ProcessWrites() const { return processWrites_; }
  const std::vector<std::string>& Notes() const { return notes_; }
  // Captions of the options switched off whose bytes stay in the game, each
  // once; they go with the writes staged beside them, as the notes do. And
  // those whose bytes may stay, the game's record being unknown.
  const std::vector<std::string>& StayInEffect() const { return left_[LeftInGameList(false, false)]; }
  const std::vector<std::string>& MayStayInEffect() const { return left_[LeftInGameList(false, true)]; }
  // All four lists, kLeftInGame's order (options switched on whose chosen
  // form cannot take effect while another run's bytes stay among them).
  const std::vector<std::string>& LeftInGame(std::size_t list) const { return left_[list]; }
  // Merging of contiguous writes; on unless switched off (measurements and
  // tests that look at each write): off, the commit writes one run per call
  // in the order they were made.
  void SetCoalescing(bool on);

 private:
  struct TagSet {
    std::int32_t* tag;
    std::int32_t value;
  };
  void SkipHostWrite(std::uint32_t address, std::uint32_t length);
  // Writes the game's record when `changed`; counted as one of the commit's process writes.
  void WriteRecord(bool changed);
  void StageTag(std::int32_t& tag, std::int32_t value);
  std::int32_t StagedTag(const std::int32_t& tag) const;

  std::string writer_;
  bool coalesce_ = true;
  StagedWrites staged_;  // merged at commit
  std::vector<const patch::Block*> blocks_;
  std::vector<TagSet> tags_;
  std::vector<std::string> notes_;
  std::size_t committedNotes_ = 0;  // notes_ made up to the last commit
  std::array<std::vector<std::string>, kLeftInGameLists> left_;
  std::array<std::size_t, kLeftInGameLists> committedLeft_{};
  int skippedStaged_ = 0;  // since the last commit
  // Per group of kept sites, since the last commit: the rule's bytes
  // staged (and a site of them whose game bytes are not kept), the game's
  // own put back, and a site left with bytes this run cannot put back.
  std::bitset<kKeptSiteGroups> ruleBytes_, unkept_, gameBytes_, leftBehind_;
  int failed_ = 0;
  int skipped_ = 0;
  int processWrites_ = 0;
};

// For a step that did not go in: adds to `outcome` the options of `uses`
// whose settings want the game's own bytes back where the game's record
// says another run's rule bytes may stay and this run kept nothing of the
// group's sites, named as the step's writer would name them had it run.
void NameLeftInGame(TMainForm& form, std::span<const KeptSitesUse> uses, WriterOutcome& outcome);

// Names the step whose code holds address..address+length the way the user
// knows it ("部队（WriteArmyRules）"), empty when none does. The notes of
// skipped host writes use it; the program sets it from its step table.
using HostCodeNamer = std::string (*)(std::uint32_t address, std::uint32_t length);
void SetHostCodeNamer(HostCodeNamer namer);

// Runs one writer: names the step after it in the game process, runs `body`
// and commits what it staged when it ends normally. WriterStopped ends it
// quietly with nothing written; other errors leave RunWriter, with nothing
// written, for Apply to show. Either way the outcome joins
// form.WriterOutcomes; a writer that did not commit keeps no notes and
// names no option left in effect (they were about writes that did not
// happen), only why it ended. `item` names
// what of its step the writer writes (a package), for the log. Returns the
// runs that did not go in whole.
int RunWriter(TMainForm& form, std::string_view writer,
              const std::function<void(WriterContext&)>& body);
int RunWriter(TMainForm& form, std::string_view writer, std::string_view item,
              const std::function<void(WriterContext&)>& body);

}  // namespace kelm::patch
