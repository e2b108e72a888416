// A tooltip control that serves rectangles of one window's client area.
#pragma once

#include <windows.h>

#include <string>

#include "platform/handle.h"

namespace skin {

// Before Create, the other operations do nothing. The control ends with the object.
class ToolTip {
 public:
  // Replaces an earlier control. Null when none can be made.
  HWND Create(HWND owner, bool balloon = false);
  HWND GetHwnd() const { return window_.Get(); }

  // Tool ids are the caller's own numbers.
  void AddTool(const RECT& rect, const std::string& text, int id);
  // The owner is asked for this tool's text (TTN_GETDISPINFO) each time the tip shows.
  void AddCallbackTool(const RECT& rect, int id);
  void DeleteTool(int id);
  void SetToolRect(int id, const RECT& rect);
  void UpdateText(int id, const std::string& text);

  void SetBackColor(COLORREF color);
  void SetTextColor(COLORREF color);
  void SetMaxWidth(int pixels);

 private:
  void Send(UINT message, WPARAM wParam, LPARAM lParam);
  void SendTool(UINT message, int id, const RECT& rect = {}, const char* text = nullptr);

  platform::OwnedWindow window_;
  HWND owner_ = nullptr;
};

}  // namespace skin
