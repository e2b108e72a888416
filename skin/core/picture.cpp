#include "skin/core/picture.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "gdiplus/bitmap.h"
#include "gdiplus/graphics.h"
#include "platform/resources.h"
#include "skin/core/never_destroyed.h"
#include "skin/core/paint_permit.h"

namespace skin {

struct Picture::Content {
  platform::Bytes bytes;
  std::recursive_mutex mutex;
  std::optional<gp::GpBitmap> image;  // an empty wrapper once decoding has failed
};

// Every picture that may hold a decoded image.
struct Picture::Census {
  std::mutex mutex;
  std::vector<std::weak_ptr<Content>> contents;
};

namespace {

struct BuiltInPictures {
  std::mutex mutex;
  std::map<std::string, Picture> byName;
};

// Under Wine a picture decoded from a file also keeps the decoder, which holds every pixel a second
// time. A copy of the pixels alone draws the same. A palette or further frames of an animation stay
// with the picture as decoded.
bool IsPlainPixels(const gp::GpBitmap& image) {
  std::vector<std::string> dimensions;
  image.GetFrameDimensionsList(dimensions);
  const auto frames = [&](const std::string& dimension) { return image.GetFrameCount(dimension); };
  return !Gdiplus::IsIndexedPixelFormat(image.GetPixelFormat()) &&
         std::ranges::all_of(dimensions, [&](const auto& each) { return frames(each) <= 1; });
}

gp::GpBitmap Decode(platform::ByteView bytes) {
  gp::GpBitmap decoded(bytes);
  gp::GpBitmap pixels;
  if (!decoded || !IsPlainPixels(decoded) ||
      !decoded.CloneAreaI({0, 0, decoded.GetWidth(), decoded.GetHeight()}, decoded.GetPixelFormat(),
                          pixels)) {
    return decoded;
  }
  return pixels;
}

}  // namespace

Picture::Picture(platform::ByteView bytes) {
  if (bytes.empty()) return;
  content_ = std::make_shared<Content>();
  content_->bytes.assign(bytes.begin(), bytes.end());

  auto& census = NeverDestroyed<Census>();
  const std::lock_guard lock(census.mutex);
  std::erase_if(census.contents, [](const auto& content) { return content.expired(); });
  census.contents.push_back(content_);
}

Picture Picture::BuiltIn(const char* name) {
  auto& pictures = NeverDestroyed<BuiltInPictures>();
  const std::lock_guard lock(pictures.mutex);
  return pictures.byName.try_emplace(name, platform::BuiltInPicture(name)).first->second;
}

platform::ByteView Picture::Bytes() const {
  return content_ ? platform::ByteView(content_->bytes) : platform::ByteView();
}

SIZE Picture::Size() const {
  SIZE size{};
  WithImage([&](gp::GpImage& image) { size = {image.GetWidth(), image.GetHeight()}; });
  return size;
}

void Picture::Draw(gp::GpGraphics& graphics, float x, float y) const {
  const SIZE size = Size();
  Draw(graphics, x, y, size.cx, size.cy);
}

void Picture::Draw(gp::GpGraphics& graphics, float x, float y, float width, float height) const {
  WithImage([&](gp::GpImage& image) { graphics.DrawImageRect(image, x, y, width, height); });
}

void Picture::WithImage(const std::function<void(gp::GpImage&)>& use) const {
  const PaintPermit permit;
  if (!permit || !content_) return;
  const std::lock_guard lock(content_->mutex);
  gp::GpBitmap& image =
      content_->image ? *content_->image : content_->image.emplace(Decode(Bytes()));
  if (image) use(image);
}

void Picture::DropDecodedImages() {
  auto& census = NeverDestroyed<Census>();
  const std::lock_guard lock(census.mutex);
  for (const auto& listed : census.contents) {
    if (const auto content = listed.lock()) {
      const std::lock_guard inUse(content->mutex);
      content->image.reset();
    }
  }
}

}  // namespace skin
