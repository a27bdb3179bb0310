// SkillEffect. Writing walks the rows from the last to the first: each child
// goes in before the ones written so far, so the file lists them in row
// order. Reading is driven by the rows: a child sets the values of the
// effect its row stands for and never adds, removes or moves a row.
#include "packages/effect/config.h"

#include <algorithm>
#include <string>

#include "form/main_form.h"
#include "packages/effect/effect_values.h"
#include "packages/kcp/package_values.h"

namespace kelm::config {
namespace {

constexpr std::string_view kChildPrefix = "SkillEffect";

std::string PropName(std::size_t k) { return "prop" + std::to_string(k); }

// A parameter of none of the six types has no attribute; the next one keeps
// its own position, so the numbers then have a gap.
void WriteEffects(TMainForm& form, ElementWriter& out) {
  const TListView& list = form.LstVwSkillEffect;
  for (int row = list.Count() - 1; row >= 0; --row) {
    const std::string& caption = list.Item(row).Caption;
    ElementWriter child = out.AddChild(std::string(kChildPrefix) + caption);
    const SkillEffectItem* effect = form.SkillEffects.Find(ElementReader::ToInt(caption));
    if (!effect) continue;
    for (std::size_t k = 0; k < effect->Params.size(); ++k)
      if (HasValueField(effect->Params[k])) child.SetAttr(PropName(k), EffectValueField(effect->Params[k]));
    out.ProcessMessages();
  }
}

// A value that is missing or does not convert is skipped without a message
// and keeps what the parameter held; the others are read as usual. Every
// parameter cell of a row read then shows the value its parameter holds.
void ReadRows(TMainForm& form, const ElementReader& in, std::vector<TListItem>& rows) {
  for (TListItem& row : rows) {
    if (const auto child = in.Child(std::string(kChildPrefix) + row.Caption)) {
      SkillEffectItem* effect = form.SkillEffects.Find(ElementReader::ToInt(row.Caption));
      if (!effect) continue;
      for (std::size_t k = 0; k < effect->Params.size(); ++k)
        if (const auto value = child->Attr(PropName(k))) ReadEffectValueField(Through8Bit(*value), effect->Params[k]);
      row.SubItems.resize(std::max(row.SubItems.size(), effect->Params.size() + 2));
      for (std::size_t k = 0; k < effect->Params.size(); ++k) row.SubItems[k + 2] = ParamCellText(effect->Params[k]);
    }
    in.ProcessMessages();
  }
}

// The rows change in one go, so a shown list is redrawn once; a row that
// is no number ends the element, the effects read before keeping their values.
void ReadEffects(TMainForm& form, const ElementReader& in) {
  TListView& list = form.LstVwSkillEffect;
  std::vector<TListItem> rows = list.Items();
  const auto show = [&list, &rows] {
    if (rows != list.Items()) list.SetItems(std::move(rows));
  };
  try {
    ReadRows(form, in, rows);
  } catch (...) {
    show();
    throw;
  }
  show();
}

}  // namespace

const ElementGroup& SkillEffectElements() {
  static const ElementGroup group{"SkillEffectElements", {{"SkillEffect", nullptr, {Hook(WriteEffects, ReadEffects)}}}};
  return group;
}

}  // namespace kelm::config
