#include "records/sample_files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "common/gbk.h"
#include "common/paths.h"
#include "records/army_object.h"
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
// `fill` gives some of them values; each is written through its own writer.
template <class Obj, class Write, class Fill>
void Records(GameFile& file, std::int32_t first, std::int32_t last, Write write, Fill fill, const char* what) {
  for (std::int32_t id = first; id <= last; ++id) {
    Obj record(id, kConvert);
    fill(record);
    Check((record.*write)(file), what);
  }
}

// Three generals of the save, scenario and global data file, ids 0-2.
void FillGeneral(GeneralObject& g, bool named) {
  static const char* const kNames[][3] = {{"甲", "子文", "文"}, {"乙", "丑武", "武"}, {"丙", "寅智", "智"}};
  if (g.Id() > 2) return;
  const auto& name = kNames[g.Id()];
  if (named) {
    g.surname = GbkFromUtf8(name[0]);
    g.givenName = GbkFromUtf8(name[1]);
    g.styleName = GbkFromUtf8(name[2]);
  }
  g.status = g.Id() == 0 ? 0 : 3;  // the ruler, then two of his generals
  g.homePlace = g.location = PlaceIndex::OfCity(0);
  g.corps = 0;
  g.birthYear = 160 + g.Id();
  g.appearanceYear = 180;
  g.deathYear = 230;
  g.loyalty = 100;
  for (std::size_t k = 0; k < g.abilities.size(); ++k) g.abilities[k] = 60 + 10 * g.Id() + static_cast<int>(k);
  for (std::size_t k = 0; k < g.aptitudes.size(); ++k) g.aptitudes[k] = static_cast<int>(k % 4);
}

void Nothing(auto&) {}

void FillForce(CountryObject& f) {
  if (f.Id() != 0) return;
  f.ruler = 0;
  f.adviser = 1;
  f.colour = 1;
  f.description = GbkFromUtf8("样本势力");
}

void FillCorps(GroupObject& c) {
  if (c.Id() != 0) return;
  c.force = 0;
  c.commander = 0;
}

void FillCity(CityObject& c) {
  if (c.Id() != 0) return;
  c.governor = 0;
  c.corps = 0;
  c.troops = 10000;
  c.money = 5000;
  c.food = 20000;
}

void FillTreasure(TreasureObject& t) {
  if (t.Id() != 0) return;
  t.name = GbkFromUtf8("样本剑");
  t.status = 1;
  t.owner = 0;
  t.bonusAbilities[1] = 5;
}

// What a save and a scenario both hold; a scenario holds generals 0-849.
void FillScenarioParts(GameFile& file, bool save) {
  const auto in = [save](auto toSave, auto toScenario) { return save ? toSave : toScenario; };
  Records<CountryObject>(file, 0, 46, in(&CountryObject::WriteToSave, &CountryObject::WriteToScenario), FillForce,
                         "forces");
  Records<GroupObject>(file, 0, 46, in(&GroupObject::WriteToSave, &GroupObject::WriteToScenario), FillCorps, "corps");
  Records<CityObject>(file, 0, 41, in(&CityObject::WriteToSave, &CityObject::WriteToScenario), FillCity, "cities");
  Records<PassObject>(file, 0, 9, in(&PassObject::WriteToSave, &PassObject::WriteToScenario), Nothing<PassObject>,
                      "passes");
  Records<PortObject>(file, 0, 34, in(&PortObject::WriteToSave, &PortObject::WriteToScenario), Nothing<PortObject>,
                      "ports");
  Records<TreasureObject>(file, 0, 99, in(&TreasureObject::WriteToSave, &TreasureObject::WriteToScenario),
                          FillTreasure, "treasures");
  Records<MixerObject>(file, 0, 83, in(&MixerObject::WriteToSave, &MixerObject::WriteToScenario),
                       Nothing<MixerObject>, "state titles");
  Records<GeneralObject>(file, 0, save ? 1099 : 849, in(&GeneralObject::WriteToSave, &GeneralObject::WriteToScenario),
                         [](GeneralObject& g) { FillGeneral(g, true); }, "generals");
}

// The extended bytes after the base part, which the scenario information
// flags.
void Extend(GameFile& file, std::size_t base) {
  file.Resize(base + kSampleExtendedBytes);
  std::vector<std::uint8_t> bytes(kSampleExtendedBytes);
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
  Records<ArmyObject>(file, 0, 999, &ArmyObject::WriteToSave, [](ArmyObject& a) {
    if (a.Id() != 0) return;
    a.leader = 2;
    a.troops = 5000;
    a.morale = 80;
    a.x = 10;
    a.y = 12;
  }, "armies");
  Extend(file, GameSaveFile::kBaseSize);
  return {file.Bytes().begin(), file.Bytes().end()};
}

std::vector<std::uint8_t> Scenario() {
  GameFile file =
      GameFile::FromBytes(Headed(GameScenarioFile::kBaseSize, GameScenarioFile::kType), RecordSource::Scenario);
  ScenarioObject info = Information("样本剧本");
  Check(info.WriteToScenario(file), "the scenario information");
  FillScenarioParts(file, false);
  Extend(file, GameScenarioFile::kBaseSize);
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
