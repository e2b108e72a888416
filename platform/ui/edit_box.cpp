#include "platform/ui/edit_box.h"

#include <algorithm>
#include <new>
#include <optional>

#include "platform/clipboard.h"
#include "platform/failure.h"
#include "platform/scoped_value.h"
#include "platform/text.h"

namespace platform {
namespace {

bool IsDown(int key) { return GetKeyState(key) < 0; }

// Posted to the control by itself: its change is over, or a key went past its limit.
constexpr UINT kChangeOverMessage = WM_APP + 4;
constexpr UINT kLimitReachedMessage = WM_APP + 5;

// What a text of GBK characters takes as GBK: a byte for ASCII, two for the rest. An edit of ours
// holds nothing else, since what GBK lacks has been made "?".
std::size_t GbkBytes(std::wstring_view text) {
  return text.size() + static_cast<std::size_t>(
                           std::ranges::count_if(text, [](wchar_t unit) { return unit >= 0x80; }));
}

DWORD EditStyle(bool multiLine) {
  // The selection of a chapter stays in sight while the find window has the focus.
  constexpr DWORD kManyLines =
      ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL | WS_VSCROLL;
  return WS_TABSTOP | (multiLine ? kManyLines : ES_AUTOHSCROLL);
}

std::wstring AsSaved(std::wstring_view text) { return ToWide(FromWide(text)); }

wchar_t AsTyped(wchar_t character, EditBox::LetterCase letterCase) {
  std::string typed = FromWide({&character, 1});
  if (letterCase == EditBox::LetterCase::Lower) typed = ToLower(typed);
  if (letterCase == EditBox::LetterCase::Upper) typed = ToUpper(typed);
  return ToWide(typed)[0];
}

}  // namespace

EditBox::EditBox(UiWindow& parent, Bounds bounds, Settings settings)
    : Unit(parent, bounds,
           {L"Edit", EditStyle(settings.multiLine), WS_EX_CLIENTEDGE, settings.text},
           {.disabled = settings.disabled}),
      multiLine_(settings.multiLine),
      byteLimit_(settings.byteLimit),
      onChanged_(std::move(settings.onChanged)),
      onDoubleClick_(std::move(settings.onDoubleClick)),
      onKeyDown_(std::move(settings.onKeyDown)),
      onLimitReached_(std::move(settings.onLimitReached)) {
  Send(EM_SETLIMITTEXT, 0);
  bytesAtMost_ = settings.text.size();
}

// A check that cannot be made, even of what would be added, keeps the text out: the system's own
// handling of the message, which is what a failure would otherwise leave, would let it in.
template <typename Added>
bool EditBox::FitsOrFails(Added&& added, LimitNews refused) {
  return Guarded([&] { return Fits(added(), refused); }, false);
}

void EditBox::SetText(std::string_view text) { (void)Hold(text); }

bool EditBox::Hold(std::string_view text) {
  const std::wstring wide = ToWide(text);
  std::size_t bytes = 0;
  {
    // Only a single-line control reports this change by itself.
    const ScopedValue silent(change_, Change::Silent);
    // Emptied first: a control short of memory keeps the text it had, which may be as long.
    Send(WM_SETTEXT, 0, L"");
    Send(WM_SETTEXT, 0, wide.c_str());
    bytes = ReplaceForeignCharacters();  // what bytes that are not GBK were turned into
  }
  undoneLast_ = false;  // nothing is left to undo
  Invalidate();
  RaiseChangedLater();
  bytesAtMost_ = bytes;
  return static_cast<std::size_t>(Send(WM_GETTEXTLENGTH)) == wide.size();
}

std::string EditBox::WholeText() const {
  return ReadText([](std::wstring_view text) { return FromWide(text); });
}

EditBox::Selection EditBox::GetSelection() const {
  DWORD start = 0;
  DWORD end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
  const std::wstring text = WideTextOf(Handle());
  if (start > end || end > text.size()) return {};
  const std::wstring_view view = text;
  return {FromWide(view.substr(0, start)).size(), FromWide(view.substr(start, end - start)).size()};
}

void EditBox::Select(Selection selection) {
  const std::string text = Text();
  const std::string_view view = text;
  const std::size_t first = std::min(selection.start, text.size());
  const std::size_t start = ToWide(view.substr(0, first)).size();
  const std::size_t end = start + ToWide(view.substr(first, selection.length)).size();
  Send(EM_SETSEL, start, static_cast<LPARAM>(end));
}

bool EditBox::Replace(std::string_view text, LimitNews refused) {
  if (!FitsOrFails([&] { return text.size(); }, refused)) return false;
  const std::wstring wide = ToWide(text);
  // The control joins a deletion to the one it can still undo when the two touch: a letter typed
  // and undone at the end would come back with the text that clearing the chapter took.
  Send(EM_EMPTYUNDOBUFFER);
  undoneLast_ = false;
  Send(EM_REPLACESEL, TRUE, wide.c_str());
  return true;
}

void EditBox::SetFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  const OwnedFont inUse = std::exchange(fontHandle_, MakeFont(font));
  ApplyFont();
}

