#include "platform/ui/edit_box.h"

#include <algorithm>
#include <new>

#include "platform/clipboard.h"
#include "platform/text.h"
#include "platform/window.h"

namespace platform {
namespace {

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
      onChanged_(std::move(settings.onChanged)),
      onDoubleClick_(std::move(settings.onDoubleClick)),
      onKeyDown_(std::move(settings.onKeyDown)) {
  Send(EM_SETLIMITTEXT, 0);
}

void EditBox::SetText(std::string_view text) {
  // Only a single-line control reports this change by itself.
  const Change outer = std::exchange(change_, Change::Silent);
  Unit::SetText(text);
  ReplaceForeignCharacters();  // what bytes that are not GBK were turned into
  change_ = outer;
  Invalidate();
  Raise(onChanged_);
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

void EditBox::ReplaceSelection(std::string_view text) {
  Send(EM_REPLACESEL, TRUE, ToWide(text).c_str());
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
  Send(EM_SETLIMITTEXT, limit);
  Send(EM_SETMODIFY, modified);
  Send(EM_SETSEL, start, static_cast<LPARAM>(end));
  if (multiLine_) Send(EM_LINESCROLL, 0, firstLine - Send(EM_GETFIRSTVISIBLELINE));
  return true;
}

void EditBox::ApplyFont() {
  const HFONT font = fontHandle_ ? fontHandle_.Get() : DefaultFont();
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  Invalidate();
}

LRESULT EditBox::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_CHAR:
    case WM_IME_CHAR: return OnCharacter(message);
    case WM_PASTE:
      if (PasteAsGbk()) return 0;
      break;
    case WM_KEYDOWN: Raise(onKeyDown_, static_cast<int>(message.wParam)); break;
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = Unit::HandleMessage(message);        // selects the word
      if (onDoubleClick_) Send(WM_LBUTTONUP, 0, message.lParam);  // or the mouse would drag it on
      Raise(onDoubleClick_);
      return result;
    }
    default: break;
  }
  return Unit::HandleMessage(message);
}

LRESULT EditBox::OnCharacter(Message message) {
  const auto character = static_cast<wchar_t>(message.wParam);
  if (IS_HIGH_SURROGATE(character)) return 0;       // one "?" for the pair
  if (character == L'\r' && !multiLine_) return 0;  // the control would beep
  // Backspace and Enter bring in nothing that GBK cannot hold, so the whole text need not be looked
  // at again; other control characters can paste.
  const bool looked = character >= L' ' || character == L'\b' || character == L'\r';
  if (!looked) return Unit::HandleMessage(message);

  if (character >= L' ') message.wParam = AsTyped(character, letterCase_);
  const Change outer = std::exchange(change_, Change::Typing);
  const LRESULT result = Unit::HandleMessage(message);
  change_ = outer;
  return result;
}

// Converting before the text goes in keeps the paste a single step to undo.
bool EditBox::PasteAsGbk() {
  const std::wstring pasted = ClipboardText();
  if (!multiLine_ || AsSaved(pasted) == pasted) return false;
  ReplaceSelection(FromWide(pasted));
  return true;
}

void EditBox::OnCommand(int code) {
  if (code != EN_CHANGE || change_ == Change::Silent) return;
  // A typed character has been looked at. An input method can also put text in directly.
  const Change cause = std::exchange(change_, Change::Silent);
  if (cause != Change::Typing) ReplaceForeignCharacters();
  change_ = Change::Unknown;
  Raise(onChanged_);
}

void EditBox::ReplaceForeignCharacters() {
  const std::wstring shown = WideTextOf(Handle());
  const std::wstring saved = AsSaved(shown);
  if (saved == shown) return;

  DWORD caret = 0;
  Send(EM_GETSEL, 0, &caret);
  const std::size_t newCaret = AsSaved(std::wstring_view(shown).substr(0, caret)).size();
  const LRESULT firstLine = Send(EM_GETFIRSTVISIBLELINE);
  Send(WM_SETTEXT, 0, saved.c_str());
  if (multiLine_) Send(EM_LINESCROLL, 0, firstLine);
  Send(EM_SETSEL, newCaret, static_cast<LPARAM>(newCaret));
}

}  // namespace platform
