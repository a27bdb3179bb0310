// The other-rules tab's configuration elements, in writing order.
#include "rules/others/config.h"

namespace kelm::config {
namespace {

// The undiscovered share is not taken from the file: it follows the two
// others, as the change handler keeps it, so the three always add up to
// 100. The attribute is still required, and saved as the edit shows it.
void WriteUnfound(TMainForm& form, ElementWriter& element) {
  // Saves the edit's text as it is shown, so PofU holds whatever EdRSUnfound displayed when the
  // file was written.
  element.SetAttr("PofU", form.EdRSUnfound.Text());
}
void ReadUnfound(TMainForm& form, const ElementReader& element) {
  // The attribute is read only so that it is demanded; its value is dropped.
  element.AttrText("PofU");
  // Recomputes EdRSUnfound from EdRSEmployed and EdRSDiscovered. PofE and PofD stand before this
  // hook in the attribute list, so moving the hook ahead of them would compute the share from the
  // old texts.
  form.EdRSEmployedChange();
}

// Each row gives an element's name, its check box and its attributes. Text rows, Attr rows and
// Hook rows can be mixed within one element.
std::vector<Element> Elements() {
  using F = TMainForm;
  // The AI group's elements go first and the tab's own are appended after them, giving the order
  // that config.h states.
  std::vector<Element> elements = AiRuleElements();
  const std::vector<Element> rest = {
      // --- 贼与异族暴动 ---
      {"RebellionType", &F::CkBxRebellionType,
       {Attr("TypeL1", &F::CbBxRebellionTL1), Attr("TypeL2", &F::CbBxRebellionTL2),
        Attr("TypeL3", &F::CbBxRebellionTL3), Attr("TypeL4", &F::CbBxRebellionTL4),
        Attr("TypeL5", &F::CbBxRebellionTL5), Attr("TypeS1", &F::CbBxRebellionTS1),
        Attr("TypeS2", &F::CbBxRebellionTS2), Attr("TypeS3", &F::CbBxRebellionTS3),
        Attr("TypeS4", &F::CbBxRebellionTS4), Attr("TypeS5", &F::CbBxRebellionTS5)}},
      {"RebellionGeneral", &F::CkBxRebellionGeneral,
       {Attr("Geranal1", &F::EdRebellionGeneral1), Attr("Geranal2", &F::EdRebellionGeneral2)}},
      {"RebellionArmy", &F::CkBxRebellionArmy, {Text(&F::EdRebellionArmy)}},
      {"NoRebellion", &F::CkBxNoRebellion},
      {"RebellionCond", &F::CkBxRebellionCond, {Text(&F::EdRebellionCond)}},
      // --- MOD支持 ---
      {"RandomScenario", &F::CkBxRandomScenario,
       {Attr("PofE", &F::EdRSEmployed), Attr("PofD", &F::EdRSDiscovered), Hook(WriteUnfound, ReadUnfound),
        Attr("LoyaltyB", &F::EdRSLoyaltyBase), Attr("LoyaltyR", &F::EdRSLoyaltyRand),
        Attr("ContributionB", &F::EdRSContributionBase), Attr("ContributionR", &F::EdRSContributionRand),
        Attr("resource", &F::EdRSFortResource), Attr("adjust", &F::EdRSResourceAdjust)}},
      {"NGContribution", &F::CkBxNGContribution,
       {Attr("Contribution1", &F::EdNGContribution1), Attr("Contribution2", &F::EdNGContribution2)}},
      {"UseDefaultCName", &F::CkBxUseDefaultCName},
      {"UseEditedData", &F::CkBxUseEditedData, {Text(&F::CbBxUseEditedData)}},
      {"SpecialKidney", &F::CkBxSpecialKidney},
      {"RemoveSpecial", &F::CkBxRemoveSpecial},
      {"AvailableYear", &F::CkBxAvailableYear},
      {"EnableBC", &F::CkBxEnableBC},
      {"EndlessGame", &F::CkBxEndlessGame},
      {"FamousRemark", &F::CkBxFamousRemark, {Text(&F::EdFamousRemark)}},
      {"TreasurePicture", &F::CkBxTreasureCGExpand, {Text(&F::EdTreasureCGExpand)}},
      {"SpecialPhoto", &F::CkBxSpecialPhotoExpand},
      {"TreasureIntro", &F::CkBxTreasureIntro, {Text(&F::EdTreasureIntro)}},
      {"GeneralIntro", &F::CkBxGeneralIntro, {Text(&F::EdGeneralIntro)}},
      {"ExpandTreasure", &F::CkBxExpandTreasure},
      {"ExpandGeneral", &F::CkBxExpandGeneral},
      {"EventGeneral", &F::CkBxEventGeneral, {Attr("EgStart", &F::EdSpinEGStart), Attr("EgEnd", &F::EdSpinEGEnd)}},
      // --- 随机模式 ---
      {"PerfectRate", &F::CkBxPerfectRate},
      {"ShowRate", &F::CkBxShowRate},
      {"RealRandom", &F::CkBxRealRandom},
  };
  elements.insert(elements.end(), rest.begin(), rest.end());
  return elements;
}

}  // namespace

const ElementGroup& OthersRuleElements() {
  // A function-local static: Elements runs once, on the first call, and every call after that
  // returns the same group.
  static const ElementGroup group{"OthersRuleElements", Elements()};
  return group;
}

}  // namespace kelm::config
