/*
 * Builds a popup window full of common controls, gives some of them sample content, and then
 * either shows it bare or hands it to the skin. The Gallery constructor creates the controls
 * first, because the fill helpers and the skinning calls work on the handles it has stored.
 * GalleryTest sets theme and transparency in its own constructor, which runs before the members of
 * a derived test class, so a Gallery held as a member is skinned under those settings. Tests then
 * call Settle before they read the screen, and judge the pixels with the colour helpers.
 */
#include "tests/skin/controls/gallery.h"

#include <commctrl.h>

#include "platform/window.h"
#include "skin/controls/static_control.h"
#include "skin/controls/transparent_control.h"
#include "skin/core/settings.h"
#include "tests/support/desktop.h"

namespace test {
namespace {

constexpr wchar_t kClassName[] = L"ControlGallery";
// The controls reach 630 to the right and 335 down, which leaves a margin of 10. The background
// pictures in see_through_test.cpp spell out 640 by 345 themselves, so a new size has to be
// entered there too.
constexpr int kWidth = 640;
constexpr int kHeight = 345;

HWND Add(HWND parent, const char* className, const char* text, DWORD style, const RECT& place,
         DWORD extendedStyle = 0) {
  return MakeControl(parent, className, text, style, place, extendedStyle);
}

// The first item shows an icon, which the skin takes out of the image list at every paint.
HIMAGELIST FillHeader(HWND header) {
  const HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
  ImageList_AddIcon(images, LoadIconA(nullptr, IDI_APPLICATION));
  SendMessageA(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  const char* captions[] = {"章节", "字数"};
  for (int i = 0; i < 2; ++i) {
    // Both items carry image index 0, but HDF_IMAGE in the format is what makes an item show it,
    // so the second stays text only.
    HDITEMA item{.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_IMAGE,
                 .cxy = 80,
                 .pszText = const_cast<char*>(captions[i]),
                 .fmt = HDF_LEFT | HDF_STRING | (i == 0 ? HDF_IMAGE : 0),
                 .iImage = 0};
    SendMessageA(header, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  return images;
}

void FillToolbar(HWND toolbar) {
  // A toolbar made by class name has to learn the size of TBBUTTON before it is given buttons.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  // TB_ADDSTRINGA reads a list that ends with an empty string, hence the extra null before the
  // literal's own. It returns the index of the new string, which the button takes as its iString.
  const auto text = SendMessageA(toolbar, TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>("保存\0"));
  const TBBUTTON button{.iBitmap = I_IMAGENONE,
                        .idCommand = 1,
                        .fsState = TBSTATE_ENABLED,
                        .fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE,
                        .iString = text};
  SendMessageA(toolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
}

// Reads the handles out of the gallery, which have no value until the constructor assigns them, so
// it can run only after the controls exist.
void FillLists(const Gallery& gallery) {
  for (const char* name : {"第一章", "第二章", "第三章"}) {
    SendMessageA(gallery.listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SendMessageA(gallery.simpleCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SendMessageA(gallery.dropDownList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SendMessageA(gallery.dropDown, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    TVINSERTSTRUCTA item{.hParent = TVI_ROOT, .hInsertAfter = TVI_LAST};
    item.item = {.mask = TVIF_TEXT, .pszText = const_cast<char*>(name)};
    SendMessageA(gallery.treeView, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  // Index 1 is the second chapter. Without a selection the closed list would show no text.
  SendMessageA(gallery.dropDownList, CB_SETCURSEL, 1, 0);
  // The column comes before the row, since a list view in report mode shows its items in columns.
  LVCOLUMNA column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = 90, .pszText = const_cast<char*>("书名")};
  SendMessageA(gallery.listView, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  LVITEMA row{.mask = LVIF_TEXT, .pszText = const_cast<char*>("长夜")};
  SendMessageA(gallery.listView, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
}

}  // namespace

Gallery::Gallery(bool skinned, platform::ByteView picture) {
  const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                              .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                              .lpszClassName = kClassName};
  // The class stays registered for the life of the process. For a second Gallery this call fails
  // and the window is made from the earlier registration.
  RegisterClassW(&windowClass);
  // A bare WS_POPUP has no caption or border, so the client area is the full kWidth by kHeight and
  // the places below are measured from the window's corner.
  window.Reset(CreateWindowExW(0, kClassName, L"控件", WS_POPUP, 20, 20, kWidth, kHeight, nullptr,
                               nullptr, nullptr, nullptr));
  const HWND w = Window();
  checkBox = Add(w, "BUTTON", "自动保存", BS_AUTOCHECKBOX, {10, 35, 100, 57});
  radioButton = Add(w, "BUTTON", "男", BS_AUTORADIOBUTTON, {110, 35, 170, 57});
  edit = Add(w, "EDIT", "", ES_AUTOHSCROLL, {180, 35, 300, 57}, WS_EX_CLIENTEDGE);
  // The height of a drop-down box includes its list: the place reaches down to 200, over the
  // controls that start at 100, but only the field shows while the list is closed.
  dropDown = Add(w, "COMBOBOX", "", CBS_DROPDOWN, {310, 35, 430, 200});
  dropDownList = Add(w, "COMBOBOX", "", CBS_DROPDOWNLIST, {440, 35, 560, 200});
  trackbar = Add(w, TRACKBAR_CLASSA, "", TBS_NOTICKS, {10, 65, 200, 95});
  progressBar = Add(w, PROGRESS_CLASSA, "", 0, {210, 70, 400, 90});
  upDown = Add(w, UPDOWN_CLASSA, "", 0, {410, 65, 426, 87});
  header = Add(w, WC_HEADERA, "", HDS_BUTTONS | HDS_HORZ, {440, 65, 620, 87});
  listBox = Add(w, "LISTBOX", "", LBS_NOTIFY | WS_VSCROLL, {10, 100, 130, 220}, WS_EX_CLIENTEDGE);
  listView = Add(w, WC_LISTVIEWA, "", LVS_REPORT, {140, 100, 330, 220}, WS_EX_CLIENTEDGE);
  treeView = Add(w, WC_TREEVIEWA, "", TVS_HASLINES, {340, 100, 480, 220}, WS_EX_CLIENTEDGE);
  // Without ES_AUTOHSCROLL a multiline edit wraps its lines at the right edge, which the tests
  // with wrapped paragraphs depend on.
  memo = Add(w, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, {490, 100, 630, 220},
             WS_EX_CLIENTEDGE);
  simpleCombo = Add(w, "COMBOBOX", "", CBS_SIMPLE, {10, 230, 130, 330});
  ipAddress = Add(w, WC_IPADDRESSA, "", 0, {140, 230, 280, 252}, WS_EX_CLIENTEDGE);
  dateTime = Add(w, DATETIMEPICK_CLASSA, "", 0, {290, 230, 420, 252}, WS_EX_CLIENTEDGE);
  label = Add(w, "STATIC", "静态文字", 0, {430, 230, 630, 252});
  // These styles keep the toolbar in the place given here; by default it would move to the top of
  // its parent and take its whole width.
  toolbar = Add(w, TOOLBARCLASSNAMEA, "", CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                {140, 262, 420, 292});
  hotKey = Add(w, HOTKEY_CLASSA, "", 0, {140, 300, 280, 322});
  groupBox = Add(w, "BUTTON", "分组", BS_GROUPBOX | BS_CENTER, {430, 260, 630, 335});
  // A child of the group box, so its place counts from there: 10, 25 in a box at 430, 260 is 440,
  // 285 in the window.
  boxedCheckBox = Add(groupBox, "BUTTON", "在框里", BS_AUTOCHECKBOX, {10, 25, 150, 47});
  SendMessageW(progressBar, PBM_SETPOS, 50, 0);
  // The range goes before the position, because a trackbar clamps a position to the range it has
  // at that moment.
  SendMessageW(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
  SendMessageW(trackbar, TBM_SETPOS, TRUE, 50);
  images.Reset(FillHeader(header));
  FillToolbar(toolbar);
  FillLists(*this);

  if (!skinned) {
    ShowWindow(w, SW_SHOW);
    return;
  }
  skin::WindowSkin& skin = skin::GlobalWindowSkin();
  skin.SkinWindow(w,
                  {.backgroundPicture = picture, .backgroundMode = skin::BackgroundMode::TopLeft});
  // Has to follow SkinWindow: the record is looked up for the window and dereferenced on the next
  // line, so it must exist by now.
  const skin::RecordPtr record = skin::RecordOf(w);
  skin::SkinStatics(*record, w);  // statics are skinned in message boxes only
  skin.SkinTransparentControl(toolbar);
  // A control that paints into the DC it is given and leaves its update region alone.
  skin.SkinTransparentControl(hotKey, {.keyColor = RGB(255, 255, 255)});
  skin.SkinContainer(groupBox);
  ShowWindow(w, SW_SHOW);
  UpdateWindow(w);
}

GalleryTest::GalleryTest() {
  Skin().SetSkinTheme({.themeColor = kThemeColor, .accentColor = kAccent});
  Skin().SetControlTransparency(SeeThrough() ? skin::ControlTransparency{.veilAlpha = kVeilAlpha}
                                             : skin::ControlTransparency{});
}

COLORREF GalleryTest::Veiled() {
  return SeeThrough() ? Blend(kThemeColor, RGB(255, 255, 255), kVeilAlpha) : RGB(255, 255, 255);
}

void GalleryTest::Settle() {
  EXPECT_TRUE(WaitUntil([] {
    Pump();
    // The high word tells what is in the queue now, pending paints included. Timers are left out,
    // as a repeating one could keep the queue from ever looking empty.
    if (HIWORD(GetQueueStatus(QS_ALLINPUT & ~QS_TIMER)) != 0) return false;
    // A control that the mouse has left is told so later, and repaints then. The tracking of a
    // window destroyed meanwhile is never ended.
    TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = TME_QUERY};
    TrackMouseEvent(&tracking);
    POINT cursor{};
    GetCursorPos(&cursor);
    // With nothing tracked hwndTrack is null and the wait ends. A control still under the cursor
    // also counts as settled, since its tracking goes on until the mouse leaves.
    return !IsWindow(tracking.hwndTrack) || tracking.hwndTrack == WindowFromPoint(cursor);
  }));
}

int CountNear(HWND control, const RECT& part, COLORREF color, int tolerance) {
  return CountPixels(control, part, [&](COLORREF pixel) {
    return static_cast<bool>(IsNear(pixel, color, tolerance));
  });
}

// The sums are ints and cannot wrap at 255. The margin is strict: RGB(255, 204, 204) passes,
// RGB(255, 205, 205) does not.
bool IsReddish(COLORREF color) {
  return GetRValue(color) > GetGValue(color) + 50 && GetRValue(color) > GetBValue(color) + 50;
}

int CountReddish(HWND control, const RECT& part) { return CountPixels(control, part, IsReddish); }

// GoogleTest appends this to the test's name, so it may hold only letters, digits and underscores
// and must differ for each value.
std::string ModeName(const testing::TestParamInfo<bool>& info) {
  return info.param ? "SeeThrough" : "Opaque";
}

}  // namespace test
