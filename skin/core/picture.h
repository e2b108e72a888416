// A picture file's bytes, decoded once, on first use. Copies are cheap and share the decoded image,
// and any thread may draw it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "platform/bytes.h"

namespace gp {
class GpGraphics;
class GpImage;
}  // namespace gp

namespace skin {

class Picture {
 public:
  Picture() = default;
  explicit Picture(platform::ByteView bytes);

  // A file in assets/pictures, by its name without the extension.
  static Picture BuiltIn(const char* name);

  bool IsEmpty() const { return !content_; }
  platform::ByteView Bytes() const;
  // 0 by 0 for a picture that is empty or cannot be read; such a picture draws nothing.
  SIZE Size() const;

  // One pixel of the picture to one of the target, whatever resolution the file names.
  void Draw(gp::GpGraphics& graphics, float x, float y) const;
  void Draw(gp::GpGraphics& graphics, float x, float y, float width, float height) const;

  // Lends out the decoded image, if there is one. Other threads wait for it meanwhile, because GDI+
  // refuses an image that is in use: `use` must send no message.
  void WithImage(const std::function<void(gp::GpImage&)>& use) const;

  // True for copies of one picture. The bytes are not compared.
  bool operator==(const Picture&) const = default;

  // Decoded images must go before GDI+ does.
  static void DropDecodedImages();

 private:
  struct Content;
  struct Census;

  std::shared_ptr<Content> content_;
};

}  // namespace skin
