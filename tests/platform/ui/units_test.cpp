#include <colordlg.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/trans_label.h"
#include "platform/ui/tree_box.h"
#include "platform/window.h"
#include "tests/support/desktop.h"

namespace test {
namespace {

using platform::Bounds;
using platform::ClassNameOf;
using platform::StyleOf;

// Allocations of this many bytes and more fail while one lives, as they would for want of memory.
std::size_t failingFrom = 0;

class FailingAllocations : platform::Pinned {
 public:
  explicit FailingAllocations(std::size_t bytes) { failingFrom = bytes; }
  ~FailingAllocations() { failingFrom = 0; }
};

// A form like the program's, with one unit of each family that the skin relies on.
class Sample : public platform::Form {
 public:
  Sample()
      : Form({.className = L"UnitsSample", .width = 420, .height = 300, .minimizeBox = true}) {}

  struct Seen {
    bool visible = true;
    bool everyUnit = false;
  };

  platform::EditBox chapter{*this, {10, 10, 200, 100}, {.multiLine = true, .onChanged = Count()}};
  platform::EditBox line{*this, {10, 120, 200, 24}, {.onChanged = Count()}};
  platform::ListBox list{*this, {220, 10, 80, 60}, {}};
  platform::ComboBox sizes{*this, {220, 100, 80, 20}, {.editable = true, .items = {"9", "12"}}};
  platform::TreeBox tree{
      *this, {310, 10, 100, 150}, {.onLabelEditStarting = Starting(), .onLabelEditDone = Done()}};
  platform::GroupBox group{*this, {10, 160, 200, 100}};
  platform::Button inGroup{group, {10, 20, 80, 24}, {.caption = "确定", .onClicked = Click()}};
  platform::TransLabel label{*this, {220, 200, 190, 20}, {.caption = "一二三四五六七八九十"}};
  platform::ColorPicker picker{
      *this, {220, 240, 80, 24}, {.color = RGB(40, 90, 200), .onChanged = Pick()}};
  platform::Menu menu{*this, {{"保存", [this] { ++saves; }, {.key = 'S', .control = true}}}};

  Seen seen;
  int changes = 0;
  int clicks = 0;
  int saves = 0;
  int picks = 0;
  int editStarted = -1;
  int editedIndex = -1;
  std::optional<std::string> editedText;

 private:
  platform::Event<> Count() {
    return [this] { ++changes; };
  }
  platform::Event<> Pick() {
    return [this] { ++picks; };
  }
  platform::Event<> Click() {
    return [this] { ++clicks; };
  }
  std::function<bool(int)> Starting() {
    return [this](int index) { return editStarted = index, true; };
  }
  platform::Event<int, const std::optional<std::string>&> Done() {
    return [this](int index, const std::optional<std::string>& text) {
      editedIndex = index;
      editedText = text;
    };
  }

  void OnCreated() override {
    seen.visible = IsWindowVisible(Handle());
    seen.everyUnit =
        chapter.Exists() && list.Exists() && tree.Exists() && inGroup.Exists() && label.Exists();
  }
};

class Units : public testing::Test {
 protected:
  ~Units() override { platform::Form::UnloadAll(); }

  std::shared_ptr<Sample> form = platform::Form::Load<Sample>();
};

TEST_F(Units, AFormIsAHiddenBorderlessPopupWithEveryUnitWhenItsCreatedEventComes) {
  EXPECT_FALSE(form->seen.visible);
  EXPECT_TRUE(form->seen.everyUnit);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  const DWORD style = StyleOf(form->Handle());
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX));
  EXPECT_TRUE(GetClassLongW(form->Handle(), GCL_STYLE) & CS_DBLCLKS);
}