bool EditBox::SetAlignment(Alignment alignment) {
  DWORD style = StyleOf(Handle()) & ~(ES_CENTER | ES_RIGHT);
  if (alignment == Alignment::Centre) style |= ES_CENTER;
  if (alignment == Alignment::Right) style |= ES_RIGHT;
  if (!Exists() || style == StyleOf(Handle())) return false;

  DWORD start = 0;
  DWORD end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
  const LRESULT firstLine = Send(EM_GETFIRSTVISIBLELINE);
  const LRESULT modified = Send(EM_GETMODIFY);
  const LRESULT limit = Send(EM_GETLIMITTEXT);
  // Only memory keeps a control from being made whole again: that failure is told as any other that
  // memory causes, and the text stays where it is.
  if (!Recreate(style)) throw std::bad_alloc();
  // What the old window had been posted is lost with it.
  if (changePending_) PostMessageW(Handle(), kChangeOverMessage, 0, 0);
  if (limitPending_) {
    limitPending_ =
        PostMessageW(Handle(), kLimitReachedMessage, static_cast<WPARAM>(pendingNews_), 0);
  }
  Send(EM_SETLIMITTEXT, limit);
  Send(EM_SETMODIFY, modified);
  Send(EM_SETSEL, start, static_cast<LPARAM>(end));
  if (multiLine_) Send(EM_LINESCROLL, 0, firstLine - Send(EM_GETFIRSTVISIBLELINE));
  return true;
}

EditBox::Alignment EditBox::GetAlignment() const {
  const DWORD style = StyleOf(Handle());
  if (style & ES_CENTER) return Alignment::Centre;
  return style & ES_RIGHT ? Alignment::Right : Alignment::Left;
}

void EditBox::ApplyFont() {
  const HFONT font = fontHandle_ ? fontHandle_.Get() : DefaultFont();
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  Invalidate();
}

LRESULT EditBox::HandleMessage(const Message& message) {
  switch (message.id) {
    case kChangeOverMessage: OnChangeOver(); return 0;
    case kLimitReachedMessage: OnLimitReached(static_cast<LimitNews>(message.wParam)); return 0;
    case WM_CHAR:
    case WM_IME_CHAR: return OnCharacter(message);
    case WM_UNICHAR: return OnUnicodeCharacter(message);
    case WM_PASTE: return OnPaste(message);
    case WM_UNDO:
    case EM_UNDO: return OnUndo(message);
    case WM_SYSKEYDOWN:
      // Alt+Backspace, which the control undoes by itself, without the message.
      if (message.wParam == VK_BACK && (HIWORD(message.lParam) & KF_ALTDOWN)) {
        return OnUndo({WM_UNDO, 0, 0});
      }
      break;
    case WM_CUT:
    case WM_CLEAR:
    case WM_IME_STARTCOMPOSITION: StartStepAfterUndo(); break;
    case WM_KEYDOWN:
      Raise(onKeyDown_, static_cast<int>(message.wParam));
      if (message.wParam == VK_DELETE) StartStepAfterUndo();
      // The control pastes for Shift+Insert, with Ctrl or without, by itself and without the
      // message that is checked.
      if (message.wParam == VK_INSERT && IsDown(VK_SHIFT)) {
        Send(WM_PASTE);
        return 0;
      }
      break;
    case WM_DESTROY: TakeBackBuffer(); break;
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = PassToControl(message);              // selects the word
      if (onDoubleClick_) Send(WM_LBUTTONUP, 0, message.lParam);  // or the mouse would drag it on
      Raise(onDoubleClick_);
      return result;
    }
    default: break;
  }
  return PassToControl(message);
}

