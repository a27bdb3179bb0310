#pragma once
// Loading the skill-effect packages into the effect table and the rows of
// LstVwSkillEffect, their reload, and the value lists of the "ValueList"
// parameters that follow the program's own lists (the troop statuses and
// the special effects).

#include <string>
#include <string_view>
#include <vector>

#include "common/list_item.h"
#include "form/controls.h"
#include "packages/package_model.h"

namespace kelm {

class TMainForm;

// The three packages, in load order, below the program folder; a later one
// replaces the effects of an earlier one with the same number.
inline constexpr const char* kEffectPackageFiles[] = {
    "\\effect-conf\\OriginalEffect.kcp",
    "\\effect-conf\\AdditionalEffect.kcp",
    "\\effect-conf\\CustomizeEffect.kcp",
};

// The keys of the lists that follow the program's lists, as a "ValueList"
// parameter's PreList names them (exact, with case).
inline constexpr std::string_view kStatusWithNormalKey = "#StatusWiNormal#";
inline constexpr std::string_view kStatusWithoutNormalKey = "#StatusWoNormal#";
inline constexpr std::string_view kSpecialEffectsKey = "#SFSpecifics#";

inline constexpr const char* kAskReloadEffects = "重新加载特技效果将会重置现有特技效果的配置参数，确定要继续么？";
inline constexpr const char* kEffectsReloaded = "重新加载特技效果成功！";

// "读取特技效果配置文件" + path + "失败！"
std::string EffectFileFailedMessage(const std::string& path);

enum class EffectFileLoad { kLoaded, kAbsent, kFailed };

// Loads one package (path: program folder + "\effect-conf\..."): plain or
// enciphered (deciphered without a password). A missing file is no error
// and shows nothing; a file that cannot be read or is no skill-effect
// package shows its message and loads nothing. Each effect goes into the
// slot of its number and into its row, a row of the same number taking the
// new effect's texts; a number without a slot (below 0, 60000 and above)
// shows its message and is left out.
EffectFileLoad LoadEffectConfig(TMainForm& form, const std::string& path);

struct EffectPackagesLoad {
  int failed = 0;                   // present packages that did not load
  std::vector<std::string> absent;  // files not there, as kEffectPackageFiles names them
};

// Empties the table, the rows and the parameter columns, loads the three
// packages in order, fills the value lists, sorts the rows by number and
// names the absent packages on the tab.
EffectPackagesLoad LoadEffectPackages(TMainForm& form);

// FillEffectValueList for every "ValueList" parameter of every effect.
void RefreshEffectValueLists(TMainForm& form);

// Refills the two lists for a key of the program's lists: the troop status
// rows (names, "- n -" for a row not checked, values the status number as a
// hexadecimal byte), after "普通" = "00" for the key with the normal state;
// or "-2: 无" = "FF FE" and the effect rows whose effect is of group 1
// ("n: name" = n as two bytes, low first). Any other key leaves the lists
// as they are and gives false.
bool FillEffectValueList(const TMainForm& form, std::string_view key, std::vector<std::string>& names,
                         std::vector<std::string>& values);
// The same for one parameter by its PreList.
void FillEffectValueList(const TMainForm& form, CustomModifyParam& param);

// The row of an effect: number, name, description, "name = value" per parameter.
TListItem SkillEffectRowOf(const SkillEffectItem& effect);
// The first row whose caption is the number's decimal text; -1 for none.
int FindEffectRow(const TListView& list, int number);
// The effect a row stands for; nullptr when its number has none.
SkillEffectItem* EffectOfRow(TMainForm& form, int row);
const SkillEffectItem* EffectOfRow(const TMainForm& form, int row);

// The reload button: asks, then loads the packages anew (every value edited
// or loaded since is lost). The success message only when every package
// that is there loaded.
void SpBtnEffectRefreshClick(TMainForm& form);

}  // namespace kelm
