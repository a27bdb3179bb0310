#include "app/apply_record.h"

#include <map>
#include <string_view>
#include <utility>

#include "form/main_form.h"
#include "patch/blocks.h"
#include "patch/installed.h"
#include "patch/site.h"

namespace kelm {

namespace {

bool Writes(const ApplyStep& step) { return step.write || step.writeWithLog; }

// The step's code in the order the game's record gives its bits: the
// blocks it owns (blocks::All() order), then the patches of its site table.
// Not every commit installs all of it (a block whose option is off stays
// out), so the record says which is in the game.
template <typename Each>
void ForEachCode(const ApplyStep& step, Each&& each) {
  for (const patch::Block* block : blocks::All())
    if (block->owner == step.name) each(block, nullptr);
  if (step.sites)
    for (const patch::Patch& p : step.sites().patches) each(nullptr, &p);
}

// The hash that names the step's list of code (what each item is and
// where it goes), so that bits a build with another list recorded are not
// read in this one's.
std::uint32_t MakeCodeLayout(const ApplyStep& step) {
  std::vector<std::uint8_t> list(step.name, step.name + std::string_view(step.name).size());
  const auto add = [&list](std::string_view name, std::uint32_t address, std::size_t length) {
    list.insert(list.end(), name.begin(), name.end());
    for (const std::uint32_t v : {address, static_cast<std::uint32_t>(length)})
      for (int shift = 0; shift < 32; shift += 8) list.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  ForEachCode(step, [&](const patch::Block* block, const patch::Patch* p) {
    if (block)
      add(block->name, block->address, block->bytes.size());
    else
      add({}, p->address, p->bytes.size());
  });
  return patch::RecordHash(list);
}

// Made once per step (its name and site table).
std::uint32_t CodeLayout(const ApplyStep& step) {
  static std::map<std::pair<std::string_view, std::uintptr_t>, std::uint32_t> made;
  const std::pair<std::string_view, std::uintptr_t> key{step.name, reinterpret_cast<std::uintptr_t>(step.sites)};
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, MakeCodeLayout(step)).first;
  return it->second;
}

// Which of the step's code this run knows to be in the game.
std::vector<std::uint8_t> CodeInTheGame(platform::ProcessKey game, const ApplyStep& step) {
  std::vector<std::uint8_t> bits;
  std::size_t i = 0;
  ForEachCode(step, [&](const patch::Block* block, const patch::Patch* p) {
    if (i % 8 == 0) bits.push_back(0);
    const bool in = block ? patch::Installed().HasBlock(game, block->name)
                          : patch::Installed().Covered(game, p->address, static_cast<std::uint32_t>(p->bytes.size()));
    if (in) bits.back() |= static_cast<std::uint8_t>(1u << (i % 8));
    ++i;
  });
  return bits;
}

std::vector<std::string_view> NamesOf(std::span<const ApplyStep> steps) {
  std::vector<std::string_view> names;
  for (const ApplyStep& step : steps)
    if (Writes(step)) names.emplace_back(step.name);
  return names;
}

// Writes the record where it changed, or where this run's last write of
// it did not go in (it goes in whole now).
void WriteIf(TMainForm& form, bool changed, const ApplyStep& step) {
  platform::Process& game = *form.GameProcess;
  if (changed || patch::RunRecords().Unsaved(game)) patch::RunRecords().Write(game, step.name);
}

}  // namespace

std::vector<std::int32_t> HandOverValues(TMainForm& form, const ApplyStep& step) {
  std::vector<std::int32_t> values;
  if (step.handOvers)
    for (const patch::HandOver& h : step.handOvers(form)) values.push_back(*h.tag);
  return values;
}

void SetHandOvers(TMainForm& form, const ApplyStep& step, const std::vector<std::int32_t>* values) {
  if (!step.handOvers) return;
  const patch::HandOvers handOvers = step.handOvers(form);
  const bool given = values && values->size() == handOvers.size();
  for (std::size_t i = 0; i < handOvers.size(); ++i) *handOvers[i].tag = given ? (*values)[i] : handOvers[i].builtIn;
}

void TakeTheRecord(TMainForm& form, std::span<const ApplyStep> steps) {
  patch::RunRecord& record = patch::RunRecords().Of(*form.GameProcess);
  std::vector<std::string_view> names = NamesOf(ApplySteps());
  for (const std::string_view name : NamesOf(steps)) names.push_back(name);
  // Another build's steps would only ever grow the record.
  record.KeepSteps(names);
  const platform::ProcessKey game = form.GameProcess->Key();
  for (const ApplyStep& step : steps) {
    const patch::RunRecord::StepCommit* commit = record.StepOf(step.name);
    if (!Writes(step) || !commit || commit->Uncertain() || commit->layout != CodeLayout(step)) continue;
    std::size_t i = 0;
    ForEachCode(step, [&](const patch::Block* block, const patch::Patch* p) {
      const bool in = i / 8 < commit->code.size() && (commit->code[i / 8] >> (i % 8) & 1) != 0;
      ++i;
      if (!in) return;
      if (block)
        patch::Installed().InstallBlock(game, *block);
      else
        patch::Installed().Written(game, p->address, static_cast<std::uint32_t>(p->bytes.size()));
    });
  }
}

std::optional<patch::RunRecord::StepCommit> StepEntry(TMainForm& form, const ApplyStep& step) {
  const patch::RunRecord::StepCommit* entry = patch::RunRecords().Of(*form.GameProcess).StepOf(step.name);
  if (!entry) return std::nullopt;
  return *entry;
}

void MarkWriting(TMainForm& form, const ApplyStep& step) {
  patch::RunRecord& record = patch::RunRecords().Of(*form.GameProcess);
  WriteIf(form, record.StepWriting(step.name, patch::RunToken()), step);
}

void RecordCommit(TMainForm& form, const ApplyStep& step) {
  platform::Process& game = *form.GameProcess;
  patch::RunRecord& record = patch::RunRecords().Of(game);
  patch::RunRecord::StepCommit commit{patch::RunToken(), HandOverValues(form, step), CodeLayout(step),
                                      CodeInTheGame(game.Key(), step)};
  bool changed = record.StepCommitted(step.name, std::move(commit));
  changed |= record.StepsKnownWhenAllCommitted(NamesOf(ApplySteps()));
  WriteIf(form, changed, step);
}

void RecordNothingWritten(TMainForm& form, const ApplyStep& step,
                          const std::optional<patch::RunRecord::StepCommit>& before) {
  patch::RunRecord& record = patch::RunRecords().Of(*form.GameProcess);
  const bool changed = record.StepBack(step.name, before ? &*before : nullptr);
  WriteIf(form, changed, step);
}

}  // namespace kelm
