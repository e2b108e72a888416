#include "skin/controls/control_brush.h"

#include <utility>

#include "skin/controls/painting.h"
#include "skin/core/background.h"
#include "skin/core/properties.h"

namespace skin {
namespace {

// Only a skinned control tells of its end; the others are found out here.
void DropBrushesOfDestroyedControls(SkinWindowRecord& record) {
  std::erase_if(record.controlBrushes, [](const auto& each) { return !IsWindow(each.first); });
}

ControlBrush& CurrentBrushOf(SkinWindowRecord& record, HWND control) {
  const BackgroundStamp stamp = BackgroundStampOf(control);
  const auto kept = record.controlBrushes.find(control);
  if (kept != record.controlBrushes.end() && kept->second.stamp == stamp) return kept->second;

  ReleaseControlBrush(record, control);
  DropBrushesOfDestroyedControls(record);
  return record.controlBrushes[control] = {.background = MakeVeiledBackgroundDC(control),
                                           .stamp = stamp};
}

void PrepareForText(HWND control, HDC dc) {
  SetTextColor(dc, kTextColorProperty.Of(control));
  SetBkMode(dc, TRANSPARENT);
}

}  // namespace

void PaintVeiledClientArea(SkinWindowRecord& record, HWND control, HDC dc) {
  CopyPicture(CurrentBrushOf(record, control).background.Get(), dc);
}

HBRUSH HandOutVeiledBrush(SkinWindowRecord& record, HWND control, HDC dc) {
  PrepareForText(control, dc);
  ControlBrush& kept = CurrentBrushOf(record, control);
  const HBITMAP pattern = BitmapOf(kept.background.Get());
  if (!kept.brush && pattern) {
    kept.brush.Reset(CreatePatternBrush(pattern));
    kept.names = BrushNames(control, kept.brush.Get(), pattern);
  }
  // Again each time, as a hollow brush handed out in between takes the brush's name.
  if (kept.brush) {
    kBrushProperty.Set(control, kept.brush.Get());
    kBrushBitmapProperty.Set(control, pattern);
  }
  return kept.brush.Get();
}

HBRUSH HandOutHollowBrush(HWND control, HDC dc) {
  PrepareForText(control, dc);
  const auto hollow = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  kBrushProperty.Set(control, hollow);
  return hollow;
}

HBRUSH HandOutNoFill(HWND control, HDC dc) {
  PrepareForText(control, dc);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void ReleaseControlBrush(SkinWindowRecord& record, HWND control) {
  record.controlBrushes.erase(control);
}

BrushNames::BrushNames(HWND control, HBRUSH brush, HBITMAP bitmap)
    : control_(control), brush_(brush), bitmap_(bitmap) {}

BrushNames::BrushNames(BrushNames&& other) noexcept
    : control_(std::exchange(other.control_, nullptr)),
      brush_(std::exchange(other.brush_, nullptr)),
      bitmap_(std::exchange(other.bitmap_, nullptr)) {}

BrushNames& BrushNames::operator=(BrushNames&& other) noexcept {
  if (this != &other) {
    TakeOff();
    control_ = std::exchange(other.control_, nullptr);
    brush_ = std::exchange(other.brush_, nullptr);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
  }
  return *this;
}

BrushNames::~BrushNames() { TakeOff(); }

// A window that is gone has no properties left, and one may name a later brush by now.
void BrushNames::TakeOff() {
  if (!control_) return;
  if (kBrushProperty.Of(control_) == brush_) kBrushProperty.Remove(control_);
  if (kBrushBitmapProperty.Of(control_) == bitmap_) kBrushBitmapProperty.Remove(control_);
}

}  // namespace skin
