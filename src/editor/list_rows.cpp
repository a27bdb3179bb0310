// The nine record lists: each a table of columns (caption, width, sort Tag
// and how its cell is made from the record) and the hidden sort keys that
// follow the visible cells.

#include <numeric>
#include <span>

#include "common/gbk.h"
#include "editor/editor_form.h"
#include "editor/fixed_names.h"
#include "form/main_form.h"

namespace kelm {
namespace {

using records::ArmyObject;
using records::CityObject;
using records::CountryObject;
using records::GeneralObject;
using records::GroupObject;
using records::MixerObject;
using records::OutpostFields;
using records::TreasureObject;

// Shown for a set flag and in the 存在 cell of forces and corps.
constexpr const char* kMark = "◎";
// The only non-empty cell of a row whose record is absent.
constexpr const char* kAbsent = "×";

// These are plain function pointers. The lambdas in the tables capture nothing, so they convert to
// this type and the tables can be constant arrays.
template <class R>
using Cell = std::string (*)(const TEditorForm&, const R&);
// A hidden sort key; KeyOf and KeyAt convert the field to 32 bits.
template <class R>
using Key = std::int32_t (*)(const R&);

// One column of a list: what the list view gets (caption, width, Tag) and how the row's cell is
// made from the record.
template <class R>
struct Column {
  const char* caption;
  int width;
  // Copied to the list column's Tag. The columns with a Tag of 2 or more, taken by rising Tag,
  // line up with the table's keys, so general Tag 50 (所属) pairs with the homePlace key and Tag 60
  // (官职) with officialRank.
  std::int32_t tag;
  Cell<R> cell;  // none for column 0, the record number
};

// Holds a list's visible columns, hidden keys and absent test. ColumnsFrom builds the header from
// it and Fill builds each row from the same table, so header and rows stay in step.
template <class R>
struct ListTable {
  // Column 0 is included; Fill starts its cells at column 1.
  std::span<const Column<R>> columns;
  std::span<const Key<R>> keys;  // one a column of Tag 2 and above, in Tag order
  // Null means every row gets its cells.
  bool (*absent)(const R&) = nullptr;  // such a row shows "×" and nothing more
};

// Takes 64-bit input so the ability sum and any 32-bit field print without narrowing.
std::string Dec(std::int64_t value) { return std::to_string(value); }
// Record strings are GBK; list cells are UTF-8.
std::string Text(const std::string& gbk) { return Utf8FromGbk(gbk); }

// Member is a pointer to a field of the record's fields struct, fixed at compile time, so each
// column gets its own instance.
template <class R, auto Member>
std::string Num(const TEditorForm&, const R& r) {
  return Dec(r.*Member);
}

template <class R, auto Member, int I>
std::string NumAt(const TEditorForm&, const R& r) {
  return Dec((r.*Member)[I]);
}

template <class R, auto Member>
std::string Name(const TEditorForm&, const R& r) {
  return Text(r.*Member);
}

// The editor's name for a general id, used for single references such as ruler, father, spouse or
// treasure owner.
template <class R, auto Member>
std::string General(const TEditorForm& e, const R& r) {
  return e.GeneralNameById(r.*Member);
}

// The force is found through the corps a record belongs to, for generals, cities and outposts
// alike.
template <class R, auto Member>
std::string CorpsForce(const TEditorForm& e, const R& r) {
  return e.GroupCountryNameById(r.*Member);
}

// Uses the same corps reference to give the corps commander's name.
template <class R, auto Member>
std::string CorpsCommander(const TEditorForm& e, const R& r) {
  return e.GroupCommanderNameById(r.*Member);
}

// Turns a place index into a name through the editor, for home place and treasure position.
template <class R, auto Member>
std::string Place(const TEditorForm& e, const R& r) {
  return e.PlaceNameByIndex(r.*Member);
}

// Turns a skill id into a name, for a general's skill and a treasure's bonus skill.
template <class R, auto Member>
std::string Skill(const TEditorForm& e, const R& r) {
  return e.SkillNameById(r.*Member);
}

// Any nonzero value shows kMark; zero leaves the cell empty.
template <class R, auto Member>
std::string Flag(const TEditorForm&, const R& r) {
  return r.*Member ? kMark : "";
}

// The array-element form of Flag, used for the six treasure aptitude bonuses.
template <class R, auto Member, int I>
std::string FlagAt(const TEditorForm&, const R& r) {
  return (r.*Member)[I] ? kMark : "";
}

// The raw field value, used as a key where the visible cell shows a name or text instead.
template <class R, auto Member>
std::int32_t KeyOf(const R& r) {
  return r.*Member;
}

// The array-element key, used for the six general aptitudes.
template <class R, auto Member, int I>
std::int32_t KeyAt(const R& r) {
  return (r.*Member)[I];
}

// The names of the generals referred to, each followed by one blank.
template <class R, auto Member>
std::string Generals(const TEditorForm& e, const R& r) {
  std::string text;
  // An id whose name comes back empty adds nothing, and two named ids give "A B " with the
  // trailing blank kept.
  for (std::int32_t id : r.*Member) {
    const std::string name = e.GeneralNameById(id);
    if (!name.empty()) text += name + " ";
  }
  return text;
}

std::string ItemOf(std::span<const char* const> items, std::int32_t index) {
  // Negative or past-the-end indices give an empty cell. An officialRank of 80 shows 无官职 and a
  // TAB, while 81 shows nothing.
  return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)] : "";
}

