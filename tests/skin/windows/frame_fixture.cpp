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

// When the window manager takes in a window that has just been shown, Wine can take the corner of
// the manager's new frame, before the frame has moved, for the window's place: the window then
// believes it lies at (0, 0) while the screen shows it where it was put, and it stays so. Asking
// for the place again brings the two together.
bool KeepsItsPlace(HWND window, const RECT& placed) {
  const RECT now = platform::WindowRectOf(window);
  if (EqualRect(&now, &placed)) return true;
  SetWindowPos(window, nullptr, placed.left, placed.top, platform::Width(placed),
               platform::Height(placed), SWP_NOZORDER | SWP_NOACTIVATE);
  return false;
}

// Whether the screen, where the window believes it is, shows its back buffer at the middle of each
// edge and above the bottom wherever no child covers them. A window that is not there shows the
// desktop at one edge at least.
bool ShowsBackBuffer(HWND window) {
  const skin::RecordPtr record = skin::RecordOf(window);
  const HDC buffer = record->backBufferDC.Get();
  const auto [width, height] = skin::SizeOf(buffer);
  const platform::WindowDc screen(nullptr);
  for (const POINT point : {POINT{1, height / 2},
                            {width - 2, height / 2},
                            {width / 2, 1},
                            {width / 2, height - 2},
                            {width / 2, height - 40}}) {
    if (ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE) != window) continue;
    POINT onScreen = point;
    ClientToScreen(window, &onScreen);
    if (GetPixel(screen.Get(), onScreen.x, onScreen.y) != GetPixel(buffer, point.x, point.y)) {
      return false;
    }
  }
  return true;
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
  const RECT placed = platform::WindowRectOf(window);
  ShowWindow(window, SW_SHOW);
  EXPECT_TRUE(WaitUntil([&] { return KeepsItsPlace(window, placed) && ShowsBackBuffer(window); }));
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
