// Decoding and encoding pictures, and the memory that they are read from.
#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "gdiplus/drawing.h"
#include "gdiplus/hglobal_stream.h"
#include "platform/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/with_gdiplus.h"

namespace gp {
namespace {

using platform::AsBytes;
using platform::AsText;
using platform::Bytes;

// Takes GpImage, GpBitmap and HGlobalStream through real encoders and decoders. The round trips
// save a 10 by 20 bitmap with one marked pixel to bytes or to a scratch file, read it into a
// second object and compare size, pixel and format; the animated cases start from a GIF built byte
// by byte. Failures show in the result, which is false or empty, and often in LastGdiplusStatus
// too, which outlives a call and so is read before another can change it.
constexpr std::array<Argb, 3> kFrameColors{0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
constexpr std::string_view kJpeg = "{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}";
constexpr std::string_view kTiff = "{B96B3CB1-0728-11D3-9D7B-0000F81EF32E}";
constexpr std::string_view kQuality = "{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}";
constexpr std::string_view kSaveFlag = "{292266FC-AC40-47BF-8CFC-A85B89A655DE}";
constexpr std::string_view kFrameDimensionPage = "{7462DC86-6180-4C7E-8E3F-EE7333A7A483}";

// One pixel that is red, green and blue for 10, 20 and 30 hundredths of a second.
Bytes AnimatedGif() {
  Bytes gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x81, 0, 0};
  // The first three colours stand in the order of kFrameColors. The fourth is padding, because a
  // GIF's colour table holds a power of two.
  gif.insert(gif.end(), {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0});
  for (int frame = 0; frame < 3; ++frame) {
    // GIF stores the delay in two bytes, low byte first. Only the low one is set here, so a delay
    // must stay below 256.
    const BYTE delay = 10 * (frame + 1);
    // Three-bit codes, lowest bits first: clear (4), the colour index, end (5). Frame 2 gives 0x44
    // | 0x10 = 0x54, and the end code takes its last bit from the 1 in the next byte.
    const BYTE packedPixel = 0x44 | frame << 3;
    gif.insert(gif.end(), {0x21, 0xF9, 4, 0, delay, 0, 0, 0});
    gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, packedPixel, 1, 0});
  }
  gif.push_back(0x3B);
  return gif;
}

class Pictures : public test::WithGdiplus {
 protected:
  Pictures() { bitmap.SetPixel(3, 4, kMark); }

  // Opaque, so a format that keeps no alpha still gives the same value back.
  static constexpr Argb kMark = 0xFF123456;
  GpBitmap bitmap{10, 20};
  test::ScratchFolder folder;
};

TEST_F(Pictures, PngAndBmpComeBackAsTheyWent) {
  for (const auto& [format, signature] :
       {std::pair{ImageFormatPNG, "\x89PNG"}, std::pair{ImageFormatBMP, "BM"}}) {
    const Bytes bytes = bitmap.SaveToBytes(format, EncoderParameters{});
    EXPECT_TRUE(AsText(bytes).starts_with(signature));
    const GpBitmap loaded(bytes);
    EXPECT_EQ(loaded.GetPhysicalDimension(), (SizeF{10, 20}));
    EXPECT_EQ(loaded.GetPixel(3, 4), kMark);
    EXPECT_EQ(loaded.GetRawFormat(), format);
    // With no format named, a loaded picture is saved in the format it came in.
    EXPECT_TRUE(AsText(loaded.SaveToBytes()).starts_with(signature));
  }
  // The end chunk and its checksum must be the very last bytes; slack from a larger memory block
  // would show here.
  EXPECT_TRUE(AsText(bitmap.SaveToBytes(ImageFormatPNG)).ends_with("IEND\xAE\x42\x60\x82"));
}

TEST_F(Pictures, FilesAreBmpByDefaultAndHaveChineseNames) {
  ASSERT_TRUE(bitmap.SaveToFile(folder.PathOf("图.png")));
  EXPECT_TRUE(folder.Read("图.png").starts_with("BM"));
  GpBitmap loaded;
  EXPECT_TRUE(loaded.CreateFromFile(folder.PathOf("图.png")));
  EXPECT_EQ(loaded.GetPixel(3, 4), kMark);
}

