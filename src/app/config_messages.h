#pragma once
// Messages of the places that open a configuration or a Seal bundle.

namespace kelm {

inline constexpr const char* kBadConfig = "错误的配置格式或内容！";
inline constexpr const char* kBadSeal = "错误的Seal包格式或内容！";
inline constexpr const char* kConfigTooLarge = "配置内容超过16 MiB，保存后将无法再载入，未保存！";

}  // namespace kelm
