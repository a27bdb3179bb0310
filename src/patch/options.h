#pragma once
// Option shapes beside ValueOption that many tabs share: a check box with
// several edits, a check box that switches given bytes, and the selected
// item of a combo box.
//
//   // check, fields {edit, lo, hi, message, off, sign}, width, sites {address, field}
//   FieldsOption DuelDeath(const GeneralTab& t) {
//     return {t.CkBxDTDeath,
//             {{t.EdDTDeathMedium, 0, 100, "请正确填写...【0～100】!", 2},
//              {t.EdDTDeathHigh, 0, 100, "请正确填写...【0～100】!", 5}},
//             1, {{0x509220, 0}, {0x50920b, 1}}};
//   }
//   SwitchOption ShowCard(const GeneralTab& t) {
//     return {t.CkBxSZShowCard, {{0x52316a, {0x9C}, {0xD8}}}};  // address, on, off
//   }

#include <cstdint>
#include <string_view>
#include <vector>

#include "form/controls.h"
#include "patch/site.h"
#include "patch/writer_context.h"

namespace kelm::patch {

// One edit of an option with several: bounds, message and off value; `sign`
// -1 writes the value negated (a loss).
struct Field {
  const TEdit& edit;
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  std::string_view message;
  std::uint32_t off = 0;
  std::int32_t sign = 1;
};

// A site of such an option and the field whose value it takes.
struct FieldSite {
  std::uint32_t address = 0;
  int field = 0;
};

// A check box with several edits; checked, every value is checked before the
// first site is written; the sites go in their order.
struct FieldsOption {
  const TCheckBox& check;
  std::vector<Field> fields;
  std::uint32_t width = 4;
  std::vector<FieldSite> sites;
};
void WriteFieldsOption(WriterContext& w, const FieldsOption& option);
std::vector<Site> SitesOf(const FieldsOption& option);

// A check box that switches given bytes at its sites.
struct SwitchSite {
  std::uint32_t address = 0;
  std::vector<std::uint8_t> on;
  std::vector<std::uint8_t> off;
};
struct SwitchOption {
  const TCheckBox& check;
  std::vector<SwitchSite> sites;
};
void WriteSwitchOption(WriterContext& w, const SwitchOption& option);
std::vector<Site> SitesOf(const SwitchOption& option);

// The item a combo box shows, or -1 when none of its `count` items is
// selected (a configuration can leave it so); callers write the off form then.
int Position(const TComboBox& combo, int count);

}  // namespace kelm::patch
