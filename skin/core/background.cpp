#include "skin/core/background.h"

#include <atomic>
#include <optional>

#include "platform/window.h"
#include "skin/core/drawing.h"
#include "skin/core/geometry.h"
#include "skin/core/paint_permit.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

using platform::Height;
using platform::Width;

// A group box's frame begins below the middle of its caption.
constexpr int kGroupBoxTop = 5;
constexpr int kGroupBoxCorner = 5;

std::atomic<unsigned> backgroundGeneration = 1;

// How to make one control's background.
struct Recipe {
  HDC picture = nullptr;
  RECT place{};  // of the control in that picture
  const ContainerSkinRecord* tint = nullptr;
  bool tintsOwnShape = false;
};

Recipe FromPanel(HWND panel, HWND control) {
  return {kPanelPictureProperty.Of(panel), RectRelativeTo(panel, control)};
}

Recipe FromBackBuffer(const SkinWindowRecord& record, HWND control) {
  RECT place = RectRelativeTo(record.window, control);
  OffsetRect(&place, -record.backBufferOrigin.x, -record.backBufferOrigin.y);
  return {record.backBufferDC.Get(), place};
}

Recipe RecipeForPanel(HWND panel, const SkinWindowRecord* owner) {
  if (const HWND above = kPanelAboveProperty.Of(panel)) return FromPanel(above, panel);
  return owner ? FromBackBuffer(*owner, panel) : Recipe{};
}

Recipe RecipeInPanel(HWND control, HWND panel, SkinWindowRecord* owner) {
  Recipe recipe = FromPanel(panel, control);
  if (!owner) return recipe;
  const ContainerSkinRecord* own = FindContainerRecord(*owner, control);
  recipe.tint = own ? own : FindPaintedContainerAncestor(*owner, control, panel);
  recipe.tintsOwnShape = own != nullptr;
  return recipe;
}

// A control's own fill wins over that of the container around it.
Recipe RecipeInWindow(HWND control, const BackgroundSource& source) {
  Recipe recipe = FromBackBuffer(*source.record, control);
  const ContainerSkinRecord* own = FindContainerRecord(*source.record, control);
  recipe.tint = own ? own : source.container;
  recipe.tintsOwnShape = source.container == nullptr;
  return recipe;
}

void Tint(HDC dc, const RECT& rect, const Recipe& recipe) {
  const PaintPermit permit;
  if (!permit || !recipe.tint || recipe.tint->fillColor == 0) return;
  const gp::GpPath shape = recipe.tintsOwnShape && recipe.tint->isGroupBox
                               ? RoundRectPath(0, kGroupBoxTop, rect.right,
                                               rect.bottom - kGroupBoxTop - 1, kGroupBoxCorner)
                               : RectanglePath(0, 0, Width(rect), Height(rect));
  gp::GpGraphics graphics(dc);
  Fill(graphics, shape, ColorRefToArgb(recipe.tint->fillColor, recipe.tint->fillAlpha));
}

std::optional<Recipe> RecipeFor(HWND control) {
  const BackgroundSource source = FindBackgroundSource(control);
  if (source.record) return RecipeInWindow(control, source);
  if (!source.panel) return std::nullopt;
  const RecordPtr owner = FindOwningRecord(control);
  return source.panel == control ? RecipeForPanel(control, owner.get())
                                 : RecipeInPanel(control, source.panel, owner.get());
}

void CopyPart(const Recipe& recipe, const RECT& rect, HDC dc, POINT at) {
  BitBlt(dc, at.x, at.y, Width(rect), Height(rect), recipe.picture, recipe.place.left + rect.left,
         recipe.place.top + rect.top, SRCCOPY);
}

}  // namespace

MemoryDc CreateControlBackground(HWND control, const RECT& rect) {
  const std::optional<Recipe> recipe = RecipeFor(control);
  if (!recipe) return {};
  MemoryDc dc = MakeMemoryDC(Width(rect), Height(rect));
  if (!dc) return {};
  CopyPart(*recipe, rect, dc.Get(), {});
  Tint(dc.Get(), rect, *recipe);
  return dc;
}

void CopyPictureBehind(HWND control, HDC dc, const RECT& rect) {
  if (const auto recipe = RecipeFor(control)) CopyPart(*recipe, rect, dc, {rect.left, rect.top});
}

MemoryDc MakeVeiledBackgroundDC(HWND control) {
  const RECT client = GetClientRectInWindow(control);
  MemoryDc dc = CreateControlBackground(control, client);
  if (const PaintPermit permit; permit && dc) {
    gp::GpGraphics graphics(dc.Get());
    Fill(graphics, MakeRectF(0, 0, Width(client), Height(client)), White(SkinVeilAlpha));
  }
  return dc;
}

HDC ReplaceBackBuffer(SkinWindowRecord& record, int width, int height) {
  record.backBufferDC = MakeMemoryDC(width, height);
  const HDC dc = record.backBufferDC.Get();
  kBackBufferBitmapProperty.Set(record.window, BitmapOf(dc));
  kBackBufferDisplacedProperty.Set(record.window, DisplacedObjectOf(dc));
  NoteBackgroundChanged();
  return dc;
}

void NoteBackgroundChanged() { ++backgroundGeneration; }

BackgroundStamp BackgroundStampOf(HWND control) {
  const RECT place = RectRelativeToRoot(control);
  const RECT client = GetClientRectInWindow(control);
  return {.generation = backgroundGeneration,
          .x = place.left,
          .y = place.top,
          .clientX = client.left,
          .clientY = client.top,
          .width = Width(client),
          .height = Height(client),
          .veilAlpha = SkinVeilAlpha};
}

ContainerSkinRecord* FindContainerRecord(SkinWindowRecord& record, HWND window) {
  const int index = IndexInFamily(record.containers, window);
  return index == 0 ? nullptr : &record.containers[index - 1];
}

ContainerSkinRecord* FindPaintedContainerAncestor(SkinWindowRecord& record, HWND window,
                                                  HWND stop) {
  for (HWND above = GetParent(window); above && above != stop; above = GetParent(above)) {
    ContainerSkinRecord* container = FindContainerRecord(record, above);
    if (container && container->painted) return container;
  }
  return nullptr;
}

BackgroundSource FindBackgroundSource(HWND window) {
  if (kIsBackgroundPanelProperty.Of(window)) return {.panel = window};
  if (RecordPtr own = RecordOf(window)) return {.record = std::move(own)};

  const RecordPtr owner = FindOwningRecord(window);
  for (HWND above = GetParent(window); above; above = GetParent(above)) {
    if (kIsBackgroundPanelProperty.Of(above)) return {.panel = above};
    if (!owner) continue;
    if (above == owner->window) return {.record = owner};
    if (ContainerSkinRecord* container = FindContainerRecord(*owner, above)) {
      if (const HWND panel = kPanelAboveProperty.Of(above)) return {.panel = panel};
      return {.record = owner, .container = container};
    }
  }
  return {};
}

}  // namespace skin
