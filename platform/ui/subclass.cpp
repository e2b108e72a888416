#include "platform/ui/subclass.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/handle.h"

namespace platform {
namespace {

// A window can carry several of our procedures at once, with others' in between, and Windows
// tells an entry only by its address: each procedure of a window is entered through an entry of
// its own, its slot.
constexpr std::size_t kSlotCount = 8;

struct Layer {
  const Subclass* kind;  // null once detached while another stood in front of it
  WNDPROC procedure;
  WNDPROC previous;
  std::size_t slot;
};

// The procedures of our windows, kept here because the system answers every look-up on a window
// with a trip to its server, and this is read for every message.
class Layers {
 public:
  std::mutex& Lock() { return lock_; }

  std::vector<Layer>* Of(HWND window) {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : &found->second;
  }
  std::vector<Layer>& Make(HWND window) { return windows_[window]; }
  void Forget(HWND window) { windows_.erase(window); }

  Layer* Find(HWND window, const Subclass& kind) {
    std::vector<Layer>* layers = Of(window);
    if (!layers) return nullptr;
    for (Layer& layer : *layers) {
      if (layer.kind == &kind) return &layer;
    }
    return nullptr;
  }

 private:
  std::mutex lock_;
  std::unordered_map<HWND, std::vector<Layer>> windows_;
};

Layers& TheLayers() {
  static auto* const layers = new Layers;  // messages can still come during the exit
  return *layers;
}

// The message that a procedure of ours is handling on this thread, so that handing it on needs no
// look-up, and so that the boundary knows whether the procedures below have seen it.
struct Call {
  HWND window;
  UINT message;
  const Subclass* kind;
  WNDPROC previous;
  bool passedOn = false;
  Call* outer;
};

thread_local Call* current = nullptr;

class CallScope : Pinned {
 public:
  explicit CallScope(Call& call) : call_(call) { current = &call; }
  ~CallScope() { current = call_.outer; }

 private:
  Call& call_;
};

LRESULT CallPrevious(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(previous ? previous : DefWindowProcW, window, message, wParam, lParam);
}

// After WM_NCDESTROY nothing more comes, and the handle may be given to another window. Those of
// its procedures that are still running have what they need on their stack.
void ForgetAfterEnd(HWND window) {
  const std::scoped_lock held(TheLayers().Lock());
  TheLayers().Forget(window);
}

LRESULT Enter(std::size_t slot, HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  Layer layer{};
  {
    const std::scoped_lock held(TheLayers().Lock());
    if (const std::vector<Layer>* layers = TheLayers().Of(window)) {
      for (const Layer& each : *layers) {
        if (each.slot == slot) layer = each;
      }
    }
  }
  if (!layer.procedure) return CallPrevious(layer.previous, window, message, wParam, lParam);

  Call call{window, message, layer.kind, layer.previous, false, current};
  LRESULT result = 0;
  {
    const CallScope scope(call);
    try {
      result = layer.procedure(window, message, wParam, lParam);
    } catch (...) {
      NoteFailure();
      // What failed is left undone, but the window itself still handles the message: a paint
      // that is not answered would come back at once.
      if (!call.passedOn) result = CallPrevious(layer.previous, window, message, wParam, lParam);
    }
  }
  if (message == WM_NCDESTROY) ForgetAfterEnd(window);
  return result;
}

template <std::size_t kSlot>
LRESULT CALLBACK EnterSlot(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return Enter(kSlot, window, message, wParam, lParam);
}

template <std::size_t... kSlots>
constexpr std::array<WNDPROC, kSlotCount> MakeEntries(std::index_sequence<kSlots...>) {
  return {&EnterSlot<kSlots>...};
}

constexpr std::array<WNDPROC, kSlotCount> kEntries =
    MakeEntries(std::make_index_sequence<kSlotCount>());

WNDPROC Replace(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

std::size_t FreeSlot(const std::vector<Layer>& layers) {
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    bool used = false;
    for (const Layer& layer : layers) used = used || layer.slot == slot;
    if (!used) return slot;
  }
  return kSlotCount;
}

}  // namespace

WNDPROC Subclass::Attach(HWND window, WNDPROC procedure) const {
  DWORD process = 0;
  if (!procedure || !GetWindowThreadProcessId(window, &process) ||
      process != GetCurrentProcessId()) {
    return nullptr;
  }
  // Held while the procedure is set, which sends nothing, so that the window's own thread finds
  // the layer at its first message.
  const std::scoped_lock held(TheLayers().Lock());
  if (TheLayers().Find(window, *this)) return nullptr;
  std::vector<Layer>& layers = TheLayers().Make(window);
  const std::size_t slot = FreeSlot(layers);
  const WNDPROC previous = slot < kSlotCount ? Replace(window, kEntries[slot]) : nullptr;
  if (!previous) {
    if (layers.empty()) TheLayers().Forget(window);
    return nullptr;
  }
  layers.push_back({this, procedure, previous, slot});
  return previous;
}

void Subclass::Detach(HWND window) const {
  const std::scoped_lock held(TheLayers().Lock());
  Layer* const layer = TheLayers().Find(window, *this);
  if (!layer) return;
  const WNDPROC entry = kEntries[layer->slot];
  std::vector<Layer>& layers = *TheLayers().Of(window);
  // The one in front of it is found either as the window's procedure or among ours.
  Layer* const above = [&]() -> Layer* {
    for (Layer& each : layers) {
      if (each.previous == entry) return &each;
    }
    return nullptr;
  }();
  if (above) {
    above->previous = layer->previous;
  } else if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(entry)) {
    Replace(window, layer->previous);
  } else {
    layer->kind = nullptr;
    layer->procedure = nullptr;
    return;
  }
  const std::size_t slot = layer->slot;
  std::erase_if(layers, [slot](const Layer& each) { return each.slot == slot; });
  if (layers.empty()) TheLayers().Forget(window);
}

bool Subclass::IsOn(HWND window) const {
  const std::scoped_lock held(TheLayers().Lock());
  return TheLayers().Find(window, *this) != nullptr;
}

LRESULT Subclass::PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
  WNDPROC previous = nullptr;
  Call* const call = current;
  if (call && call->window == window && call->kind == this) {
    call->passedOn = call->passedOn || call->message == message;
    previous = call->previous;
  } else {
    const std::scoped_lock held(TheLayers().Lock());
    if (const Layer* layer = TheLayers().Find(window, *this)) previous = layer->previous;
  }
  return CallPrevious(previous, window, message, wParam, lParam);
}

}  // namespace platform