// The main window's aptitude level names, as they stand.
template <int I>
std::string Aptitude(const TEditorForm& e, const GeneralObject& g) {
  // The names are read on each call from the main window's combo box, so its items decide what is
  // shown; a level past the last item shows an empty cell.
  const std::vector<std::string>& names = e.Main.CbBxLvLimit.Items();
  const std::int32_t level = g.aptitudes[I];
  return level >= 0 && static_cast<std::size_t>(level) < names.size() ? names[static_cast<std::size_t>(level)] : "";
}

// --- Generals ----------------------------------------------------------------

using G = GeneralObject;
using GF = records::GeneralFields;

// There are 50 columns, giving 49 visible cells per row and then the 11 hidden keys. 五维和 sums the
// five abilities from a long long start of 0ll, and 官职 uses the TAB-ended post names.
constexpr Column<G> kGeneralColumns[] = {
    {"编号", 40, 0, nullptr},
    {"姓名", 80, 1, [](const TEditorForm&, const G& g) { return Text(g.surname + g.givenName); }},
    {"字", 40, 1, Name<G, &GF::styleName>},
    {"势力", 80, 1, CorpsForce<G, &GF::corps>},
    {"军团", 80, 1, CorpsCommander<G, &GF::corps>},
    {"所属", 80, 50, Place<G, &GF::homePlace>},
    {"所在", 80, 51, [](const TEditorForm& e, const G& g) { return e.PlaceOrArmyNameByIndex(g.location); }},
    {"身份", 50, 52, [](const TEditorForm&, const G& g) { return Text(g.StatusText()); }},
    {"忠诚", 40, 0, Num<G, &GF::loyalty>},
    {"统", 40, 0, NumAt<G, &GF::abilities, 0>},
    {"武", 40, 0, NumAt<G, &GF::abilities, 1>},
    {"智", 40, 0, NumAt<G, &GF::abilities, 2>},
    {"政", 40, 0, NumAt<G, &GF::abilities, 3>},
    {"魅", 40, 0, NumAt<G, &GF::abilities, 4>},
    {"五维和", 50, 0,
     [](const TEditorForm&, const G& g) { return Dec(std::accumulate(g.abilities.begin(), g.abilities.end(), 0ll)); }},
    {"特技", 72, 53, Skill<G, &GF::skill>},
    {"枪", 40, 54, Aptitude<0>},
    {"戟", 40, 55, Aptitude<1>},
    {"弩", 40, 56, Aptitude<2>},
    {"骑", 40, 57, Aptitude<3>},
    {"工", 40, 58, Aptitude<4>},
    {"水", 40, 59, Aptitude<5>},
    {"性别", 40, 1, [](const TEditorForm&, const G& g) { return Text(g.SexText()); }},
    {"体力", 40, 0, Num<G, &GF::stamina>},
    {"健康", 50, 1, [](const TEditorForm&, const G& g) { return Text(g.InjuryText()); }},
    {"相性", 40, 0, Num<G, &GF::compatibility>},
    {"勋功", 50, 0, Num<G, &GF::merit>},
    {"官职", 80, 60, [](const TEditorForm&, const G& g) { return ItemOf(GlobalOfficerNames(), g.officialRank); }},
    {"统经验", 50, 0, NumAt<G, &GF::abilityExp, 0>},
    {"武经验", 50, 0, NumAt<G, &GF::abilityExp, 1>},
    {"智经验", 50, 0, NumAt<G, &GF::abilityExp, 2>},
    {"政经验", 50, 0, NumAt<G, &GF::abilityExp, 3>},
    {"魅经验", 50, 0, NumAt<G, &GF::abilityExp, 4>},
    {"枪经验", 50, 0, NumAt<G, &GF::aptitudeExp, 0>},
    {"戟经验", 50, 0, NumAt<G, &GF::aptitudeExp, 1>},
    {"弩经验", 50, 0, NumAt<G, &GF::aptitudeExp, 2>},
    {"骑经验", 50, 0, NumAt<G, &GF::aptitudeExp, 3>},
    {"工经验", 50, 0, NumAt<G, &GF::aptitudeExp, 4>},
    {"水经验", 50, 0, NumAt<G, &GF::aptitudeExp, 5>},
    {"出生年", 50, 0, Num<G, &GF::birthYear>},
    {"登场年", 50, 0, Num<G, &GF::appearanceYear>},
    {"死亡年", 50, 0, Num<G, &GF::deathYear>},
    {"血缘", 80, 1, General<G, &GF::bloodline>},
    {"世代", 40, 0, Num<G, &GF::generation>},
    {"父亲", 80, 1, General<G, &GF::father>},
    {"母亲", 80, 1, General<G, &GF::mother>},
    {"配偶", 80, 1, General<G, &GF::spouse>},
    {"结义", 80, 1, General<G, &GF::swornSibling>},
    {"亲爱武将", 150, 1, Generals<G, &GF::liked>},
    {"厌恶武将", 150, 1, Generals<G, &GF::disliked>},
};

