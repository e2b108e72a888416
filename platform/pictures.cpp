#include "platform/pictures.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace platform {
namespace {

// A damaged header can ask for gigabytes.
constexpr unsigned kLongestSide = 8192;

// libjpeg reports an error by calling a function that must not return. It jumps back into the step
// that is running, so no step may hold an object with a destructor.
class JpegDecoder : Pinned {
 public:
  JpegDecoder() {
    state_.err = jpeg_std_error(&errors_);
    state_.client_data = this;
    errors_.error_exit = Fail;
    errors_.emit_message = [](j_common_ptr state, int level) {
      if (level < 0) Fail(state);  // a warning: the library would make up the missing pixels
    };
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&state_); }

  bool ReadHeader(ByteView jpeg) {
    if (setjmp(failure_)) return false;
    jpeg_create_decompress(&state_);
    jpeg_mem_src(&state_, jpeg.data(), jpeg.size());
    jpeg_read_header(&state_, TRUE);
    return state_.image_width <= kLongestSide && state_.image_height <= kLongestSide;
  }

  // Top row first, four bytes a pixel.
  bool ReadPixels(JSAMPLE* pixels) {
    if (setjmp(failure_)) return false;
    state_.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&state_);
    while (state_.output_scanline < state_.output_height) {
      JSAMPROW row = pixels + std::size_t{state_.output_scanline} * state_.output_width * 4;
      jpeg_read_scanlines(&state_, &row, 1);
    }
    return true;
  }

  LONG Width() const { return static_cast<LONG>(state_.image_width); }
  LONG Height() const { return static_cast<LONG>(state_.image_height); }

 private:
  static void Fail(j_common_ptr state) {
    std::longjmp(static_cast<JpegDecoder*>(state->client_data)->failure_, 1);
  }

  jpeg_decompress_struct state_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf failure_{};
};

}  // namespace

OwnedBitmap DecodeJpeg(ByteView jpeg) {
  JpegDecoder decoder;
  if (jpeg.empty() || !decoder.ReadHeader(jpeg)) return {};
  const BITMAPINFO format{
      .bmiHeader = {sizeof(BITMAPINFOHEADER), decoder.Width(), -decoder.Height(), 1, 32, BI_RGB}};
  void* pixels = nullptr;
  OwnedBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!bitmap || !decoder.ReadPixels(static_cast<JSAMPLE*>(pixels))) return {};
  return bitmap;
}

OwnedIcon DecodeIcon(ByteView ico) {
  constexpr std::size_t kFirstImageField = 14;
  constexpr DWORD kIconFormatVersion = 0x30000;
  struct {
    DWORD size;
    DWORD offset;
  } image{};
  if (ico.size() < kFirstImageField + sizeof image) return {};
  std::memcpy(&image, ico.data() + kFirstImageField, sizeof image);
  if (image.offset > ico.size() || image.size > ico.size() - image.offset) return {};

  const ByteView view = ico.subspan(image.offset, image.size);
  Bytes aligned(view.begin(), view.end());
  return OwnedIcon(
      CreateIconFromResourceEx(aligned.data(), image.size, TRUE, kIconFormatVersion, 0, 0, 0));
}

}  // namespace platform
