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

}  // namespace
}  // namespace app
