// What lands on the pixels.
#include "gdiplus/drawing.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/with_gdiplus.h"

namespace gp {

// Draws through the wrappers into a 64 by 64 bitmap and checks the pixels that come back. The
// fixture owns the canvas, a graphics on it, and a small two-colour picture. Expect wipes the
// canvas, runs a case's drawing call and passes the canvas to Ink, which reduces it to a bounding
// box for a comparison with some slack. Tests that care about colours or seams read single pixels
// instead, at points chosen well inside an area. Rectangles print in a readable form because
// googletest finds the printer in the namespace of the type.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

namespace {

constexpr int kSide = 64;
constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kBlue = 0xFF0000FF;
constexpr RectF kWhole{0, 0, kSide, kSide};

// A way of drawing, and the box around the pixels that it should cover.
struct Case {
  const char* name;
  std::function<bool()> draw;
  // Left and top, then width and height. An empty rectangle means that the call should succeed
  // without leaving a pixel.
  Rect ink;
};

class Drawing : public test::WithGdiplus {
 protected:
  // Members are initialised before this body runs, so the picture and the brush declared further
  // down are ready here.
  Drawing() {
    // Red on the left, blue on the right.
    GpGraphics painter(flag);
    // The clear has to come first: it colours all 20 columns, and the fill then takes columns 0 to
    // 9 back.
    painter.Clear(kBlue);
    painter.FillRectangle(brush, 0, 0, 10, 10);
  }

  // Right and bottom are exclusive, hence the + 1. A single pixel at (3, 5) gives left 3 and right
  // 4, so the box is 3,5 1x1.
  Rect Ink() const {
    int left = kSide, top = kSide, right = 0, bottom = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // A pixel counts unless all four channels are zero, so even a faint antialiased edge
        // widens the box.
        if (canvas.GetPixel(x, y) == 0) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
    // Any inked pixel makes right at least 1, so 0 can stand for a blank canvas.
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
  }

  // Edges may fall a pixel or two either way, which the GDI+ versions do not agree on.
  void Expect(std::initializer_list<Case> cases) {
    for (const auto& [name, draw, expected] : cases) {
      SCOPED_TRACE(name);
      // A clip set by the previous case would otherwise confine what this one draws.
      g.ResetClip();
      g.Clear();
      EXPECT_TRUE(draw());
      const Rect ink = Ink();
      // The four fields are compared separately, so a box that grows by a pixel on each side, 3,11
      // 42x22 for 4,12 40x20, still passes.
      for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height}) {
        EXPECT_NEAR(ink.*side, expected.*side, 2) << testing::PrintToString(ink);
      }
    }
  }

  // The graphics draws on this bitmap, so the bitmap must be declared first: it is then built
  // before the graphics and destroyed after it.
  GpBitmap canvas{kSide, kSide};
  GpGraphics g{canvas};
  GpSolidFill brush{kRed};
  GpPen pen{kRed, 1};
  GpBitmap flag{20, 10};
  GpFont font{"宋体", 16};
};

TEST_F(Drawing, ShapesLandWhereTheyAreTold) {
  constexpr Rect kBox{4, 12, 40, 20};
  // Angles run clockwise from the positive x axis because y points down, so a sweep from 0 to 90
  // stays in the lower right: 4 + 20 = 24 and 12 + 10 = 22.
  constexpr Rect kLowerRightQuarter{24, 22, 20, 10};
  const std::array<PointF, 3> corners{{{4, 12}, {44, 12}, {4, 32}}};
  const std::array<Point, 3> cornersI{{{4, 12}, {44, 12}, {4, 32}}};
  // The open curve is told to draw one segment from point 0 without tension, which is the straight
  // top edge; that is why its box is one row high.
  Expect({
      {"line", [&] { return g.DrawLine(pen, 4, 12, 44, 32); }, kBox},
      {"line I", [&] { return g.DrawLineI(pen, 4, 12, 44, 32); }, kBox},
      {"lines", [&] { return g.DrawLines(pen, corners); }, kBox},
      {"bezier", [&] { return g.DrawBezierI(pen, 4, 12, 20, 12, 30, 32, 44, 32); }, kBox},
      {"arc", [&] { return g.DrawArc(pen, 4, 12, 40, 20, 0, 90); }, kLowerRightQuarter},
      {"curve", [&] { return g.DrawCurve3I(pen, cornersI, 0, 1, 0); }, {4, 12, 40, 1}},
      {"outline", [&] { return g.DrawRectangle(pen, 4, 12, 40, 20); }, kBox},
      {"rectangle",
       [&] {
         return g.FillRectangleRect(brush, {4, 12, 40, 20});
       },
       kBox},
      {"rectangles",
       [&] {
         return g.FillRectanglesI(brush, {&kBox, 1});
       },
       kBox},
      {"ellipse", [&] { return g.FillEllipse(brush, 4, 12, 40, 20); }, kBox},
      {"pie", [&] { return g.FillPieI(brush, 4, 12, 40, 20, 0, 90); }, kLowerRightQuarter},
      {"polygon", [&] { return g.FillPolygonI(brush, cornersI); }, kBox},
      {"closed curve", [&] { return g.FillClosedCurve2(brush, corners, 0); }, kBox},
  });
}

