#include "skin/core/settings.h"

#include <mutex>
#include <utility>

#include "skin/core/never_destroyed.h"

namespace skin {
namespace {

struct Background {
  std::mutex mutex;
  Picture picture;
};

}  // namespace

Picture SkinBackgroundPicture() {
  auto& background = NeverDestroyed<Background>();
  const std::lock_guard lock(background.mutex);
  return background.picture;
}

void SetSkinBackgroundPicture(Picture picture) {
  auto& background = NeverDestroyed<Background>();
  const std::lock_guard lock(background.mutex);
  std::swap(background.picture, picture);
}

}  // namespace skin
