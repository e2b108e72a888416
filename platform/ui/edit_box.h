// A text editor of one line or many, as long as its settings allow. It only ever holds what GBK
// can: any other character turns into "?" as it comes in, so what is seen is what will be saved.
//
// Its changed event comes once the change is over, from a message of its own, and never from
// inside the operation of the control (typing, undo, a paste) that made the change: reading the
// text through the control's buffer, changing it or running a message loop there would pull the
// text from under the operation. Several changes before the event comes are told by one event.
#pragma once

#include <optional>

#include "platform/ui/unit.h"
#include "platform/window.h"

namespace platform {

class EditBox : public Unit {
 public:
  enum class Alignment { Left, Centre, Right };
  enum class LetterCase { AsTyped, Lower, Upper };

  // In GBK bytes, from 0.
  struct Selection {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const Selection&) const = default;
  };

  // What the limit turned away, or that the text went past it by a way that is not checked first.
  enum class LimitNews { Typed, Pasted, Replaced, Passed };

  struct Settings {
    std::string_view text;
    bool multiLine = false;  // wraps, and scrolls vertically
    bool disabled = false;
    // The most the text may take as GBK, as it would be saved; 0 for no limit. What would go past
    // it is not typed, pasted or put in place of the selection, and the event below comes once that
    // key has been dealt with, saying which it was. It comes with `Passed` when the text has gone
    // past it by other means (an input method's text is not checked before it comes in). One such
    // event is waiting or being handled at a time: what the limit meets meanwhile is not told
    // again.
    std::size_t byteLimit = 0;
    Event<> onChanged;
    Event<> onDoubleClick;
    Event<int> onKeyDown;
    Event<LimitNews> onLimitReached;
  };

  EditBox(UiWindow& parent, Bounds bounds, Settings settings);

  // Raises the changed event once, after it has returned.
  void SetText(std::string_view text) override;
  // The same; false when the control could not take all of the text (it is short of memory).
  [[nodiscard]] bool Hold(std::string_view text);

  // Lets `read` look at the whole text as UTF-16, through the control's own buffer where it can
  // lend it, so that a long chapter is not copied; `read` must send the control nothing. On the
  // thread that made the control only, as everything else here.
  //
  // Only a control with many lines lends its buffer, and only while it is inside none of its own
  // operations: its notifications come from inside one, as do the loops of its menu and scroll bar,
  // and lending takes the buffer from under the operation, which then reads a null pointer when it
  // goes on. Otherwise the text is copied.
  template <typename Reader>
  auto ReadText(Reader&& read) const {
    if (multiLine_ && operations_ == 0) {
      const auto length = static_cast<std::size_t>(Send(WM_GETTEXTLENGTH));
      const auto buffer = reinterpret_cast<HLOCAL>(Send(EM_GETHANDLE));
      // UTF-16 in any control made by a wide function, and always with common controls 6. The
      // buffer stays locked while `read` looks.
      if (const auto* text = buffer ? static_cast<const wchar_t*>(LocalLock(buffer)) : nullptr) {
        const std::size_t held = LocalSize(buffer) / sizeof *text;
        auto result = read(std::wstring_view(text, length < held ? length : held));
        LocalUnlock(buffer);
        return result;
      }
    }
    return read(std::wstring_view(WideTextOf(Handle())));
  }
  // The whole text, as ReadText finds it.
  std::string WholeText() const;

  Selection GetSelection() const;
  // A selection that reaches past the end stops there.
  void Select(Selection selection);
  void ScrollToCaret() { Send(EM_SCROLLCARET); }
  // As if typed over the selection: it can be undone, and raises the changed event.
  // False when the text would go past the limit, in which case it is left as it was.
  // It is a step of its own to undo: Ctrl+Z gives back exactly what it replaced.
  bool ReplaceSelection(std::string_view text) { return Replace(text, LimitNews::Replaced); }

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  // The control takes an alignment only when it is made, so a new one makes it again, with all it
  // shows and holds but its undo. True when it has been: whoever dressed the old window (a skin, a
  // colour) dresses the new one. Throws std::bad_alloc, keeping the old one, when there is not
  // the memory to make it again with all of its text.
  [[nodiscard]] bool SetAlignment(Alignment alignment);
  Alignment GetAlignment() const;
  // Applies to letters typed from now on, never to text that is set or pasted.
  void SetLetterCase(LetterCase letterCase) { letterCase_ = letterCase; }

 private:
  // What is changing the text at the moment.
  enum class Change { Unknown, Typing, Silent };

  LRESULT HandleMessage(const Message& message) override;
  void OnCommand(int code) override;

  // Hands a message to the control itself, counting the operations it is inside.
  LRESULT PassToControl(const Message& message);
  void RaiseChangedLater();
  void OnChangeOver();
  LRESULT OnCharacter(Message message);
  LRESULT OnUnicodeCharacter(const Message& message);
  LRESULT OnPaste(const Message& message);
  LRESULT OnUndo(const Message& message);
  // The edit joins a change to the one that the last undo made when the two touch, so that undoing
  // a letter typed after an undo would take away all that the undo brought back.
  void StartStepAfterUndo();
  void TakeBackBuffer();
  bool Replace(std::string_view text, LimitNews refused);
  // Whether `added` more bytes in place of the selection would still keep to the limit. Tells
  // the limit's event, later, when they would not.
  bool Fits(std::size_t added, LimitNews refused);
  // The same, where a check that fails keeps the text out.
  template <typename Added>
  bool FitsOrFails(Added&& added, LimitNews refused);
  void Measured(std::size_t bytes);
  void TellLater(LimitNews news);
  void OnLimitReached(LimitNews news);
  std::size_t SelectedBytes() const;
  bool PasteAsGbk();
  // Gives what the text then takes as GBK.
  std::size_t ReplaceForeignCharacters();
  void ApplyFont();

  bool multiLine_;
  Change change_ = Change::Unknown;
  int operations_ = 0;
  bool changePending_ = false;
  bool undoneLast_ = false;
  // A change came that was not typed: a paste or an input method can bring what GBK cannot hold.
  bool lookAgain_ = false;
  std::size_t byteLimit_;
  // No less than what the text takes as GBK; empty when it has to be measured again.
  std::optional<std::size_t> bytesAtMost_ = 0;
  // Of the limit's event: posted, and being handled.
  bool limitPending_ = false;
  LimitNews pendingNews_ = LimitNews::Typed;
  bool tellingLimit_ = false;
  LetterCase letterCase_ = LetterCase::AsTyped;
  Font font_;
  OwnedFont fontHandle_;
  Event<> onChanged_;
  Event<> onDoubleClick_;
  Event<int> onKeyDown_;
  Event<LimitNews> onLimitReached_;
};

}  // namespace platform
