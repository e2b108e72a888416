/*
 * Turns each operation into a message to a system tooltip control. Calls about one tool go through
 * SendTool, which fills in the structure that names the owner and the id, and end in Send, which
 * drops the message while there is no window. Create has to come first, because it also stores the
 * owner that later calls name.
 */
#include "skin/core/tool_tip.h"

#include <commctrl.h>

namespace skin {

HWND ToolTip::Create(HWND owner, bool balloon) {
  owner_ = owner;
  const DWORD style = TTS_ALWAYSTIP | (balloon ? TTS_BALLOON : 0);
  window_.Reset(CreateWindowExA(0, TOOLTIPS_CLASSA, "", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr));
  return window_.Get();
}

void ToolTip::AddTool(const RECT& rect, const std::string& text, int id) {
  SendTool(TTM_ADDTOOLA, id, rect, text.c_str());
}

void ToolTip::AddCallbackTool(const RECT& rect, int id) {
  SendTool(TTM_ADDTOOLA, id, rect, LPSTR_TEXTCALLBACKA);
}

void ToolTip::DeleteTool(int id) { SendTool(TTM_DELTOOLA, id); }

void ToolTip::SetToolRect(int id, const RECT& rect) { SendTool(TTM_NEWTOOLRECTA, id, rect); }

void ToolTip::UpdateText(int id, const std::string& text) {
  SendTool(TTM_UPDATETIPTEXTA, id, {}, text.c_str());
}

void ToolTip::SetBackColor(COLORREF color) { Send(TTM_SETTIPBKCOLOR, color, 0); }

void ToolTip::SetTextColor(COLORREF color) { Send(TTM_SETTIPTEXTCOLOR, color, 0); }

void ToolTip::SetMaxWidth(int pixels) { Send(TTM_SETMAXTIPWIDTH, 0, pixels); }

void ToolTip::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  if (window_) SendMessageA(window_.Get(), message, wParam, lParam);
}

void ToolTip::SendTool(UINT message, int id, const RECT& rect, const char* text) {
  // The V1 size ends before lParam, and older common controls accept it as well. TTF_SUBCLASS
  // makes the control watch the owner's mouse messages itself, so the owner need not relay them.
  TOOLINFOA tool{.cbSize = TTTOOLINFOA_V1_SIZE,
                 .uFlags = TTF_SUBCLASS,
                 .hwnd = owner_,
                 .uId = static_cast<UINT_PTR>(id),
                 .rect = rect,
                 .lpszText = const_cast<char*>(text)};
  Send(message, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace skin
