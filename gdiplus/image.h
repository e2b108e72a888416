// A picture: decoded from a file or from bytes, drawn, and encoded again.
#pragma once

#include <optional>
#include <vector>

#include "gdiplus/encoders.h"
#include "gdiplus/object.h"
#include "platform/bytes.h"
#include "platform/com_ptr.h"

namespace gp {

inline constexpr std::string_view FrameDimensionTime = "{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}";

struct ColorPalette {
  unsigned flags = 0;
  int count = 0;
  std::vector<Argb> entries;
};

struct PropertyItem {
  PROPID id = 0;
  int length = 0;  // of the value, in bytes
  int type = 0;    // one of the PropertyTagType... macros
  platform::Bytes value;
};

class GpImage : public GpObject<Gdiplus::GpImage, Gdiplus::DllExports::GdipDisposeImage> {
 public:
  GpImage() = default;
  explicit GpImage(platform::ByteView bytes) { LoadFromBytes(bytes); }
  GpImage(GpImage&&) = default;
  GpImage& operator=(GpImage&&) = default;
  ~GpImage() { SetNativeHandle(nullptr); }

  void SetNativeHandle(Gdiplus::GpImage* image);
  bool Dispose();

  // A failure leaves the wrapper empty. A file stays locked while its image lives; bytes are
  // copied.
  bool LoadFromFile(std::string_view path, bool correctColors = false);
  bool LoadFromFileW(const std::wstring& path, bool correctColors = false);
  bool LoadFromBytes(platform::ByteView bytes, bool correctColors = false);
  bool Clone(GpImage& target) const;
  bool GetThumbnail(int width, int height, GpImage& target) const;

  ImageType GetType() const;
  // In pixels.
  int GetWidth() const;
  int GetHeight() const;
  SizeF GetPhysicalDimension() const;
  Status GetBounds(RectF& bounds, Unit& unit) const;
  // In dots per inch.
  float GetHorizontalResolution() const;
  float GetVerticalResolution() const;
  unsigned GetFlags() const;
  std::string GetRawFormat() const;
  PixelFormat GetPixelFormat() const;
  bool RotateFlip(RotateFlipType type);

  // Frames count from 0. A dimension is a GUID text such as FrameDimensionTime.
  int GetFrameCount(std::string_view dimension) const;
  int GetFrameDimensionsList(std::vector<std::string>& dimensions) const;
  bool SelectActiveFrame(std::string_view dimension, int frame);
  // In hundredths of a second. False for a picture that is not animated.
  bool GetFrameDelays(std::vector<int>& delays) const;

  // A getter that fails leaves its argument alone.
  bool GetPalette(ColorPalette& palette) const;
  bool SetPalette(const ColorPalette& palette);
  bool GetPropertyItem(PROPID tag, PropertyItem& item) const;
  bool SetPropertyItem(const PropertyItem& item);
  bool RemovePropertyItem(PROPID tag);
  int GetPropertyIdList(std::vector<PROPID>& tags) const;

  // Saving. A format is a GUID text such as ImageFormatPNG.
  [[nodiscard]] bool SaveToFile(
      std::string_view path, std::string_view format = ImageFormatBMP,
      const std::optional<EncoderParameters>& parameters = std::nullopt) const;
  [[nodiscard]] bool SaveToFileW(
      const std::wstring& path, std::string_view format = ImageFormatBMP,
      const std::optional<EncoderParameters>& parameters = std::nullopt) const;
  // Empty on failure. Without a format the image's own is used, which one made in memory lacks.
  [[nodiscard]] platform::Bytes SaveToBytes(
      std::optional<std::string_view> format = std::nullopt,
      const std::optional<EncoderParameters>& parameters = std::nullopt) const;
  // These add a frame to the multi-frame file that an earlier save left open.
  [[nodiscard]] bool SaveAdd(const EncoderParameters& parameters);
  [[nodiscard]] bool SaveAddImage(const GpImage& image, const EncoderParameters& parameters);
  bool GetEncoderParameterList(std::string_view format, EncoderParameters& parameters) const;

 protected:
  using Source = platform::ComPtr<IStream>;

  // Lets go of the image and gives a stream over a copy of the bytes.
  Source Reopen(platform::ByteView bytes);
  // Takes over an image that reads from `source`. False when there is no image.
  bool Hold(Gdiplus::GpImage* image, Source source);
  // Gives `target` an image derived from this one, which may go on reading this one's bytes.
  bool ShareSource(Gdiplus::GpImage* derived, GpImage& target) const {
    return target.Hold(derived, source_);
  }

 private:
  using GpObject::Delete;

  // GDI+ decodes on demand, so the bytes are given up only after the image is.
  Source source_;
};

}  // namespace gp
