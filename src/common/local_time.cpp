/*
 * Converts a time point to local calendar time with the platform's reentrant function and formats
 * it for log names and lines.
 */
#include "common/local_time.h"

#include <cstdio>

namespace kelm {

std::tm LocalTime(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  return local;
}

std::string LogFileStamp(std::chrono::system_clock::time_point time) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
  // Before the epoch, % gives a negative remainder; adding 1000 keeps it in 0..999, e.g. -250
  // becomes 750.
  if (ms < 0) ms += 1000;
  const std::tm local = LocalTime(time);
  char stamp[32];
  // tm_mon counts from 0, hence the +1.
  std::snprintf(stamp, sizeof stamp, "%02d%02d%02d%02d%02d%03d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min, local.tm_sec, static_cast<int>(ms));
  return stamp;
}

std::string ClockText(std::chrono::system_clock::time_point time) {
  const std::tm local = LocalTime(time);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace kelm
