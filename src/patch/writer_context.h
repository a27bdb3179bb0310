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
// Every write goes to form.GameProcess as it is at that moment. A failed range
// check shows the option's message through form.ui and ends the writer; what
// was written before stays. Writes that fail (no process, refused, short) are
// counted, not raised: Apply reports them once at the end.
//
// Contiguous or overlapping writes in a row are merged into one process
// write; the game ends up with the same bytes as with separate writes, since
// every read flushes first and writes keep their order.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "patch/block.h"
#include "patch/site.h"

namespace kelm {
class TMainForm;
class TEdit;
class TSpinEdit;
}  // namespace kelm

namespace kelm::patch {

// Ends a writer after its range message was shown; RunWriter catches it.
struct WriterStopped {};

class WriterContext {
 public:
  WriterContext(TMainForm& form, std::string_view writer);
  ~WriterContext();  // flushes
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

  // A whole block at its address; by name throws std::out_of_range when unknown.
  void Block(const patch::Block& block);
  void Block(std::string_view name);
  // A value slot of a block (`;@ value`), at the width the block declares.
  void BlockValue(const patch::Block& block, std::string_view label, std::uint32_t value);

  // Hooks: E9 / E8 rel32 at `site` reaching `target`, NOPs up to `length`.
  void Jump(std::uint32_t site, std::uint32_t target, std::uint32_t length = 5);
  void Call(std::uint32_t site, std::uint32_t target, std::uint32_t length = 5);
  // A free jump slot: a jump to `target`, or E9 00 00 00 00 when empty.
  void Slot(std::uint32_t site, std::optional<std::uint32_t> target);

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

  // Reads from the game (pending writes are flushed first); false / nullopt
  // when the game cannot be read.
  bool Read(std::uint32_t address, void* buffer, std::size_t size);
  std::optional<std::uint32_t> ReadU32(std::uint32_t address);

  // Sites whose unpatched bytes are not known: the first patch of such a site
  // in a game process keeps the game's bytes (see originals.h); the off form
  // writes them back, or nothing when the game was patched before we met it.
  void PatchKeepingOriginal(std::uint32_t address, std::span<const std::uint8_t> bytes);
  void RestoreOriginal(std::uint32_t address, std::uint32_t length);

  void Flush();
  // Writes that did not go in whole, and process writes made, so far.
  int FailedWrites() const { return failed_; }
  int ProcessWrites() const { return processWrites_; }
  // Merging of contiguous writes; on unless switched off (measurements).
  void SetCoalescing(bool on);

 private:
  void Put(std::uint32_t address, const std::uint8_t* data, std::size_t size);

  std::string writer_;
  bool coalesce_ = true;
  std::uint32_t pendingAddress_ = 0;
  std::vector<std::uint8_t> pending_;
  int failed_ = 0;
  int processWrites_ = 0;
};

// Runs one writer: names the step after it in the game process, runs `body`
// and stops quietly on WriterStopped. Other errors leave RunWriter (after the
// pending writes went in) for Apply to show. Returns the writes that failed.
int RunWriter(TMainForm& form, std::string_view writer,
              const std::function<void(WriterContext&)>& body);

}  // namespace kelm::patch
