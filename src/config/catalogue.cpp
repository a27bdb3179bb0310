/*
 * Lists the configuration's element groups in the order they are written and checks the list for
 * mistakes. ConfigGroups keeps one static list of group pointers, built on the first call.
 * CatalogueProblems walks every element of every group and checks its name as XML and against
 * every earlier element. It asks NamesOf for each step's attribute names and whether the step's
 * controls are set, then checks those names within the element. It returns one message per
 * problem, empty when every check passes.
 */
#include "config/catalogue.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "config/xml_text.h"
#include "packages/effect/config.h"
#include "packages/kcp/config.h"
#include "packages/skill/config.h"
#include "rules/army/config.h"
#include "rules/castle/config.h"
#include "rules/diplomacy/config.h"
#include "rules/national/config.h"
#include "rules/others/config.h"
#include "rules/politic/config.h"
#include "rules/shelter/config.h"
#include "rules/stratagem/config.h"
#include "rules/tactics/config.h"
#include "rules/general/config.h"
#include "tech/params/config.h"
#include "tech/tech_config.h"

namespace kelm::config {

Catalogue ConfigGroups() {
  // Writing order: tables, other rules, technology parameters (two halves),
  // population, diplomacy, politics, defensive works, castle, stratagems,
  // tactics, army, generals. A tab declares its group in
  // rules/<tab>/config.h, includes it above and adds &ItsGroup() here;
  // the first one also adds kelm_rules to DEPS in src/config/CMakeLists.txt.
  static const std::vector<const ElementGroup*> groups = {
      &PackageOrderElements(),
      &SkillEffectElements(),
      &SkillTableElements(),
      &TechTableElements(),
      &OthersRuleElements(),
      &TechParameterElements(),
      &PopulationRuleElements(),
      &DiplomacyRuleElements(),
      &PoliticRuleElements(),
      &ShelterRuleElements(),
      &CastleRuleElements(),
      &StratagemRuleElements(),
      &TacticsRuleElements(),
      &ArmyRuleElements(),
      &GeneralRuleElements(),
  };
  return groups;
}

namespace {

// A name the writer accepts, without the namespace colon our files never use.
bool IsPlainXmlName(std::string_view name) {
  // A name with a colon is refused even where IsXmlName accepts it.
  return IsXmlName(name) && name.find(':') == std::string_view::npos;
}

// The attribute names a step writes, and whether its controls are set.
struct StepNames {
  std::vector<std::string> attrs;
  bool complete = true;
};

// Cell-run and grid steps name one attribute per cell, value and radio steps one each, and any
// other step kind names none and is complete only when both its write and read members are set.
StepNames NamesOf(const Step& step) {
  StepNames out;
  const auto add = [&](std::string_view name) {
    if (!name.empty()) out.attrs.emplace_back(name);
  };
  std::visit(
      [&](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, ValueStep>) {
          add(s.attr);
          // The control holds one of several pointer types; whichever it holds must be non-null.
          out.complete = std::visit([](auto m) { return m != nullptr; }, s.control);
        } else if constexpr (std::is_same_v<S, CellRunStep>) {
          for (int i = 0; i < s.count; ++i)
            for (const CellPart& p : s.parts) {
              // Names run index by index and part by part: parts "a"+"b" and "c"+"" with count 2
              // give a0b, c0, a1b, c1.
              add(std::string(p.prefix) + std::to_string(i) + std::string(p.suffix));
              if (!p.list) out.complete = false;
            }
          // A run with no parts or a negative count writes nothing useful and counts as
          // incomplete.
          if (s.parts.empty() || s.count < 0) out.complete = false;
        } else if constexpr (std::is_same_v<S, GridStep>) {
          for (int c = 1; c <= s.cols; ++c)
            for (int r = 1; r <= s.rows; ++r)
              add(std::string(s.prefix) + std::to_string(c) + std::to_string(r));
          // Above nine columns or rows, two cells could share a name: column 1 row 11 and column
          // 11 row 1 both give prefix111.
          if (!s.grid || s.cols > 9 || s.rows > 9) out.complete = false;
        } else if constexpr (std::is_same_v<S, RadioNumberStep>) {
          add(s.attr);
          out.complete = s.first.button && s.second.button;
        } else if constexpr (std::is_same_v<S, RadioLiteralStep>) {
          add(s.attr);
          for (const RadioChoice& c : s.choices)
            if (!c.button) out.complete = false;
        } else {
          out.complete = s.write && s.read;
        }
      },
      step);
  return out;
}

}  // namespace

std::vector<std::string> CatalogueProblems(Catalogue groups) {
  std::vector<std::string> problems;
  std::set<std::string_view> elementNames;
  for (const ElementGroup* group : groups) {
    for (const Element& e : group->elements) {
      const std::string where = std::string(group->name) + "/" + std::string(e.name);
      if (!IsPlainXmlName(e.name)) problems.push_back(where + ": element name is no XML name");
      // Element names must be unique across all groups, not only within one.
      if (!elementNames.insert(e.name).second) problems.push_back(where + ": element name used twice");
      std::set<std::string> attrs;
      // "enable" is reserved when the element has an enable control, so a step attribute of that
      // name is reported as used twice.
      if (e.enable) attrs.insert("enable");
      for (std::size_t i = 0; i < e.steps.size(); ++i) {
        StepNames names = NamesOf(e.steps[i]);
        if (!names.complete) problems.push_back(where + ": step " + std::to_string(i) + " is incomplete");
        for (const std::string& a : names.attrs) {
          if (!IsPlainXmlName(a)) problems.push_back(where + ": attribute " + a + " is no XML name");
          if (!attrs.insert(a).second) problems.push_back(where + ": attribute " + a + " used twice");
        }
      }
      // An empty readOrder is not checked.
      if (!e.readOrder.empty()) {
        std::vector<int> order = e.readOrder;
        // The sorted copy must read 0..n-1 for n steps: {2,0,1} passes for three steps, {0,0,2}
        // fails at index 1.
        std::sort(order.begin(), order.end());
        bool permutation = order.size() == e.steps.size();
        for (std::size_t i = 0; permutation && i < order.size(); ++i)
          permutation = order[i] == static_cast<int>(i);
        if (!permutation) problems.push_back(where + ": readOrder is no order of the steps");
      }
    }
  }
  return problems;
}

}  // namespace kelm::config