// The keys follow the order of Tags 50-60 in the columns: home place, location, status, skill, the
// six aptitudes, then official rank.
constexpr Key<G> kGeneralKeys[] = {
    KeyOf<G, &GF::homePlace>,       KeyOf<G, &GF::location>,        KeyOf<G, &GF::status>,
    KeyOf<G, &GF::skill>,           KeyAt<G, &GF::aptitudes, 0>,    KeyAt<G, &GF::aptitudes, 1>,
    KeyAt<G, &GF::aptitudes, 2>,    KeyAt<G, &GF::aptitudes, 3>,    KeyAt<G, &GF::aptitudes, 4>,
    KeyAt<G, &GF::aptitudes, 5>,    KeyOf<G, &GF::officialRank>,
};

// --- Forces and corps ---------------------------------------------------------

using C = CountryObject;
using CF = records::CountryFields;

// 存在 can show kMark without testing anything because Fill never runs the cells of a force that is
// not in use.
constexpr Column<C> kCountryColumns[] = {
    {"编号", 40, 0, nullptr},
    {"存在", 40, 1, [](const TEditorForm&, const C&) { return std::string(kMark); }},
    {"君主", 80, 1, General<C, &CF::ruler>},
    {"军师", 80, 1, General<C, &CF::adviser>},
    {"爵位", 100, 1, [](const TEditorForm&, const C& c) { return ItemOf(GlobalTitleNames(), c.rank); }},
    {"国号", 60, 1, [](const TEditorForm& e, const C& c) { return e.MixerNameById(c.stateTitle); }},
    {"势力色", 60, 0, Num<C, &CF::colour>},
    {"玩家序号", 60, 0, [](const TEditorForm&, const C& c) { return c.player < 0 ? std::string() : Dec(c.player); }},
    {"科技系", 60, 0, Num<C, &CF::techSeries>},
    {"技巧点", 60, 0, Num<C, &CF::techniquePoints>},
};

