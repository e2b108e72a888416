#include "skin/core/memory_dc.h"

#include <map>
#include <mutex>

#include "skin/core/never_destroyed.h"

namespace skin {
namespace {

struct MemoryDcEntry {
  HBITMAP bitmap = nullptr;
  HGDIOBJ displaced = nullptr;
  SIZE size{};
};

struct MemoryDcRegistry {
  std::mutex mutex;
  std::map<HDC, MemoryDcEntry> entries;
};

void RegisterMemoryDC(HDC dc, const MemoryDcEntry& entry) {
  auto& registry = NeverDestroyed<MemoryDcRegistry>();
  const std::lock_guard lock(registry.mutex);
  registry.entries[dc] = entry;
}

MemoryDcEntry EntryOf(HDC dc) {
  auto& registry = NeverDestroyed<MemoryDcRegistry>();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.entries.find(dc);
  return found == registry.entries.end() ? MemoryDcEntry{} : found->second;
}

}  // namespace

MemoryDc MakeMemoryDC(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const BITMAPINFO format{.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB}};
  void* pixels = nullptr;
  platform::OwnedBitmap bitmap(
      CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
  platform::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
  if (!bitmap || !dc) return {};

  const HGDIOBJ displaced = SelectObject(dc.Get(), bitmap.Get());
  RegisterMemoryDC(dc.Get(), {bitmap.Detach(), displaced, {width, height}});
  return MemoryDc(dc.Detach());
}

bool ReleaseMemoryDC(HDC dc) {
  auto& registry = NeverDestroyed<MemoryDcRegistry>();
  const std::lock_guard lock(registry.mutex);
  const auto entry = registry.entries.extract(dc);
  if (!entry) return false;
  SelectObject(dc, entry.mapped().displaced);
  DeleteObject(entry.mapped().bitmap);
  DeleteDC(dc);
  return true;
}

HBITMAP BitmapOf(HDC dc) { return EntryOf(dc).bitmap; }

HGDIOBJ DisplacedObjectOf(HDC dc) { return EntryOf(dc).displaced; }

SIZE SizeOf(HDC dc) { return EntryOf(dc).size; }

}  // namespace skin
