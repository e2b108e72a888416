#include "app/web/lookup_window.h"

#include <set>

#include "app/web/lookup_form.h"
#include "platform/date_time.h"
#include "platform/internet.h"
#include "platform/resources.h"
#include "skin/windows/window_skin.h"

namespace app {
namespace {

// What each control leaves free of the window's width or height.
constexpr int kBesideAddress = 150;
constexpr int kBesidePage = 7;
constexpr int kAroundPage = 50;  // besides the address box and the status line
constexpr int kBelowStatus = 5;

constexpr int kStatusLeft = 10;
constexpr int kClockFromRightAtFirst = 200;
constexpr int kClockFromRight = 300;
constexpr int kButtonFromRight = 80;

// The history opens in steps, all at once: a list folded to 0 ends exactly open.
constexpr int kOpenHistoryHeight = 120;
constexpr int kHistorySteps = 60;
constexpr int kHistoryStep = 2;
constexpr int kRevisitDelayMs = 100;

// The first of equal items keeps its place.
void DedupeHistory(platform::ListBox& list) {
  std::set<std::string> seen;
  for (int index = 0; index < list.Count();) {
    if (seen.insert(list.ItemText(index)).second) {
      ++index;
    } else {
      list.Remove(index);
    }
  }
}

}  // namespace

LookupWindow::LookupWindow(const Form& owner, std::string startPage)
    : SkinnedForm({.className = L"VelorinLookup",
                   .title = "搜索",
                   .width = 757,
                   .height = 414,
                   .owner = &owner,
                   .minimizeBox = true,
                   .maximizeBox = true,
                   .icon = platform::BuiltInPicture("lookup_icon")}),
      startPage_(std::move(startPage)),
      form_(std::make_unique<Controls>(*this)) {}

LookupWindow::~LookupWindow() = default;

void LookupWindow::OnCreated() {
  skin::GlobalWindowSkin().SkinWindow(Handle());
  LayOut(kClockFromRightAtFirst);
  form_->编辑框1.Focus();
  form_->超文本浏览框1.SetAddress(startPage_);
}

void LookupWindow::OnSizeChanged() { LayOut(kClockFromRight); }

void LookupWindow::OnClockTimer() {
  form_->透明标签3.SetText(platform::DateTimeText(platform::LocalTime()));
}

void LookupWindow::LayOut(int clockFromRight) {
  // The history button goes beside the widened address box, which it would otherwise cover.
  form_->编辑框1.SetWidth(Width() - kBesideAddress);
  form_->按钮1.SetLeft(Width() - kButtonFromRight);
  const platform::Bounds address = form_->编辑框1.GetBounds();
  form_->列表框1.SetBounds(
      {address.left, address.top + address.height + 1, address.width, form_->列表框1.Height()});

  const int statusHeight = form_->透明标签2.Height();
  form_->超文本浏览框1.SetBounds({0, form_->超文本浏览框1.Top(), Width() - kBesidePage,
                                  Height() - address.height - statusHeight - kAroundPage});

  const int statusTop = Height() - statusHeight - kBelowStatus;
  form_->透明标签2.SetBounds({kStatusLeft, statusTop, form_->透明标签2.Width(), statusHeight});
  form_->透明标签3.SetBounds(
      {Width() - clockFromRight, statusTop, form_->透明标签3.Width(), statusHeight});
}

void LookupWindow::OnAddressKeyDown(int key) {
  if (key == VK_RETURN) form_->超文本浏览框1.SetAddress(form_->编辑框1.Text());
}

void LookupWindow::OnHistoryClicked() {
  int height = form_->列表框1.Height();
  for (int step = 0; step < kHistorySteps && height < kOpenHistoryHeight; ++step) {
    height += kHistoryStep;
  }
  form_->列表框1.SetHeight(height);
}

void LookupWindow::OnHistoryDoubleClick() {
  form_->编辑框1.SetText(form_->列表框1.ItemText(form_->列表框1.FocusedIndex()));
  form_->列表框1.SetHeight(0);
  // The list is still busy with the click. A timer, unlike a delay, goes with its window.
  form_->时钟回访.SetInterval(kRevisitDelayMs);
}

void LookupWindow::OnRevisitTimer() {
  form_->时钟回访.SetInterval(0);
  form_->编辑框1.Focus();
  OnAddressKeyDown(VK_RETURN);  // a real key press would go to whichever program is in front by now
}

void LookupWindow::OnLoadStarted() { form_->透明标签2.SetText("正在载入中！"); }

void LookupWindow::OnLoadComplete() {
  const std::string address = form_->超文本浏览框1.Address();
  form_->透明标签2.SetText("载入完毕！");
  form_->编辑框1.SetText(address);
  form_->列表框1.Add(address);
  DedupeHistory(form_->列表框1);
}

// The link under the mouse opens here instead. A page can write anything into the status text.
bool LookupWindow::OnNewWindow() {
  const std::string link = form_->超文本浏览框1.StatusText();
  if (platform::IsWebAddress(link)) form_->超文本浏览框1.SetAddress(link);
  return false;
}

void LookupWindow::OnBrowserMouseDown() { form_->列表框1.SetHeight(0); }

}  // namespace app
