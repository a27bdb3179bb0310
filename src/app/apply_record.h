#pragma once
// What Apply tells the game's record of the runs (patch/run_record.h) about
// its steps, and what it takes from it: before a step's writes start, that
// this run is writing it; after them, this run's commit of it (with what it
// handed on and which of its code is in the game), or the step's entry as
// it was where nothing of it went in; and, as an Apply begins, the code
// that the record names of each step, whichever run wrote it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/apply_steps.h"
#include "patch/run_record.h"

namespace kelm {

class TMainForm;

// The Tags the step's writer handed on, as they stand.
std::vector<std::int32_t> HandOverValues(TMainForm& form, const ApplyStep& step);
// The step's hand-overs as a commit of it handed them on (the built-in
// ones with nothing of that commit's, or none at all).
void SetHandOvers(TMainForm& form, const ApplyStep& step, const std::vector<std::int32_t>* values);

// The game's record as an Apply of `steps` begins: entries of steps this
// build does not have dropped, and the code that it names of each step
// known as in the game, so that later steps write into it as into code
// this run installed. Of a commit by a build whose list of the step's code
// differs, or whose writes were not seen to end, none is known.
void TakeTheRecord(TMainForm& form, std::span<const ApplyStep> steps);

// The step's entry in the game's record as it stands (a copy), if any.
std::optional<patch::RunRecord::StepCommit> StepEntry(TMainForm& form, const ApplyStep& step);

// The record says that this run is writing the step, before its writes.
void MarkWriting(TMainForm& form, const ApplyStep& step);
// The record takes in this run's commit of the step, with what it handed
// on and which of its code is in the game; once every step of Apply has a
// commit in it, none of theirs is unknown any more.
void RecordCommit(TMainForm& form, const ApplyStep& step);
// Nothing of the step went in: its entry as it was before its writes began.
void RecordNothingWritten(TMainForm& form, const ApplyStep& step,
                          const std::optional<patch::RunRecord::StepCommit>& before);

}  // namespace kelm