using P = GroupObject;
using PF = records::GroupFields;

// As with forces, an unused corps is shown as absent before any cell runs.
constexpr Column<P> kGroupColumns[] = {
    {"编号", 40, 0, nullptr},
    {"存在", 40, 1, [](const TEditorForm&, const P&) { return std::string(kMark); }},
    {"势力", 80, 1, [](const TEditorForm& e, const P& p) { return e.CountryNameById(p.force); }},
    {"番号", 50, 0, Num<P, &PF::number>},
    {"军团长", 80, 1, General<P, &PF::commander>},
    {"行动力", 60, 0, Num<P, &PF::actionPoints>},
};

// --- Places -------------------------------------------------------------------

using Y = CityObject;
using YF = records::CityFields;

// Cities have no hidden keys and no absent test, so Fill makes the cells of every city it is
// given.
constexpr Column<Y> kCityColumns[] = {
    {"编号", 40, 0, nullptr},
    {"名称", 60, 1, Name<Y, &YF::name>},
    {"势力", 80, 1, CorpsForce<Y, &YF::corps>},
    {"军团", 80, 1, CorpsCommander<Y, &YF::corps>},
    {"太守", 80, 1, General<Y, &YF::governor>},
    {"最大士兵", 60, 0, Num<Y, &YF::maxTroops>},
    {"士兵", 60, 0, Num<Y, &YF::troops>},
    {"钱", 60, 0, Num<Y, &YF::money>},
    {"粮", 60, 0, Num<Y, &YF::food>},
    {"市民", 60, 0, Num<Y, &YF::citizens>},
    {"农民", 60, 0, Num<Y, &YF::villagers>},
    {"枪", 60, 0, Num<Y, &YF::spears>},
    {"戟", 60, 0, Num<Y, &YF::halberds>},
    {"弩", 60, 0, Num<Y, &YF::crossbows>},
    {"马", 60, 0, Num<Y, &YF::horses>},
    {"冲车", 40, 0, Num<Y, &YF::batteringRams>},
    {"井栏", 40, 0, Num<Y, &YF::siegeTowers>},
    {"投石", 40, 0, Num<Y, &YF::catapults>},
    {"木兽", 40, 0, Num<Y, &YF::woodenBeasts>},
    {"楼船", 40, 0, Num<Y, &YF::towerShips>},
    {"斗舰", 40, 0, Num<Y, &YF::warJunks>},
    {"气力", 40, 0, Num<Y, &YF::morale>},
    {"治安", 40, 0, Num<Y, &YF::publicOrder>},
    {"商业", 40, 0, Num<Y, &YF::commerce>},
    {"农业", 40, 0, Num<Y, &YF::farming>},
    {"耐久", 60, 0, Num<Y, &YF::durability>},
    {"最大耐久", 60, 0, Num<Y, &YF::maxDurability>},
    {"特色", 80, 1, [](const TEditorForm&, const Y& y) { return Text(y.SpecialtyText()); }},
    {"状态", 80, 1, [](const TEditorForm&, const Y& y) { return Text(y.EventText()); }},
    {"粮价", 40, 0, Num<Y, &YF::marketRate>},
};

using O = OutpostFields;

