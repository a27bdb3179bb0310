#include "packages/effect/effect_writer.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "form/main_form.h"
#include "packages/effect/effects_of_form.h"
#include "packages/package_encoding.h"
#include "patch/writer_context.h"

namespace kelm {
namespace {

constexpr const char* kWriter = "WriteSkillEffects";
// Effects the message names before it gives the count of the rest.
constexpr std::size_t kNamedLeftOut = 10;

// One effect's share of the writes, worked out before the writer runs: the
// window's events that the bar lets through may change the table.
struct EncodedEffect {
  std::string line;   // its log line
  std::string label;  // "[number-name]", kept only when it is left out
  std::size_t firstWrite = 0;
  std::size_t endWrite = 0;
  std::size_t firstNote = 0;
  std::size_t endNote = 0;
  bool refused = false;
};

constexpr std::string_view kWrittenPrefix = "写入特技效果";

void AppendLabel(std::string& out, const SkillEffectItem& effect) {
  char number[16];
  char* end = std::to_chars(number, number + sizeof number, effect.SkillEffectIndex).ptr;
  out += '[';
  out.append(number, end);
  out += '-';
  out += effect.SkillEffectName;
  out += ']';
}

// "写入特技效果[number-name]" in one allocation.
std::string WrittenLine(const SkillEffectItem& effect) {
  std::string line;
  line.reserve(kWrittenPrefix.size() + effect.SkillEffectName.size() + 16);
  line += kWrittenPrefix;
  AppendLabel(line, effect);
  return line;
}

std::vector<EncodedEffect> Encode(std::span<const SkillEffectItem* const> effects, bool simplified,
                                  PackageWrites& all) {
  std::vector<EncodedEffect> out;
  out.reserve(effects.size());
  for (const SkillEffectItem* effect : effects) {
    if (!effect) continue;
    EncodedEffect& e = out.emplace_back();
    e.firstWrite = all.writes.size();
    e.firstNote = all.notes.size();
    const std::size_t firstByte = all.bytes.size();
    try {
      AddEffectWrites(*effect, simplified, all);
      e.line = WrittenLine(*effect);
    } catch (const PackageWriteError& error) {
      // Nothing of it stays, whatever was added before the error.
      all.writes.resize(e.firstWrite);
      all.notes.resize(e.firstNote);
      all.bytes.resize(firstByte);
      e.refused = true;
      AppendLabel(e.label, *effect);
      e.line = "特技效果" + e.label + "未写入：" + error.what();
    }
    e.endWrite = all.writes.size();
    e.endNote = all.notes.size();
  }
  return out;
}

// Stages writes first..end; writes that meet end to end with bytes that
// follow one another (a code's bytes and the parameter after it) go in as
// one. The merged runs of the commit are the same either way.
void Stage(patch::WriterContext& w, const PackageWrites& all, std::size_t first, std::size_t end) {
  const std::span<const std::uint8_t> bytes(all.bytes);
  while (first < end) {
    const PackageWrite& start = all.writes[first];
    std::uint64_t size = start.size;
    std::size_t next = first + 1;
    for (; next < end; ++next) {
      const PackageWrite& write = all.writes[next];
      if (std::uint64_t{start.address} + size != write.address || std::uint64_t{start.offset} + size != write.offset)
        break;
      size += write.size;
    }
    w.Bytes(start.address, bytes.subspan(start.offset, static_cast<std::size_t>(size)));
    first = next;
  }
}

// The write lists handed on from one Apply to the next, as the writer
// context keeps its staging memory: taken by one call at a time.
thread_local PackageWrites t_spareWrites;

std::string LeftOutText(const std::vector<const EncodedEffect*>& leftOut) {
  std::string names;
  for (std::size_t i = 0; i < leftOut.size() && i < kNamedLeftOut; ++i) names += (i ? "、" : "") + leftOut[i]->label;
  if (leftOut.size() > kNamedLeftOut) names += "等" + std::to_string(leftOut.size()) + "个特技效果";
  return "以下特技效果的地址或长度有误，未写入游戏：" + names;
}

}  // namespace

void WriteEffects(TMainForm& form, std::span<const SkillEffectItem* const> effects, std::vector<std::string>& log) {
  PackageWrites all = std::move(t_spareWrites);
  all.writes.clear();
  all.bytes.clear();
  all.notes.clear();
  struct GiveBack {
    PackageWrites& all;
    ~GiveBack() {
      if (all.writes.capacity() > t_spareWrites.writes.capacity()) t_spareWrites = std::move(all);
    }
  } giveBack{all};
  std::vector<EncodedEffect> encoded = Encode(effects, form.SpBtnSChn.Down(), all);
  if (encoded.empty()) return;

  log.reserve(log.size() + encoded.size() + all.notes.size() + 2);
  log.emplace_back(kEffectsStartLine);
  const int step = kEffectsProgressSpan / static_cast<int>(encoded.size());
  int shown = -1;
  std::vector<const EncodedEffect*> leftOut;
  const int failed = patch::RunWriter(form, kWriter, [&](patch::WriterContext& w) {
    for (std::size_t i = 0; i < encoded.size(); ++i) {
      EncodedEffect& e = encoded[i];
      log.push_back(std::move(e.line));
      if (!e.refused) {
        Stage(w, all, e.firstWrite, e.endWrite);
        for (std::size_t k = e.firstNote; k < e.endNote; ++k) log.push_back("  " + all.notes[k]);
      } else {
        leftOut.push_back(&e);
      }
      // Each position once, each with one pass of the window's events.
      const int position = kEffectsProgressFrom + step * static_cast<int>(i + 1);
      if (position != shown) {
        shown = position;
        form.ProgBar.SetPosition(position);
        if (form.ui) form.ui->ProcessMessages();
      }
    }
  });
  if (!leftOut.empty()) {
    const std::string text = LeftOutText(leftOut);
    log.push_back(text);
    throw EffectsLeftOut(text);
  }
  // Runs that did not go in are Apply's to count and show.
  if (failed == 0) log.emplace_back(kEffectsWrittenLine);
}

void WriteSkillEffects(TMainForm& form, std::vector<std::string>& log) {
  const std::vector<const SkillEffectItem*> effects = SkillEffectsToWrite(form);
  WriteEffects(form, effects, log);
}

}  // namespace kelm
