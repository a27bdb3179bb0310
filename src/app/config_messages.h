#pragma once
// Messages of the places that open a configuration or a Seal bundle.

namespace kelm {

inline constexpr const char* kBadConfig = "错误的配置格式或内容！";
inline constexpr const char* kBadSeal = "错误的Seal包格式或内容！";

}  // namespace kelm
