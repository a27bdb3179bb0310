/*
 * Keeps the place, post and title lists as constant arrays sized by the header's counts and hands
 * them out as spans. It also makes the names a general global file lacks for fixed generals 0-849.
 * Generals below kFirstAncient are 武将 with their own number; those from it on are 古代 with the
 * number less kAncientOffset; both are written in full-width digits. Two generals get no given
 * name, every fixed general's style name is a lone TAB, and numbers outside 0-849 get empty
 * strings.
 */
#include "editor/fixed_names.h"

namespace kelm {
namespace {

constexpr std::array<const char*, kFixedPlaceNames> kTowns{
    // The 42 cities.
    "襄平", "北平", "蓟", "南皮", "平原", "晋阳", "邺", "临淄", "彭城", "小沛", "寿春", "开封", "陈留",
    "许昌", "汝南", "洛阳", "宛", "长安", "上庸", "安定", "陇西", "武威", "金陵", "吴", "会稽", "庐江",
    "柴桑", "江夏", "新野", "襄阳", "江陵", "长沙", "武陵", "桂阳", "零陵", "永安", "汉中", "梓潼",
    "江州", "成都", "建宁", "云南",
    // The 10 passes.
    "壶关", "虎牢关", "潼关", "函谷关", "武关", "阳平关", "剑阁", "葭萌关", "涪水关", "绵竹关",
    // The 35 ports.
    "安平港", "高唐港", "西河港", "白马港", "昌阳港", "临济港", "海陵港", "江都港", "濡须港",
    "顿丘港", "官渡港", "孟津港", "解县港", "新丰港", "夏阳港", "房陵港", "芜湖港", "虎林港",
    "曲阿港", "句章港", "皖口港", "九江港", "陆口港", "鄱阳港", "卢陵港", "夏口港", "湖阳港",
    "中庐港", "乌林港", "汉津港", "江津港", "罗县港", "洞庭港", "公安港", "巫县港"};

// Each post keeps a trailing TAB; index 80 is 无官职.
constexpr std::array<const char*, kOfficialPosts> kOfficers{
    "丞相\t",     "司空\t",     "太尉\t",     "司徒\t",     "大都督\t",   "卫将军\t",   "骠骑将军\t",
    "车骑将军\t", "光禄勋\t",   "大司农\t",   "廷尉\t",     "卫尉\t",     "征东将军\t", "征南将军\t",
    "征西将军\t", "征北将军\t", "尚书令\t",   "太僕\t",     "太常\t",     "大鸿胪\t",   "镇东将军\t",
    "镇南将军\t", "镇西将军\t", "镇北将军\t", "中书令\t",   "御史中丞\t", "执金吾\t",   "少府\t",
    "安东将军\t", "安南将军\t", "安西将军\t", "安北将军\t", "秘书令\t",   "侍中\t",     "留府长史\t",
    "太学博士\t", "左将军\t",   "右将军\t",   "前将军\t",   "後将军\t",   "谒者僕射\t", "都尉\t",
    "黄门侍郎\t", "太史令\t",   "军师将军\t", "安国将军\t", "破虏将军\t", "讨逆将军\t", "郎中\t",
    "从事中郎\t", "长史\t",     "司马\t",     "平东将军\t", "平南将军\t", "平西将军\t", "平北将军\t",
    "太乐令\t",   "大仓令\t",   "武库令\t",   "卫士令\t",   "牙门将军\t", "护军\t",     "偏将军\t",
    "裨将军\t",   "主簿\t",     "谏议大夫\t", "侍郎\t",     "中郎\t",     "忠义校尉\t", "昭信校尉\t",
    "儒林校尉\t", "建议校尉\t", "左僕射\t",   "右僕射\t",   "典农校尉\t", "议郎\t",     "奋威校尉\t",
    "长水校尉\t", "破贼校尉\t", "武卫校尉\t", "无官职\t"};

constexpr std::array<const char*, kRankTitles> kTitles{
    "0:皇帝", "1:王", "2:公", "3:大司马", "4:大将军", "5:五官中郎将", "6:羽林中郎将", "7:州牧", "8:州刺史", "9:无"};

// The game's own names of its fixed generals are not at hand; these are
// the ones known, every other fixed general is listed as "武将" with his
// number as given name, so that a general global data file lists them all.
constexpr int kFirstAncient = 832;  // 古代３３ .. 古代５０
// 832 - 799 = 33 and 849 - 799 = 50, which is the 古代 range the comment above gives.
constexpr int kAncientOffset = 799;
constexpr bool NoGivenName(int general) { return general == 717 || general == 718; }

bool Fixed(int general) { return general >= 0 && general < kFixedGenerals; }

}  // namespace

std::span<const char* const> FixTownNames() { return kTowns; }
std::span<const char* const> GlobalOfficerNames() { return kOfficers; }
std::span<const char* const> GlobalTitleNames() { return kTitles; }

std::string FullWidthNumber(std::int32_t value) {
  static constexpr const char* kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string digits = std::to_string(value);
  std::string out;
  // Each ASCII digit indexes kDigits, and to_string's minus sign becomes "－", so -12 gives "－１２".
  for (char c : digits) out += c == '-' ? "－" : kDigits[c - '0'];
  return out;
}

std::string FixedSurname(int general) {
  if (!Fixed(general)) return {};
  return general >= kFirstAncient ? "古代" : "武将";
}

std::string FixedGivenName(int general) {
  if (!Fixed(general) || NoGivenName(general)) return {};
  // General 100 gives "１００", general 840 gives 840 - 799 = 41, written "４１", and 717 and 718 give
  // an empty string.
  return FullWidthNumber(general >= kFirstAncient ? general - kAncientOffset : general);
}

// A lone TAB for a fixed general, matching the TAB the list keeps after a style name.
std::string FixedStyleName(int general) { return Fixed(general) ? "\t" : ""; }

}  // namespace kelm
