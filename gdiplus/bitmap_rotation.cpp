#include <cmath>
#include <utility>

#include "gdiplus/bitmap.h"
#include "gdiplus/flat_call.h"
#include "gdiplus/graphics.h"
#include "gdiplus/matrix.h"
#include "gdiplus/solid_fill.h"

namespace gp {
namespace {

constexpr double kPi = 3.1415926535;

// Centres a picture of one size in an area of another, and turns it about that centre.
GpMatrix Turning(float angle, SizeF picture, SizeF area) {
  GpMatrix matrix;
  if (matrix.Create()) {
    matrix.RotateAt(angle, {area.width / 2, area.height / 2});
    matrix.Translate((area.width - picture.width) / 2, (area.height - picture.height) / 2);
  }
  return matrix;
}

}  // namespace

bool GpBitmap::RotateToNewBitmap(float angle, GpBitmap& target, std::optional<Argb> background,
                                 std::optional<InterpolationMode> interpolation,
                                 std::optional<SizeF> size) const {
  const SizeF own{static_cast<float>(GetWidth()), static_cast<float>(GetHeight())};
  SizeF area = size.value_or(SizeF{});
  if (!size) {
    ComputeRotatedSize(own.width, own.height, static_cast<int>(angle), area.width, area.height);
  }

  GpBitmap turned;
  if (!turned.Create(static_cast<int>(area.width), static_cast<int>(area.height))) return false;
  turned.SetResolution(GetHorizontalResolution(), GetVerticalResolution());
  GpGraphics graphics;
  if (!graphics.CreateFromImage(turned)) return false;
  if (background &&
      !graphics.FillRectangle(GpSolidFill(*background), 0, 0, area.width, area.height)) {
    return false;
  }
  if (interpolation) graphics.SetInterpolationMode(*interpolation);
  if (!graphics.SetTransform(Turning(angle, own, area))) return false;
  const bool drawn = graphics.DrawImage(*this, 0, 0);
  target = std::move(turned);
  return drawn;
}

void GpBitmap::ComputeRotatedSize(float width, float height, int angle, float& rotatedWidth,
                                  float& rotatedHeight) {
  const auto radians = static_cast<float>(angle * kPi / 180);
  const float sine = std::abs(std::sin(radians));
  const float cosine = std::abs(std::cos(radians));
  const float spanX = std::abs(width - 1);
  const float spanY = std::abs(height - 1);
  rotatedWidth = spanX * cosine + spanY * sine;
  rotatedHeight = spanX * sine + spanY * cosine;
}

}  // namespace gp
