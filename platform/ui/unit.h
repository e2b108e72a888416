// The base of every control on a form.
#pragma once

#include <functional>

#include "platform/ui/form.h"

namespace platform {

template <typename... Arguments>
using Event = std::function<void(Arguments...)>;

struct Font {
  std::string face = "宋体";
  int points = 9;
  bool bold = false;
  bool italic = false;

  bool operator==(const Font&) const = default;
};

OwnedFont MakeFont(const Font& font);
HFONT DefaultFont();

class Unit : public UiWindow {
 protected:
  struct State {
    bool hidden = false;
    bool disabled = false;
  };

  // Tab visits units in the order they are made, and of two that overlap the earlier lies on top.
  Unit(UiWindow& parent, Bounds bounds, Creation creation, State state);
  Unit(UiWindow& parent, Bounds bounds, const Creation& creation)
      : Unit(parent, bounds, creation, {}) {}

  template <typename Handler, typename... Arguments>
  void Raise(const Handler& handler, Arguments&&... arguments) const {
    if (handler && OwningForm().IsLoaded()) handler(std::forward<Arguments>(arguments)...);
  }

  LRESULT HandleMessage(const Message& message) override;

 private:
  friend class DropTarget;

  void OnDropFiles(HDROP drop);

  Event<const std::string&> onFileDropped_;
};

// A unit that paints itself, off the screen and over a copy of what lies behind it.
class PaintedUnit : public Unit {
 protected:
  using Unit::Unit;

  // The DC has the default font and draws text without a background.
  virtual void Paint(HDC dc, const RECT& client) = 0;
  LRESULT HandleMessage(const Message& message) override;

 private:
  void OnPaint();
};

// Lets files be dropped on a unit. The event is raised once for each path.
class DropTarget {
 public:
  explicit DropTarget(Event<const std::string&> onFileDropped)
      : onFileDropped_(std::move(onFileDropped)) {}

  void Register(Unit& unit) const;

 private:
  Event<const std::string&> onFileDropped_;
};

}  // namespace platform
