#pragma once
// A bundle body whose directory names one configuration's bytes twice: two
// rows over the same block, together more than the body holds.

#include <cstring>
#include <string>

#include "packages/seal/seal_object.h"

namespace kelm::test {

inline std::string BodyWithSharedRows() {
  SealObject seal;
  seal.AddConfig(std::string(200, 'd'), "name");
  std::string body = SealBody(seal, nullptr);
  std::uint32_t directory = 0;
  std::memcpy(&directory, body.data(), 4);
  const std::size_t count = directory + 10, firstRow = directory + 14;
  const std::uint32_t two = 2;
  std::memcpy(body.data() + count, &two, 4);
  body.insert(firstRow + kSealConfigRowBytes, body.substr(firstRow, kSealConfigRowBytes));
  return body;
}

}  // namespace kelm::test
