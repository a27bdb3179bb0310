// The city dialog: every city shown as stored and, closed with OK and no
// change, left as it was in its source (also 50 citizens below the edit's
// bound); commerce and farming as lp7E and back; "大都市"; the scenario
// file's disabled controls; and the multi-record edit's commerce rule.
#include "editor/dialogs/city_dialog.h"

#include "dialog_fixture.h"

namespace kelm::test {
namespace {

using records::CityFields;
using Dialog = TEditorCityForm;

struct CityDialog : DialogTest {
  const CityFields& Fields(int id) { return *editor.Records.CityTable[static_cast<std::size_t>(id)]; }
  bool OpenCity(int id, std::function<ModalResult(Dialog&)> act) {
    return Open<Dialog>(RecordList::City, id, std::move(act));
  }
  records::CityObject& City(int id) {
    records::CityObject& city = Put(editor.Records.CityTable, id);
    city.name = G("新城");
    city.citizens = 1000;
    city.villagers = 1000;
    return city;
  }
};

// Every city in no corps (the save's checks pass without touching them),
// city 4 with 50 citizens.
Pokes PokesOf(Kind kind) {
  Pokes pokes;
  switch (kind) {
    case Kind::Memory:
      for (int id = 0; id < 42; ++id) pokes.push_back(U32(GameMemory::kCities.At(id) + 56, -1));
      pokes.push_back(U32(GameMemory::kCities.At(4) + 76, 50));
      break;
    case Kind::Save:
      for (int id = 0; id < 42; ++id) pokes.push_back(U8(GameSaveFile::kCities.At(id) + 2, 0xFF));
      pokes.push_back(U32(GameSaveFile::kCities.At(4) + 19, 50));
      break;
    case Kind::Scenario:
      for (int id = 0; id < 42; ++id) pokes.push_back(U8(GameScenarioFile::kCities.At(id), 0xFF));
      pokes.push_back(U32(GameScenarioFile::kCities.At(4) + 17, 50));
      break;
    default:
      break;
  }
  return pokes;
}

TEST_F(CityDialog, OkWithoutAChangeKeepsEveryCityAndItsSource) {
  for (Kind kind : {Kind::Save, Kind::Scenario, Kind::Memory}) {
    SCOPED_TRACE(KindName(kind));
    LoadSource(kind, PokesOf(kind));
    MakeConsistent();
    const Bytes before = Saved();
    ASSERT_EQ(Fields(4).citizens, 50);
    for (int id = 0; id < 42; ++id) {
      const CityFields shown = Fields(id);
      ASSERT_TRUE(OpenCity(id, [&](Dialog& d) {
        if (id == 4) {
          EXPECT_EQ(d.EdCitizen.Value(), 50);
        }
        return ModalResult::Ok;
      })) << id;
      EXPECT_EQ(Fields(id), shown) << id;
    }
    EXPECT_EQ(Differences(Saved(), before), std::vector<std::size_t>{});
  }
}

TEST_F(CityDialog, OneChangeWritesJustItsField) {
  const struct {
    const char* what;
    std::function<void(Dialog&)> change;
    std::uint64_t at;  // in the save's city record
    std::size_t size;
  } cases[] = {
      {"money", [](Dialog& d) { d.EdMoney.SetValue(12345); }, 11, 4},
      {"commerce", [](Dialog& d) { d.EdCommerce.SetValue(9); }, 69, 1},
      {"a property", [](Dialog& d) { d.CkBxPropJZ.SetChecked(!d.CkBxPropJZ.Checked()); }, 68, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSource(Kind::Save, PokesOf(Kind::Save));
    MakeConsistent();
    const Bytes before = Saved();
    ASSERT_TRUE(OpenCity(4, [&](Dialog& d) {
      c.change(d);
      return ModalResult::Ok;
    }));
    const std::vector<std::size_t> changed = Differences(Saved(), before);
    ASSERT_FALSE(changed.empty());
    const std::uint64_t record = GameSaveFile::kCities.At(4);
    for (std::size_t at : changed) EXPECT_TRUE(at >= record + c.at && at < record + c.at + c.size) << at - record;
  }
}

TEST_F(CityDialog, CommerceAndFarmingAsOneWord) {
  editor.Source = EditorSource::Save;
  records::CityObject& city = City(3);
  city.commerce = 200;
  city.farming = 3;
  city.lp7E = 3 * 256 + 200;
  city.lp80 = 9;
  editor.ListRecords();
  ASSERT_TRUE(OpenCity(3, [](Dialog& d) {
    EXPECT_EQ(d.Caption(), "城市 - 新城");
    EXPECT_EQ(d.EdLP7E.Value(), 968);
    EXPECT_FALSE(d.EdLP7E.Enabled());
    EXPECT_FALSE(d.EdLP80.Enabled());
    d.EdCommerce.SetValue(10);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(city.commerce, 10);
  EXPECT_EQ(city.farming, 3);
  EXPECT_EQ(city.lp7E, 778);
  ASSERT_TRUE(OpenCity(3, [](Dialog& d) {
    d.CkBxLP7E.SetChecked(true);
    EXPECT_TRUE(d.EdLP7E.Enabled());
    EXPECT_FALSE(d.EdCommerce.Enabled());
    EXPECT_FALSE(d.EdFarming.Enabled());
    d.EdLP7E.SetValue(60000);
    d.CkBxLP80.SetChecked(true);
    EXPECT_TRUE(d.EdLP80.Enabled());
    d.EdLP80.SetValue(5);
    d.EdPrice.SetValue(200);  // beyond what the hint says: taken
    return ModalResult::Ok;
  }));
  EXPECT_EQ(city.commerce, 96);
  EXPECT_EQ(city.farming, 234);
  EXPECT_EQ(city.lp7E, 60000);
  EXPECT_EQ(city.lp80, 5);
  EXPECT_EQ(city.marketRate, 200);
  // Ticking lp80 without a change of its value changes nothing.
  const CityFields kept = city;
  ASSERT_TRUE(OpenCity(3, [](Dialog& d) {
    d.CkBxLP80.SetChecked(true);
    d.CkBxLP7E.SetChecked(true);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(static_cast<const CityFields&>(city), kept);
}

TEST_F(CityDialog, BigCityClearsTheSpecialtiesOnly) {
  editor.Source = EditorSource::Memory;
  records::CityObject& city = City(0);
  city.specialty = {true, true, true, true, true, true};
  city.properties[2] = true;
  city.stateFlags[0] = true;
  editor.ListRecords();
  ASSERT_TRUE(OpenCity(0, [](Dialog& d) {
    d.BtnBigCity.Click();
    return ModalResult::Ok;
  }));
  EXPECT_EQ(city.specialty, (std::array<bool, 6>{}));
  EXPECT_TRUE(city.properties[2]);
  EXPECT_TRUE(city.stateFlags[0]);
}

TEST_F(CityDialog, AScenarioFileHoldsNoNameGovernorOrState) {
  City(0);
  editor.Source = EditorSource::Scenario;
  editor.ListRecords();
  ASSERT_TRUE(OpenCity(0, [](Dialog& d) {
    std::vector<std::string> disabled;
    ForEachControl(d, [&](TControl& c) {
      if (!c.Enabled() && c.Kind() != ControlKind::Label) disabled.push_back(c.Name());
    });
    EXPECT_EQ(disabled, (std::vector<std::string>{
                            "EdName", "EdMayorID", "EdMayorName", "CkBxStatPlag", "CkBxStatLcst", "CkBxStatHvst",
                            "CkBxBookPlag", "CkBxBookLcst", "CkBxBookHvst", "CkBxCheck", "CkBxTrade", "CkBxTrain",
                            "CkBxUseless", "EdEmptyBY", "EdEmptyDZ", "EdEmptyJS", "EdEmptyGF", "EdEmptyCC",
                            "EdLP7E", "EdLP80"}));
    return ModalResult::Cancel;
  }));
}

TEST_F(CityDialog, ACorpsWithoutARowIsKept) {
  editor.Source = EditorSource::Save;
  General(3, "张", "飞");
  auto& corps = Put(editor.Records.GroupTable, 2);
  corps.force = 0;
  corps.commander = 3;
  records::CityObject& city = City(1);
  city.corps = 6;  // absent
  editor.ListRecords();
  ASSERT_TRUE(OpenCity(1, [](Dialog& d) {
    EXPECT_EQ(d.CbBxGroup.Items(), (std::vector<std::string>{"无", "张飞", "6"}));
    EXPECT_EQ(d.CbBxGroup.ItemIndex(), 2);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(city.corps, 6);
  ASSERT_TRUE(OpenCity(1, [](Dialog& d) {
    d.CbBxGroup.Choose(1);
    return ModalResult::Ok;
  }));
  EXPECT_EQ(city.corps, 2);
}

TEST_F(CityDialog, MultiRecordEditKeepsCommerceFarmingAndTheWordTogether) {
  editor.Source = EditorSource::Save;
  records::CityObject& a = City(0);
  records::CityObject& b = City(1);
  a.commerce = 10;
  a.farming = 3;
  a.lp7E = 0;
  b.lp7E = 2 * 256 + 7;
  b.commerce = b.farming = 0;
  {
    Dialog d(editor);
    d.LoadChoices();
    d.Bindings.DisableForMultiEdit(editor.Source);
    EXPECT_FALSE(d.EdName.Enabled());
    EXPECT_FALSE(d.EdMayorID.Enabled());
    d.Loaded = true;
    d.Bindings.ApplyMarked(a, d);  // nothing marked: the word follows the edits' fields
    EXPECT_EQ(a.lp7E, 778);
    d.CkBxLP7E.SetChecked(true);
    d.Bindings.ApplyMarked(b, d);  // the fields follow each city's own word
    EXPECT_EQ(b.commerce, 7);
    EXPECT_EQ(b.farming, 2);
    d.EdLP7E.SetValue(256);
    d.EdMoney.SetValue(5);
    for (records::CityObject* c : {&a, &b}) d.Bindings.ApplyMarked(*c, d);
  }
  for (records::CityObject* c : {&a, &b}) {
    EXPECT_EQ(c->lp7E, 256);
    EXPECT_EQ(c->commerce, 0);
    EXPECT_EQ(c->farming, 1);
    EXPECT_EQ(c->money, 5);
  }
}

}  // namespace
}  // namespace kelm::test
