// A text editor of one line or many, with no limit on length. It only ever holds what GBK can:
// any other character turns into "?" as it comes in, so what is seen is what will be saved.
#pragma once

#include "platform/ui/unit.h"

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
    Event<> onChanged;
    Event<> onDoubleClick;
    Event<int> onKeyDown;
  };

  EditBox(UiWindow& parent, Bounds bounds, Settings settings);

  // Raises the changed event once.
  void SetText(std::string_view text) override;

  Selection GetSelection() const;
  // A selection that reaches past the end stops there.
  void Select(Selection selection);
  void ScrollToCaret() { Send(EM_SCROLLCARET); }
  // As if typed over the selection: it can be undone, and raises the changed event.
  void ReplaceSelection(std::string_view text);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  // The control takes an alignment only when it is made, so a new one makes it again, with all it
  // shows and holds but its undo. True when it has been: whoever dressed the old window (a skin, a
  // colour) dresses the new one. Throws std::bad_alloc, keeping the old one, when there is not
  // the memory to make it again with all of its text.
  [[nodiscard]] bool SetAlignment(Alignment alignment);
  // Applies to letters typed from now on, never to text that is set or pasted.
  void SetLetterCase(LetterCase letterCase) { letterCase_ = letterCase; }

 private:
  // What is changing the text at the moment.
  enum class Change { Unknown, Typing, Silent };

  LRESULT HandleMessage(const Message& message) override;
  void OnCommand(int code) override;

  LRESULT OnCharacter(Message message);
  bool PasteAsGbk();
  void ReplaceForeignCharacters();
  void ApplyFont();

  bool multiLine_;
  Change change_ = Change::Unknown;
  LetterCase letterCase_ = LetterCase::AsTyped;
  Font font_;
  OwnedFont fontHandle_;
  Event<> onChanged_;
  Event<> onDoubleClick_;
  Event<int> onKeyDown_;
};

}  // namespace platform
