// A stack of folders, each with a header to click. One is open and shows its unit in the room
// that the headers leave. Indexes are 0-based.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/unit.h"

namespace platform {

class OutlookBar : public PaintedUnit {
 public:
  static constexpr int kHeaderHeight = 26;

  struct Settings {
    Event<int> onFolderOpened;
  };

  OutlookBar(UiWindow& parent, Bounds bounds, Settings settings);

  // The unit moves into the bar. The first folder added is the open one.
  void AddFolder(std::string_view caption, Unit& content);

 private:
  static constexpr int kNone = -1;

  struct Folder {
    std::string caption;
    Unit* content;
  };

  LRESULT HandleMessage(const Message& message) override;
  void Paint(HDC dc, const RECT& client) override;
  void PaintHeader(HDC dc, int folder) const;

  void Open(int folder);
  void Hover(int folder);
  void Arrange();

  int Count() const { return static_cast<int>(folders_.size()); }
  RECT HeaderOf(int folder) const;
  int HeaderAt(LPARAM position) const;

  std::vector<Folder> folders_;
  int current_ = 0;
  int hovered_ = kNone;
  Event<int> onFolderOpened_;
};

}  // namespace platform
