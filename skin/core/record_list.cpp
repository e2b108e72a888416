#include "skin/core/record_list.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "skin/core/never_destroyed.h"
#include "skin/core/paint_permit.h"

namespace skin {
namespace {

struct Subclassing {
  HWND window;
  const SubclassProperties* properties;
};

// The subclassings lie beside the record, not in it, because other threads renumber them.
struct SkinnedWindow {
  RecordPtr record;
  std::vector<Subclassing> subclassings;
};

struct SkinWindowList {
  std::mutex mutex;
  std::vector<SkinnedWindow> windows;
};

// The only way to the list: it is locked for as long as this object lives.
class LockedList {
 public:
  std::vector<SkinnedWindow>& Windows() { return list_.windows; }

  int IndexOf(HWND window) {
    const auto found = std::ranges::find_if(
        Windows(), [window](const SkinnedWindow& each) { return each.record->window == window; });
    return found == Windows().end() ? 0 : static_cast<int>(found - Windows().begin()) + 1;
  }

  SkinnedWindow* At(int index) {
    return index >= 1 && index <= std::ssize(Windows()) ? &Windows()[index - 1] : nullptr;
  }

  RecordPtr RecordAt(int index) {
    const SkinnedWindow* skinned = At(index);
    return skinned ? skinned->record : nullptr;
  }

 private:
  SkinWindowList& list_ = NeverDestroyed<SkinWindowList>();
  std::lock_guard<std::mutex> lock_{list_.mutex};
};

void Renumber(const SkinnedWindow& skinned, int index) {
  const HWND owner = skinned.record->window;
  kSkinProperties.index.Set(owner, index);
  for (const Subclassing& each : skinned.subclassings) {
    if (each.window != owner) each.properties->ownerIndex.Set(each.window, index);
  }
}

void Undo(const Subclassing& subclassing) {
  subclassing.properties->subclass->Detach(subclassing.window);
}

}  // namespace

RecordPtr AddSkinRecord(HWND window) {
  const PaintPermit permit;
  LockedList list;
  if (!permit || !IsWindow(window) || list.IndexOf(window) != 0) return nullptr;
  auto record = std::make_shared<SkinWindowRecord>();
  record->window = window;
  list.Windows().push_back({record});
  kSkinProperties.index.Set(window, list.IndexOf(window));
  return record;
}

void ReleaseSkinWindow(HWND window) {
  RecordPtr released;  // outlives the lock, because destroying its tooltips sends messages
  LockedList list;
  int index = list.IndexOf(window);
  if (index == 0) return;
  released = list.RecordAt(index);
  list.Windows().erase(list.Windows().begin() + (index - 1));
  for (; const SkinnedWindow* moved = list.At(index); ++index) Renumber(*moved, index);
}

void ForgetSubclassing(const SkinWindowRecord& record, HWND control) {
  LockedList list;
  if (SkinnedWindow* skinned = list.At(list.IndexOf(record.window))) {
    std::erase_if(skinned->subclassings,
                  [control](const Subclassing& each) { return each.window == control; });
  }
}

void ReleaseAllSkinWindows() {
  const auto released = std::exchange(LockedList().Windows(), {});
  for (const SkinnedWindow& skinned : released) {
    std::for_each(skinned.subclassings.rbegin(), skinned.subclassings.rend(), Undo);
  }
}

int FindSkinRecord(HWND window) { return LockedList().IndexOf(window); }

RecordPtr RecordOf(HWND window) {
  LockedList list;
  return list.RecordAt(list.IndexOf(window));
}

RecordPtr FindOwningRecord(HWND window) {
  for (HWND above = GetParent(window); above; above = GetParent(above)) {
    if (RecordPtr record = RecordOf(above)) return record;
  }
  return nullptr;
}

RecordPtr RecordNamedBy(HWND control, const SubclassProperties& properties) {
  LockedList list;  // before the index is read, so that nobody renumbers in between
  return list.RecordAt(properties.ownerIndex.Of(control));
}

std::vector<RecordPtr> AllSkinRecords() {
  LockedList list;
  std::vector<RecordPtr> records;
  for (const SkinnedWindow& skinned : list.Windows()) records.push_back(skinned.record);
  return records;
}

bool IsOnThisThread(const SkinWindowRecord& record) {
  return GetWindowThreadProcessId(record.window, nullptr) == GetCurrentThreadId();
}

bool Subclass(const SkinWindowRecord& record, HWND window, WNDPROC proc,
              const SubclassProperties& properties) {
  LockedList list;
  const int index = list.IndexOf(record.window);
  if (index == 0 || properties.previousProc.Of(window)) return false;
  const WNDPROC previous = properties.subclass->Attach(window, proc);
  if (!previous) return false;

  properties.previousProc.Set(window, previous);
  if (window != record.window) properties.ownerIndex.Set(window, index);
  list.At(index)->subclassings.push_back({window, &properties});
  return true;
}

}  // namespace skin
