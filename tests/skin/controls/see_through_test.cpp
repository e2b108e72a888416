// What typing and scrolling leave on the screen: Chinese text arrives whole in skinned edits, and
// see-through controls show nothing after a change that a full repaint would not show.
#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gdiplus/bitmap.h"
#include "gdiplus/graphics.h"
#include "platform/text.h"
#include "platform/window.h"
#include "skin/core/background.h"
#include "skin/core/drawing.h"
#include "skin/core/geometry.h"
#include "skin/core/memory_dc.h"
#include "tests/skin/controls/gallery.h"
#include "tests/support/desktop.h"

namespace skin {
namespace {

using test::Gallery;

const std::string kChinese = "中文写作";

class TypingTest : public test::GalleryTest {
 protected:
  Gallery gallery_;
};

// Each way sends the text one character at a time.
void SendAnsiChars(HWND edit, UINT message) {
  for (std::size_t i = 0; i < kChinese.size(); i += 2) {
    const auto lead = static_cast<BYTE>(kChinese[i]);
    const auto trail = static_cast<BYTE>(kChinese[i + 1]);
    if (message == WM_IME_CHAR) {
      SendMessageA(edit, WM_IME_CHAR, lead << 8 | trail, 1);
    } else {
      SendMessageA(edit, WM_CHAR, lead, 1);
      SendMessageA(edit, WM_CHAR, trail, 1);
    }
  }
}

void SendWideChars(HWND edit, UINT message) {
  for (const wchar_t unit : platform::ToWide(kChinese)) SendMessageW(edit, message, unit, 1);
}

TEST_P(TypingTest, ChineseArrivesWholeInAnEditAndInAComboBoxsEdit) {
  const HWND comboEdit = FindWindowExA(gallery_.dropDown, nullptr, "Edit", nullptr);
  const struct {
    const char* way;
    void (*send)(HWND);
  } ways[] = {
      {"narrow WM_CHAR", [](HWND edit) { SendAnsiChars(edit, WM_CHAR); }},
      {"narrow WM_IME_CHAR", [](HWND edit) { SendAnsiChars(edit, WM_IME_CHAR); }},
      {"wide WM_CHAR", [](HWND edit) { SendWideChars(edit, WM_CHAR); }},
      {"wide WM_IME_CHAR", [](HWND edit) { SendWideChars(edit, WM_IME_CHAR); }},
      {"the keyboard",
       [](HWND edit) {
         SetFocus(edit);
         test::Type(kChinese);
       }},
  };
  for (const HWND edit : {gallery_.edit, gallery_.memo, comboEdit}) {
    for (const auto& [way, send] : ways) {
      SetWindowTextA(edit, "");
      send(edit);
      test::Pump();  // the system hands on an IME character as a posted WM_CHAR
      EXPECT_EQ(platform::TextOf(edit), kChinese) << way;
    }
  }
  EXPECT_EQ(platform::TextOf(gallery_.dropDown), kChinese);
}

// The client area as the screen shows it.
std::vector<COLORREF> Shown(HWND control) {
  const RECT client = platform::ClientRectOf(control);
  POINT corner{};
  ClientToScreen(control, &corner);
  const MemoryDc copy = MakeMemoryDC(client.right, client.bottom);
  BitBlt(copy.Get(), 0, 0, client.right, client.bottom, platform::WindowDc(nullptr).Get(), corner.x,
         corner.y, SRCCOPY);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(copy.Get(), x, y));
  }
  return pixels;
}

int CountDifferences(const std::vector<COLORREF>& first, const std::vector<COLORREF>& second) {
  int count = 0;
  for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
    count += first[i] != second[i] ? 1 : 0;
  }
  return count;
}

class SeeThroughTest : public test::GalleryTest {
 protected:
  // What the screen shows now is what a repaint from scratch shows.
  void ExpectNoRemains(HWND control, const char* after) {
    Settle();
    const std::vector<COLORREF> shown = Shown(control);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    Settle();
    EXPECT_EQ(CountDifferences(shown, Shown(control)), 0) << after;
  }

  // Every pixel of the client area is the background under the veil.
  void ExpectEmpty(HWND control) {
    Settle();
    const std::vector<COLORREF> shown = Shown(control);
    const MemoryDc behind = CreateControlBackground(control, GetClientRectInWindow(control));
    const int width = platform::ClientRectOf(control).right;
    int wrong = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const COLORREF under =
          GetPixel(behind.Get(), static_cast<int>(i) % width, static_cast<int>(i) / width) &
          0xFFFFFF;
      wrong += test::IsNear(shown[i], test::Blend(under, kWhite, test::kVeilAlpha), 4) ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
  }

  // A shade that changes from row to row, so that what is scrolled without a repaint shows.
  static platform::Bytes ShadedDown() {
    gp::GpBitmap bitmap(640, 345);
    gp::GpGraphics graphics(bitmap);
    graphics.FillRectangle(VerticalGradient(0, ColorRefToArgb(test::kThemeColor), 345, Black()), 0,
                           0, 640, 345);
    return bitmap.SaveToBytes(gp::ImageFormatPNG);
  }

  Gallery gallery_{true, ShadedDown()};
};

TEST_P(SeeThroughTest, EditsShowTheBackgroundAfterTypingDeletingAndScrolling) {
  for (const HWND edit : {gallery_.edit, gallery_.memo}) {
    SetFocus(edit);
    HideCaret(edit);
    ExpectEmpty(edit);
    std::string text;
    for (int line = 1; line <= 12; ++line) text += "第" + std::to_string(line) + "行文字\r";
    test::Type(text);
    ExpectNoRemains(edit, "typing");
    SendMessageW(edit, WM_VSCROLL, SB_PAGEUP, 0);
    ExpectNoRemains(edit, "scrolling up");
    // The control scrolls itself and only tells its parent.
    test::MoveMouse(edit, {20, 10});
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(-WHEEL_DELTA), 0);
    ExpectNoRemains(edit, "turning the wheel");
    SendMessageW(edit, EM_SETSEL, 0, -1);
    test::Press({VK_BACK});
    ExpectNoRemains(edit, "deleting");
    ExpectEmpty(edit);
  }
}

