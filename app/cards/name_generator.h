// Random Chinese names for a novel's characters.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class NameGenerator {
 public:
  static constexpr int kNamesAtOnce = 100;

  explicit NameGenerator(unsigned seed = std::random_device{}()) : random_(seed) {}

  // Each is a surname and one or two characters. The surname is drawn when none is fixed.
  std::vector<std::string> Generate(std::string_view fixedSurname);

 private:
  std::string_view RandomSurname();
  std::string RandomGivenName(int characters);
  int RandomNumber(int minimum, int maximum);

  std::mt19937 random_;
};

}  // namespace app
