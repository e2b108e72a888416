// The fixture of the tests of the writing desk: the program, started fresh in a folder of its own,
// and the few steps that every test of the editors takes.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"

namespace test {

class Desk : public testing::Test {
 protected:
  std::string Read(const std::string& file) const { return program.Folder().Read(file); }
  bool Holds(const std::string& file, const std::string& bytes) const {
    return WaitUntil([&] { return Read(file) == bytes; });
  }
  HWND Editor() const { return program.Control(kChapterEditor); }
  std::string Shown() const { return platform::TextOf(Editor()); }
  // Puts the caret at the end of the chapter and types there.
  void TypeAtEnd(std::string_view text) const {
    Click(Editor());
    Press({VK_CONTROL, VK_END});
    Type(text);
    program.Settle();
  }
  // Moves the alignment combo's choice this many places down, or up.
  void ChooseAlignment(int steps) const {
    Click(program.Control(kAlignCombo));
    for (int step = 0; step < std::abs(steps); ++step) Press({steps > 0 ? VK_DOWN : VK_UP});
    Press({VK_RETURN});
    program.SettleAndPaint();
  }
  void ReplaceAll(std::string_view what, std::string_view with) const {
    constexpr POINT kFindBox{96, 31}, kReplaceBox{96, 69}, kReplaceAll{336, 105},
        kFindCancel{336, 144};
    Click(program.Control(kFindButton));
    const HWND find = program.WaitForWindow(452, 184);
    Click(ControlAt(find, kFindBox));
    Type(what);
    Click(ControlAt(find, kReplaceBox));
    Type(with);
    Click(ControlAt(find, kReplaceAll));
    Click(ControlAt(find, kFindCancel));
    program.Settle();
  }
  void SaveWithHotKey() const {
    Press({VK_CONTROL, 'S'});
    program.Settle();
  }

  Program program;
};

}  // namespace test
