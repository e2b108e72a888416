// The faces and sizes that the formatting bar offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// One name per installed face, in the system's order.
std::vector<std::string> ListSystemFonts();

std::vector<std::string> FontSizeChoices();
// The points of a Chinese size name such as 小四, or else of the number that the text reads as.
int FontSizeInPoints(std::string_view size);

}  // namespace app