// Declared on OutpostFields, so the pass and port lists share one table.
constexpr Column<O> kOutpostColumns[] = {
    {"编号", 40, 0, nullptr},
    {"名称", 60, 1, Name<O, &O::name>},
    {"势力", 80, 1, CorpsForce<O, &O::corps>},
    {"军团", 80, 1, CorpsCommander<O, &O::corps>},
    {"太守", 80, 1, General<O, &O::governor>},
    {"士兵", 60, 0, Num<O, &O::troops>},
    {"钱", 60, 0, Num<O, &O::money>},
    {"粮", 60, 0, Num<O, &O::food>},
    {"市民", 60, 0, Num<O, &O::citizens>},
    {"农民", 60, 0, Num<O, &O::villagers>},
    {"枪", 60, 0, Num<O, &O::spears>},
    {"戟", 60, 0, Num<O, &O::halberds>},
    {"弩", 60, 0, Num<O, &O::crossbows>},
    {"马", 60, 0, Num<O, &O::horses>},
    {"冲车", 40, 0, Num<O, &O::batteringRams>},
    {"井栏", 40, 0, Num<O, &O::siegeTowers>},
    {"投石", 40, 0, Num<O, &O::catapults>},
    {"木兽", 40, 0, Num<O, &O::woodenBeasts>},
    {"楼船", 40, 0, Num<O, &O::towerShips>},
    {"斗舰", 40, 0, Num<O, &O::warJunks>},
    {"气力", 40, 0, Num<O, &O::morale>},
    {"耐久", 60, 0, Num<O, &O::durability>},
    {"最大耐久", 60, 0, Num<O, &O::maxDurability>},
};

// --- Armies -------------------------------------------------------------------

using A = ArmyObject;
using AF = records::ArmyFields;

// The force of the general the leader reference names, when that record is held.
std::string LeaderForce(const TEditorForm& e, const A& a) {
  // An out-of-range leader id or an empty general slot gives an empty cell instead of a lookup.
  if (a.leader < 0 || static_cast<std::size_t>(a.leader) >= kGeneralSlots) return {};
  const auto& leader = e.Records.GeneralTable[static_cast<std::size_t>(a.leader)];
  return leader ? e.GroupCountryNameById(leader->corps) : std::string();
}

// 0 is the normal state; 1-7 the main window's troop statuses by row.
std::string ArmyStatus(const TEditorForm& e, const A& a) {
  // Statuses 1-7 map to rows 0-6 of LstVwStatus, so status 3 shows row 2's caption. A status above
  // 7, a negative one, or one past the list's row count shows 未知.
  if (a.status == 0) return "普通";
  const TListView& statuses = e.Main.LstVwStatus;
  if (a.status >= 1 && a.status <= 7 && a.status <= statuses.Count()) return statuses.Item(a.status - 1).Caption;
  return "未知";
}

// 状态 has Tag 20 and pairs with the single army key, the raw status.
constexpr Column<A> kArmyColumns[] = {
    {"编号", 40, 0, nullptr},
    {"势力", 80, 1, LeaderForce},
    {"主将", 80, 1, General<A, &AF::leader>},
    {"副将1", 80, 1, General<A, &AF::firstDeputy>},
    {"副将2", 80, 1, General<A, &AF::secondDeputy>},
    {"种类", 60, 1, [](const TEditorForm&, const A& a) { return Text(a.KindText()); }},
    {"兵力", 60, 0, Num<A, &AF::troops>},
    {"钱", 60, 0, Num<A, &AF::money>},
    {"粮", 60, 0, Num<A, &AF::food>},
    {"士气", 40, 0, Num<A, &AF::morale>},
    {"战力", 40, 0, Num<A, &AF::combatPower>},
    {"状态", 50, 20, ArmyStatus},
    {"回合数", 50, 0, Num<A, &AF::statusCounter>},
    {"已行动", 50, 1, [](const TEditorForm&, const A& a) { return Text(a.DoneText()); }},
    {"坐标X", 50, 0, Num<A, &AF::x>},
    {"坐标Y", 50, 0, Num<A, &AF::y>},
    {"攻击", 40, 0, Num<A, &AF::attack>},
    {"防御", 40, 0, Num<A, &AF::defence>},
    {"建设", 40, 0, Num<A, &AF::construction>},
    {"移动", 40, 0, Num<A, &AF::movement>},
};

constexpr Key<A> kArmyKeys[] = {KeyOf<A, &AF::status>};

// --- Treasures and state titles -----------------------------------------------