TEST_F(Drawing, OverlapsAreHolesUnlessWindingIsAskedFor) {
  GpPath path;
  path.Create();
  path.AddRectangle(0, 0, 30, 30);
  path.AddEllipseI(10, 10, 10, 10);
  g.FillPath(brush, path);
  EXPECT_EQ(canvas.GetPixel(5, 5), kRed);
  EXPECT_EQ(canvas.GetPixel(15, 15), 0U);
  // The canvas is not cleared in between, so the centre can turn red only through the second fill.
  // Under the alternate rule it lay inside two figures, an even number, and stayed empty.
  path.SetFillMode(FillModeWinding);
  g.FillPath(brush, path);
  EXPECT_EQ(canvas.GetPixel(15, 15), kRed);
}

TEST_F(Drawing, ClipsReplaceOneAnotherUnlessCombined) {
  GpPath path(FillModeAlternate);
  path.AddRectangle(10, 20, 30, 30);
  // With an empty pack SetClipPath falls back on its own default mode. The && chain makes a failed
  // clip fail the case instead of filling unclipped.
  const auto clipThenFill = [&](auto... mode) {
    return g.SetClipRect(0, 0, 20, 40) && g.SetClipPath(path, mode...) &&
           g.FillRectangleRect(brush, kWhole);
  };
  // The rectangle ends at x 20 and y 40, and the path starts at x 10 and y 20, so their overlap is
  // 10 wide and 20 high.
  Expect({{"replace", [&] { return clipThenFill(); }, {10, 20, 30, 30}},
          {"intersect", [&] { return clipThenFill(CombineModeIntersect); }, {10, 20, 10, 20}}});

  // A region without a native object cannot receive the clip; the caller has to create it first.
  GpRegion clip;
  EXPECT_FALSE(g.GetClip(clip));
  clip.Create();
  EXPECT_TRUE(g.GetClip(clip));
  // Expect resets the clip at the start of a case and not at its end, so the intersection from the
  // last case is still in force.
  EXPECT_EQ(clip.GetBoundsI(g), (Rect{10, 20, 10, 20}));
}

TEST_F(Drawing, ImagesAreMeasuredInPixelsAndDrawnUpright) {
  constexpr Rect kStretched{4, 12, 40, 30};
  // Drawing at own size scales by the ratio of the two resolutions. Making them equal keeps the
  // picture at 20 by 10 pixels.
  flag.SetResolution(g.GetDpiX(), g.GetDpiY());
  // The three destination points are the upper left, upper right and lower left corners, in that
  // order.
  const Case cases[] = {
      {"own size", [&] { return g.DrawImage(flag, 14, 22); }, {14, 22, 20, 10}},
      {"rect", [&] { return g.DrawImageRect(flag, 4, 12, 40, 30); }, kStretched},
      {"rect I", [&] { return g.DrawImageRectI(flag, 4, 12, 40, 30); }, kStretched},
      {"points", [&] { return g.DrawImagePointsI(flag, 4, 12, 44, 12, 4, 42); }, kStretched},
      {"part", [&] { return g.DrawImagePointRect(flag, 17, 22, 3, 0, 14, 6); }, {17, 22, 14, 6}},
      {"part to rect", [&] { return g.DrawImageRectRect(flag, 4, 12, 40, 30, 5, 1, 10, 8); },
       kStretched},
      {"part to points",
       [&] { return g.DrawImagePointsRect(flag, 4, 12, 44, 12, 4, 42, 5, 1, 10, 8); }, kStretched},
  };
  // Cases go in one at a time because the next one would wipe the pixels read below.
  for (const Case& one : cases) {
    Expect({one});
    // The colours meet at x 24 in all of these cases: 14 + 10 at own size, 4 + 20 when stretched,
    // and 17 + 7 for the part that starts at column 3.
    EXPECT_EQ(canvas.GetPixel(18, 24), kRed) << one.name;
    EXPECT_EQ(canvas.GetPixel(29, 24), kBlue) << one.name;
  }
}