LRESULT EditBox::PassToControl(const Message& message) {
  const ScopedValue inside(operations_, operations_ + 1);
  return Unit::HandleMessage(message);
}

LRESULT EditBox::OnCharacter(Message message) {
  const auto character = static_cast<wchar_t>(message.wParam);
  if (IS_HIGH_SURROGATE(character)) return 0;       // one "?" for the pair
  if (character == L'\r' && !multiLine_) return 0;  // the control would beep
  // Backspace and Enter bring in nothing that GBK cannot hold, so the whole text need not be looked
  // at again; other control characters can paste.
  const bool looked = character >= L' ' || character == L'\b' || character == L'\r';
  if (!looked) {
    // Of the others, Tab and Ctrl+Enter put in a tab and a line break.
    const std::size_t inserted = character == L'\t' ? 1 : character == L'\n' ? 2 : 0;
    if (!FitsOrFails([&] { return inserted; }, LimitNews::Typed)) return 0;
    if (inserted > 0) StartStepAfterUndo();
    return PassToControl(message);
  }

  if (character >= L' ') message.wParam = AsTyped(character, letterCase_);
  const std::size_t added = character == L'\b'                        ? 0
                            : character == L'\r' || character >= 0x80 ? 2
                                                                      : 1;
  if (!FitsOrFails([&] { return added; }, LimitNews::Typed)) return 0;
  StartStepAfterUndo();
  const std::optional<std::size_t> before = bytesAtMost_;
  LRESULT result = 0;
  {
    const ScopedValue typing(change_, Change::Typing);
    result = PassToControl(message);
  }
  // What was typed went in place of the selection, if any, so this is at most what the text takes.
  if (before) bytesAtMost_ = *before + added;
  return result;
}

// Another way in for one character, which the control takes as it takes a typed one.
LRESULT EditBox::OnUnicodeCharacter(const Message& message) {
  if (message.wParam == UNICODE_NOCHAR) return TRUE;  // yes, these are understood here
  // One beyond UTF-16's single units would come in as a pair, which GBK holds as one "?".
  const WPARAM character = message.wParam > 0xFFFF ? L'?' : message.wParam;
  OnCharacter({WM_CHAR, character, message.lParam});
  return FALSE;
}

LRESULT EditBox::OnPaste(const Message& message) {
  if (!FitsOrFails([] { return FromWide(ClipboardText()).size(); }, LimitNews::Pasted)) return 0;
  // A step of its own to undo, and not one with what was typed before it.
  Send(EM_EMPTYUNDOBUFFER);
  undoneLast_ = false;
  // Measured once the paste is over: the clipboard can change between two looks at it.
  if (!PasteAsGbk()) PassToControl(message);
  return 0;
}

// With nothing to undo, the control would put the caret on the first character and scroll there.
LRESULT EditBox::OnUndo(const Message& message) {
  if (!Send(EM_CANUNDO)) return FALSE;
  const LRESULT result = PassToControl(message);
  undoneLast_ = true;  // a second Ctrl+Z still undoes the undo
  return result;
}

// A control that has lent its buffer leaves it to the program when it goes, under Wine (which reads
// lending as handing the buffer over): the buffer of a long chapter stayed taken after each new
// alignment. Given an empty one in its place, as the documented exchange of buffers goes, the
// control frees that, and the program the one it had.
void EditBox::TakeBackBuffer() {
  if (!multiLine_) return;
  const auto held = reinterpret_cast<HLOCAL>(Send(EM_GETHANDLE));
  const HLOCAL empty = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, sizeof(wchar_t));
  if (!held || !empty) {
    if (empty) LocalFree(empty);
    return;
  }
  Send(EM_SETHANDLE, reinterpret_cast<WPARAM>(empty));
  LocalFree(held);
}

void EditBox::StartStepAfterUndo() {
  if (std::exchange(undoneLast_, false)) Send(EM_EMPTYUNDOBUFFER);
}

