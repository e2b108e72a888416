// Web addresses: fetching one, and showing one in the writer's own browser. Everything here deals
// with http and https only. The calls block, so they belong on a worker thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

bool IsWebAddress(std::string_view address);

// True when the system reports a network and the address's server takes a connection. No page is
// asked for.
bool IsOnline(std::string_view address);

struct HttpLimits {
  // For the whole request, the redirects on its way included.
  unsigned milliseconds = 15'000;
  std::size_t bytes = std::size_t{4} << 20;
  int redirects = 5;
};

// A page's whole body. It is empty after an error status, a body cut short, a redirect to anything
// but http or https, or a limit passed.
std::string HttpGet(std::string_view address, const HttpLimits& limits = {});

void OpenInDefaultBrowser(std::string_view address);

}  // namespace platform