// The last column and row of the picture differ, so a source a pixel short loses them.
TEST_F(Drawing, AStretchedImageShowsItsLastColumnAndRow) {
  constexpr Argb kGreen = 0xFF00FF00;
  GpBitmap picture(8, 4);
  GpGraphics painter(picture);
  painter.Clear(kBlue);
  painter.FillRectangle(GpSolidFill(kGreen), 7, 0, 1, 4);
  // Filled after the green column, so the corner pixel the two share is red.
  painter.FillRectangle(brush, 0, 3, 8, 1);
  // Nearest neighbour with half-pixel offset turns each source pixel into a plain 4 by 4 block,
  // which lets exact colours be expected.
  g.SetInterpolationMode(InterpolationModeNearestNeighbor);
  g.SetPixelOffsetMode(PixelOffsetModeHalf);
  const std::pair<const char*, std::function<bool()>> ways[] = {
      {"rect", [&] { return g.DrawImageRect(picture, 4, 12, 32, 16); }},
      {"rect I", [&] { return g.DrawImageRectI(picture, 4, 12, 32, 16); }},
  };
  for (const auto& [name, draw] : ways) {
    g.Clear();
    EXPECT_TRUE(draw());
    // 30 / 4 is source column 7 and 6 / 4 is row 1, hence green; offset 26 falls in column 6,
    // which is still blue.
    EXPECT_EQ(canvas.GetPixel(4 + 30, 12 + 6), kGreen) << name << ": the last column";
    EXPECT_EQ(canvas.GetPixel(4 + 26, 12 + 6), kBlue) << name;
    EXPECT_EQ(canvas.GetPixel(4 + 16, 12 + 14), kRed) << name << ": the last row";
    EXPECT_EQ(canvas.GetPixel(4 + 16, 12 + 10), kBlue) << name;
  }
}

TEST_F(Drawing, GradientsRunFromTheFirstColourToTheSecond) {
  const auto redOutweighsBlue = [&](int x, int y) {
    const Argb color = canvas.GetPixel(x, y);
    return (color >> 16 & 0xFF) > (color & 0xFF);
  };
  g.FillRectangleRect(GpLineGradient({0, 0}, {0, 32}, kRed, kBlue), kWhole);
  EXPECT_TRUE(redOutweighsBlue(30, 4));
  EXPECT_FALSE(redOutweighsBlue(30, 28));
  // The gradient is 32 units long and repeats, so y 36 looks like y 4 again.
  EXPECT_TRUE(redOutweighsBlue(30, 36));

  GpPath disc(FillModeAlternate);
  disc.AddEllipse(0, 0, kSide, kSide);
  GpPathGradient glow(disc);
  glow.SetCenterColor(kRed);
  // One colour serves the whole rim.
  glow.SetSurroundColors(std::array{kBlue});
  g.FillPath(glow, disc);
  // Both answers are the reverse of what the linear gradient left at these points, so they prove
  // that the disc was painted over it.
  EXPECT_TRUE(redOutweighsBlue(31, 30));
  EXPECT_FALSE(redOutweighsBlue(31, 4));
}

TEST_F(Drawing, ATextureTilesItsOwnCopyOfAPartOfAnImage) {
  GpTexture texture;
  ASSERT_TRUE(texture.CreateRectI(flag, 8, 0, 6, 10));
  // The texture must not depend on the picture once it has been created.
  flag.Dispose();
  g.FillRectangleRect(texture, kWhole);
  // The tile holds columns 8 to 13: two red, then four blue. 13 modulo 6 is 1, a red column, and
  // 16 modulo 6 is 4, a blue one.
  EXPECT_EQ(canvas.GetPixel(13, 25), kRed);
  EXPECT_EQ(canvas.GetPixel(16, 25), kBlue);
}

