/*
 * Maps the scenario information between its record and three sources: game memory, a save file and
 * a scenario file. Each source has a table of rows, each giving a byte offset, a byte width and
 * how the field is converted. The tables are wrapped into blocks and then into one layout per
 * source. The six public read and write methods each pick one layout. Read and Write first check
 * the source's kind, then hand the fields to ReadTracked or WriteTracked together with the
 * snapshot read_ and the text conversion flag.
 */
#include "records/scenario_object.h"

#include <cstdlib>

#include "common/gbk.h"
#include "records/field.h"

namespace kelm::records {
namespace {

using S = ScenarioFields;

// Offsets from the second flag byte, which lies 8 bytes before VersionMarker.
constexpr std::uint32_t B = GameMemory::kVersionMarker - GameMemory::kScenarioFlags;

// Offsets 0 and 1 are the two flag bytes at kScenarioFlags; every other row is B plus a distance,
// so B + 4 lies 4 bytes after VersionMarker. The name row is read-only, so a memory write leaves
// the game's name alone. The description has no row here.
constexpr auto kMemoryFields = std::to_array<Field<S>>({
    Row(0, 1, FlagIfOne<&S::randomScenario>),
    Row(1, 1, Flag<&S::extended>),
    Row(B + 4, 4, Int<&S::number>),
    Row(B + 8, 4, Int<&S::year>),
    Row(B + 12, 4, Int<&S::month>),
    Row(B + 16, 4, Int<&S::day>),
    Row(B + 20, 4, Ref<&S::emperor, RefBound::kGeneral>),
    Row(B + 24, 1, FlagIfOne<&S::ageIgnored>),
    Row(B + 32, 4, Int<&S::difficulty>),
    Row(B + 36, 4, Int<&S::battleDeaths>),
    Row(B + 40, 4, Int<&S::abilityChange>),
    Row(B + 44, 4, Int<&S::portraitChange>),
    Row(B + 48, 4, Int<&S::magic>),
    Row(B + 52, 4, Int<&S::femaleGenerals>),
    Row(B + 56, 4, Int<&S::lifetime>),
    Row(B + 60, 4, Int<&S::events>),
    Row(B + 92, 4, Int<&S::tenDays>),
    Row(B + 178, 17, ReadOnly(Text<&S::name>)),
});

// The flag word's bytes: bit 0 of the first two belongs to the first and
// second flag, the third byte to the extended flag, the fourth to others.
constexpr auto kSaveFields = std::to_array<Field<S>>({
    Row(435, 1, Int<&S::number>),
    Row(436, 2, Signed<&S::year>),
    Row(438, 1, Int<&S::month>),
    Row(439, 1, Int<&S::day>),
    Row(440, 2, Ref<&S::emperor, RefBound::kGeneral>),
    Row(442, 1, MergedBit0<&S::ageIgnored>),
    Row(443, 1, MergedBit0<&S::randomScenario>),
    Row(444, 1, Flag<&S::extended>),
    Row(474, 1, Int<&S::difficulty>),
    Row(475, 1, Int<&S::battleDeaths>),
    Row(476, 1, Int<&S::abilityChange>),
    Row(477, 1, Int<&S::portraitChange>),
    Row(478, 1, Int<&S::magic>),
    Row(479, 1, Int<&S::femaleGenerals>),
    Row(480, 1, Int<&S::lifetime>),
    Row(481, 1, Int<&S::events>),
    Row(495, 4, Int<&S::tenDays>),
    Row(581, 17, Text<&S::name, 16>),
});

// Each text row keeps one byte more than its text width (17 for 16, 305 for 304). EncodeText cuts
// the text to the width and zero-fills the rest, so a stored name always ends in a zero byte.
constexpr auto kScenarioHeadFields = std::to_array<Field<S>>({
    Row(90, 1, Int<&S::number>),
    Row(91, 2, Signed<&S::year>),
    Row(93, 1, Int<&S::month>),
    Row(94, 1, Int<&S::day>),
    Row(95, 17, Text<&S::name, 16>),
    Row(112, 305, Text<&S::description, 304>),
});

// The start repeats in the tail, which is written but never read.
constexpr auto kScenarioTailFields = std::to_array<Field<S>>({
    Row(16183, 1, WriteOnly(Int<&S::number>)),
    Row(16184, 2, WriteOnly(Int<&S::year>)),
    Row(16186, 1, WriteOnly(Int<&S::month>)),
    Row(16187, 1, WriteOnly(Int<&S::day>)),
    Row(16188, 2, Ref<&S::emperor, RefBound::kGeneral>),
    Row(16190, 1, MergedBit0<&S::ageIgnored>),
    Row(16191, 1, MergedBit0<&S::randomScenario>),
    Row(16192, 1, Flag<&S::extended>),
});

// Layout hook for memory and saves, which hold no description: it clears that field.
void NoDescription(S& s) { s.description.clear(); }

// Layout hook for scenario files, which hold none of the game options: it zeroes all nine of them.
void NoGameOptions(S& s) {
  s.tenDays = s.difficulty = s.battleDeaths = s.abilityChange = s.portraitChange = 0;
  s.lifetime = s.events = s.femaleGenerals = s.magic = 0;
}

// All four table values are zero, so each row's offset is used as it stands.
constexpr Table kOne{0, 0, 0, 0};
// The memory block starts at the scenario flags address, so row offsets 0 and 1 are the flag bytes
// themselves.
constexpr Block<S> kMemoryBlocks[] = {BlockOf<kMemoryFields>({GameMemory::kScenarioFlags, 0, 0, 0})};
constexpr Block<S> kSaveBlocks[] = {BlockOf<kSaveFields>(kOne)};
// A scenario is written through both blocks: the head, then the tail that repeats the start.
constexpr Block<S> kScenarioBlocks[] = {BlockOf<kScenarioHeadFields>(kOne), BlockOf<kScenarioTailFields>(kOne)};

constexpr Layout<S> kMemory{RecordSource::Memory, kMemoryBlocks, &NoDescription};
constexpr Layout<S> kSave{RecordSource::Save, kSaveBlocks, &NoDescription};
constexpr Layout<S> kScenario{RecordSource::Scenario, kScenarioBlocks, &NoGameOptions};

}  // namespace

// Only a source of the layout's own kind is read; any other kind returns false and leaves every
// field unchanged.
bool ScenarioObject::Read(ByteSource& source, const Layout<ScenarioFields>& layout) {
  if (source.Kind() != layout.source) return false;
  return ReadTracked(source, layout, 0, static_cast<ScenarioFields&>(*this), read_, convert_);
}

// A source of another kind returns 0, the same count as a write in which nothing failed.
int ScenarioObject::Write(ByteSource& source, const Layout<ScenarioFields>& layout) {
  if (source.Kind() != layout.source) return 0;
  return WriteTracked(source, layout, 0, static_cast<ScenarioFields&>(*this), read_, convert_);
}

bool ScenarioObject::ReadFromMemory(ByteSource& memory) { return Read(memory, kMemory); }
int ScenarioObject::WriteToMemory(ByteSource& memory) { return Write(memory, kMemory); }
bool ScenarioObject::ReadFromSave(ByteSource& save) { return Read(save, kSave); }
int ScenarioObject::WriteToSave(ByteSource& save) { return Write(save, kSave); }
bool ScenarioObject::ReadFromScenario(ByteSource& scenario) { return Read(scenario, kScenario); }
int ScenarioObject::WriteToScenario(ByteSource& scenario) { return Write(scenario, kScenario); }

// The year is widened to long long before std::abs, so the most negative int32 cannot overflow.
// Year 0 or above gets no era prefix; year 0 prints as "0年".
std::string ScenarioObject::DateText() const {
  const std::string era = year < 0 ? GbkFromUtf8("前") : std::string();
  return era + std::to_string(std::abs(static_cast<long long>(year))) + GbkFromUtf8("年") + std::to_string(month) +
         GbkFromUtf8("月") + std::to_string(day) + GbkFromUtf8("日");
}

}  // namespace kelm::records
