#include "skin/controls/container_painting.h"

#include <string>

#include "platform/window.h"
#include "skin/controls/container.h"
#include "skin/controls/layout.h"
#include "skin/controls/painting.h"
#include "skin/core/background.h"
#include "skin/core/geometry.h"
#include "skin/core/text_drawing.h"

namespace skin {
namespace {

// A group box's frame begins below its top edge, so that it runs behind the caption.
constexpr int kGroupFrameTop = 5;
constexpr int kCaptionTop = 1;
constexpr int kCaptionPadding = 3;

// A dark line with a light one inside it.
void DrawDoubleOutline(Surface& surface, float top, int lightAlpha) {
  const float width = surface.Width() - 1;
  const float height = surface.Height() - top - 1;
  Outline(surface.Graphics(), RoundRectPath(0, top, width, height, 5), Black(40));
  Outline(surface.Graphics(), RoundRectPath(1, top + 1, width - 2, height - 2, 3),
          White(lightAlpha));
}

void PaintGroupBox(Surface& surface, const ContainerSkinRecord& box) {
  DrawDoubleOutline(surface, kGroupFrameTop, 90);

  const std::string caption = GetWindowTextStr(box.window);
  const int width = MeasureTextWidth(caption, box.font);
  const int height = box.font.size + kCaptionPadding;
  const float left = GroupBoxCaptionLeft(platform::StyleOf(box.window), surface.Width(), width);
  PaintParentBackground(box.window, surface.Dc(),
                        {static_cast<LONG>(left), kCaptionTop, static_cast<LONG>(left + width),
                         kCaptionTop + height});

  DrawPlainText(surface.Graphics(), caption, MakeRectF(left, kCaptionTop, width, height),
                {.font = box.font,
                 .color = kTextColorProperty.Of(box.window),
                 .alignment = gp::StringAlignmentCenter});
}

void LayFill(const ContainerSkinRecord& container, HDC dc, const RECT& rect) {
  const PaintPermit permit;
  if (!permit || container.fillColor == 0) return;
  gp::GpGraphics graphics(dc);
  Fill(graphics, MakeRectF(rect), ColorRefToArgb(container.fillColor, container.fillAlpha));
}

}  // namespace

void PaintContainer(const ContainerSkinRecord& container, HDC target) {
  Surface surface(container.window, platform::ClientRectOf(container.window));
  if (!surface) return;
  if (container.isGroupBox) {
    PaintGroupBox(surface, container);
  } else if (container.border) {
    DrawDoubleOutline(surface, 0, 100);
  }
  surface.CopyTo(target);
}

void PaintParentBackground(HWND window, HDC dc, const RECT& rect) {
  CopyPictureBehind(window, dc, rect);
  const BackgroundSource source = FindBackgroundSource(window);
  const RecordPtr owner = FindOwningRecord(window);
  if (!owner || source.panel == window) return;

  const ContainerSkinRecord* own = FindContainerRecord(*owner, window);
  if (source.container) {
    LayFill(own ? *own : *source.container, dc, rect);
  } else if (own) {
    const int inset = own->isGroupBox ? kGroupFrameTop - kCaptionTop : 0;
    LayFill(*own, dc, {rect.left, rect.top + inset, rect.right, rect.bottom});
  }
}

}  // namespace skin