TEST_F(Drawing, TextIsMeasuredAsItIsDrawn) {
  GpStringFormat format;
  format.Create();
  format.SetAlignment(StringAlignmentFar);
  RectF bounds;
  ASSERT_TRUE(g.MeasureString("中文", font, kWhole, format, bounds));
  EXPECT_NEAR(bounds.width, 36, 6);
  ASSERT_TRUE(g.DrawString("中文", font, brush, kWhole, format));
  // Taken before Expect clears the canvas, and used there as the expected box. The ink is narrower
  // than the measured bounds because measuring adds padding at the sides.
  const Rect ink = Ink();
  EXPECT_NEAR(ink.x, kSide - bounds.width, 6);
  EXPECT_NEAR(ink.width, 30, 4);
  EXPECT_LT(ink.y, 8);

  Expect({{"up to the zero unit",
           [&] {
             // The view is four units long with a zero as its third, so the character after the
             // zero must not show.
             return g.DrawStringW({L"中文\0多", 4}, font, brush, kWhole, format);
           },
           ink},
          {"empty", [&] { return g.DrawString("", font, brush, kWhole); }, {}}});
}

TEST_F(Drawing, TextBecomesAPathOfItsEmSize) {
  GpFontFamily family;
  font.GetFamily(family);
  GpPath path(FillModeAlternate);
  GpStringFormat format;
  format.Create();
  // The size is in path units and no graphics is involved. The layout rectangle starts at x 100,
  // and the outline must move there with it.
  ASSERT_TRUE(path.AddString("国", family, 40, {100, 0, 80, 80}, FontStyleRegular, format));
  EXPECT_NEAR(path.GetBounds().height, 36, 5);
  EXPECT_GT(path.GetBounds().x, 100);
}

TEST_F(Drawing, CharacterRangesReplaceTheRegionsOnlyOnSuccess) {
  GpStringFormat format;
  format.Create();
  format.SetMeasurableCharacterRanges(std::array<CharacterRange, 2>{{{0, 2}, {2, 1}}});
  // Deliberately the wrong size, so that a failed call that touched the list would be noticed.
  std::vector<GpRegion> regions(5);
  EXPECT_FALSE(g.MeasureCharacterRanges("一二三", font, kWhole, format, 0, regions));
  EXPECT_FALSE(g.MeasureCharacterRanges("一二三", GpFont(), kWhole, format, 2, regions));
  EXPECT_EQ(LastGdiplusStatus, InvalidParameter);
  EXPECT_EQ(regions.size(), 5U);
  ASSERT_TRUE(g.MeasureCharacterRanges("一二三", font, kWhole, format, 2, regions));
  ASSERT_EQ(regions.size(), 2U);
  // The first range spans two characters of 16 units, the second just one.
  EXPECT_NEAR(regions[0].GetBounds(g).width, 32, 3);
  EXPECT_NEAR(regions[1].GetBounds(g).width, 16, 3);
}

TEST_F(Drawing, EveryGlyphOfADriverStringNeedsAPosition) {
  const std::array<PointF, 2> positions{{{2, 20}, {40, 20}}};
  EXPECT_FALSE(g.DrawDriverString("一二三", font, brush, positions));
  EXPECT_EQ(LastGdiplusStatus, InvalidParameter);
  EXPECT_TRUE(g.DrawDriverString("一二", font, brush, positions));
  // The glyphs start at 2 and 40, and the second is about 16 wide, so the ink ends near 56.
  EXPECT_NEAR(Ink().width, 53, 3);
}

