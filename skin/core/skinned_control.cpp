#include "skin/core/skinned_control.h"

#include "platform/text.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"

namespace skin {

std::vector<HWND> ChildrenToSkin(HWND parent, const char* className) {
  return SkinChildControls ? ChildrenOf(parent, className) : std::vector<HWND>{};
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
               const SubclassProperties& properties) {
  const LRESULT result = properties.subclass->PassOn(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) ForgetProperties(window);
  return result;
}

std::string TextParameter(LPARAM lParam) {
  return lParam ? platform::FromWide(reinterpret_cast<const wchar_t*>(lParam)) : std::string();
}

bool TrackHover(SkinWindowRecord& record, HWND control, int index, HoverFamily family) {
  TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = control};
  TrackMouseEvent(&request);

  const HWND editParent = family == HoverFamily::Edit ? GetParent(control) : record.hotEditParent;
  const bool wasHot = record.hotControlIndex == index && record.hotFamily == family &&
                      record.hotEditParent == editParent;
  record.hotControlIndex = index;
  record.hotFamily = family;
  record.hotEditParent = editParent;
  return !wasHot;
}

}  // namespace skin
