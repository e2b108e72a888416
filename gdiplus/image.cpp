/*
 * Loads, copies and queries pictures through flat GDI+ calls. An image decoded from bytes keeps
 * reading from its stream, so the wrapper holds that stream in source_ beside the image handle.
 * Loading goes through Reopen and Hold, while Clone and GetThumbnail pass the same stream on to
 * their target with ShareSource.
 */
#include "gdiplus/image.h"

#include <cstring>
#include <utility>

#include "gdiplus/flat_call.h"
#include "gdiplus/hglobal_stream.h"

namespace gp {

void GpImage::SetNativeHandle(Gdiplus::GpImage* image) {
  // The old image is let go before its stream, because it may still be reading from it.
  GpObject::SetNativeHandle(image);
  source_.Reset();
}

bool GpImage::Dispose() {
  const bool disposed = Delete();
  source_.Reset();
  return disposed;
}

bool GpImage::LoadFromFile(std::string_view path, bool correctColors) {
  return LoadFromFileW(TextToWide(path), correctColors);
}

bool GpImage::LoadFromFileW(const std::wstring& path, bool correctColors) {
  return Make(*this, correctColors ? GdipLoadImageFromFileICM : GdipLoadImageFromFile,
              path.c_str());
}

bool GpImage::LoadFromBytes(platform::ByteView bytes, bool correctColors) {
  // The local reference keeps the stream alive while GDI+ decodes, until Hold stores it.
  const Source source = Reopen(bytes);
  const auto load = correctColors ? GdipLoadImageFromStreamICM : GdipLoadImageFromStream;
  return Hold(Read<Gdiplus::GpImage*>(load, source.Get()), source);
}

bool GpImage::Clone(GpImage& target) const {
  return ShareSource(Read<Gdiplus::GpImage*>(GdipCloneImage, *this), target);
}

bool GpImage::GetThumbnail(int width, int height, GpImage& target) const {
  Gdiplus::GpImage* thumbnail = nullptr;
  const bool made = Call(GdipGetImageThumbnail, *this, width, height, &thumbnail, nullptr, nullptr);
  // A failed call passes null, which empties the target and returns false.
  return ShareSource(made ? thumbnail : nullptr, target);
}

ImageType GpImage::GetType() const { return Read<ImageType>(GdipGetImageType, *this); }

int GpImage::GetWidth() const { return Read<UINT>(GdipGetImageWidth, *this); }

int GpImage::GetHeight() const { return Read<UINT>(GdipGetImageHeight, *this); }

SizeF GpImage::GetPhysicalDimension() const {
  SizeF size;
  Call(GdipGetImageDimension, *this, &size.width, &size.height);
  return size;
}

// Returns the status that Call has just recorded, so the caller learns the reason for a failure
// and not merely that there was one.
Status GpImage::GetBounds(RectF& bounds, Unit& unit) const {
  Call(GdipGetImageBounds, *this, &bounds, &unit);
  return LastGdiplusStatus;
}

float GpImage::GetHorizontalResolution() const {
  return Read<float>(GdipGetImageHorizontalResolution, *this);
}

float GpImage::GetVerticalResolution() const {
  return Read<float>(GdipGetImageVerticalResolution, *this);
}

unsigned GpImage::GetFlags() const { return Read<UINT>(GdipGetImageFlags, *this); }

std::string GpImage::GetRawFormat() const {
  return GuidToText(Read<GUID>(GdipGetImageRawFormat, *this));
}

PixelFormat GpImage::GetPixelFormat() const {
  return Read<PixelFormat>(GdipGetImagePixelFormat, *this);
}

bool GpImage::RotateFlip(RotateFlipType type) { return Call(GdipImageRotateFlip, *this, type); }

int GpImage::GetFrameCount(std::string_view dimension) const {
  const GUID guid = TextToGuid(dimension);
  return Read<UINT>(GdipImageGetFrameCount, *this, &guid);
}

int GpImage::GetFrameDimensionsList(std::vector<std::string>& dimensions) const {
  UINT count = 0;
  // When the count cannot be read, the caller's list is left untouched.
  if (!Call(GdipImageGetFrameDimensionsCount, *this, &count)) return 0;
  std::vector<GUID> guids(count);
  Call(GdipImageGetFrameDimensionsList, *this, guids, count);
  dimensions.clear();
  for (const GUID& guid : guids) dimensions.push_back(GuidToText(guid));
  return Count(dimensions);
}

bool GpImage::SelectActiveFrame(std::string_view dimension, int frame) {
  const GUID guid = TextToGuid(dimension);
  return Call(GdipImageSelectActiveFrame, *this, &guid, frame);
}

bool GpImage::GetFrameDelays(std::vector<int>& delays) const {
  PropertyItem item;
  if (!GetPropertyItem(PropertyTagFrameDelay, item)) return false;
  // The property is a packed array of 4-byte integers, one per frame, so 12 bytes give 3 delays.
  delays.assign(item.value.size() / sizeof(int), 0);
  // Copied because raw bytes promise no alignment for int.
  if (!delays.empty()) std::memcpy(delays.data(), item.value.data(), delays.size() * sizeof(int));
  return true;
}

GpImage::Source GpImage::Reopen(platform::ByteView bytes) {
  SetNativeHandle(nullptr);
  // The temporary HGlobalStream drops its reference when this statement ends; from then on the
  // returned Source keeps the memory alive.
  return Source(HGlobalStream().Create(bytes));
}

// `source` comes by value, so it survives the reset of source_ inside SetNativeHandle, even when
// the target is the image it came from. Without an image it is simply dropped.
bool GpImage::Hold(Gdiplus::GpImage* image, Source source) {
  SetNativeHandle(image);
  if (image) source_ = std::move(source);
  return image != nullptr;
}

}  // namespace gp