TEST_F(Pictures, AFailedSaveGivesNothing) {
  // A status planted beforehand: it must still stand after a save refused for its format text,
  // which sets no status and creates no file.
  LastGdiplusStatus = ObjectBusy;
  EXPECT_FALSE(bitmap.SaveToFile(folder.PathOf("a"), "{b96b3cab-0728-11d3-9d7b-0000f81ef32e}"));
  EXPECT_EQ(LastGdiplusStatus, ObjectBusy);
  EXPECT_FALSE(folder.Has("a"));
  // Unlike SaveToFile, SaveToBytes has no default for a bitmap made in memory, so the format must
  // be named.
  EXPECT_EQ(bitmap.SaveToBytes(), Bytes());
  EXPECT_EQ(GpImage().SaveToBytes(ImageFormatPNG), Bytes());

  // This encoder writes its header before it finds that the pixels are locked.
  BitmapData data{};
  ASSERT_TRUE(bitmap.LockBits({0, 0, 10, 20}, ImageLockModeWrite, PixelFormat32bppARGB, data));
  EXPECT_EQ(bitmap.SaveToBytes(kTiff), Bytes());
  bitmap.UnlockBits(data);
}

// A bitmap comes only from its own create operations, which cannot yield a metafile.
template <typename Picture>
constexpr bool kLoadsAnyPicture = requires(Picture picture) {
  picture.LoadFromBytes(Bytes());
  picture.LoadFromFile("a.gif");
};
// Inside a template, a call that does not compile makes the requires expression false instead of
// stopping the build.
static_assert(kLoadsAnyPicture<GpImage> && !kLoadsAnyPicture<GpBitmap>);

TEST_F(Pictures, BytesThatAreNoPictureLeaveTheWrapperEmpty) {
  for (const std::string_view bytes : {"", "just some words", "\x89PNG\r\n\x1A\n"}) {
    // Made afresh each round, so that there is an old picture for the failed load to drop.
    GpImage image(AnimatedGif());
    ASSERT_TRUE(image);
    EXPECT_FALSE(image.LoadFromBytes(AsBytes(bytes)));
    EXPECT_NE(LastGdiplusStatus, Ok);
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_FALSE(bitmap.CreateFromBytes(AsBytes(bytes)));
    // Dispose has nothing left to free: the failed create had already let go of the fixture's
    // bitmap.
    EXPECT_FALSE(bitmap.Dispose());
  }
}

TEST_F(Pictures, AGifHasFramesAndDelaysAndAStillPictureHasNone) {
  GpBitmap gif(AnimatedGif());
  std::vector<std::string> dimensions;
  ASSERT_EQ(gif.GetFrameDimensionsList(dimensions), 1);
  EXPECT_EQ(dimensions[0], FrameDimensionTime);
  ASSERT_EQ(gif.GetFrameCount(FrameDimensionTime), 3);
  // Out of order, so that a frame is reached by its number and not by stepping on from the last.
  for (const int frame : {2, 0, 1}) {
    EXPECT_TRUE(gif.SelectActiveFrame(FrameDimensionTime, frame));
    EXPECT_EQ(gif.GetPixel(0, 0), kFrameColors[frame]);
  }
  std::vector<PROPID> tags;
  gif.GetPropertyIdList(tags);
  EXPECT_EQ(std::ranges::count(tags, PropertyTagFrameDelay), 1);

  std::vector<int> delays;
  EXPECT_TRUE(gif.GetFrameDelays(delays));
  // The same vector goes into a call that fails, and the next line shows that it keeps the delays
  // read before.
  EXPECT_FALSE(GpImage(bitmap.SaveToBytes(ImageFormatPNG)).GetFrameDelays(delays));
  EXPECT_EQ(delays, (std::vector{10, 20, 30}));
}

