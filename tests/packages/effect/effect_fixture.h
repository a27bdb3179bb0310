#pragma once
// The effect step's tests: skill-effect documents built from small pieces
// (the package tests' code and parameter texts), parsed as the effect
// packages are, and handed to the writer in order.

#include <string>
#include <vector>

#include "packages/kcp/kcp_fixture.h"
#include "packages/package_file.h"

namespace kelm::test {

inline std::string CodedEffect(int number, const std::string& name, const std::vector<std::string>& codes,
                          const std::vector<std::string>& params = {}, int group = 0) {
  std::string text = "<SkillEffectItem><SkillEffectIndex>" + std::to_string(number) +
                     "</SkillEffectIndex><SkillEffectGroup>" + std::to_string(group) +
                     "</SkillEffectGroup><SkillEffectName>" + name + "</SkillEffectName><Codes>";
  for (const std::string& c : codes) text += c;
  text += "</Codes><Params>";
  for (const std::string& p : params) text += p;
  return text + "</Params></SkillEffectItem>";
}

inline std::vector<SkillEffectItem> Effects(const std::vector<std::string>& effects) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SkillEffectPackage><PackageName>E</PackageName><SkillEffectItems>";
  for (const std::string& e : effects) text += e;
  return SkillEffectPackageFromBytes(text + "</SkillEffectItems></SkillEffectPackage>").Items;
}

inline std::vector<const SkillEffectItem*> Pointers(const std::vector<SkillEffectItem>& effects) {
  std::vector<const SkillEffectItem*> out;
  for (const SkillEffectItem& e : effects) out.push_back(&e);
  return out;
}

}  // namespace kelm::test
