#pragma once
// Local time as the log files' names and lines give it.

#include <chrono>
#include <ctime>
#include <string>

namespace kelm {

std::tm LocalTime(std::chrono::system_clock::time_point time);

// Month, day, hour, minute, second (two digits each) and milliseconds
// (three): "0307091502045".
std::string LogFileStamp(std::chrono::system_clock::time_point time);

// "09:15:02".
std::string ClockText(std::chrono::system_clock::time_point time);

}  // namespace kelm
