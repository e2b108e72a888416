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

  struct Settings {
    std::string_view text;
    bool multiLine = false;  // wraps, and scrolls vertically
    bool disabled = false;
    // The most the text may take as GBK, as it would be saved; 0 for no limit. What would go past
    // it is not typed, pasted or put in place of the selection, and the event below comes once that
    // key has been dealt with, with false. It comes with true when the text has gone past it by
    // other means (an input method's text is not checked before it comes in).
    std::size_t byteLimit = 0;
    Event<> onChanged;
    Event<> onDoubleClick;
    Event<int> onKeyDown;
    Event<bool> onLimitReached;
  };

  EditBox(UiWindow& parent, Bounds bounds, Settings settings);

  // Raises the changed event once, after it has returned.
  void SetText(std::string_view text) override;
  // The same; false when the control could not take all of the text (it is short of memory).
  [[nodiscard]] bool Hold(std::string_view text);

  // Lets `read` look at the whole text as UTF-16, through the control's own buffer where it can
  // lend it, so that a long chapter is not copied; `read` must send the control nothing.
  template <typename Reader>
  auto ReadText(Reader&& read) const {
    return ReadEditText(Handle(), std::forward<Reader>(read), operations_ == 0);
  }
  // The whole text, as ReadText finds it.
  std::string WholeText() const;

  Selection GetSelection() const;
  // A selection that reaches past the end stops there.
  void Select(Selection selection);
  void ScrollToCaret() { Send(EM_SCROLLCARET); }
  // As if typed over the selection: it can be undone, and raises the changed event.
  // False when the text would go past the limit, in which case it is left as it was.
  bool ReplaceSelection(std::string_view text);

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
  LRESULT OnPaste(const Message& message);
  // Whether `added` more bytes in place of the selection would still keep to the limit. Tells
  // the limit's event, later, when they would not.
  bool Fits(std::size_t added);
  bool FitsOrFails(std::size_t added);
  void Measured(std::size_t bytes);
  void OnLimitReached(bool passed);
  std::size_t SelectedBytes() const;
  bool PasteAsGbk();
  // Gives what the text then takes as GBK.
  std::size_t ReplaceForeignCharacters();
  void ApplyFont();

  bool multiLine_;
  Change change_ = Change::Unknown;
  int operations_ = 0;
  bool changePending_ = false;
  // A change came that was not typed: a paste or an input method can bring what GBK cannot hold.
  bool lookAgain_ = false;
  std::size_t byteLimit_;
  // No less than what the text takes as GBK; empty when it has to be measured again.
  std::optional<std::size_t> bytesAtMost_ = 0;
  // Of the message that the text went past the limit: posted, and on the screen.
  bool passedPending_ = false;
  bool tellingPassed_ = false;
  LetterCase letterCase_ = LetterCase::AsTyped;
  Font font_;
  OwnedFont fontHandle_;
  Event<> onChanged_;
  Event<> onDoubleClick_;
  Event<int> onKeyDown_;
  Event<bool> onLimitReached_;
};

}  // namespace platform