using T = TreasureObject;
using TF = records::TreasureFields;

// Tags 20-24 pair with the five treasure keys: kind, status, position, owner and bonus skill.
constexpr Column<T> kTreasureColumns[] = {
    {"编号", 40, 0, nullptr},
    {"名称", 100, 1, Name<T, &TF::name>},
    {"类型", 60, 20, [](const TEditorForm&, const T& t) { return Text(t.KindText()); }},
    {"状态", 60, 21, [](const TEditorForm&, const T& t) { return Text(t.StatusText()); }},
    {"价值", 50, 0, Num<T, &TF::value>},
    {"图片", 50, 0, Num<T, &TF::picture>},
    {"位置", 80, 22, Place<T, &TF::position>},
    {"归属", 80, 23, General<T, &TF::owner>},
    {"+ 特技", 60, 24, Skill<T, &TF::bonusSkill>},
    {"+ 统", 40, 0, NumAt<T, &TF::bonusAbilities, 0>},
    {"+ 武", 40, 0, NumAt<T, &TF::bonusAbilities, 1>},
    {"+ 智", 40, 0, NumAt<T, &TF::bonusAbilities, 2>},
    {"+ 政", 40, 0, NumAt<T, &TF::bonusAbilities, 3>},
    {"+ 魅", 40, 0, NumAt<T, &TF::bonusAbilities, 4>},
    {"枪↑", 40, 1, FlagAt<T, &TF::bonusAptitudes, 0>},
    {"戟↑", 40, 1, FlagAt<T, &TF::bonusAptitudes, 1>},
    {"弩↑", 40, 1, FlagAt<T, &TF::bonusAptitudes, 2>},
    {"骑↑", 40, 1, FlagAt<T, &TF::bonusAptitudes, 3>},
    {"工↑", 40, 1, FlagAt<T, &TF::bonusAptitudes, 4>},
    {"水↑", 40, 1, FlagAt<T, &TF::bonusAptitudes, 5>},
};

constexpr Key<T> kTreasureKeys[] = {KeyOf<T, &TF::kind>, KeyOf<T, &TF::status>, KeyOf<T, &TF::position>,
                                    KeyOf<T, &TF::owner>, KeyOf<T, &TF::bonusSkill>};

using M = MixerObject;
using MF = records::MixerFields;

// Mixers have no hidden keys and no absent test.
constexpr Column<M> kMixerColumns[] = {
    {"编号", 40, 0, nullptr},
    {"国号", 60, 1, Name<M, &MF::name>},
    {"说明", 480, 1, Name<M, &MF::introduction>},
    {"称帝可选", 80, 1, Flag<M, &MF::emperorSelectable>},
    {"专属科技1", 100, 0, Num<M, &MF::exclusiveTech1>},
    {"专属科技2", 100, 0, Num<M, &MF::exclusiveTech2>},
};

// --- The tables and the filler they share ------------------------------------

template <class R>
constexpr ListTable<R> Table(std::span<const Column<R>> columns, std::span<const Key<R>> keys = {},
                             bool (*absent)(const R&) = nullptr) {
  return {columns, keys, absent};
}

// Table<G> is spelled out because R cannot be deduced from an array passed where a span is
// expected; template deduction does not look through conversions.
const ListTable<G> kGenerals = Table<G>(kGeneralColumns, kGeneralKeys);
// A force or corps that is not InUse shows as absent.
const ListTable<C> kCountries = Table<C>(kCountryColumns, {}, [](const C& c) { return !c.InUse(); });
const ListTable<P> kGroups = Table<P>(kGroupColumns, {}, [](const P& p) { return !p.InUse(); });
const ListTable<Y> kCities = Table<Y>(kCityColumns);
const ListTable<O> kOutposts = Table<O>(kOutpostColumns);
const ListTable<A> kArmies = Table<A>(kArmyColumns, kArmyKeys);
const ListTable<T> kTreasures = Table<T>(kTreasureColumns, kTreasureKeys);
const ListTable<M> kMixers = Table<M>(kMixerColumns);

