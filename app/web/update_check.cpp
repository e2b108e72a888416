#include "app/web/update_check.h"

#include <atomic>
#include <thread>

#include "app/web/update_pages.h"
#include "platform/failure.h"
#include "platform/internet.h"
#include "skin/core/message_box.h"

namespace app {
namespace {

constexpr DWORD kStopPollMs = 10;

// The other thread may be waiting for one of our windows to answer. Input stays in the queue.
void AnswerSentMessages() {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, kStopPollMs, QS_SENDMESSAGE);
  MSG unused;
  PeekMessageW(&unused, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

bool AskToUpdate(HWND owner) {
  return skin::ShowSkinnedMessageBox(owner, "发现新版本是否更新？", MB_OKCANCEL, "提示 ") ==
         platform::Answer::Ok;
}

}  // namespace

// The only way from the check's thread to anything that it does not own.
class UpdateCheck::Gate {
 public:
  // Runs `work` unless the gate is closed. True when it is still open afterwards.
  bool Pass(const std::function<void()>& work) {
    // In this order, either Close sees the visitor or the visitor sees the gate closed.
    visitor_ = GetCurrentThreadId();
    if (!closed_) work();
    visitor_ = 0;
    return !closed_;
  }

  // Returns once nobody is inside.
  void Close() {
    closed_ = true;
    while (const DWORD thread = visitor_) {
      PostThreadMessageW(thread, WM_QUIT, 0, 0);  // ends a message box
      AnswerSentMessages();
    }
  }

 private:
  std::atomic<bool> closed_ = false;
  std::atomic<DWORD> visitor_ = 0;
};

UpdateCheck::UpdateCheck() : gate_(std::make_shared<Gate>()) {}

void UpdateCheck::Start(Job job) {
  // A thread that has ended can keep its stack committed under Wine: 2 MB for nothing.
  const auto& [usagePage, downloadPage, versionMarker] = job.settings;
  if (!platform::IsWebAddress(usagePage) && !platform::IsWebAddress(downloadPage)) return;
  try {
    std::thread([job = std::move(job), gate = gate_] {
      platform::Guarded([&] { CheckForUpdate(job, gate); });
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the check is only a courtesy, and the next start tries again.
  }
}

void UpdateCheck::Stop() { gate_->Close(); }

void UpdateCheck::CheckForUpdate(const Job& job, const std::shared_ptr<Gate>& gate) {
  const auto& [usagePage, downloadPage, versionMarker] = job.settings;
  if (!platform::IsOnline(usagePage) && !platform::IsOnline(downloadPage)) return;
  const std::string usageText = platform::HttpGet(usagePage);
  const std::string version = VersionIn(platform::HttpGet(downloadPage), versionMarker);

  // Counting loads a COM library, which the end of the process must not interrupt.
  gate->Pass([&] { job.showUsage("使用次数：" + UsageCountIn(usageText)); });
  if (version.empty() || version == job.ownVersion) return;

  bool accepted = false;
  const bool running = gate->Pass([&] { accepted = AskToUpdate(job.owner); });
  if (running && accepted) platform::OpenInDefaultBrowser(job.settings.downloadPage);
}

}  // namespace app