TEST_F(Units, UnitsAreTheSystemsOwnClassesInTheDefaultFont) {
  const struct {
    HWND unit;
    const char* className;
    bool clientEdge;
  } cases[] = {{form->chapter.Handle(), "Edit", true},
               {form->list.Handle(), "ListBox", true},
               {form->tree.Handle(), "SysTreeView32", true},
               {form->group.Handle(), "Button", false},
               {form->inGroup.Handle(), "Button", false}};
  for (const auto& unit : cases) {
    SCOPED_TRACE(unit.className);
    EXPECT_EQ(ClassNameOf(unit.unit), unit.className);
    EXPECT_EQ((GetWindowLongW(unit.unit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, unit.clientEdge);

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(unit.unit, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(platform::FromWide(font.lfFaceName), "宋体");
    const int pixelsPerInch = GetDeviceCaps(platform::WindowDc(nullptr).Get(), LOGPIXELSY);
    EXPECT_EQ(font.lfHeight, -MulDiv(9, pixelsPerInch, 72));
  }
}

TEST_F(Units, AGroupBoxIsTheParentOfItsUnitsAndPassesTheirEventsOn) {
  EXPECT_EQ(GetParent(form->inGroup.Handle()), form->group.Handle());
  Click(form->inGroup.Handle());
  EXPECT_TRUE(WaitUntil([&] { return form->clicks == 1; }));
}

TEST_F(Units, AChapterEditorWrapsHasNoLimitAndCountsSelectionsInGbkBytes) {
  const DWORD style = StyleOf(form->chapter.Handle());
  EXPECT_EQ(style & (ES_MULTILINE | WS_VSCROLL), DWORD{ES_MULTILINE | WS_VSCROLL});
  EXPECT_FALSE(style & (ES_AUTOHSCROLL | WS_HSCROLL));

  // Far past the system's 30,000 characters, and past what a packed selection can hold.
  std::string chapter;
  for (int line = 0; line < 6'000; ++line) chapter += "夜色渐深，灯下写字。\r\n";
  chapter += "第一章";
  form->chapter.SetText(chapter);
  form->chapter.Select({chapter.size(), 0});
  form->chapter.ReplaceSelection("续");
  EXPECT_EQ(form->chapter.Text(), chapter + "续");

  const std::size_t last = chapter.size() - 4;  // 一章
  form->chapter.Select({last, 4});
  EXPECT_EQ(form->chapter.GetSelection(), (platform::EditBox::Selection{last, 4}));
  const std::wstring shown = platform::WideTextOf(form->chapter.Handle());
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(form->chapter.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_GT(start, 65'535u);
  EXPECT_EQ(shown.substr(start, end - start), L"一章");
}

TEST_F(Units, AnEditIsReadFromItsOwnBufferAsItsTextStands) {
  std::string chapter;
  for (int line = 0; line < 6'000; ++line) chapter += "夜色渐深，灯下写字。\r\n";
  form->chapter.SetText(chapter);
  EXPECT_EQ(form->chapter.WholeText(), chapter);
  // The control goes on growing and shrinking its buffer once it has lent it.
  form->chapter.Select({chapter.size(), 0});
  (void)form->chapter.ReplaceSelection("续");
  EXPECT_EQ(form->chapter.WholeText(), chapter + "续");
  EXPECT_EQ(form->chapter.Text(), chapter + "续");
  form->chapter.SetText("");
  EXPECT_EQ(form->chapter.WholeText(), "");

  form->line.SetText("一行");  // lends no buffer
  EXPECT_EQ(form->line.WholeText(), "一行");
}

TEST_F(Units, SettingTheTextRaisesTheChangedEventOnceItHasReturned) {
  for (platform::EditBox* edit : {&form->chapter, &form->line}) {
    form->changes = 0;
    edit->SetText("中文\r\n第二行");
    EXPECT_EQ(form->changes, 0);
    EXPECT_TRUE(WaitUntil([&] { return form->changes == 1; }));
    EXPECT_TRUE(edit->Hold(""));
    edit->SetText("夜");  // both told by one event
    EXPECT_TRUE(WaitUntil([&] { return form->changes == 2; }));
    Pump(100);
    EXPECT_EQ(form->changes, 2);
  }
}

// Lending the buffer from inside an operation of the edit's own leaves the operation reading a
// null pointer when it goes on: an undo over several lines ended the program that way.
class Reading : public platform::Form {
 public:
  Reading() : Form({.className = L"UnitsReading", .width = 300, .height = 200}) {}

  platform::EditBox edit{*this, {10, 10, 200, 100}, {.multiLine = true, .onChanged = [this] {
                                                       afterwards.push_back(edit.WholeText());
                                                     }}};
  std::vector<std::string> afterwards;
  std::vector<std::string> during;

 private:
  LRESULT HandleMessage(const platform::Message& message) override {
    if (message.id == WM_COMMAND && HIWORD(message.wParam) == EN_CHANGE) {
      during.push_back(edit.WholeText());  // still inside the edit's operation
    }
    return Form::HandleMessage(message);
  }
};

TEST_F(Units, AnEditIsReadThroughItsBufferOnlyWhenItIsInsideNoOperationOfItsOwn) {
  const std::shared_ptr<Reading> reading = platform::Form::Load<Reading>();
  const std::string lines = "第一行，abc。\r\n第二行：“def”\r\n\r\n第四行！";
  ASSERT_TRUE(reading->edit.Hold(lines));
  reading->edit.Select({lines.size(), 0});
  for (const wchar_t typed : std::wstring_view(L"续写")) {
    SendMessageW(reading->edit.Handle(), WM_CHAR, typed, 0);
  }
  SendMessageW(reading->edit.Handle(), WM_UNDO, 0, 0);
  EXPECT_EQ(reading->edit.Text(), lines);
  ASSERT_FALSE(reading->during.empty());
  EXPECT_EQ(reading->during.back(), lines);
  EXPECT_TRUE(WaitUntil([&] { return reading->afterwards == std::vector{lines}; }));
}

TEST_F(Units, ControlCharactersEditAsTheSystemDoesAndAPasteIsStillMadeGbk) {
  platform::EditBox& chapter = form->chapter;
  chapter.SetText("夜色\r\n灯下");
  chapter.Select({chapter.Text().size(), 0});
  form->changes = 0;
  SendMessageW(chapter.Handle(), WM_CHAR, L'\b', 0);
  EXPECT_EQ(chapter.Text(), "夜色\r\n灯");
  SendMessageW(chapter.Handle(), WM_CHAR, L'\r', 0);
  EXPECT_EQ(chapter.Text(), "夜色\r\n灯\r\n");
  EXPECT_TRUE(WaitUntil([&] { return form->changes == 1; }));  // one event for both

  // Ctrl+V reaches the control as a character too, and what it pastes is shown as it will be saved.
  PutOnClipboard(L"灯\uD55C");  // a Hangul syllable, which GBK lacks
  form->line.SetText("");
  SendMessageW(form->line.Handle(), WM_CHAR, 0x16, 0);
  EXPECT_TRUE(WaitUntil([&] { return platform::WideTextOf(form->line.Handle()) == L"灯?"; }));
}

// The control keeps one step to undo and joins a change to it when the two touch. After an undo,
// the next edit is a step of its own, as a paste always is: Ctrl+Z gives back just what it took.
TEST_F(Units, UndoGivesBackWhatTheLastEditTookAndNoMore) {
  platform::EditBox& chapter = form->chapter;
  const std::string lines = "第一行，abc。\r\n第二行：“def”\r\n\r\n第四行！";
  const HWND edit = chapter.Handle();
  const auto send = [edit](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    SendMessageW(edit, message, wParam, lParam);
  };
  const auto ctrlZ = [&] { send(WM_CHAR, 0x1A); };
  const auto altBackspace = [&] { send(WM_SYSKEYDOWN, VK_BACK, LPARAM{KF_ALTDOWN} << 16); };
  const auto lastCharacter = [&] { chapter.Select({lines.size() - 2, 2}); };
  struct Row {
    const char* edit;
    std::function<void()> undo;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"typing", ctrlZ, [&] { send(WM_CHAR, L'y'); }},
      {"typing, after Alt+Backspace", altBackspace, [&] { send(WM_CHAR, L'y'); }},
      {"Backspace", ctrlZ, [&] { send(WM_CHAR, L'\b'); }},
      {"Tab", ctrlZ, [&] { send(WM_CHAR, L'\t'); }},
      {"Delete", ctrlZ,
       [&] {
         lastCharacter();
         send(WM_KEYDOWN, VK_DELETE);
       }},
      {"Ctrl+X", ctrlZ,
       [&] {
         lastCharacter();
         send(WM_CHAR, 0x18);
       }},
      {"删除 from the menu", ctrlZ,
       [&] {
         lastCharacter();
         send(WM_CLEAR);
       }},
      {"Ctrl+V", ctrlZ,
       [&] {
         PutOnClipboard(L"灯火");
         send(WM_CHAR, 0x16);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edit);
    ASSERT_TRUE(chapter.Hold(lines));
    chapter.Select({lines.size(), 0});
    send(WM_CHAR, L'x');
    row.undo();
    ASSERT_EQ(chapter.Text(), lines);
    row.act();
    ASSERT_NE(chapter.Text(), lines);
    ctrlZ();
    EXPECT_EQ(chapter.Text(), lines);
  }
  // A paste is a step of its own after typing too.
  ASSERT_TRUE(chapter.Hold(lines));
  chapter.Select({lines.size(), 0});
  send(WM_CHAR, L'a');
  send(WM_CHAR, L'b');
  PutOnClipboard(L"灯火");
  send(WM_CHAR, 0x16);
  ctrlZ();
  EXPECT_EQ(chapter.Text(), lines + "ab");
}

// An editor with a limit takes only what keeps its text, as GBK, within it: what is typed or pasted
// goes in place of the selection, and what is turned away is told once its key is over.
using News = platform::EditBox::LimitNews;

class Limited : public platform::Form {
 public:
  explicit Limited(std::size_t byteLimit = 12)
      : Form({.className = L"UnitsLimited", .width = 300, .height = 200}), byteLimit_(byteLimit) {}

  std::size_t byteLimit_;
  platform::EditBox edit{
      *this,
      {10, 10, 200, 100},
      {.multiLine = true, .byteLimit = byteLimit_, .onLimitReached = [this](News news) {
         ++(news == News::Passed ? toldPassed : told);
         last = news;
         if (onTold) onTold();
       }}};
  int told = 0;
  int toldPassed = 0;  // of text that came in by a way that is not checked first
  std::optional<News> last;
  std::function<void()> onTold;
};

TEST_F(Units, AnEditWithALimitTakesOnlyWhatKeepsItsGbkTextWithinIt) {
  const std::shared_ptr<Limited> limited = platform::Form::Load<Limited>();
  platform::EditBox& edit = limited->edit;
  const auto key = [&](wchar_t character) {
    return [&, character] { SendMessageW(edit.Handle(), WM_CHAR, character, 0); };
  };
  const auto paste = [&](std::wstring_view text) {
    return [&, text] {
      PutOnClipboard(text);
      SendMessageW(edit.Handle(), WM_CHAR, 0x16, 0);
    };
  };
  const auto select = [&](std::size_t start, std::size_t length) {
    return [&, start, length] { edit.Select({start, length}); };
  };
  const auto unicode = [&](WPARAM character) {
    return [&, character] { SendMessageW(edit.Handle(), WM_UNICHAR, character, 0); };
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* text;
    int told;
    std::optional<News> last;
  };
  const Step steps[] = {
      {"a character that reaches the limit", key(L'好'), "夜色ab\r\n灯好", 0},
      {"one more", key(L'x'), "夜色ab\r\n灯好", 1, News::Typed},
      {"Enter, which is two bytes", key(L'\r'), "夜色ab\r\n灯好", 2, News::Typed},
      {"over a selection of as many bytes",
       [&] {
         select(4, 2)();
         key(L'文')();
       },
       "夜色文\r\n灯好", 2, News::Typed},
      {"a paste with no room", paste(L"灯"), "夜色文\r\n灯好", 3, News::Pasted},
      {"a character that comes as WM_UNICHAR", unicode(L'灯'), "夜色文\r\n灯好", 4, News::Typed},
      {"Backspace", key(L'\b'), "夜色\r\n灯好", 4, News::Typed},
      {"a paste that just fits", paste(L"火"), "夜色火\r\n灯好", 4, News::Typed},
      // The undo brings back more than the bound that typing keeps knows of.
      {"clearing, and a letter",
       [&] {
         select(0, 12)();
         key(L'\b')();
         key(L'y')();
       },
       "y", 4, News::Typed},
      {"undo", [&] { SendMessageW(edit.Handle(), WM_UNDO, 0, 0); }, "夜色火\r\n灯好", 4,
       News::Typed},
      {"a letter after it",
       [&] {
         select(12, 0)();
         key(L'z')();
       },
       "夜色火\r\n灯好", 5, News::Typed},
      {"a tab", key(L'\t'), "夜色火\r\n灯好", 6, News::Typed},
      {"Ctrl+Enter", key(L'\n'), "夜色火\r\n灯好", 7, News::Typed},
      {"a replacement of the selection",
       [&] {
         select(4, 2)();
         (void)edit.ReplaceSelection("灯火");
       },
       "夜色火\r\n灯好", 8, News::Replaced},
      {"one that just fits", [&] { (void)edit.ReplaceSelection("月"); }, "夜色月\r\n灯好", 8,
       News::Replaced},
      {"a character beyond UTF-16's single units, which GBK holds as \"?\"", unicode(0x20000),
       "夜色月\r\n灯好", 9, News::Typed},
  };
  ASSERT_TRUE(edit.Hold("夜色ab\r\n灯"));  // ten bytes
  edit.Select({10, 0});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(edit.Text(), step.text);
    Pump(50);
    EXPECT_EQ(limited->told, step.told);
    EXPECT_EQ(limited->last, step.last);
  }
  // Text that the control takes in by itself, as from an input method, is measured after it, and
  // the writer is told that the chapter is now too long to open again.
  EXPECT_EQ(limited->toldPassed, 0);
  SendMessageW(edit.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"！"));
  EXPECT_TRUE(WaitUntil([&] { return limited->toldPassed == 1; }));
  EXPECT_EQ(edit.Text(), "夜色月！\r\n灯好");
  EXPECT_EQ(limited->told, 9);
  // Told again at the next such change while the text is still too long, but only then.
  SendMessageW(edit.Handle(), WM_CHAR, L'\b', 0);
  Pump(100);
  EXPECT_EQ(limited->toldPassed, 1);
  SendMessageW(edit.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"！"));
  EXPECT_TRUE(WaitUntil([&] { return limited->toldPassed == 2; }));
}

// Keys that wait in the queue at the limit are each turned away, but told of once: the message box
// that tells of the first would otherwise let the next in, and so on, one box over another.
TEST_F(Units, WhatTheLimitTurnsAwayIsToldOneEventAtATime) {
  const std::shared_ptr<Limited> limited = platform::Form::Load<Limited>();
  platform::EditBox& edit = limited->edit;
  ASSERT_TRUE(edit.Hold("夜色ab\r\n灯好"));
  edit.Select({12, 0});
  for (int key = 0; key < 5; ++key) PostMessageW(edit.Handle(), WM_CHAR, L'x', 0);
  // The first event runs a loop of its own, as a message box does, in which more keys come.
  limited->onTold = [&] {
    limited->onTold = nullptr;
    for (int key = 0; key < 3; ++key) SendMessageW(edit.Handle(), WM_CHAR, L'y', 0);
    Pump(100);
  };
  Pump(200);
  EXPECT_EQ(edit.Text(), "夜色ab\r\n灯好");
  EXPECT_EQ(limited->told, 1);
  // Once that event is over, the next key turned away is told again.
  SendMessageW(edit.Handle(), WM_CHAR, L'z', 0);
  EXPECT_TRUE(WaitUntil([&] { return limited->told == 2; }));
}

// When the memory for a look at the text runs out, a paste is kept out, as when it has no room, and
// text that came in unchecked is still measured, so that passing the limit is told.
TEST_F(Units, ALimitThatCannotBeCheckedKeepsAPasteOutAndStillTellsATextThatPassedIt) {
  const std::shared_ptr<Limited> limited = platform::Form::Load<Limited>(2'000);
  platform::EditBox& edit = limited->edit;
  const std::string text(1'900, 'a');
  ASSERT_TRUE(edit.Hold(text));
  edit.Select({text.size(), 0});
  PutOnClipboard(std::wstring(40, L'灯') + std::wstring(1'000, L' '));
  {
    const FailingAllocations failing(1'500);
    SendMessageW(edit.Handle(), WM_CHAR, 0x16, 0);  // Ctrl+V
  }
  EXPECT_EQ(edit.Text(), text);

  {
    const FailingAllocations failing(1'500);
    SendMessageW(edit.Handle(), EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(std::wstring(60, L'灯').c_str()));
    EXPECT_TRUE(WaitUntil([&] { return limited->toldPassed == 1; }));
  }
  std::string added;
  for (int character = 0; character < 60; ++character) added += "灯";
  EXPECT_EQ(edit.Text(), text + added);
}

// The control takes an alignment only when it is made: made again, it shows all it showed, and when
// there is not the memory for that, the old one stays as it was.
TEST_F(Units, AnEditorMadeAgainForAnAlignmentKeepsItsTextOrStaysAsItWas) {
  platform::EditBox& chapter = form->chapter;
  std::string text;
  for (int line = 0; line < 200; ++line) text += "夜色渐深，灯下写字。abc\r\n";
  ASSERT_TRUE(chapter.Hold(text));
  chapter.Select({50, 6});
  SendMessageW(chapter.Handle(), EM_LINESCROLL, 0, 50);
  const HWND old = chapter.Handle();
  const auto firstLine = [&] {
    return SendMessageW(chapter.Handle(), EM_GETFIRSTVISIBLELINE, 0, 0);
  };
  const LRESULT shownFrom = firstLine();
  {
    const FailingAllocations failing(4'000);
    EXPECT_THROW((void)chapter.SetAlignment(platform::EditBox::Alignment::Centre), std::bad_alloc);
  }
  EXPECT_EQ(chapter.Handle(), old);
  EXPECT_EQ(chapter.GetAlignment(), platform::EditBox::Alignment::Left);
  EXPECT_TRUE(chapter.Text() == text);

  EXPECT_TRUE(chapter.SetAlignment(platform::EditBox::Alignment::Centre));
  EXPECT_NE(chapter.Handle(), old);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_EQ(chapter.GetAlignment(), platform::EditBox::Alignment::Centre);
  EXPECT_TRUE(chapter.Text() == text);
  EXPECT_EQ(chapter.GetSelection(), (platform::EditBox::Selection{50, 6}));
  EXPECT_EQ(firstLine(), shownFrom);
}

// Handlers that stop halfway, once each: what the form and the edit keep for the length of one
// question or one change is put back, so the next close is asked again and the next change told.
class Failing : public platform::Form {
 public:
  Failing() : Form({.className = L"UnitsFailing", .width = 300, .height = 200}) {}

  platform::EditBox edit{
      *this, {10, 10, 200, 100}, {.multiLine = true, .onChanged = [this] {
                                    if (++changes == 1)
                                      throw std::runtime_error("a count that failed");
                                  }}};
  int changes = 0;
  int asked = 0;

 private:
  bool OnCanClose() override {
    if (++asked == 1) throw std::runtime_error("a question that failed");
    return false;
  }
};

TEST_F(Units, AHandlerThatFailsLeavesTheNextQuestionAndTheNextChangeToCome) {
  const std::shared_ptr<Failing> failing = platform::Form::Load<Failing>();
  SendMessageW(failing->Handle(), WM_CLOSE, 0, 0);
  SendMessageW(failing->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(failing->asked, 2);
  EXPECT_TRUE(IsWindow(failing->Handle()));

  platform::EditBox& edit = failing->edit;
  edit.SetText("第一行\r\n第二行");
  ASSERT_TRUE(WaitUntil([&] { return failing->changes == 1; }));
  edit.Select({edit.Text().size(), 0});
  SendMessageW(edit.Handle(), WM_CHAR, L'\uD55C', 0);  // a Hangul syllable, which GBK lacks
  EXPECT_TRUE(WaitUntil([&] { return failing->changes == 2; }));
  EXPECT_EQ(edit.Text(), "第一行\r\n第二行?");
}

TEST_F(Units, TreeItemsGoByTheirDepthFirstIndex) {
  platform::TreeBox& tree = form->tree;
  EXPECT_EQ(tree.Add(platform::TreeBox::kNone, "书一"), 0);
  EXPECT_EQ(tree.Add(platform::TreeBox::kNone, "书二"), 1);
  EXPECT_EQ(tree.Add(0, "第一章"), 1);  // under the first book, so the second moves on
  EXPECT_EQ(tree.Add(0, "第二章"), 2);
  EXPECT_EQ(tree.Add(3, "序"), 4);
  EXPECT_EQ(tree.Count(), 5);
  EXPECT_EQ(tree.ItemText(3), "书二");
  EXPECT_EQ(tree.ParentIndex(2), 0);
  EXPECT_EQ(tree.ParentIndex(3), platform::TreeBox::kNone);
  EXPECT_EQ(tree.ParentIndex(4), 3);
  EXPECT_EQ(tree.Level(4), 2);
  EXPECT_EQ(tree.SubtreeEnd(0), 3);

  tree.Select(4);
  EXPECT_EQ(tree.SelectedIndex(), 4);
  tree.Remove(0);  // with its chapters
  EXPECT_EQ(tree.Count(), 2);
  EXPECT_EQ(tree.ItemText(1), "序");
  EXPECT_EQ(tree.ParentIndex(1), 0);
  EXPECT_EQ(tree.SelectedIndex(), 1);
  EXPECT_EQ(tree.ItemText(7), "");
}

TEST_F(Units, ALabelEditReportsTheIndexAndTheTypedGbkText) {
  form->tree.Add(platform::TreeBox::kNone, "书");
  form->tree.Add(0, "旧名");
  form->tree.Expand(0);
  ASSERT_TRUE(form->tree.StartLabelEdit(1));
  EXPECT_EQ(form->editStarted, 1);
  const auto edit =
      reinterpret_cast<HWND>(SendMessageW(form->tree.Handle(), TVM_GETEDITCONTROL, 0, 0));
  ASSERT_TRUE(edit);
  SetWindowTextW(edit, L"新名字");
  form->tree.FinishLabelEdit();
  EXPECT_EQ(form->editedIndex, 1);
  EXPECT_EQ(form->editedText, "新名字");
}

// Dark pixels of the label as it is on the screen, left and right of a column.
std::pair<int, int> InkOf(const platform::TransLabel& label, int column) {
  const RECT rect = platform::ClientRectOf(label.Handle());
  std::pair<int, int> ink;
  for (int y = 0; y < rect.bottom; ++y) {
    for (int x = 0; x < rect.right; ++x) {
      if (GetRValue(PixelOf(label.Handle(), {x, y})) < 100) ++(x < column ? ink.first : ink.second);
    }
  }
  return ink;
}

TEST_F(Units, ALabelShowsWhatLiesBehindItAndNoTraceOfAnOldCaption) {
  EXPECT_TRUE(WaitUntil([&] {
    const auto [left, right] = InkOf(form->label, 40);
    return left > 0 && right > 0;
  }));
  // The screen is black where nothing has painted yet, and the form may paint after the label.
  EXPECT_TRUE(WaitUntil([&] {
    const COLORREF behind = PixelOf(form->Handle(), {219, 199});
    return behind != RGB(0, 0, 0) && PixelOf(form->label.Handle(), {185, 1}) == behind;
  })) << "what lies behind the label does not show through it";

  form->label.SetText("二三");
  EXPECT_TRUE(WaitUntil([&] { return InkOf(form->label, 40).second == 0; }))
      << "the old caption shows";

  // The form paints over the label, which must then paint itself again.
  RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_TRUE(WaitUntil([&] { return InkOf(form->label, 40).first > 0; })) << "the caption is gone";
}

// Another thread plays the user, since the colour dialog is modal.
void ChooseInColorDialog(DWORD thread, COLORREF color) {
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM found) WINAPI {
          if (ClassNameOf(window) == "#32770") *reinterpret_cast<HWND*>(found) = window;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&dialog));
    return dialog != nullptr && IsWindowVisible(dialog);
  }));
  const int parts[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
  const int fields[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
  for (int i = 0; i < 3; ++i) {
    SetDlgItemInt(dialog, fields[i], parts[i], FALSE);
  }
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(Units, AColorPickerShowsItsColourAndLetsTheUserChooseAnother) {
  EXPECT_TRUE(WaitUntil([&] {
    return PixelOf(form->picker.Handle(), {10, 12}) == RGB(40, 90, 200);
  }));

  std::thread user(ChooseInColorDialog, GetCurrentThreadId(), RGB(250, 120, 30));
  Click(form->picker.Handle());
  user.join();
  EXPECT_EQ(form->picks, 1);
  EXPECT_EQ(form->picker.Color(), RGB(250, 120, 30));
  EXPECT_TRUE(WaitUntil([&] {
    return PixelOf(form->picker.Handle(), {10, 12}) == RGB(250, 120, 30);
  }));
}

TEST_F(Units, AnEditableComboBoxHidesItsSelectionWhenTheFocusLeaves) {
  const auto selection = [&] {
    COMBOBOXINFO parts{.cbSize = sizeof parts};
    EXPECT_TRUE(GetComboBoxInfo(form->sizes.Handle(), &parts));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(parts.hwndItem, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return end - start;
  };
  form->sizes.Focus();
  form->sizes.Select(1);  // as a choice from the list does, this selects the whole text
  ASSERT_EQ(selection(), 2U);
  form->line.Focus();
  EXPECT_EQ(selection(), 0U);
  EXPECT_EQ(form->sizes.Text(), "12");
}

// Through the program's own message loop, which sees keys before the units do.
void PressIn(HWND window, int key, bool control = false) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(keys);
  PostMessageW(window, WM_KEYDOWN, key, 1);
  platform::Delay(1);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
}

TEST_F(Units, TabMenuShortcutsAndEscapeGoToTheFormFirst) {
  form->chapter.Focus();
  PressIn(form->chapter.Handle(), VK_TAB);
  EXPECT_EQ(GetFocus(), form->line.Handle());

  PressIn(form->line.Handle(), 'S', true);
  EXPECT_EQ(form->saves, 1);
  EXPECT_EQ(form->line.Text(), "");

  PressIn(form->line.Handle(), VK_ESCAPE);
  EXPECT_FALSE(form->IsLoaded());
}

TEST(Pictures, ADamagedJpegGivesNoPictureAndTheProgramGoesOn) {
  const platform::ByteView sound = platform::BuiltInPicture("background");
  BITMAP size{};
  ASSERT_TRUE(GetObjectW(platform::DecodeJpeg(sound).Get(), sizeof size, &size));
  EXPECT_EQ(size.bmWidth, 950);
  EXPECT_EQ(size.bmHeight, 593);

  platform::Bytes flipped(sound.begin(), sound.end());
  for (std::size_t i = 600; i < flipped.size(); i += 97) flipped[i] ^= 0x5A;
  const platform::ByteView damaged[] = {
      sound.first(sound.size() / 2), sound.first(200), sound.subspan(2), flipped, {}};
  for (const platform::ByteView bytes : damaged) {
    EXPECT_FALSE(platform::DecodeJpeg(bytes)) << bytes.size() << " bytes";
  }
}

TEST(MessageLoop, ADelayGoesOnHandlingMessages) {
  const auto form = platform::Form::Load<Sample>();
  form->Close();
  platform::Delay(1);
  EXPECT_FALSE(form->IsLoaded());
  EXPECT_FALSE(platform::Form::AnyLoaded());
}

}  // namespace
}  // namespace test

void* operator new(std::size_t bytes) {
  if (test::failingFrom != 0 && bytes >= test::failingFrom) throw std::bad_alloc();
  if (void* memory = std::malloc(bytes != 0 ? bytes : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
