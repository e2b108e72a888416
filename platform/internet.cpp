#include "platform/internet.h"

#include <windows.h>

#include <shellapi.h>
#include <wininet.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/com.h"
#include "platform/handle.h"
#include "platform/text.h"

namespace platform {
namespace {

using OwnedInternet = Owned<HINTERNET, InternetCloseHandle>;

constexpr wchar_t kUserAgent[] = L"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTO_REDIRECT;
constexpr std::size_t kBlockSize = 8192;

struct AddressParts {
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring pathAndQuery;
  bool secure = false;
};

std::optional<AddressParts> TakeApart(std::wstring_view address) {
  const std::wstring whole(address.substr(0, address.find(L'#')));
  // A length without a buffer asks for a pointer into the address. The path takes the query along.
  URL_COMPONENTSW parts{.dwStructSize = sizeof parts, .dwHostNameLength = 1, .dwUrlPathLength = 1};
  if (!InternetCrackUrlW(whole.c_str(), 0, 0, &parts)) return std::nullopt;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) {
    return std::nullopt;
  }
  return AddressParts{.host{parts.lpszHostName, parts.lpszHostName + parts.dwHostNameLength},
                      .port = parts.nPort,
                      .pathAndQuery{parts.lpszUrlPath, parts.lpszUrlPath + parts.dwUrlPathLength},
                      .secure = parts.nScheme == INTERNET_SCHEME_HTTPS};
}

// This machine can be reached whether or not it is on a network.
bool HasNetworkFor(std::wstring_view host) {
  DWORD kind = 0;
  return host == L"127.0.0.1" || host == L"localhost" || InternetGetConnectedState(&kind, 0);
}

class Deadline {
 public:
  explicit Deadline(unsigned milliseconds) : end_(GetTickCount64() + milliseconds) {}

  bool Passed() const { return GetTickCount64() >= end_; }
  DWORD MillisecondsLeft() const {
    return Passed() ? 0 : static_cast<DWORD>(end_ - GetTickCount64());
  }

 private:
  ULONGLONG end_;
};

void SetTimeOuts(HINTERNET request, DWORD milliseconds) {
  for (const DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                             INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    InternetSetOptionW(request, option, &milliseconds, sizeof milliseconds);
  }
}

std::optional<DWORD> NumberInHeader(HINTERNET request, DWORD field) {
  DWORD number = 0;
  DWORD size = sizeof number;
  if (!HttpQueryInfoW(request, field | HTTP_QUERY_FLAG_NUMBER, &number, &size, nullptr)) {
    return std::nullopt;
  }
  return number;
}

bool IsRedirect(std::optional<DWORD> status) {
  switch (status.value_or(0)) {
    case HTTP_STATUS_MOVED:
    case HTTP_STATUS_REDIRECT:
    case HTTP_STATUS_REDIRECT_METHOD:
    case HTTP_STATUS_REDIRECT_KEEP_VERB:
    case HTTP_STATUS_PERMANENT_REDIRECT: return true;
    default: return false;
  }
}

// The address a redirect points to, which may be written relative to the one it came from. Empty
// when there is none.
std::wstring RedirectFrom(HINTERNET request, const std::wstring& address) {
  std::wstring location(INTERNET_MAX_URL_LENGTH, L'\0');
  DWORD bytes = location.size() * sizeof(wchar_t);
  if (!HttpQueryInfoW(request, HTTP_QUERY_LOCATION, location.data(), &bytes, nullptr)) return {};
  location.resize(bytes / sizeof(wchar_t));

  std::wstring combined(INTERNET_MAX_URL_LENGTH, L'\0');
  DWORD length = combined.size();
  if (!InternetCombineUrlW(address.c_str(), location.c_str(), combined.data(), &length, 0)) {
    return {};
  }
  combined.resize(length);
  return combined;
}

std::string ReadBody(HINTERNET request, std::size_t most, const Deadline& deadline) {
  std::string body;
  std::array<char, kBlockSize> block{};
  while (body.size() <= most && !deadline.Passed()) {
    // Taking only what has arrived keeps a server that drips bytes from outlasting the deadline.
    DWORD size = 0;
    if (!InternetQueryDataAvailable(request, &size, 0, 0)) break;
    size = std::clamp<DWORD>(size, 1, kBlockSize);
    if (!InternetReadFile(request, block.data(), size, &size)) break;
    if (size == 0) return body;
    body.append(block.data(), size);
  }
  return {};
}

std::string ReadPage(HINTERNET request, std::size_t most, const Deadline& deadline) {
  const std::optional<DWORD> promised = NumberInHeader(request, HTTP_QUERY_CONTENT_LENGTH);
  std::string body = ReadBody(request, most, deadline);
  // A connection that closes early looks like the end of the page to WinINet.
  if (body.size() < promised.value_or(0)) return {};
  return body;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

bool IsOnline(std::string_view address) {
  const std::wstring wide = ToWide(address);
  const std::optional<AddressParts> parts = TakeApart(wide);
  return parts && HasNetworkFor(parts->host) &&
         InternetCheckConnectionW(wide.c_str(), FLAG_ICC_FORCE_CONNECTION, 0);
}

// Redirects are followed here rather than by WinINet, which under Wine follows a page that
// redirects to itself for as long as the process lives.
std::string HttpGet(std::string_view address, const HttpLimits& limits) {
  const Deadline deadline(limits.milliseconds);
  const OwnedInternet internet(
      InternetOpenW(kUserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  std::wstring next = ToWide(address);
  for (int redirect = 0; redirect <= limits.redirects && !deadline.Passed(); ++redirect) {
    const std::optional<AddressParts> parts = TakeApart(next);
    if (!parts) return {};
    // A step that fails leaves a null handle, which the next step refuses.
    const OwnedInternet server(InternetConnectW(internet.Get(), parts->host.c_str(), parts->port,
                                                nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    const DWORD flags = kRequestFlags | (parts->secure ? INTERNET_FLAG_SECURE : 0);
    const OwnedInternet request(HttpOpenRequestW(server.Get(), L"GET", parts->pathAndQuery.c_str(),
                                                 nullptr, nullptr, nullptr, flags, 0));
    if (!request) return {};
    SetTimeOuts(request.Get(), deadline.MillisecondsLeft());
    if (!HttpSendRequestW(request.Get(), nullptr, 0, nullptr, 0)) return {};

    const std::optional<DWORD> status = NumberInHeader(request.Get(), HTTP_QUERY_STATUS_CODE);
    if (status == DWORD{HTTP_STATUS_OK}) return ReadPage(request.Get(), limits.bytes, deadline);
    if (!IsRedirect(status)) return {};
    next = RedirectFrom(request.Get(), next);
  }
  return {};
}

void OpenInDefaultBrowser(std::string_view address) {
  if (!IsWebAddress(address)) return;  // the shell would run a program just as willingly
  const ComApartment apartment;
  ShellExecuteW(nullptr, L"open", ToWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace platform
