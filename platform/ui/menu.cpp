#include "platform/ui/menu.h"

#include <algorithm>

#include "platform/text.h"

namespace platform {
namespace {

constexpr UINT kIdsPerMenu = 100;
constexpr int kDistanceFromCursor = 3;

std::string Label(const Menu::Item& item) {
  const auto [key, control, shift] = item.shortcut;
  if (key == 0) return item.caption;
  return item.caption + "\t" + (control ? "Ctrl+" : "") + (shift ? "Shift+" : "") +
         (key >= VK_F1 ? "F" + std::to_string(key - VK_F1 + 1)
                       : std::string(1, static_cast<char>(key)));
}

}  // namespace

Menu::Menu(Form& form, std::vector<Item> items, std::string_view barCaption)
    : form_(form),
      items_(std::move(items)),
      firstId_(static_cast<UINT>(form.menus_.size() + 1) * kIdsPerMenu) {
  form_.menus_.push_back(this);
  if (barCaption.empty()) return;

  // The window owns its bar, and the bar its menus.
  if (!GetMenu(form_.Handle())) SetMenu(form_.Handle(), CreateMenu());
  AppendMenuW(GetMenu(form_.Handle()), MF_POPUP, reinterpret_cast<UINT_PTR>(Build().Detach()),
              ToWide(barCaption).c_str());
  DrawMenuBar(form_.Handle());
}

Menu::~Menu() { std::erase(form_.menus_, this); }

void Menu::PopUp() {
  POINT cursor{};
  GetCursorPos(&cursor);
  const UINT chosen =
      TrackPopupMenu(Build().Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x + kDistanceFromCursor,
                     cursor.y + kDistanceFromCursor, 0, form_.Handle(), nullptr);
  // Posted, so that the item runs after the control that was clicked has finished with the click.
  if (form_.Exists()) PostMessageW(form_.Handle(), chosen ? WM_COMMAND : WM_NULL, chosen, 0);
}

bool Menu::RunCommand(UINT id) {
  if (id < firstId_ || id - firstId_ >= items_.size()) return false;
  items_[id - firstId_].onChosen();
  return true;
}

bool Menu::RunShortcut(Shortcut pressed) {
  const auto item = std::ranges::find(items_, pressed, &Item::shortcut);
  if (item == items_.end()) return false;
  item->onChosen();
  return true;
}

OwnedMenu Menu::Build() const {
  OwnedMenu menu(CreatePopupMenu());
  for (UINT id = firstId_; const Item& item : items_) {
    AppendMenuW(menu.Get(), MF_STRING, id++, ToWide(Label(item)).c_str());
  }
  return menu;
}

}  // namespace platform
