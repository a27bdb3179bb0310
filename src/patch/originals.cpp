#include "patch/originals.h"

namespace kelm::patch {

const std::vector<std::uint8_t>* OriginalsStore::Find(std::uint32_t process, std::uint32_t address,
                                                      std::uint32_t length) const {
  auto it = kept_.find({process, address, length});
  return it == kept_.end() ? nullptr : &it->second;
}

void OriginalsStore::Keep(std::uint32_t process, std::uint32_t address,
                          std::vector<std::uint8_t> bytes) {
  auto length = static_cast<std::uint32_t>(bytes.size());
  kept_.try_emplace({process, address, length}, std::move(bytes));
}

OriginalsStore& Originals() {
  static OriginalsStore store;
  return store;
}

}  // namespace kelm::patch
