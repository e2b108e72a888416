// Ownership, statuses, and the values that go into the wrappers and come back out.
#include <array>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "gdiplus/drawing.h"
#include "tests/support/with_gdiplus.h"

namespace gp {
namespace {

// Exercises the wrappers apart from what they paint: how native objects are released, which status
// a failure leaves, and whether settings read back as they were set. LastGdiplusStatus is the
// shared state, one per thread; a refused call must set it, and ExpectRefused puts it back to Ok
// so that the next check cannot pass on an old value. Transforms are judged by where they send a
// point, through Mapped, since that shows the order of the steps. Several tests empty a wrapper on
// purpose and go on using it, so their statements depend on their order.
constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kGreen = 0xFF00FF00;
constexpr Argb kBlue = 0xFF0000FF;
constexpr std::array<PointF, 4> kSquare{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};

class Objects : public test::WithGdiplus {
 protected:
  // Must precede the graphics, which draws on it and has to be destroyed before it.
  GpBitmap bitmap{40, 40};
  GpGraphics graphics{bitmap};
};

void ExpectRefused(bool result) {
  EXPECT_FALSE(result);
  EXPECT_EQ(LastGdiplusStatus, InvalidParameter);
  // Without this a later call that failed silently would still find InvalidParameter here.
  LastGdiplusStatus = Ok;
}

GpMatrix Identity() {
  GpMatrix matrix;
  // Gives the wrapper a native matrix, which starts out as the identity.
  matrix.Create();
  return matrix;
}

// The point is a copy, changed in place through a span of one. Rounding hides the small residue
// that a quarter turn leaves in floating point.
Point Mapped(const GpMatrix& matrix, PointF point) {
  matrix.TransformPoints({&point, 1});
  return {std::lround(point.x), std::lround(point.y)};
}

// Its native object is the number of times it has been released.
Status CountRelease(int* releases) {
  ++*releases;
  // Reports failure although the release was counted, so that the test can see what a wrapper does
  // when its release function fails.
  return GenericError;
}
class Counted : public GpObject<int, CountRelease> {};

TEST_F(Objects, ANativeObjectIsReleasedOnceHoweverItGoes) {
  std::array<int, 3> releases{};
  {
    Counted first;
    first.SetNativeHandle(&releases[0]);
    // Taking a second handle releases the first one.
    first.SetNativeHandle(&releases[1]);
    // The failing status comes out as false, yet the wrapper is empty afterwards and will not
    // release the object again.
    EXPECT_FALSE(first.Delete());
    EXPECT_EQ(LastGdiplusStatus, GenericError);
    EXPECT_FALSE(first);
    first.SetNativeHandle(&releases[2]);
    // A move hands the object over without releasing it, so the third count is still 0 below.
    const Counted second = std::move(first);
    EXPECT_EQ(releases, (std::array{1, 1, 0}));
  }
  // At the end of the block the new owner has released it once, and the moved-from wrapper has
  // added nothing.
  EXPECT_EQ(releases, (std::array{1, 1, 1}));
}

TEST_F(Objects, AnEmptyWrapperFailsAndDeletingItChangesNothing) {
  GpPen pen;
  // The getter gives 0 when it fails; the comparison turns that into the false that ExpectRefused
  // wants.
  ExpectRefused(pen.GetWidth() != 0);
  ExpectRefused(graphics.DrawLine(pen, 0, 0, 1, 1));
  // Here the pen is valid and the empty list of points is what gets refused.
  ExpectRefused(graphics.DrawLines(GpPen(kRed, 1), {}));

  // A marker that none of the calls below may overwrite. Flush hands its status back as a result
  // and does not record it.
  LastGdiplusStatus = ObjectBusy;
  EXPECT_FALSE(pen.Delete());
  EXPECT_FALSE(GpImage().Dispose());
  EXPECT_EQ(GpGraphics().Flush(), InvalidParameter);
  EXPECT_EQ(LastGdiplusStatus, ObjectBusy);
}

TEST_F(Objects, EachThreadHasItsOwnStatus) {
  LastGdiplusStatus = ObjectBusy;
  // The failure is recorded, checked and reset on the other thread. Joining before the next check
  // keeps the order fixed.
  std::thread([] { ExpectRefused(GpPath().Reset()); }).join();
  EXPECT_EQ(LastGdiplusStatus, ObjectBusy);
}

TEST_F(Objects, LeftOutArgumentsTakeTheirDefaults) {
  EXPECT_EQ(bitmap.GetPixelFormat(), PixelFormat32bppARGB);
  EXPECT_EQ(bitmap.GetPixel(39, 39), 0U);
  GpTexture texture;
  texture.Create(bitmap);
  EXPECT_EQ(texture.GetWrapMode(), WrapModeTile);

  GpStringFormat format;
  format.Create();
  EXPECT_EQ(format.GetFlags(), 0);
  StringDigitSubstitute method{};
  // Starts as something other than the expected value, to prove that the call writes it.
  LANGID language = LANG_THAI;
  format.SetDigitSubstitution(StringDigitSubstituteNone);
  EXPECT_TRUE(format.GetDigitSubstitution(method, &language));
  EXPECT_EQ(language, LANG_NEUTRAL);

  // An empty pack leaves the flatness to the default of Flatten, so the two ways of calling can be
  // compared.
  const auto flattened = [](auto... flatness) {
    GpPath path(FillModeAlternate);
    path.AddEllipse(0, 0, 200, 200);
    path.Flatten({}, flatness...);
    return path.GetPointCount();
  };
  EXPECT_EQ(flattened(), flattened(kDefaultFlatness));
  EXPECT_EQ(kDefaultFlatness, 0.25F);
  // A larger flatness tolerates a coarser outline, which takes fewer points.
  EXPECT_GT(flattened(), flattened(8.F));
}

TEST_F(Objects, ACloneStandsAloneAndAFailedOneEmptiesItsTarget) {
  GpSolidFill source(0x80123456);
  GpSolidFill target(kRed);
  EXPECT_TRUE(source.Clone(target));
  EXPECT_TRUE(source.Delete());
  // Cloning onto itself must not destroy the source before it has been copied.
  EXPECT_TRUE(target.Clone(target));
  EXPECT_EQ(target.GetColor(), 0x80123456);
  // The source was deleted above. The target loses its old brush too, so a caller cannot mistake
  // it for a fresh copy.
  EXPECT_FALSE(source.Clone(target));
  EXPECT_FALSE(target);
}

TEST_F(Objects, CentredTransformsTurnAboutTheCentreBeforeOrAfterWhatIsThere) {
  const auto check = [](auto& object) {
    GpMatrix result = Identity();
    // The orders as the flat API takes them: 2, like any value but 0, appends.
    for (const auto& [order, expected] :
         {std::pair{0, Point{110, 40}}, std::pair{1, Point{10, 340}},
          std::pair{2, Point{10, 340}}}) {
      // The shift by 100 is already there. Prepended, (20, 10) is scaled to (40, 10), turned to
      // (10, 40) and shifted to (110, 40). Appended, it is shifted to (120, 10), turned to (10,
      // 120) and scaled to (10, 340).
      GpMatrix shift;
      shift.CreateFromElements(1, 0, 0, 1, 100, 0);
      object.SetTransform(shift);
      EXPECT_TRUE(object.RotateTransformAt(90, {10, 10}, order));
      // Leaving the order out in the prepend round shows that prepending is the default.
      EXPECT_TRUE(order == MatrixOrderPrepend ? object.ScaleTransformAt(3, 2, {10, 10})
                                              : object.ScaleTransformAt(2, 3, {10, 10}, order));
      EXPECT_TRUE(object.GetTransform(result));
      EXPECT_EQ(Mapped(result, {20, 10}), expected) << typeid(object).name();
    }
  };
  GpPathGradient glow;
  glow.Create(kSquare);
  GpTexture texture(GpBitmap(2, 2));
  GpPen pen(kRed, 1);
  check(graphics);
  check(glow);
  check(texture);
  check(pen);

  // Wine cannot rotate a linear gradient, so only its scale is checked.
  GpLineGradient line({0, 0}, {9, 0}, kRed, kBlue);
  GpMatrix shift;
  shift.CreateFromElements(1, 0, 0, 1, 100, 0);
  line.SetTransform(shift);
  EXPECT_TRUE(line.ScaleTransformAt(2, 3, {10, 10}, MatrixOrderAppend));
  GpMatrix result = Identity();
  EXPECT_TRUE(line.GetTransform(result));
  // Shifted to (120, 11), the point is 110 and 1 away from the centre; times 2 and 3 that gives 10
  // + 220 and 10 + 3.
  EXPECT_EQ(Mapped(result, {20, 11}), (Point{230, 13}));
  line.ResetTransform();
  line.GetTransform(result);
  EXPECT_TRUE(result.IsIdentity());

  GpMatrix matrix = Identity();
  matrix.RotateAt(90, {10, 10});
  matrix.ScaleAt(2, 3, {10, 10}, MatrixOrderAppend);
  // The turn takes (20, 10) to (10, 20), and the scale triples its distance of 10 below the
  // centre.
  EXPECT_EQ(Mapped(matrix, {20, 10}), (Point{10, 40}));
}

TEST_F(Objects, ACentredTransformFailsWhenOnlyItsMiddleStepDoes) {
  GpMatrix matrix = Identity();
  // Stands in for the rotation or scale between the two translations, which themselves succeed.
  const auto fail = [](MatrixOrder) { return Record(NotImplemented); };
  EXPECT_FALSE(AboutCentre(matrix, &GpMatrix::Translate, {3, 4}, MatrixOrderPrepend, fail));
  // The translation that follows must not hide the status of the failed step, and the two
  // translations must cancel out.
  EXPECT_EQ(LastGdiplusStatus, NotImplemented);
  EXPECT_TRUE(matrix.IsIdentity());
}

TEST_F(Objects, AMatrixMapsPointsAndVectors) {
  GpMatrix matrix;
  // The three points are where the upper left, upper right and lower left corners go: x is
  // doubled, y is tripled, and the offset is (5, 7).
  ASSERT_TRUE(matrix.CreateFromRectI({0, 0, 10, 10}, {5, 7}, {25, 7}, {5, 37}));
  EXPECT_EQ(matrix.GetOffsetX(), 5);
  EXPECT_EQ(matrix.GetOffsetY(), 7);
  EXPECT_EQ(Mapped(matrix, {1, 1}), (Point{7, 10}));
  std::array vectors{Point{1, 1}};
  matrix.TransformVectorsI(vectors);
  // Vectors ignore the offset, so (1, 1) becomes (2, 3) and not (7, 10).
  EXPECT_EQ(vectors[0], (Point{2, 3}));
  matrix.Reset();
  EXPECT_TRUE(matrix.IsIdentity());
}

TEST_F(Objects, RegionsIntersectByDefaultAndSurviveAsData) {
  const RectF part{4, 5, 30, 30};
  const Rect partI{4, 5, 30, 30};
  GpRegion other;
  other.CreateFromRect(part);
  GpPath path(FillModeAlternate);
  path.AddRectangle(part.x, part.y, part.width, part.height);
  const std::pair<const char*, std::function<bool(GpRegion&)>> combines[] = {
      {"rect", [&](GpRegion& into) { return into.CombineRect(part); }},
      {"rect I", [&](GpRegion& into) { return into.CombineRectI(partI); }},
      {"region", [&](GpRegion& into) { return into.CombineRegion(other); }},
      {"path", [&](GpRegion& into) { return into.CombinePath(path); }},
  };
  GpRegion region;
  for (const auto& [name, combine] : combines) {
    // Each way of combining starts from a fresh region, since the previous one has already been
    // cut down.
    region.CreateFromRectI({0, 0, 10, 20});
    EXPECT_TRUE(combine(region)) << name;
    std::vector<Rect> scans(5);
    // Columns 4 to 9 and rows 5 to 19 are common to both, one rectangle of 6 by 15. The list of
    // five shrinks to the number found.
    EXPECT_EQ(region.GetScansI(Identity(), scans), 1) << name;
    EXPECT_EQ(scans, (std::vector<Rect>{{4, 5, 6, 15}})) << name;
  }
  EXPECT_TRUE(region.IsVisiblePoint({5, 15}));
  // The same numbers swapped lie outside, which would expose mixed-up coordinates.
  EXPECT_FALSE(region.IsVisiblePointI({15, 5}));

  const int size = region.GetDataSize();
  const platform::Bytes data = region.GetData(size);
  GpRegion copy;
  EXPECT_TRUE(copy.CreateFromRgnData(data, size));
  EXPECT_TRUE(copy.IsEqual(region, graphics));
  // Claims one byte more than the buffer holds.
  ExpectRefused(copy.CreateFromRgnData(data, size + 1));
}

TEST_F(Objects, APathGivesItsPointsBack) {
  const platform::Bytes types{PathPointTypeStart, PathPointTypeLine, PathPointTypeLine,
                              PathPointTypeLine};
  GpPath path;
  ASSERT_TRUE(path.CreateFromPoints(kSquare, types));
  PathData data;
  EXPECT_TRUE(path.GetPathData(data));
  EXPECT_EQ(data.count, 4);
  EXPECT_EQ(data.points, std::vector(kSquare.begin(), kSquare.end()));
  EXPECT_EQ(data.types, types);

  std::vector<Point> points;
  EXPECT_TRUE(path.GetPathPointsI(points));
  EXPECT_EQ(points.at(1), (Point{20, 0}));
  // Too small a count fails, but the list has already taken the requested size.
  EXPECT_FALSE(path.GetPathPointsI(points, 3));
  EXPECT_EQ(points.size(), 3U);
  ExpectRefused(path.GetPathPointsI(points, -1));

  path.Reset();
  // A path without points counts as a failure, and the old contents of the data are cleared as
  // well.
  EXPECT_FALSE(path.GetPathData(data));
  EXPECT_EQ(data.count, 0);
  EXPECT_TRUE(data.points.empty() && data.types.empty());
  // Four points need four types.
  ExpectRefused(path.CreateFromPoints(kSquare, std::span(types).first(3)));
}

TEST_F(Objects, RoundCornersAreAClampedAndTruncatedShareOfTheSides) {
  const struct {
    float width;
    int percent;
    float arcWidth;
  } cases[] = {{99.9F, 10, 9}, {200, -5, 2}, {200, 150, 200}};
  // 10 percent of 99.9 is 9.99, cut to 9. A share of -5 is raised to 1 percent, 2 of 200, and 150
  // is lowered to 100 percent.
  for (const auto& [width, percent, arcWidth] : cases) {
    GpPath path(FillModeAlternate);
    EXPECT_TRUE(path.AddRoundRectangle(10, 20, width, 100, percent));
    std::vector<PointF> points;
    ASSERT_TRUE(path.GetPathPoints(points));
    // The outline starts where the upper right arc does, half an arc width before the right edge.
    EXPECT_NEAR(points[0].x, 10 + width - arcWidth / 2, 0.01);
    EXPECT_NEAR(path.GetBounds().height, 100, 0.01);
  }
  ExpectRefused(GpPath().AddRoundRectangle(0, 0, 50, 50, 10));
}

TEST_F(Objects, GradientsKeepTheirStopsAndRefuseShortLists) {
  const std::vector colors{kRed, kGreen, kBlue};
  const std::vector positions{0.F, 0.25F, 1.F};
  // Leaves the brush without a native object, so it must be the last use of either brush.
  const auto check = [&](auto& brush, WrapMode defaultMode) {
    EXPECT_EQ(brush.GetWrapMode(), defaultMode);
    std::vector<Argb> colorsRead;
    std::vector<float> positionsRead;
    EXPECT_TRUE(brush.SetPresetBlend(colors, positions));
    EXPECT_EQ(brush.GetPresetBlend(colorsRead, positionsRead), 3);
    ExpectRefused(brush.SetPresetBlend(colors, std::span(positions).first(2)));
    ExpectRefused(brush.SetBlend(positions, std::span(positions).first(2)));
    brush.Delete();
    // A failed read gives 0 and leaves both lists as the successful read filled them.
    EXPECT_EQ(brush.GetPresetBlend(colorsRead, positionsRead), 0);
    EXPECT_EQ(colorsRead, colors);
    EXPECT_EQ(positionsRead, positions);
  };
  GpLineGradient line({0, 0}, {9, 0}, kRed, kBlue);
  check(line, WrapModeTile);

  GpPathGradient glow;
  glow.Create(kSquare);
  // The count goes in as the number of colours to use: two of the three, for a path with four
  // points.
  int count = 2;
  EXPECT_TRUE(glow.SetSurroundColors(colors, count));
  std::array<Argb, 4> surround{};
  count = 4;
  EXPECT_TRUE(glow.GetSurroundColors(surround, count));
  // Points beyond the supplied colours take the last one.
  EXPECT_EQ(surround, (std::array{kRed, kGreen, kGreen, kGreen}));
  count = 4;
  // Asks for four colours from a list of three.
  ExpectRefused(glow.SetSurroundColors(colors, count));
  ExpectRefused(glow.GetSurroundColors(std::span(surround).first(3), count));
  check(glow, WrapModeClamp);
}

TEST_F(Objects, APenKeepsItsSettings) {
  // The gradient is a temporary, so the pen must keep what it needs of it; the colours are read
  // back below.
  GpPen pen(GpLineGradient({0, 0}, {9, 0}, kRed, kBlue), 2);
  EXPECT_EQ(pen.GetUnit(), UnitWorld);
  EXPECT_EQ(pen.GetFillType(), PenTypeLinearGradient);
  GpLineGradient brush;
  Argb start = 0;
  Argb end = 0;
  EXPECT_TRUE(pen.GetBrush(brush) && brush.GetLinearColors(start, end));
  EXPECT_EQ(std::pair(start, end), std::pair(kRed, kBlue));

  pen.SetLineCap2(LineCapRound, LineCapSquare, DashCapTriangle);
  EXPECT_EQ(pen.GetStartCap(), LineCapRound);
  EXPECT_EQ(pen.GetEndCap(), LineCapSquare);
  EXPECT_EQ(pen.GetDashCap2(), DashCapTriangle);
  std::vector<float> dashes;
  pen.SetDashPattern(std::array{3.F, 1.F});
  EXPECT_EQ(pen.GetDashPattern(dashes), 2);
  EXPECT_EQ(dashes, (std::vector{3.F, 1.F}));
}

TEST_F(Objects, AFormatKeepsItsSettings) {
  GpStringFormat format;
  format.Create();
  format.SetTabStops(5, std::array{10.F, 20.F, 30.F});
  float first = 0;
  // Longer than needed, to show that reading cuts the list to the three stops.
  std::vector<float> stops(9);
  EXPECT_EQ(format.GetTabStops(first, stops), 3);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(stops, (std::vector{10.F, 20.F, 30.F}));

  format.SetDigitSubstitution(StringDigitSubstituteNational, LANG_THAI);
  StringDigitSubstitute method{};
  LANGID language = 0;
  // The language is optional, so leaving it out must work too.
  EXPECT_TRUE(format.GetDigitSubstitution(method));
  EXPECT_TRUE(format.GetDigitSubstitution(method, &language));
  EXPECT_EQ(method, StringDigitSubstituteNational);
  EXPECT_EQ(language, LANG_THAI);
}

TEST_F(Objects, FontsComeFromNamesAndFromGdi) {
  GpFont font("宋体", 12);
  EXPECT_EQ(font.GetSize(), 12);
  EXPECT_EQ(font.GetStyle(), FontStyleRegular);
  EXPECT_EQ(font.GetUnit(), UnitWorld);
  GpFontFamily family;
  ASSERT_TRUE(font.GetFamily(family));
  EXPECT_TRUE(GpFont(family.GetFamilyName(), 9));

  ExpectRefused(font.CreateFromFamilyName("no such face", 12));
  // The font was valid until now; a failed creation leaves it empty instead of keeping the old
  // face.
  EXPECT_FALSE(font);
  EXPECT_FALSE(family.CreateFromName("no such face"));
  EXPECT_EQ(LastGdiplusStatus, FontFamilyNotFound);
  EXPECT_TRUE(font.CreateDefault());

  const auto makeFont = [](int weight) {
    // A negative height asks GDI for the character height and not the cell height.
    LOGFONTA logFont{.lfHeight = -20, .lfWeight = weight, .lfFaceName = "宋体"};
    return platform::OwnedFont(CreateFontIndirectA(&logFont));
  };
  const platform::OwnedFont bold = makeFont(FW_BOLD);
  const platform::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
  // The bold font is now the DC's current one, which the two creations below tell apart. It is
  // declared after the font and the DC so that it goes first.
  const platform::Selected selected(dc.Get(), bold.Get());
  EXPECT_TRUE(font.CreateFromHFont(dc.Get(), makeFont(FW_NORMAL).Get()));
  EXPECT_EQ(font.GetStyle(), FontStyleRegular);
  // Without a font handle the one selected into the DC is used, hence bold.
  EXPECT_TRUE(font.CreateFromHFont(dc.Get(), nullptr));
  EXPECT_EQ(font.GetStyle(), FontStyleBold);

  LOGFONTA narrow{};
  LOGFONTW wide{};
  ASSERT_TRUE(font.GetLogFontA(graphics, &narrow));
  ASSERT_TRUE(font.GetLogFontW(graphics, &wide));
  EXPECT_EQ(WideToText(wide.lfFaceName), narrow.lfFaceName);
  EXPECT_EQ(std::pair(narrow.lfWeight, wide.lfWeight), std::pair(LONG{FW_BOLD}, LONG{FW_BOLD}));
  // Added to a bold description, so both styles must survive the way back.
  wide.lfItalic = TRUE;
  EXPECT_TRUE(font.CreateFromLogFontW(dc.Get(), &wide));
  EXPECT_EQ(font.GetStyle(), FontStyleBoldItalic);
}

TEST_F(Objects, LentFamiliesOutliveTheirWrappers) {
  Gdiplus::GpFontCollection* installed = nullptr;
  Gdiplus::DllExports::GdipNewInstalledFontCollection(&installed);
  std::vector<std::string> names;
  // The same native collection is wrapped again in every round, so destroying the wrappers of one
  // round must leave the collection and its families usable in the next.
  for (int round = 0; round < 3; ++round) {
    GpFontCollection collection;
    collection.SetNativeHandle(installed);
    const int count = collection.GetFamilyCount();
    std::vector<GpFontFamily> families;
    // Asking for one more than exist gives the real number and leaves the last wrapper empty.
    ASSERT_EQ(collection.GetFamilies(count + 1, families), count);
    EXPECT_FALSE(families.back());
    names.push_back(families.front().GetFamilyName());
    EXPECT_NE(names.back(), "");
    EXPECT_EQ(names.back(), names.front());
    ExpectRefused(collection.GetFamilies(0, families) != 0);
    // A refused request does not clear the list.
    EXPECT_FALSE(families.empty());
  }
}

}  // namespace
}  // namespace gp
