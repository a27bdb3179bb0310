#include "packages/effect/effect_writer.h"

#include <cstddef>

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
  std::string label;  // "[number-name]"
  std::string line;   // its log line
  std::size_t firstWrite = 0;
  std::size_t endWrite = 0;
  std::size_t firstNote = 0;
  std::size_t endNote = 0;
  std::string refused;  // why it is left out; empty when it is written
};

std::string Label(const SkillEffectItem& effect) {
  return "[" + std::to_string(effect.SkillEffectIndex) + "-" + effect.SkillEffectName + "]";
}

std::vector<EncodedEffect> Encode(std::span<const SkillEffectItem* const> effects, bool simplified,
                                  PackageWrites& all) {
  std::vector<EncodedEffect> out;
  out.reserve(effects.size());
  for (const SkillEffectItem* effect : effects) {
    if (!effect) continue;
    EncodedEffect e;
    e.label = Label(*effect);
    e.firstWrite = all.writes.size();
    e.firstNote = all.notes.size();
    const std::size_t firstByte = all.bytes.size();
    try {
      AddEffectWrites(*effect, simplified, all);
    } catch (const PackageWriteError& error) {
      // Nothing of it stays, whatever was added before the error.
      all.writes.resize(e.firstWrite);
      all.notes.resize(e.firstNote);
      all.bytes.resize(firstByte);
      e.refused = error.what();
    }
    e.line = e.refused.empty() ? "写入特技效果" + e.label : "特技效果" + e.label + "未写入：" + e.refused;
    e.endWrite = all.writes.size();
    e.endNote = all.notes.size();
    out.push_back(std::move(e));
  }
  return out;
}

std::string LeftOutText(const std::vector<const EncodedEffect*>& leftOut) {
  std::string names;
  for (std::size_t i = 0; i < leftOut.size() && i < kNamedLeftOut; ++i) names += (i ? "、" : "") + leftOut[i]->label;
  if (leftOut.size() > kNamedLeftOut) names += "等" + std::to_string(leftOut.size()) + "个特技效果";
  return "以下特技效果的地址或长度有误，未写入游戏：" + names;
}

}  // namespace

void WriteEffects(TMainForm& form, std::span<const SkillEffectItem* const> effects, std::vector<std::string>& log) {
  PackageWrites all;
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
      if (e.refused.empty()) {
        for (std::size_t k = e.firstWrite; k < e.endWrite; ++k)
          w.Bytes(all.writes[k].address, all.BytesOf(all.writes[k]));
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