// Only the lines that a change can redraw are repainted, so each of these re-wraps lines below the
// caret, takes text from the line above it or moves every line below it.
TEST_P(SeeThroughTest, AMemoShowsNoRemainsAfterChangesInsideWrappedParagraphs) {
  const HWND memo = gallery_.memo;
  SetFocus(memo);
  HideCaret(memo);
  std::string paragraph;
  for (int word = 1; word <= 30; ++word) paragraph += "字" + std::to_string(word) + " ";
  SetWindowTextA(memo, (paragraph + "\r\n" + paragraph + "\r\n末行").c_str());
  const auto caretAt = [memo](int line, int offset) {
    const LRESULT at = SendMessageW(memo, EM_LINEINDEX, line, 0) + offset;
    SendMessageW(memo, EM_SETSEL, at, at);
  };
  const struct {
    const char* change;
    int line;
    int offset;
    std::vector<WORD> keys;
    std::string typed;
  } changes[] = {
      {"typing that re-wraps a paragraph", 1, 2, {}, "写作写作"},
      {"a Backspace at the start of a wrapped line", 2, 0, {VK_BACK}, ""},
      {"Enter in the middle of a paragraph", 1, 5, {}, "\r"},
      {"a Backspace that joins two paragraphs", 2, 0, {VK_BACK}, ""},
      {"a Delete at the end of a line", 1, 0, {VK_END, VK_DELETE}, ""},
  };
  for (const auto& [change, line, offset, keys, typed] : changes) {
    ExpectNoRemains(memo, "before a change");
    caretAt(line, offset);
    for (const WORD key : keys) test::Press({key});
    if (!typed.empty()) test::Type(typed);
    ExpectNoRemains(memo, change);
  }
  SendMessageW(memo, EM_SETSEL, 3, 40);
  test::Type("换");
  ExpectNoRemains(memo, "typing over a selection across lines");
}

TEST_P(SeeThroughTest, TreeAndListShowTheBackgroundAfterScrollingAndDeleting) {
  for (int item = 0; item < 20; ++item) {
    const std::string name = "第" + std::to_string(item + 4) + "章";
    SendMessageA(gallery_.listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    TVINSERTSTRUCTA insert{.hParent = TVI_ROOT, .hInsertAfter = TVI_LAST};
    insert.item = {.mask = TVIF_TEXT, .pszText = const_cast<char*>(name.c_str())};
    SendMessageA(gallery_.treeView, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
  }
  for (const HWND list : {gallery_.listBox, gallery_.treeView}) {
    // Not by a click: a tree view follows a pressed mouse in a loop of its own, which would wait
    // for the release that this thread is to make.
    SetFocus(list);
    test::Press({VK_HOME});
    ExpectNoRemains(list, "selecting");
    test::Press({VK_DOWN});
    test::Press({VK_DOWN});
    ExpectNoRemains(list, "moving the selection");
    test::MoveMouse(list, {40, 60});
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(-WHEEL_DELTA), 0);
    ExpectNoRemains(list, "turning the wheel");
    SendMessageW(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    ExpectNoRemains(list, "scrolling");
  }
  SendMessageW(gallery_.listBox, LB_RESETCONTENT, 0, 0);
  SendMessageW(gallery_.treeView, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  test::MoveMouse(gallery_.Window(), {620, 320});
  SetFocus(gallery_.Window());
  ExpectEmpty(gallery_.listBox);
  ExpectEmpty(gallery_.treeView);
}

// Rows of three colours in turn, so that a background shown a row or two out of place differs.
platform::Bytes StripedAcross() {
  constexpr COLORREF kStripes[] = {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200)};
  gp::GpBitmap bitmap(640, 345);
  gp::GpGraphics graphics(bitmap);
  for (int row = 0; row < 345; ++row) {
    Fill(graphics, MakeRectF(0, row, 640, 1), ColorRefToArgb(kStripes[row % 3]));
  }
  return bitmap.SaveToBytes(gp::ImageFormatPNG);
}

class KeyedControlTest : public test::GalleryTest {
 protected:
  Gallery gallery_{true, StripedAcross()};
};

TEST_P(KeyedControlTest, ItsKeyColourShowsWhatLiesBehindItsClientAreaInsideItsEdge) {
  const HWND hotKey = gallery_.hotKey;  // white is its key colour
  const RECT client = GetClientRectInWindow(hotKey);
  ASSERT_GT(client.top, 0) << "the case needs a control with an edge";
  Settle();
  const std::vector<COLORREF> shown = Shown(hotKey);
  const MemoryDc behind = CreateControlBackground(hotKey, client);
  const int width = platform::Width(client);
  int matching = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const COLORREF under =
        GetPixel(behind.Get(), static_cast<int>(i) % width, static_cast<int>(i) / width);
    matching += shown[i] == (under & 0xFFFFFF) ? 1 : 0;
  }
  EXPECT_GT(matching, static_cast<int>(shown.size()) * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, TypingTest, testing::Bool(), test::ModeName);
INSTANTIATE_TEST_SUITE_P(Modes, SeeThroughTest, testing::Values(true), test::ModeName);
INSTANTIATE_TEST_SUITE_P(Modes, KeyedControlTest, testing::Bool(), test::ModeName);

}  // namespace
}  // namespace skin
