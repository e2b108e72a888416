/*
 * Brings the main window up and takes it down, and handles its tray icon, theme and child windows.
 * OnCreated applies the stored theme, puts on the skin, then loads the library and the editor
 * settings, gathering read failures into one message at the end. Closing and the tray's exit both
 * pass through SaveBeforeLeaving, which may keep the window open, while a session end or
 * destruction saves without asking. Theme changes go to the process-wide skin first and to the
 * preferences after.
 */
#include "app/shell/main_window.h"

#include "app/cards/info_window.h"
#include "app/editor/find_replace_window.h"
#include "app/shell/help_window.h"
#include "app/shell/hot_keys.h"
#include "app/shell/main_form.h"
#include "app/shell/memory_trim.h"
#include "app/shell/program.h"
#include "app/web/lookup_window.h"
#include "gdiplus/image.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/message_loop.h"
#include "skin/core/message_box.h"
#include "skin/windows/window_skin.h"

namespace app {
namespace {

using platform::Answer;
using skin::GlobalWindowSkin;
using skin::ShowSkinnedMessageBox;

void SetColorTheme(COLORREF color) {
  GlobalWindowSkin().SetSkinTheme({.themeColor = color, .accentColor = color});
}

void SetPictureTheme(platform::ByteView picture, COLORREF accent) {
  GlobalWindowSkin().SetSkinTheme(
      {.picture = picture, .accentColor = accent, .mode = skin::BackgroundMode::Stretched});
}

// The case does not matter: "A.JPG" passes, while ".png" and ".jpeg" do not.
bool HasPictureExtension(const std::string& path) {
  const std::string extension = platform::ToLower(platform::FileExtension(path));
  return extension == ".jpg" || extension == ".bmp" || extension == ".gif";
}

// The extension proves nothing about the content, so the bytes are decoded. An unreadable file,
// which arrives here as empty bytes, fails as well.
bool IsPicture(platform::ByteView bytes) {
  gp::GpImage image;
  return image.LoadFromBytes(bytes) && image.GetWidth() > 0 && image.GetHeight() > 0;
}

}  // namespace

// Members are built in the order of their declaration in the class: files_ first, since the
// parameter is moved from and the others read files_, and form_ before bookTree_, which is given
// two of its trees.
MainWindow::MainWindow(ProgramFiles files)
    : SkinnedForm({.className = kMainWindowClass,
                   .title = kVersionText,
                   .width = 998,
                   .height = 623,
                   .minimizeBox = true,
                   .escapeCloses = false}),
      files_(std::move(files)),
      preferences_(files_.InSettings("color.ini")),
      form_(std::make_unique<Controls>(*this)),
      bookTree_(form_->树型框1, form_->树型框2, files_),
      desk_(files_) {}

// Defined here, where Controls is complete, because the unique_ptr must be able to delete it.
MainWindow::~MainWindow() = default;

void MainWindow::OnCreated() {
  // Taken before anything can resize the window, as OnSizeChanged puts this size back.
  initialBounds_ = GetBounds();
  (void)platform::CreateFolderChain(files_.SettingsFolder());  // the first save tells of a failure
  form_->拖放对象背景.Register(form_->画板2);
  form_->拖放对象目录.Register(form_->树型框1);
  // Before the skin, whose window procedure must come first in the chain.
  RegisterWindowHotKey({Handle(), MOD_CONTROL, 'S', [this] { OnSaveHotKey(); }, "cs"});
  ApplyStoredTheme();
  PutOnSkin();
  StartUpdateCheck();

  // Failures are collected and told last, so that no message box interrupts the setup.
  Paths unreadable = bookTree_.Load();
  if (!preferences_.WasReadable()) unreadable.push_back(preferences_.Path());
  StartMemoryTrimTimer(Handle());
  // Must precede LoadEditorSettings, which selects the font by its index in this list.
  for (const std::string& face : ListSystemFonts()) form_->组合框字体.Add(face);
  ShowTrayIcon(platform::BuiltInPicture("tray_icon"), "Velorin");
  LoadEditorSettings();
  TellNotRead(Handle(), unreadable);
}

// OK only hides the window and answers false, so the program lives on in the tray. Any other
// answer means leaving, and even then the window stays if SaveBeforeLeaving returns false.
bool MainWindow::OnCanClose() {
  const Answer answer =
      ShowSkinnedMessageBox(Handle(), "是否缩小至托盘\r\n确定缩小，取消关闭", MB_OKCANCEL, "提示");
  if (answer != Answer::Ok) return SaveBeforeLeaving(Leaving::Program);
  SetVisible(false);
  return false;
}

// The list of what could not be saved is dropped here, so that no message box holds up the end of
// the session.
void MainWindow::OnSessionEnding() { WriteAll(); }

void MainWindow::OnDestroying() {
  WriteAll();
  RemoveTrayIcon();
  // The check holds a callback that writes to a label of this window, so it must stop before the
  // controls go.
  updateCheck_.Stop();
}

// The controls have fixed coordinates and cannot follow another size, so every change is put back
// to the size at creation.
void MainWindow::OnSizeChanged() {
  SetHeight(initialBounds_.height);
  SetWidth(initialBounds_.width);
}

void MainWindow::OnTrayEvent(platform::TrayEvent event) {
  if (event == platform::TrayEvent::LeftDoubleClick) OnMenuShowWindow();
  if (event == platform::TrayEvent::RightButtonUp) {
    SetForegroundWindow(Handle());  // or the menu would not close on a click elsewhere
    form_->托盘菜单.PopUp();
  }
}

void MainWindow::OnMenuShowWindow() { BringForward(); }

void MainWindow::OnMenuExit() {
  // The window may be hidden in the tray; when the writer chooses to stay, it is shown again.
  if (!SaveBeforeLeaving(Leaving::Program)) return BringForward();
  // Both are undone here, so that neither depends on OnDestroying being reached while the program
  // ends.
  RemoveTrayIcon();
  updateCheck_.Stop();
  platform::EndProgram();
}

void MainWindow::OnMenuAbout() {
  ShowSkinnedMessageBox(Handle(), kVersionText + std::string("\r\n陪你写长篇的小说写作助手"), MB_OK,
                        "关于");
}

void MainWindow::OnMenuHelp() {
  if (platform::FileExists(files_.HelpDocument())) {
    Load<HelpWindow>(*this, files_.HelpDocument());
  } else {
    ShowSkinnedMessageBox(Handle(), "帮助文件不存在！", MB_OK, "提示");
  }
}

void MainWindow::PopupMainMenu() { form_->菜单.PopUp(); }

void MainWindow::StartUpdateCheck() {
  updateCheck_.Start(
      {.settings = NetworkSettings::Load(files_).update,
       .ownVersion = form_->透明标签更新.Text(),
       .owner = Handle(),
       .showUsage = [this](const std::string& text) { form_->透明标签次数.SetText(text); }});
}

void MainWindow::Remember(std::initializer_list<Preferences::Change> changes) {
  // A failure is only told: the new setting stays in effect for this run.
  if (!preferences_.Store(changes)) TellNotSaved(Handle(), {preferences_.Path()});
}

void MainWindow::ApplyStoredTheme() {
  constexpr COLORREF kBlack = RGB(0, 0, 0);
  // Any kind other than the two stored ones, such as the default of a first run, gets the built-in
  // background.
  const int kind = preferences_.Get(kThemeKind);
  if (kind == kColorTheme) {
    form_->颜色选择器1.SetColor(preferences_.Get(kThemeColor));
    // Read back from the picker, so that the theme and the control show the same colour.
    SetColorTheme(form_->颜色选择器1.Color());
  } else if (kind == kPictureTheme) {
    const std::string picture = platform::ReadWholeFile(files_.BackgroundPicture()).value_or("");
    SetPictureTheme(platform::AsBytes(picture), kBlack);
  } else {
    SetPictureTheme(platform::BuiltInPicture("background"), kBlack);
  }
}

void MainWindow::PutOnSkin() {
  skin::WindowSkin& windowSkin = GlobalWindowSkin();
  windowSkin.SetControlTransparency({.veilAlpha = 0});
  // Maximizing by double click is turned off because the window keeps one size.
  windowSkin.SkinWindow(Handle(), {.doubleClickMaximizes = false, .mainMenuButton = true});
  windowSkin.SkinContainer(form_->分组框2.Handle(), {.paint = false, .fillAlpha = 0});
  FormatBarPanel().Attach(form_->画板1.Handle(), {.frameLayout = skin::FrameLayout::AllSides});
  BackgroundDropPanel().Attach(form_->画板2.Handle());
  BackgroundDropPanel().AddText("图片拖到此处");
  BackgroundDropPanel().AddText("更换背景", {.x = 10, .y = 20});
  windowSkin.SetMainMenuHandler(Handle(), [this] { PopupMainMenu(); });
}

void MainWindow::OnBackColorChanged() {
  const COLORREF color = form_->颜色选择器1.Color();
  SetColorTheme(color);
  BackgroundDropPanel().Refresh();
  FormatBarPanel().Refresh();
  // Colour and kind are stored together: without the kind, a picture chosen earlier would return
  // at the next start.
  Remember({{kThemeColor, static_cast<int>(color)}, {kThemeKind, kColorTheme}});
}

void MainWindow::OnBackgroundFilesDropped(const std::string& path) {
  if (!HasPictureExtension(path)) return;
  const std::string picture = platform::ReadWholeFile(path).value_or("");
  // The bytes are read once, so what is checked here is also what is shown and saved, even if the
  // file changes meanwhile. Unsuitable files are ignored without a message.
  if (!IsPicture(platform::AsBytes(picture))) return;

  SetPictureTheme(platform::AsBytes(picture), skin::kDefaultAccentColor);
  FormatBarPanel().Refresh();
  BackgroundDropPanel().Refresh();
  // The kind is stored only after the picture is written, so the preferences do not point to a
  // copy that was not saved. If writing fails, the new background lasts for this run.
  if (platform::WriteFileSafely(files_.BackgroundPicture(), picture)) {
    Remember({{kThemeKind, kPictureTheme}});
  } else {
    TellNotSaved(Handle(), {files_.BackgroundPicture()});
  }
}

void MainWindow::OnInfoClicked() { LoadOnce<InfoWindow>(*this, files_); }

// Searches the chapter editor, not the plot or the note.
void MainWindow::OnFindClicked() { LoadOnce<FindReplaceWindow>(form_->编辑框文本); }

void MainWindow::OnLookupClicked() {
  // The settings are loaded at each click rather than kept in the window.
  Load<LookupWindow>(*this, NetworkSettings::Load(files_).startPage);
}

}  // namespace app
