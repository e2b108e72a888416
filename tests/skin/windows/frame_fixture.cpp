#include "tests/skin/windows/frame_fixture.h"

#include <tlhelp32.h>

#include "platform/window.h"
#include "skin/core/memory_dc.h"
#include "tests/support/desktop.h"

namespace test {
namespace {

constexpr wchar_t kClassName[] = L"FrameFixture";

template <typename Value>
void Append(platform::Bytes& bytes, const Value& value) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof value);
}

}  // namespace

platform::Bytes StripedPicture(int width, int height, std::initializer_list<COLORREF> stripes) {
  constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const DWORD size = kHeaders + width * height * sizeof(RGBQUAD);
  platform::Bytes file;
  Append(file, BITMAPFILEHEADER{.bfType = 0x4D42, .bfSize = size, .bfOffBits = kHeaders});
  Append(file, BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB});
  for (int pixel = 0; pixel < width * height; ++pixel) {
    const COLORREF color = stripes.begin()[pixel % width * stripes.size() / width];
    Append(file, RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 255});
  }
  return file;
}

int CountThreads() {
  const platform::OwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  int count = 0;
  THREADENTRY32 entry{.dwSize = sizeof entry};
  for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
       more = Thread32Next(snapshot.Get(), &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  return count;
}

int CountPixels(HWND window, const RECT& rect, const std::function<bool(COLORREF)>& test) {
  const int width = platform::Width(rect);
  const int height = platform::Height(rect);
  const RECT place = platform::WindowRectOf(window);
  const skin::MemoryDc copy = skin::MakeMemoryDC(width, height);
  BitBlt(copy.Get(), 0, 0, width, height, platform::WindowDc(nullptr).Get(), place.left + rect.left,
         place.top + rect.top, SRCCOPY);
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) count += test(GetPixel(copy.Get(), x, y)) ? 1 : 0;
  }
  return count;
}

int CountPixels(HWND window, const RECT& rect, COLORREF color) {
  return CountPixels(window, rect, [color](COLORREF pixel) { return pixel == color; });
}

FrameFixture::FrameFixture() {
  const WNDCLASSW windowClass{.style = CS_DBLCLKS,
                              .lpfnWndProc = DefWindowProcW,
                              .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                              .lpszClassName = kClassName};
  RegisterClassW(&windowClass);
  skin::ConstructGlobalWindowSkin();
  Skin().SetSkinTheme({.themeColor = kThemeColor});
  Skin().SetControlTransparency({.veilAlpha = 0});
}

FrameFixture::~FrameFixture() {
  windows_.clear();
  skin::DestroyGlobalWindowSkin();
}

HWND FrameFixture::MakeFrame(DWORD style, HMENU menu) {
  const int left = 50 + 410 * static_cast<int>(windows_.size() % 3);
  return windows_
      .emplace_back(CreateWindowExW(0, kClassName, L"", WS_POPUP | style, left, 100, 400, 300,
                                    nullptr, menu, nullptr, nullptr))
      .Get();
}

void FrameFixture::Show(HWND window) {
  ShowWindow(window, SW_SHOW);
  const POINT clearOfChildren{CentreOf(window).x, platform::ClientRectOf(window).bottom - 40};
  EXPECT_TRUE(WaitUntil([&] {
    const skin::RecordPtr record = skin::RecordOf(window);
    return PixelOf(window, clearOfChildren) ==
           GetPixel(record->backBufferDC.Get(), clearOfChildren.x, clearOfChildren.y);
  }));
  Pump();
}

HWND FrameFixture::ShowSkinned(const skin::FrameOptions& options, DWORD style) {
  const HWND window = MakeFrame(style);
  Skin().SkinWindow(window, options);
  Show(window);
  return window;
}

POINT FrameFixture::OnButton(HWND window, int position) {
  return {Skin().GetTitleButtonStripRect(window).left + 27 * position - 13, 10};
}

void FrameFixture::SendMouse(HWND window, UINT message, POINT point) {
  SendMessageW(window, message, 0, MAKELPARAM(point.x, point.y));
}

void FrameFixture::SendClick(HWND window, POINT point) {
  SendMouse(window, WM_LBUTTONDOWN, point);
  SendMouse(window, WM_LBUTTONUP, point);
}

}  // namespace test
