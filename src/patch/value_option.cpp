#include "patch/value_option.h"

namespace kelm::patch {

void WriteValueOption(WriterContext& w, const ValueOption& option) {
  std::uint32_t value = option.off;
  if (option.check.Checked()) {
    const std::int32_t v = w.Value(option.edit, option.lo, option.hi, option.message);
    value = option.encode ? option.encode(v) : static_cast<std::uint32_t>(v);
  }
  for (std::uint32_t site : option.sites) w.Int(site, option.width, value);
}

std::vector<Site> SitesOf(const std::vector<ValueOption>& options) {
  std::vector<Site> sites;
  for (const ValueOption& o : options)
    for (std::uint32_t a : o.sites) sites.push_back({a, o.width});
  return sites;
}

}  // namespace kelm::patch
