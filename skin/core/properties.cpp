#include "skin/core/properties.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace skin {
namespace {

// The properties are kept on the windows, where anyone may read them, and a copy of them here. The
// system answers each look-up with a trip to its server; the skin looks several up for each
// message its controls get, so it reads its own copy.
class PropertyCopies {
 public:
  HANDLE Read(HWND window, const char* name) {
    const std::lock_guard held(lock_);
    const auto found = windows_.find(window);
    if (found == windows_.end()) return nullptr;
    for (const auto& [known, value] : found->second) {
      if (std::strcmp(known, name) == 0) return value;
    }
    return nullptr;
  }

  void Write(HWND window, const char* name, HANDLE value) {
    const std::lock_guard held(lock_);
    auto& values = windows_[window];
    for (auto& [known, old] : values) {
      if (std::strcmp(known, name) == 0) {
        old = value;
        return;
      }
    }
    values.emplace_back(name, value);
  }

  void Erase(HWND window, const char* name) {
    const std::lock_guard held(lock_);
    const auto found = windows_.find(window);
    if (found == windows_.end()) return;
    std::erase_if(found->second,
                  [name](const auto& entry) { return std::strcmp(entry.first, name) == 0; });
    if (found->second.empty()) windows_.erase(found);
  }

  void Forget(HWND window) {
    const std::lock_guard held(lock_);
    windows_.erase(window);
  }

 private:
  std::mutex lock_;
  std::unordered_map<HWND, std::vector<std::pair<const char*, HANDLE>>> windows_;
};

PropertyCopies& Copies() {
  static auto* const copies = new PropertyCopies;  // messages can still come during the exit
  return *copies;
}

}  // namespace

HANDLE ReadProperty(HWND window, const char* name) { return Copies().Read(window, name); }

void WriteProperty(HWND window, const char* name, HANDLE value) {
  // Some are set again for every paint, mostly to what they hold already.
  if (ReadProperty(window, name) == value && value) return;
  if (SetPropA(window, name, value)) Copies().Write(window, name, value);
}

void EraseProperty(HWND window, const char* name) {
  RemovePropA(window, name);
  Copies().Erase(window, name);
}

void ForgetProperties(HWND window) { Copies().Forget(window); }

}  // namespace skin
