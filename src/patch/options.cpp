/*
 * Writes the shared option shapes into the game through a WriterContext, and lists the sites
 * (address, length) that each shape touches.
 */
#include "patch/options.h"

namespace kelm::patch {

void WriteFieldsOption(WriterContext& w, const FieldsOption& option) {
  // All values are gathered before any site is written, so every edit is checked before the first
  // write.
  std::vector<std::uint32_t> values;
  for (const Field& f : option.fields) {
    // Unchecked, the field's off value goes in as given; checked, a sign of -1 turns an entered 5
    // into 0xFFFFFFFB once cast.
    if (option.check.Checked())
      values.push_back(static_cast<std::uint32_t>(f.sign * w.Value(f.edit, f.lo, f.hi, f.message)));
    else
      values.push_back(f.off);
  }
  // at() throws where a site names a field index beyond the option's fields.
  for (const FieldSite& s : option.sites) w.Int(s.address, option.width, values.at(s.field));
}

std::vector<Site> SitesOf(const FieldsOption& option) {
  std::vector<Site> sites;
  for (const FieldSite& s : option.sites) sites.push_back({s.address, option.width});
  return sites;
}

void WriteSwitchOption(WriterContext& w, const SwitchOption& option) {
  for (const SwitchSite& s : option.sites) w.Bytes(s.address, option.check.Checked() ? s.on : s.off);
}

// A site's length is its on bytes' length.
std::vector<Site> SitesOf(const SwitchOption& option) {
  std::vector<Site> sites;
  for (const SwitchSite& s : option.sites)
    sites.push_back({s.address, static_cast<std::uint32_t>(s.on.size())});
  return sites;
}

int Position(const TComboBox& combo, int count) {
  const int i = combo.ItemIndex();
  return i >= 0 && i < count ? i : -1;
}

}  // namespace kelm::patch