TEST_F(Pictures, ClonesAndMovedImagesOutliveTheirSource) {
  GpBitmap clone;
  GpBitmap moved(1, 1);
  {
    GpBitmap gif(AnimatedGif());
    // The clone must be taken first, since the move empties gif. The target of the move already
    // owns a 1 by 1 bitmap, which the assignment has to replace.
    ASSERT_TRUE(gif.Clone(clone));
    moved = std::move(gif);
  }
  EXPECT_TRUE(moved.SelectActiveFrame(FrameDimensionTime, 2));
  EXPECT_EQ(moved.GetPixel(0, 0), kFrameColors[2]);
  moved.Dispose();
  // The clone still shows frame 0, although the moved image went to frame 2 and is now gone: they
  // share no state.
  EXPECT_EQ(clone.GetPixel(0, 0), kFrameColors[0]);

  // Source and target are one object, so the copy must be complete before the old bitmap is let
  // go. The mark at (3, 4) moves to (3 - 2, 4 - 1) = (1, 3).
  EXPECT_TRUE(bitmap.CloneAreaI({2, 1, 3, 9}, PixelFormat32bppARGB, bitmap));
  EXPECT_EQ(bitmap.GetPhysicalDimension(), (SizeF{3, 9}));
  EXPECT_EQ(bitmap.GetPixel(1, 3), kMark);
}

TEST_F(Pictures, LoadingAgainLetsGoOfTheOldFile) {
  folder.Write("a.gif", AsText(AnimatedGif()));
  GpImage image;
  ASSERT_TRUE(image.LoadFromFile(folder.PathOf("a.gif")));
  // GDI+ keeps a file open for as long as the image read from it lives, so it cannot be removed
  // yet.
  EXPECT_FALSE(platform::RemoveFile(folder.PathOf("a.gif")));
  EXPECT_TRUE(image.LoadFromBytes(AnimatedGif()));
  EXPECT_TRUE(platform::RemoveFile(folder.PathOf("a.gif")));
}

TEST_F(Pictures, FramesAreAddedToAFileThatASaveLeftOpen) {
  const auto saveFlag = [](Gdiplus::EncoderValue value) {
    // The parameter is a four-byte number, low byte first. The flags used in this test all fit in
    // the first byte.
    const auto byte = static_cast<std::uint8_t>(value);
    return EncoderParameters{
        1, {{std::string(kSaveFlag), 1, Gdiplus::EncoderParameterValueTypeLong, {byte, 0, 0, 0}}}};
  };
  GpBitmap second(10, 20);
  second.SetPixel(0, 0, kFrameColors[1]);
  // The multi-frame flag leaves the encoder open on this bitmap, so later pages must be added
  // through the same object.
  ASSERT_TRUE(bitmap.SaveToFile(folder.PathOf("两页.tif"), kTiff,
                                saveFlag(Gdiplus::EncoderValueMultiFrame)));
  EXPECT_TRUE(bitmap.SaveAddImage(second, saveFlag(Gdiplus::EncoderValueFrameDimensionPage)));
  // The flush closes the file. It has to come before the file is opened again below.
  EXPECT_TRUE(bitmap.SaveAdd(saveFlag(Gdiplus::EncoderValueFlush)));

  GpBitmap pages;
  ASSERT_TRUE(pages.CreateFromFile(folder.PathOf("两页.tif")));
  ASSERT_EQ(pages.GetFrameCount(kFrameDimensionPage), 2);
  EXPECT_EQ(pages.GetPixel(3, 4), kMark);
  EXPECT_TRUE(pages.SelectActiveFrame(kFrameDimensionPage, 1));
  EXPECT_EQ(pages.GetPixel(0, 0), kFrameColors[1]);
}

TEST_F(Pictures, APaletteComesBackAsItWent) {
  ASSERT_TRUE(bitmap.Create(4, 4, PixelFormat8bppIndexed));
  // Three entries but a count of 2: the count decides, and only two come back.
  ColorPalette palette{0, 2, {kFrameColors.begin(), kFrameColors.end()}};
  EXPECT_TRUE(bitmap.SetPalette(palette));
  EXPECT_TRUE(bitmap.GetPalette(palette));
  EXPECT_EQ(palette.entries, (std::vector{kFrameColors[0], kFrameColors[1]}));
  // Now the count claims one entry more than the vector holds.
  palette.count = 3;
  EXPECT_FALSE(bitmap.SetPalette(palette));
}