TEST_F(Drawing, AMetafilePlaysItsRecordsToTheCallback) {
  const platform::WindowDc screen(nullptr);
  Gdiplus::GpMetafile* recording = nullptr;
  const Gdiplus::RectF frame(0, 0, 10, 10);
  Gdiplus::DllExports::GdipRecordMetafile(screen.Get(), Gdiplus::EmfTypeEmfPlusOnly, &frame,
                                          Gdiplus::MetafileFrameUnitPixel, nullptr, &recording);
  GpImage metafile;
  // The wrapper takes over the native metafile and releases it.
  metafile.SetNativeHandle(recording);
  // The temporary graphics dies at the end of this statement, which closes the recording; a
  // metafile cannot be played while it is still being recorded.
  ASSERT_TRUE(GpGraphics(metafile).FillRectangle(brush, 0, 0, 5, 5));

  // GDI+ wants a plain function with the CALLBACK convention, so the counter travels through the
  // void pointer.
  struct Counter {
    static BOOL CALLBACK CountFills(Gdiplus::EmfPlusRecordType type, UINT, UINT, const BYTE*,
                                    void* fills) {
      if (type == Gdiplus::EmfPlusRecordTypeFillRects) ++*static_cast<int*>(fills);
      // FALSE would stop the enumeration early.
      return TRUE;
    }
  };
  int fills = 0;
  const auto count = Counter::CountFills;
  g.EnumerateMetafileDestPointI(metafile, {1, 2}, count, &fills);
  g.EnumerateMetafileDestRect(metafile, kWhole, count, &fills);
  g.EnumerateMetafileSrcRectDestRect(metafile, kWhole, {0, 0, 10, 10}, UnitPixel, count, &fills);
  const std::array<PointF, 3> corners{{{0, 0}, {9, 0}, {0, 9}}};
  g.EnumerateMetafileSrcRectDestPoints(metafile, corners, {0, 0, 10, 10}, UnitPixel, count, &fills);
  // One recorded fill, enumerated four times.
  EXPECT_EQ(fills, 4);
}

TEST_F(Drawing, ADcIsDrawnOnWithOrWithoutADevice) {
  const platform::OwnedBitmap pixels = canvas.GetHBITMAP();
  const platform::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
  // Declared last so that it is destroyed first: GDI does not delete a bitmap that is still
  // selected into a DC.
  const platform::Selected selected(dc.Get(), pixels.Get());
  GpGraphics(dc.Get()).FillRectangle(brush, 0, 0, 4, 4);
  GpGraphics withDevice;
  ASSERT_TRUE(withDevice.CreateFromHdc(dc.Get(), nullptr));
  withDevice.FillRectangle(GpSolidFill(kBlue), 4, 0, 4, 4);
  // Ends the drawing before GDI reads the pixels.
  withDevice.Delete();
  EXPECT_EQ(GetPixel(dc.Get(), 2, 2), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc.Get(), 6, 2), RGB(0, 0, 255));
}

TEST_F(Drawing, ABitmapTurnsClockwiseIntoANewOne) {
  GpBitmap turned;
  ASSERT_TRUE(flag.RotateToNewBitmap(90, turned));
  // The size spans pixel centres, so 20 by 10 counts as 19 by 9 before the sides change places.
  EXPECT_EQ(std::pair(turned.GetWidth(), turned.GetHeight()), std::pair(9, 19));

  constexpr Argb kBackground = 0xFF00FF00;
  ASSERT_TRUE(flag.RotateToNewBitmap(90, turned, kBackground, InterpolationModeNearestNeighbor,
                                     SizeF{30, 30}));
  // The turned picture sits in the middle of the 30 by 30 result, about x 10 to 20 and y 5 to 25.
  // Its left half has become the top, and x 6 lies outside it.
  EXPECT_EQ(turned.GetPixel(15, 9), kRed);
  EXPECT_EQ(turned.GetPixel(15, 21), kBlue);
  EXPECT_EQ(turned.GetPixel(6, 15), kBackground);

  // A single pixel spans 0 by 0, so there is no bitmap to make, and the earlier result stays in
  // the target.
  EXPECT_FALSE(GpBitmap(1, 1).RotateToNewBitmap(0, turned));
  EXPECT_EQ(turned.GetWidth(), 30);
}

TEST(RotatedSize, SpansThePixelCentresOfTheTurnedPicture) {
  const struct {
    int angle;
    SizeF expected;
  } cases[] = {{0, {99, 49}},           {90, {49, 99}},           {45, {104.65F, 104.65F}},
               {30, {110.24F, 91.94F}}, {-30, {110.24F, 91.94F}}, {180, {99, 49}}};
  for (const auto& [angle, expected] : cases) {
    SizeF size;
    // Width is 99 times |cos| plus 49 times |sin|, and height swaps the two. At 30 degrees that is
    // 85.74 + 24.5 = 110.24, whichever way it turns.
    GpBitmap::ComputeRotatedSize(100, 50, angle, size.width, size.height);
    EXPECT_NEAR(size.width, expected.width, 0.01) << angle;
    EXPECT_NEAR(size.height, expected.height, 0.01) << angle;
  }
}

}  // namespace
}  // namespace gp
