// Dates and times as Chinese text.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

SYSTEMTIME LocalTime();

// Such as "2024年3月5日9时7分30秒". The time of day ends with its last part that is not zero.
std::string DateTimeText(const SYSTEMTIME& time);

}  // namespace platform