TEST_F(Pictures, CountsThatRunPastTheirBuffersAreRefused) {
  // Passes claimed sizes beside fixed data: the list holds one parameter and its value four bytes,
  // which is one Long. A count of 2, or two values (eight bytes), would read past the end.
  const auto save = [&](int count, int values) {
    const EncoderParameter quality{
        std::string(kQuality), values, Gdiplus::EncoderParameterValueTypeLong, {90, 0, 0, 0}};
    const Bytes jpeg = bitmap.SaveToBytes(kJpeg, EncoderParameters{count, {quality}});
    EXPECT_EQ(jpeg.empty(), LastGdiplusStatus != Ok);
    return LastGdiplusStatus;
  };
  EXPECT_EQ(save(1, 1), Ok);
  EXPECT_EQ(save(2, 1), InvalidParameter);
  EXPECT_EQ(save(1, 2), InvalidParameter);
  // Claims three bytes where two are given.
  EXPECT_FALSE(bitmap.SetPropertyItem({PropertyTagImageTitle, 3, PropertyTagTypeASCII, {'a', 0}}));
  EXPECT_EQ(LastGdiplusStatus, InvalidParameter);
}

TEST_F(Pictures, EncodersAreListedAndGuidsTravelAsText) {
  std::vector<ImageCodecInfo> encoders;
  ASSERT_GT(GetImageEncoders(encoders), 0);
  const auto png = std::ranges::find(encoders, "image/png", &ImageCodecInfo::mimeType);
  ASSERT_NE(png, encoders.end());
  EXPECT_EQ(AsText(png->sigPattern), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(FindEncoderClsid(ImageFormatPNG), png->clsid);
  // Text that is only partly a GUID gives all zeros, not the part that could be read.
  EXPECT_EQ(GuidToText(TextToGuid("{B96B3CAF-no}")), "{00000000-0000-0000-0000-000000000000}");
}

TEST_F(Pictures, AStreamHoldsExactlyItsBytesForAsLongAsItIsRead) {
  const Bytes bytes{1, 2, 3};
  HGlobalStream stream;
  ASSERT_TRUE(stream.Create());
  EXPECT_EQ(stream.ToBytes(), Bytes());
  stream.Create(bytes, 2);
  EXPECT_EQ(stream.ToBytes(), (Bytes{1, 2}));
  EXPECT_FALSE(stream.Create(bytes, 4));
  EXPECT_EQ(LastGdiplusStatus, InvalidParameter);

  platform::ComPtr reader(stream.Create(bytes));
  // The handle must be fetched before Release, after which the stream no longer has it. The
  // reader's own reference keeps the memory alive until Reset.
  const HGLOBAL memory = stream.GetHGlobal();
  stream.Release();
  EXPECT_EQ(stream.GetSize(), 0U);
  Bytes read(3);
  reader->Read(read.data(), 3, nullptr);
  EXPECT_EQ(read, bytes);
  reader.Reset();
  EXPECT_EQ(GlobalFlags(memory), UINT{GMEM_INVALID_HANDLE});
}

TEST_F(Pictures, AnAttachedStreamIsFreedWithItsMemory) {
  const HGLOBAL memory = GlobalAlloc(GHND, 8);
  IStream* foreign = nullptr;
  // FALSE means that this stream will not free the memory itself, so the freeing seen at the end
  // is the work of HGlobalStream.
  CreateStreamOnHGlobal(memory, FALSE, &foreign);
  {
    HGlobalStream stream;
    EXPECT_TRUE(stream.Attach(foreign));
    EXPECT_EQ(stream.ToBytes(), Bytes(8));
  }
  EXPECT_EQ(GlobalFlags(memory), UINT{GMEM_INVALID_HANDLE});
}

}  // namespace
}  // namespace gp
