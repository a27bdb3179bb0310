#pragma once
// The game-side base of the combined-skill system, Apply's second step (and
// the game button's, right after the common functions): each general carries
// one combined-skill number whose record lists up to twelve effect numbers,
// and the game's skill look-ups and has-skill questions are answered from
// those records. Also applies the skill-name width layout
// "\ui-data\WidthOfSkillName-Enable.kui". The same on every run.

namespace kelm {

class TMainForm;
namespace patch {
class WriterContext;
struct SiteTable;
}  // namespace patch

// A UI-data file that cannot be read ends the step before its last two
// bytes, with the file error raised to Apply.
void WriteComboSkillBaseCode(TMainForm& form);
// The same writes through a context the caller holds.
void WriteComboSkillBaseCodeWith(patch::WriterContext& w);

// Everything the writer writes outside its blocks, for the registry checks.
const patch::SiteTable& ComboSkillSites();

}  // namespace kelm
