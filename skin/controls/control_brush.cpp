#include "skin/controls/control_brush.h"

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
  if (!kept.brush && kept.background) {
    const HBITMAP pattern = BitmapOf(kept.background.Get());
    kept.brush.Reset(CreatePatternBrush(pattern));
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

void ReleaseControlBrush(SkinWindowRecord& record, HWND control) {
  if (record.controlBrushes.erase(control) == 0) return;
  kBrushProperty.Remove(control);
  kBrushBitmapProperty.Remove(control);
}

}  // namespace skin