template <class R>
void Fill(const TEditorForm& editor, TListItem& row, std::int32_t id, const ListTable<R>& table, const R& record) {
  // The record id becomes the caption, which fills column 0 (编号).
  row.Caption = Dec(id);
  // The cells are cleared first so a reused row keeps none from an earlier record.
  row.SubItems.clear();
  if (table.absent && table.absent(record)) {
    // An absent row gets one empty cell per visible column and no hidden keys, then × in the first
    // cell. For example, a force row gets 9 cells: × in 存在's place and 8 blanks.
    row.SubItems.assign(table.columns.size() - 1, std::string());
    row.SubItems[0] = kAbsent;
    return;
  }
  // Visible cells come first, then keys: a general row gets 49 + 11 = 60 sub items and an army row
  // 19 + 1 = 20.
  row.SubItems.reserve(table.columns.size() - 1 + table.keys.size());
  // The loop starts at 1 because column 0 is the caption and its cell function is null.
  for (std::size_t c = 1; c < table.columns.size(); ++c) row.SubItems.push_back(table.columns[c].cell(editor, record));
  for (Key<R> key : table.keys) row.SubItems.push_back(Dec(key(record)));
}

template <class R>
std::vector<TListColumn> ColumnsFrom(const ListTable<R>& table) {
  std::vector<TListColumn> columns;
  for (const Column<R>& c : table.columns) {
    TListColumn column;
    column.caption = c.caption;
    column.width = c.width;
    column.Tag = c.tag;
    columns.push_back(std::move(column));
  }
  return columns;
}

}  // namespace

// Passes and ports share the outpost columns, and a value outside the enum gives no columns.
std::vector<TListColumn> ColumnsOf(RecordList list) {
  switch (list) {
    case RecordList::General: return ColumnsFrom(kGenerals);
    case RecordList::Country: return ColumnsFrom(kCountries);
    case RecordList::Group: return ColumnsFrom(kGroups);
    case RecordList::City: return ColumnsFrom(kCities);
    case RecordList::Pass:
    case RecordList::Port: return ColumnsFrom(kOutposts);
    case RecordList::Army: return ColumnsFrom(kArmies);
    case RecordList::Treasure: return ColumnsFrom(kTreasures);
    case RecordList::Mixer: return ColumnsFrom(kMixers);
  }
  return {};
}

// Each wrapper passes the record's Id() as the row caption.
void FillGeneralItem(const TEditorForm& e, TListItem& row, const GeneralObject& r) { Fill(e, row, r.Id(), kGenerals, r); }
void FillCountryItem(const TEditorForm& e, TListItem& row, const CountryObject& r) { Fill(e, row, r.Id(), kCountries, r); }
void FillGroupItem(const TEditorForm& e, TListItem& row, const GroupObject& r) { Fill(e, row, r.Id(), kGroups, r); }
void FillCityItem(const TEditorForm& e, TListItem& row, const CityObject& r) { Fill(e, row, r.Id(), kCities, r); }
void FillPassItem(const TEditorForm& e, TListItem& row, const records::PassObject& r) {
  // <O> is explicit because R would otherwise be deduced both as OutpostFields from the table and
  // as PassObject from the record, and deduction would fail. The record then binds as a const O&.
  Fill<O>(e, row, r.Id(), kOutposts, r);
}
void FillPortItem(const TEditorForm& e, TListItem& row, const records::PortObject& r) {
  // Works as for passes: ports go through the outpost table with <O> given.
  Fill<O>(e, row, r.Id(), kOutposts, r);
}
void FillArmyItem(const TEditorForm& e, TListItem& row, const ArmyObject& r) { Fill(e, row, r.Id(), kArmies, r); }
void FillTreasureItem(const TEditorForm& e, TListItem& row, const TreasureObject& r) {
  Fill(e, row, r.Id(), kTreasures, r);
}
void FillMixerItem(const TEditorForm& e, TListItem& row, const MixerObject& r) { Fill(e, row, r.Id(), kMixers, r); }

}  // namespace kelm
