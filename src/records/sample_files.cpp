#include "records/sample_files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "common/gbk.h"
#include "common/paths.h"
#include "records/army_object.h"
#include "records/city_force.h"
#include "records/city_object.h"
#include "records/country_object.h"
#include "records/game_file.h"
#include "records/general_object.h"
#include "records/group_object.h"
#include "records/layouts.h"
#include "records/mixer_object.h"
#include "records/outpost_object.h"
#include "records/scenario_object.h"
#include "records/treasure_object.h"

namespace kelm::records {
namespace {

constexpr bool kConvert = true;

void Check(int failed, const char* what) {
  if (failed != 0) throw std::runtime_error(std::string("sample file: cannot write ") + what);
}

// A base part of zero bytes under the header the loaders test.
std::vector<std::uint8_t> Headed(std::size_t size, std::uint8_t type) {
  std::vector<std::uint8_t> bytes(size, 0);
  bytes[GameFileHeader::kTypeOffset] = type;
  std::copy(GameFileHeader::kMagic.begin(), GameFileHeader::kMagic.end(),
            bytes.begin() + GameFileHeader::kMagicOffset);
  return bytes;
}

// Every slot the source holds as a fresh object (references "none"), then
// `fill` gives some of them values.
template <class Obj, class Fill>
std::vector<Obj> Slots(std::int32_t first, std::int32_t last, Fill fill) {
  std::vector<Obj> records;
  for (std::int32_t id = first; id <= last; ++id) {
    records.emplace_back(id, kConvert);
    fill(records.back());
  }
  return records;
}

// Each through its own writer.
template <class Obj, class Write>
void WriteAll(GameFile& file, std::vector<Obj>& records, Write write, const char* what) {
  for (Obj& record : records) Check((record.*write)(file), what);
}

template <class Obj, class Write, class Fill>
void Records(GameFile& file, std::int32_t first, std::int32_t last, Write write, Fill fill, const char* what) {
  std::vector<Obj> records = Slots<Obj>(first, last, fill);
  WriteAll(file, records, write, what);
}

// The small game of the save and the scenario: force 0, whose first corps
// (corps 0) holds city 0. Its ruler 甲子文 (general 0) commands the corps,
// carries treasure 0 and, in the save, governs the city (a scenario's
// cities have no governor); 丙寅智 (2) is his adviser; 乙丑武 (1) leads
// army 0, out of the city in the save, and is in the city in the scenario,
// which holds no armies.
constexpr std::int32_t kRuler = 0;
constexpr std::int32_t kArmyLeader = 1;
constexpr std::int32_t kAdviser = 2;
constexpr std::int32_t kForce = 0;
constexpr std::int32_t kCorps = 0;
constexpr std::int32_t kCity = 0;
constexpr std::int32_t kArmy = 0;

// The three generals of the save, scenario and global data file, ids 0-2.
void FillGeneral(GeneralObject& g, bool named) {
  static const char* const kNames[][3] = {{"甲", "子文", "文"}, {"乙", "丑武", "武"}, {"丙", "寅智", "智"}};
  if (g.Id() > 2) return;
  const auto& name = kNames[g.Id()];
  if (named) {
    g.surname = GbkFromUtf8(name[0]);
    g.givenName = GbkFromUtf8(name[1]);
    g.styleName = GbkFromUtf8(name[2]);
  }
  g.status = g.Id() == kRuler ? 0 : 3;  // the ruler, then two of his generals
  g.homePlace = g.location = PlaceIndex::OfCity(kCity);
  g.corps = kCorps;
  g.birthYear = 160 + g.Id();
  g.appearanceYear = 180;
  g.deathYear = 230;
  g.loyalty = 100;
  for (std::size_t k = 0; k < g.abilities.size(); ++k) g.abilities[k] = 60 + 10 * g.Id() + static_cast<int>(k);
  for (std::size_t k = 0; k < g.aptitudes.size(); ++k) g.aptitudes[k] = static_cast<int>(k % 4);
}

void FillForce(CountryObject& f) {
  if (f.Id() != kForce) return;
  f.ruler = kRuler;
  f.adviser = kAdviser;
  f.colour = 1;
  f.description = GbkFromUtf8("样本势力");
}

void FillCorps(GroupObject& c) {
  if (c.Id() != kCorps) return;
  c.force = kForce;
  c.number = 1;  // the force's first corps, the ruler's
  c.commander = kRuler;
}

void FillCity(CityObject& c) {
  if (c.Id() != kCity) return;
  c.governor = kRuler;
  c.corps = kCorps;
  c.maxTroops = 20000;
  c.troops = 10000;
  c.money = 5000;
  c.food = 20000;
  c.citizens = 20000;
  c.villagers = 40000;
  c.maxDurability = c.durability = 1000;
  c.morale = 80;
  c.publicOrder = 80;
}

void FillTreasure(TreasureObject& t) {
  if (t.Id() != 0) return;
  t.name = GbkFromUtf8("样本剑");
  t.status = 1;
  t.kind = 1;  // 短柄
  t.owner = kRuler;
  t.bonusAbilities[1] = 5;
}

void FillArmy(ArmyObject& a) {
  if (a.Id() != kArmy) return;
  a.leader = kArmyLeader;
  a.troops = 5000;
  a.morale = 80;
  a.food = 5000;
  a.x = 10;
  a.y = 12;
}

// The force colour a scenario keeps for each city, as the editor's save
// computes it.
std::vector<std::uint8_t> CityForceBytes(const std::vector<CityObject>& cities,
                                         const std::vector<GroupObject>& corps,
                                         const std::vector<CountryObject>& forces) {
  const auto at = [](const auto& records) {
    return [&records](std::int32_t id) { return &records.at(static_cast<std::size_t>(id)); };
  };
  std::vector<std::uint8_t> bytes;
  for (const CityObject& city : cities)
    bytes.push_back(static_cast<std::uint8_t>(CityForceColour(&city, at(corps), at(forces))));
  return bytes;
}

// What a save and a scenario both hold; a scenario holds generals 0-849
// and, beside its cities, their force colours.
void FillScenarioParts(GameFile& file, bool save) {
  const auto in = [save](auto toSave, auto toScenario) { return save ? toSave : toScenario; };
  auto forces = Slots<CountryObject>(0, 46, FillForce);
  auto corps = Slots<GroupObject>(0, 46, FillCorps);
  auto cities = Slots<CityObject>(0, 41, FillCity);
  auto passes = Slots<PassObject>(0, 9, [](PassObject&) {});
  auto ports = Slots<PortObject>(0, 34, [](PortObject&) {});
  auto treasures = Slots<TreasureObject>(0, 99, FillTreasure);
  auto titles = Slots<MixerObject>(0, 83, [](MixerObject&) {});
  auto generals = Slots<GeneralObject>(0, save ? 1099 : 849, [save](GeneralObject& g) {
    FillGeneral(g, true);
    if (save && g.Id() == kArmyLeader) g.location = PlaceIndex::OfArmy(kArmy);
  });
  WriteAll(file, forces, in(&CountryObject::WriteToSave, &CountryObject::WriteToScenario), "forces");
  WriteAll(file, corps, in(&GroupObject::WriteToSave, &GroupObject::WriteToScenario), "corps");
  WriteAll(file, cities, in(&CityObject::WriteToSave, &CityObject::WriteToScenario), "cities");
  WriteAll(file, passes, in(&PassObject::WriteToSave, &PassObject::WriteToScenario), "passes");
  WriteAll(file, ports, in(&PortObject::WriteToSave, &PortObject::WriteToScenario), "ports");
  WriteAll(file, treasures, in(&TreasureObject::WriteToSave, &TreasureObject::WriteToScenario), "treasures");
  WriteAll(file, titles, in(&MixerObject::WriteToSave, &MixerObject::WriteToScenario), "state titles");
  WriteAll(file, generals, in(&GeneralObject::WriteToSave, &GeneralObject::WriteToScenario), "generals");
  if (save) {
    auto armies = Slots<ArmyObject>(0, 999, FillArmy);
    WriteAll(file, armies, &ArmyObject::WriteToSave, "armies");
  } else {
    const std::vector<std::uint8_t> colours = CityForceBytes(cities, corps, forces);
    const SourceRun run{GameScenarioFile::kCityForceBytes, colours};
    Check(file.Write({&run, 1}), "the cities' force colours");
  }
}

// The extended block after the base part, which the scenario information
// flags: the whole block of the kind, so that a save writes it back in
// place; dword k holds k.
void Extend(GameFile& file, std::size_t base, std::size_t block) {
  file.Resize(base + block);
  std::vector<std::uint8_t> bytes(block);
  for (std::size_t k = 0; k < bytes.size(); k += 4) {
    const auto value = static_cast<std::uint32_t>(k / 4);
    for (std::size_t b = 0; b < 4; ++b) bytes[k + b] = static_cast<std::uint8_t>(value >> (8 * b));
  }
  const SourceRun run{base, bytes};
  Check(file.Write({&run, 1}), "the extended bytes");
}

ScenarioObject Information(const char* name) {
  ScenarioObject s(kConvert);
  s.number = 1;
  s.name = GbkFromUtf8(name);
  s.description = GbkFromUtf8("用于试用数据编辑器的样本文件");
  s.year = 184;
  s.extended = true;
  return s;
}

std::vector<std::uint8_t> Save() {
  GameFile file = GameFile::FromBytes(Headed(GameSaveFile::kBaseSize, GameSaveFile::kType), RecordSource::Save);
  ScenarioObject info = Information("样本存档");
  Check(info.WriteToSave(file), "the scenario information");
  FillScenarioParts(file, true);
  Extend(file, GameSaveFile::kBaseSize, GameSaveFile::kExtendedSize);
  return {file.Bytes().begin(), file.Bytes().end()};
}

std::vector<std::uint8_t> Scenario() {
  GameFile file =
      GameFile::FromBytes(Headed(GameScenarioFile::kBaseSize, GameScenarioFile::kType), RecordSource::Scenario);
  ScenarioObject info = Information("样本剧本");
  Check(info.WriteToScenario(file), "the scenario information");
  FillScenarioParts(file, false);
  Extend(file, GameScenarioFile::kBaseSize, GameScenarioFile::kExtendedSize);
  return {file.Bytes().begin(), file.Bytes().end()};
}

// Generals 850-852 and treasure 50.
std::vector<std::uint8_t> NewGenerals() {
  GameFile file =
      GameFile::FromBytes(Headed(NewGeneralFile::kKnownSize, NewGeneralFile::kType), RecordSource::NewGeneral);
  Records<GeneralObject>(file, 850, 999, &GeneralObject::WriteToMake, [](GeneralObject& g) {
    if (g.Id() > 852) return;
    GeneralObject like(g.Id() - 850, kConvert);
    FillGeneral(like, true);
    static_cast<GeneralFields&>(g) = like;
    g.homePlace = g.location = -1;
    g.corps = -1;
    g.status = 4;
  }, "generals");
  Records<TreasureObject>(file, 50, 98, &TreasureObject::WriteToMake, [](TreasureObject& t) {
    if (t.Id() != 50) return;
    t.name = GbkFromUtf8("新样本剑");
    t.status = 1;
    t.kind = 1;  // 短柄
  }, "treasures");
  return {file.Bytes().begin(), file.Bytes().end()};
}

// No header and no names: the editor takes those of its own lists.
std::vector<std::uint8_t> GeneralGlobal() {
  GameFile file = GameFile::FromBytes(std::vector<std::uint8_t>(GeneralGlobalFile::kKnownSize, 0),
                                      RecordSource::GeneralGlobal);
  Records<GeneralObject>(file, 0, 849, &GeneralObject::WriteToGlobal,
                         [](GeneralObject& g) { FillGeneral(g, false); }, "generals");
  return {file.Bytes().begin(), file.Bytes().end()};
}

}  // namespace

std::vector<SampleFile> MakeSampleFiles() {
  std::vector<SampleFile> files;
  files.push_back({"save001.dr8", RecordSource::Save, Save()});
  files.push_back({"scen001.dr8", RecordSource::Scenario, Scenario()});
  files.push_back({"makedata.dr8", RecordSource::NewGeneral, NewGenerals()});
  files.push_back({"EditPrsn.dr8", RecordSource::GeneralGlobal, GeneralGlobal()});
  return files;
}

std::vector<std::string> WriteSampleFiles(const std::string& folder) {
  std::filesystem::create_directories(PathFromUtf8(folder));
  std::vector<std::string> paths;
  for (SampleFile& sample : MakeSampleFiles()) {
    const std::string path = Utf8FromPath(PathFromUtf8(folder) / sample.name);
    GameFile::FromBytes(std::move(sample.bytes), sample.kind, path).Save();
    paths.push_back(path);
  }
  return paths;
}

}  // namespace kelm::records
