#include "platform/date_time.h"

namespace platform {

SYSTEMTIME LocalTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now;
}

std::string DateTimeText(const SYSTEMTIME& time) {
  using std::to_string;
  std::string text =
      to_string(time.wYear) + "年" + to_string(time.wMonth) + "月" + to_string(time.wDay) + "日";
  if (time.wHour || time.wMinute || time.wSecond) text += to_string(time.wHour) + "时";
  if (time.wMinute || time.wSecond) text += to_string(time.wMinute) + "分";
  if (time.wSecond) text += to_string(time.wSecond) + "秒";
  return text;
}

}  // namespace platform
