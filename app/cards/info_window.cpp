#include "app/cards/info_window.h"

#include "app/cards/info_form.h"
#include "app/cards/template_edit_window.h"
#include "app/cards/told_ini.h"
#include "app/common/file_messages.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/ui/dialogs.h"
#include "skin/windows/window_skin.h"

namespace app {

using platform::IniFile;

InfoWindow::InfoWindow(const Form& owner, ProgramFiles files)
    : SkinnedForm({.title = "信息", .width = 714, .height = 515, .owner = &owner}),
      files_(std::move(files)),
      form_(std::make_unique<Controls>(*this)) {}

InfoWindow::~InfoWindow() = default;

void InfoWindow::OnCreated() {
  PutOnSkin();
  (void)platform::CreateFolderChain(files_.SettingsFolder());  // the first save tells of a failure
  form_->卷帘式菜单1.AddFolder("人物", form_->列表框人物);
  form_->卷帘式菜单1.AddFolder("道具", form_->列表框道具);
  form_->卷帘式菜单1.AddFolder("备注", form_->列表框备份);
  groupInUse_ = CardGroup::Persons;
  LoadCards();
}

// Every insert has stored its count already, so a failure here loses nothing.
void InfoWindow::OnDestroying() {
  for (const CardGroup group : kCardGroups) {
    std::optional<IniFile> file = IniFile::Load(PathOf(group));
    if (!file) continue;
    CardIni(*file, group).WriteCount();
    (void)file->Save(PathOf(group));
  }
}

void InfoWindow::OnFolderOpened(int folder) { groupInUse_ = kCardGroups[folder]; }

void InfoWindow::PutOnSkin() {
  constexpr COLORREF kListFace = RGB(255, 255, 255);
  skin::WindowSkin& windowSkin = skin::GlobalWindowSkin();
  windowSkin.SkinWindow(Handle(), {.doubleClickMaximizes = false, .mainMenuButton = true});
  windowSkin.SkinContainer(form_->分组框1.Handle(), {.fillAlpha = 0});
  for (const CardGroup group : kCardGroups) {
    windowSkin.SkinTransparentControl(form_->ListOf(group).Handle(), {.keyColor = kListFace});
  }
}

void InfoWindow::OnInsertClicked() {
  const CardGroup group = groupInUse_;
  IniFile stored;
  const auto insert = [&](IniFile& file) {
    CardIni(file, group).Insert(CardInBoxes());
    stored = file;
  };
  if (!ChangeOrTell(Handle(), PathOf(group), insert)) return;

  ListNewCards(group, CardIni(stored, group));
  // As typed, though the next load ends it at a comma.
  platform::ListBox& list = form_->ListOf(group);
  list.SetItemText(list.Count() - 1, form_->编辑框名字.Text());
}

void InfoWindow::OnSaveEditClicked() { SaveEditedCard(); }

void InfoWindow::LoadCards() {
  Paths unreadable;
  for (const CardGroup group : kCardGroups) {
    if (std::optional<IniFile> file = IniFile::Load(PathOf(group))) {
      ListNewCards(group, CardIni(*file, group));
    } else {
      unreadable.push_back(PathOf(group));
    }
  }
  TellNotRead(Handle(), unreadable);
}

// Adds the cards that come after the last one in the list.
void InfoWindow::ListNewCards(CardGroup group, const CardIni& cards) {
  std::vector<int>& listed = keys_[group];
  for (const int key : cards.Keys()) {
    if (!listed.empty() && key <= listed.back()) continue;
    listed.push_back(key);
    form_->ListOf(group).Add(cards.Read(key).name);
  }
}

void InfoWindow::ShowCard(CardGroup group) {
  const int key = SelectedKey(group);
  if (key == CardIni::kNoCardKey) return;
  std::optional<IniFile> file = LoadOrTell(Handle(), PathOf(group));
  // Left selected, the card could be saved over with the text of the one still in the boxes.
  if (!file) return form_->ListOf(group).Select(-1);

  const Card card = CardIni(*file, group).Read(key);
  form_->编辑框名字.SetText(card.name);
  form_->编辑框内容.SetText(card.content);
}

bool InfoWindow::SaveEditedCard() {
  const CardGroup group = groupInUse_;
  const Card card = CardInBoxes();
  const auto write = [&](IniFile& file) { CardIni(file, group).Write(SelectedKey(group), card); };
  if (!ChangeOrTell(Handle(), PathOf(group), write)) return false;

  platform::ListBox& list = form_->ListOf(group);
  list.SetItemText(list.SelectedIndex(), card.name);
  return true;
}

Card InfoWindow::CardInBoxes() const {
  return {form_->编辑框名字.Text(), form_->编辑框内容.Text()};
}

int InfoWindow::SelectedKey(CardGroup group) {
  const int index = form_->ListOf(group).SelectedIndex();
  return index < 0 ? CardIni::kNoCardKey : keys_[group][index];
}

// Each time a new, empty editor, also while another is open.
void InfoWindow::OnMenuEditTemplate() {
  Load<TemplateEditWindow>(files_.InSettings(kTemplateFileName), [] { return groupInUse_; });
}

void InfoWindow::ApplyTemplate(CardGroup group) {
  const platform::Answer answer =
      platform::ShowMessageBox(Handle(), "是否保存在应用格式！", MB_OKCANCEL);
  if (!IsLoaded()) return;
  // A template must not replace text that the writer asked to keep and that could not be kept.
  if (answer == platform::Answer::Ok && !SaveEditedCard()) return;

  const std::string path = files_.InSettings(kTemplateFileName);
  if (group != groupInUse_ || !platform::FileExists(path)) return;
  if (const std::optional<IniFile> file = LoadOrTell(Handle(), path)) {
    form_->编辑框内容.SetText(ReadTemplate(*file, group));
  }
}

void InfoWindow::OnGenerateNamesClicked() {
  form_->列表框人名.Clear();
  for (const std::string& name : names_.Generate(form_->编辑框姓氏.Text())) {
    form_->列表框人名.Add(name);
  }
}

void InfoWindow::OnNameDoubleClick() {
  const platform::ListBox& list = form_->列表框人名;
  // Another program can be holding the clipboard.
  if (!platform::SetClipboardText(Handle(), list.ItemText(list.SelectedIndex()))) {
    MessageBeep(MB_ICONWARNING);
  }
}

}  // namespace app
