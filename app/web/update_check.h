// The check for a new version, made once per run on a thread of its own.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "app/web/network_settings.h"
#include "platform/handle.h"

namespace app {

class UpdateCheck : platform::Pinned {
 public:
  struct Job {
    UpdateSettings settings;
    std::string ownVersion;
    HWND owner = nullptr;  // of the question
    // Called on the check's thread, and never once Stop has returned.
    std::function<void(const std::string&)> showUsage;
  };

  UpdateCheck();
  ~UpdateCheck() { Stop(); }

  void Start(Job job);

  // For the end of the program: closes the question, should it be open, and cuts the check off from
  // the windows and the skin. A request under way is not waited for; it ends with the process.
  void Stop();

 private:
  class Gate;

  static void CheckForUpdate(const Job& job, const std::shared_ptr<Gate>& gate);

  std::shared_ptr<Gate> gate_;
};

}  // namespace app
