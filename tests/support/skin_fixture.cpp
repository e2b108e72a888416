#include "tests/support/skin_fixture.h"

#include <commctrl.h>

#include <cstdlib>

#include "platform/window.h"
#include "skin/core/background.h"
#include "skin/core/buttons.h"
#include "skin/core/drawing.h"
#include "skin/core/module.h"
#include "skin/core/skinned_control.h"
#include "tests/support/desktop.h"

namespace test {
namespace {

constexpr wchar_t kWindowClass[] = L"SkinTestWindow";

HFONT ControlFont() {
  static const platform::OwnedFont font(CreateFontA(-skin::kDefaultFontSize, 0, 0, 0, FW_NORMAL, 0,
                                                    0, 0, GB2312_CHARSET, 0, 0, 0, 0,
                                                    skin::kDefaultFontFace));
  return font.Get();
}

void ShowBackBuffer(const skin::SkinWindowRecord& record) {
  const platform::PaintDc painting(record.window);
  const SIZE size = skin::SizeOf(record.backBufferDC.Get());
  BitBlt(painting.Get(), 0, 0, size.cx, size.cy, record.backBufferDC.Get(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCDESTROY: skin::ReleaseSkinWindow(window); break;
    case WM_DRAWITEM:
      skin::DispatchOwnerDrawButton(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      break;
    case WM_PAINT:
      if (const skin::RecordPtr record = skin::RecordOf(window)) ShowBackBuffer(*record);
      break;
  }
  return skin::PassOn(window, message, wParam, lParam);
}

testing::Message Describe(COLORREF color) {
  return testing::Message() << "RGB(" << (color & 0xFF) << ", " << (color >> 8 & 0xFF) << ", "
                            << (color >> 16 & 0xFF) << ")";
}

}  // namespace

SkinTest::SkinTest() {
  skin::InitSkinModuleGlobals();
  skin::SkinThemeColor = kThemeColor;
  skin::SkinTransparentControls = false;
  skin::SkinBackgroundMode = skin::BackgroundMode::TopLeft;
  SetCursorPos(0, 0);
}

// GDI+ keeps running: a fixture's members, and objects that tests share, may still hold on to it.
SkinTest::~SkinTest() { skin::DetachAllSkinnedWindows(); }

platform::OwnedWindow MakeWindow(int width, int height, POINT at) {
  const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                              .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                              .lpszClassName = kWindowClass};
  RegisterClassW(&windowClass);
  return platform::OwnedWindow(CreateWindowExW(WS_EX_TOPMOST, kWindowClass, L"",
                                               WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, at.x, at.y,
                                               width, height, nullptr, nullptr, nullptr, nullptr));
}

HWND MakeControl(HWND parent, const char* className, const std::string& text, DWORD style,
                 const RECT& place, DWORD extendedStyle) {
  const HWND control = CreateWindowExA(
      extendedStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
      platform::Width(place), platform::Height(place), parent, nullptr, nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
  return control;
}

SkinHost::SkinHost(int width, int height, COLORREF backdrop) : window_(MakeWindow(width, height)) {
  const skin::RecordPtr record = skin::AddSkinRecord(Window());
  FillSolid(skin::ReplaceBackBuffer(*record, width, height), {0, 0, width, height}, backdrop);
  skin::Subclass(*record, Window(), HostProc);
  InvalidateRect(Window(), nullptr, FALSE);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  FillRect(dc, &rect, platform::OwnedBrush(CreateSolidBrush(color)).Get());
}

platform::Bytes SolidPicture(int width, int height, COLORREF color) {
  gp::GpBitmap bitmap(width, height);
  gp::GpGraphics(bitmap).Clear(skin::ColorRefToArgb(color));
  return bitmap.SaveToBytes(gp::ImageFormatPNG);
}

COLORREF Blend(COLORREF under, COLORREF over, int alpha) {
  COLORREF blend = 0;
  for (const int shift : {0, 8, 16}) {
    const COLORREF sum = (under >> shift & 0xFF) * (255 - alpha) + (over >> shift & 0xFF) * alpha;
    blend |= (sum + 127) / 255 << shift;
  }
  return blend;
}

testing::AssertionResult IsNear(COLORREF actual, COLORREF expected, int tolerance) {
  for (const int shift : {0, 8, 16, 24}) {  // the top byte tells CLR_INVALID from white
    const int difference =
        static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF);
    if (std::abs(difference) > tolerance) {
      return testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult Shows(HWND window, POINT point, COLORREF expected, int tolerance) {
  const auto look = [&] { return IsNear(PixelOf(window, point), expected, tolerance); };
  if (WaitUntil([&] { return static_cast<bool>(look()); })) return testing::AssertionSuccess();
  // What the window holds itself, wherever the screen shows it, tells a window that painted wrong
  // from one that the screen shows somewhere else than the system says.
  const platform::WindowDc own(window, platform::WindowDc::Area::Whole);
  const RECT place = platform::WindowRectOf(window);
  return look() << "; the window, said to stand at " << place.left << "," << place.top << ", holds "
                << Describe(GetPixel(own.Get(), point.x, point.y)) << " there";
}

int CountToolTips() {
  int count = 0;
  for (HWND tip = nullptr; (tip = FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr));) {
    DWORD process = 0;
    GetWindowThreadProcessId(tip, &process);
    if (process == GetCurrentProcessId()) ++count;
  }
  return count;
}

}  // namespace test
