#pragma once
// The most common option shape: a check box, an edit with bounds and a range
// message, and sites of one width that take the value when the box is
// checked and a fixed off value when it is not.
//
//   // name, edit, lo, hi, message, width, sites, off value
//   std::vector<patch::ValueOption> GeneralOptions(TMainForm& f) {
//     return {
//         {f.CkBxContribLimit, f.EdContribLimit, 0, 60000, "请正确填写武将功绩上限【0～60000】!",
//          2, {0x4a6d8a, 0x4a6d8f, 0x48a7b7, 0x48a7bc}, 60000},
//         {f.CkBxABExpLimit, f.EdABExpLimit, 0, 100, "请正确填写经验上限【0～100】!",
//          2, {0x48a83a, ...}, 3000, [](std::int32_t v) { return std::uint32_t(v * 100); }},
//     };
//   }
//   for (const auto& o : GeneralOptions(form)) patch::WriteValueOption(w, o);
//
// Rows refer to the form's controls, so a table is a function of the form;
// the site registry builds it on a form of its own (SitesOf).
// `encode` turns the checked value into what the sites hold (v x 100, say);
// the off value is written as given.

#include <cstdint>
#include <string_view>
#include <vector>

#include "form/controls.h"
#include "patch/site.h"
#include "patch/writer_context.h"

namespace kelm::patch {

struct ValueOption {
  const TCheckBox& check;
  const TEdit& edit;
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  std::string_view message;
  std::uint32_t width = 4;  // bytes per site: 1, 2 or 4
  std::vector<std::uint32_t> sites;
  std::uint32_t off = 0;
  std::uint32_t (*encode)(std::int32_t) = nullptr;
};

// Checked: the value is range-checked (a bad one ends the writer before any
// site is written), encoded and written at every site in order. Unchecked:
// the off value at every site.
void WriteValueOption(WriterContext& w, const ValueOption& option);

// The sites of a table of options, for the writer's SiteTable.
std::vector<Site> SitesOf(const std::vector<ValueOption>& options);

}  // namespace kelm::patch