// Typing keeps a bound on the text's size up to date, so that a long chapter is measured again
// only when the bound comes near the limit, or after a change of another kind.
bool EditBox::Fits(std::size_t added, LimitNews refused) {
  if (byteLimit_ == 0 || added == 0) return true;
  if (!bytesAtMost_ || *bytesAtMost_ + added > byteLimit_) bytesAtMost_ = ReadText(GbkBytes);
  if (*bytesAtMost_ + added <= byteLimit_ ||
      *bytesAtMost_ + added - SelectedBytes() <= byteLimit_) {
    return true;
  }
  TellLater(refused);
  return false;
}

std::size_t EditBox::SelectedBytes() const {
  DWORD start = 0;
  DWORD end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
  return ReadText([&](std::wstring_view text) {
    return start <= end && end <= text.size() ? GbkBytes(text.substr(start, end - start)) : 0;
  });
}

// Converting before the text goes in keeps the paste a single step to undo.
bool EditBox::PasteAsGbk() {
  const std::wstring pasted = ClipboardText();
  if (!multiLine_ || AsSaved(pasted) == pasted) return false;
  (void)Replace(FromWide(pasted), LimitNews::Pasted);
  return true;
}

// Comes from inside the control's operation, which is still to finish: nothing is looked at yet.
void EditBox::OnCommand(int code) {
  if (code != EN_CHANGE || change_ == Change::Silent) return;
  // A typed character has been looked at already, and its size is known.
  if (change_ != Change::Typing) {
    lookAgain_ = true;
    bytesAtMost_.reset();
  }
  RaiseChangedLater();
}

void EditBox::RaiseChangedLater() {
  if (std::exchange(changePending_, true)) return;
  // A queue too full to take it would otherwise leave the event waiting for ever.
  if (!PostMessageW(Handle(), kChangeOverMessage, 0, 0)) changePending_ = false;
}

void EditBox::OnChangeOver() {
  changePending_ = false;
  if (std::exchange(lookAgain_, false)) {
    const ScopedValue silent(change_, Change::Silent);
    try {
      Measured(ReplaceForeignCharacters());
    } catch (const std::bad_alloc&) {
      // The copy that is looked at failed. What the control holds is measured in its own buffer,
      // so that a text gone past the limit is still told, and the failure then goes on to be told.
      // What GBK lacks is looked for again after the next change.
      lookAgain_ = true;
      Measured(ReadText(GbkBytes));
      Raise(onChanged_);
      throw;
    }
  }
  Raise(onChanged_);
}

// After a change of another kind than typing or pasting here: an undo or a cut, and what comes in
// without a check, such as an input method's text. That can take the text past the limit, which
// is then told, since the writer can still take some out before it is saved; one such message is
// up at a time.
void EditBox::Measured(std::size_t bytes) {
  if (byteLimit_ == 0) return;
  bytesAtMost_ = bytes;
  if (bytes > byteLimit_) TellLater(LimitNews::Passed);
}

// Keys that wait in the queue would each be turned away, and a message box that tells of one lets
// the next one in: one event at a time tells of them all.
void EditBox::TellLater(LimitNews news) {
  if (tellingLimit_ || limitPending_) return;
  pendingNews_ = news;
  limitPending_ = PostMessageW(Handle(), kLimitReachedMessage, static_cast<WPARAM>(news), 0);
}

void EditBox::OnLimitReached(LimitNews news) {
  limitPending_ = false;
  const ScopedValue telling(tellingLimit_, true);
  Raise(onLimitReached_, news);
}

std::size_t EditBox::ReplaceForeignCharacters() {
  const std::wstring shown = WideTextOf(Handle());
  const std::string asGbk = FromWide(shown);
  const std::wstring saved = ToWide(asGbk);
  if (saved == shown) return asGbk.size();

  DWORD caret = 0;
  Send(EM_GETSEL, 0, &caret);
  const std::size_t newCaret = AsSaved(std::wstring_view(shown).substr(0, caret)).size();
  const LRESULT firstLine = Send(EM_GETFIRSTVISIBLELINE);
  Send(WM_SETTEXT, 0, saved.c_str());
  if (multiLine_) Send(EM_LINESCROLL, 0, firstLine);
  Send(EM_SETSEL, newCaret, static_cast<LPARAM>(newCaret));
  return asGbk.size();
}

}  // namespace platform
