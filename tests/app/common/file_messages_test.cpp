#include "app/common/file_messages.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/desktop.h"

namespace app {
namespace {

// The writer is promised that the editors can be used on only while they are still there.
TEST(FileMessages, AFailureIsToldWithWhatTheWriterCanStillDo) {
  constexpr char kGoOn[] = "可以继续编辑和保存";
  struct Case {
    platform::FailureKind kind;
    bool deskOpen;
    const char* cause;
  };
  for (const auto& [kind, deskOpen, cause] :
       {Case{platform::FailureKind::OutOfMemory, true, "内存不足"},
        Case{platform::FailureKind::Other, true, "程序内部出错"},
        Case{platform::FailureKind::OutOfMemory, false, "内存不足"},
        Case{platform::FailureKind::Other, false, "程序内部出错"}}) {
    SCOPED_TRACE(cause + std::string(deskOpen ? ", the desk open" : ", the desk gone"));
    const std::string told = test::TextOfBoxShownBy([&] { TellFailure(nullptr, kind, deskOpen); });
    EXPECT_TRUE(told.starts_with(std::string(cause) + "，刚才的操作没有完成。"));
    EXPECT_EQ(platform::Contains(told, kGoOn), deskOpen);
  }
}

// The writer is told what the limit turned away: what was typed, pasted, or put in for a match.
TEST(FileMessages, AFullEditorSaysWhatItTurnedAway) {
  using News = platform::EditBox::LimitNews;
  struct Case {
    News news;
    const char* said;
    const char* notSaid;
  };
  for (const auto& [news, said, notSaid] :
       {Case{News::Typed, "刚才输入的文字没有加入。", "粘贴"},
        Case{News::Pasted, "刚才粘贴的文字没有加入。", "输入"},
        Case{News::Replaced, "没有替换，正文保持原样。", "刚才"},
        Case{News::Passed, "请删去一些，否则保存后将无法重新打开。", "没有加入"}}) {
    SCOPED_TRACE(said);
    const std::string told = test::TextOfBoxShownBy([&] { TellEditorFull(nullptr, news); });
    EXPECT_TRUE(platform::Contains(told, "64 MB")) << told;
    EXPECT_TRUE(platform::Contains(told, said)) << told;
    EXPECT_FALSE(platform::Contains(told, notSaid)) << told;
  }
}

// A chapter the editors could not take speaks of the one open before it only when there was one.
TEST(FileMessages, AChapterNotShownIsToldWithWhatBecameOfTheOneBefore) {
  struct Case {
    EarlierChapter earlier;
    const char* said;  // of the chapter before; empty for nothing
  };
  for (const auto& [earlier, said] :
       {Case{EarlierChapter::None, ""}, Case{EarlierChapter::StaysOpen, "原来的章节仍然打开。"},
        Case{EarlierChapter::Closed, "原来的章节也无法放回编辑框，已经关闭"}}) {
    SCOPED_TRACE(static_cast<int>(earlier));
    const std::string told =
        test::TextOfBoxShownBy([&] { TellNotShown(nullptr, "C:\\书籍\\卷\\章.txt", earlier); });
    EXPECT_TRUE(
        told.starts_with("内存不足，编辑框无法容纳这一章，没有打开：\r\nC:\\书籍\\卷\\章.txt"));
    EXPECT_EQ(platform::Contains(told, "原来的章节"), *said != '\0');
    if (*said) {
      EXPECT_TRUE(platform::Contains(told, said));
    }
  }
}

}  // namespace
}  // namespace app
