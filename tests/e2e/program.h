// The real Velorin.exe, in a scratch folder of its own, driven from outside.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"

namespace test {

// The main window's controls, by the top-left corner that each has in that window.
inline constexpr POINT kFaceCombo{39, 43}, kSizeCombo{159, 43}, kAlignCombo{269, 43},
    kCaseCombo{354, 43}, kBoldTool{463, 44}, kItalicTool{499, 44}, kInfoButton{25, 128},
    kBookTree{24, 167}, kTreeSearch{80, 560}, kPlotEditor{233, 120}, kNoteEditor{557, 120},
    kChapterEditor{233, 266}, kFindButton{245, 553}, kCountLabel{679, 534}, kClearButton{786, 553},
    kCountdownLabel{760, 96}, kTargetEdit{896, 102}, kRemainingEdit{896, 147},
    kLookupButton{896, 192}, kAutoSaveStart{904, 288}, kAutoSaveStop{904, 344},
    kSkinColorPicker{896, 436}, kBackgroundPanel{896, 475}, kUsageLabel{896, 560};

// Positions in the menus.
enum class TreeMenu { NewBook, NewChapter, Import, Delete, DeleteSource, OpenLocation };
enum class TrayMenu { ShowWindow, Exit };

struct Chapter {
  std::string name;
  std::string text;
};

class Program : platform::Pinned {
 public:
  // Installed but not started: past its first run, and with the look-up browser aimed at loopback.
  // The program comes from the folder that VELORIN_PROGRAM_FOLDER names, by default the build's.
  Program();
  // Kills the program if it still runs. One that has crashed fails the test.
  ~Program();

  const ScratchFolder& Folder() const { return folder_; }
  // Adds a book to the library on disk.
  void AddBook(const std::string& name, const std::vector<Chapter>& chapters) const;

  void Launch();
  // Launches it and waits until the main window is up and the splash has gone.
  void Start();
  void WaitForMainWindow();
  // Closes the main window and declines the tray. Gives the exit code.
  DWORD Quit();
  DWORD WaitForExit();
  void Kill();
  bool IsRunning() const;
  HANDLE Process() const { return process_.Get(); }

  HWND Main() const { return main_; }
  HWND Control(POINT corner) const;
  // The program's visible top-level windows, topmost first.
  std::vector<HWND> Windows() const;
  HWND FindWindowOfClass(std::string_view className) const;
  // The waits give null, and fail the test, when nothing comes. A window found is on the screen
  // too, as a person sees it before using it.
  HWND WaitForWindow(const std::function<bool(HWND)>& wanted) const;
  HWND WaitForWindow(int width, int height) const;
  // Waits until a window of the program that was hidden, such as the main window in the tray, is
  // shown again and on the screen.
  void WaitUntilShown(HWND window) const;
  // Waits for a message box whose text holds `words`, and clicks one of its buttons.
  void Answer(std::string_view words, int button = IDOK) const;
  HWND WaitForBox(std::string_view words) const;
  // Returns when the program has dealt with all the input so far.
  void Settle() const;
  // Also waits until its windows have painted what that input changed, as a screenshot needs.
  void SettleAndPaint() const;

  // Rows count from 0 at the top of the tree as it is shown.
  POINT TreeRow(int row) const;
  int TreeItemCount() const;
  // Opens chapter `chapter` of the first book, with the mouse.
  void OpenChapter(int chapter) const;
  void ChooseInTreeMenu(int row, TreeMenu item) const;
  // Makes a book, or a chapter beside or under `row`.
  void NewItem(int row, TreeMenu item, std::string_view name) const;
  void ChooseInOpenMenu(int position) const;
  void SendTrayClick(UINT mouseMessage) const;
  void ChooseInTrayMenu(TrayMenu item) const;
  void Drop(HWND target, const std::vector<std::string>& paths) const;
  // Walks the folder browser's tree down to `folder` with the arrow keys and takes it with Enter.
  void ChooseInFolderBrowser(HWND browser, std::string_view folder) const;

 private:
  ScratchFolder folder_;
  platform::OwnedHandle process_;
  HWND main_ = nullptr;
  // Asks the program's thread what its queue holds, when the library for it is found.
  platform::OwnedHook queueLook_;
};

// The middle of a skinned window's title button, by its 1-based position from the left of the
// strip of buttons. `menuButton` tells whether the window has a menu button first.
POINT TitleButton(HWND window, int position, bool menuButton);

// The innermost child or grandchild with its top-left corner at this place in `window`.
HWND ControlAt(HWND window, POINT corner);
[[nodiscard]] bool WaitForText(HWND window, std::string_view text);

}  // namespace test
