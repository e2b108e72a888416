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
constexpr DWORD kRequestFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI;
constexpr std::size_t kBlockSize = 8192;

struct AddressParts {
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring pathAndQuery;
  bool secure = false;
};

std::optional<AddressParts> TakeApart(std::string_view address) {
  if (!IsWebAddress(address)) return std::nullopt;
  const std::wstring wide = ToWide(address.substr(0, address.find('#')));
  // A length without a buffer asks for a pointer into the address. The path takes the query along.
  URL_COMPONENTSW parts{.dwStructSize = sizeof parts, .dwHostNameLength = 1, .dwUrlPathLength = 1};
  if (!InternetCrackUrlW(wide.c_str(), 0, 0, &parts)) return std::nullopt;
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

std::string ReadBody(HINTERNET request, const HttpLimits& limits) {
  const ULONGLONG deadline = GetTickCount64() + limits.milliseconds;
  std::string body;
  std::array<char, kBlockSize> block{};
  while (body.size() <= limits.bytes && GetTickCount64() < deadline) {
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

std::string Fetch(HINTERNET request, const HttpLimits& limits) {
  SetTimeOuts(request, limits.milliseconds);
  if (!HttpSendRequestW(request, nullptr, 0, nullptr, 0)) return {};
  if (NumberInHeader(request, HTTP_QUERY_STATUS_CODE) != DWORD{HTTP_STATUS_OK}) return {};

  const std::optional<DWORD> promised = NumberInHeader(request, HTTP_QUERY_CONTENT_LENGTH);
  std::string body = ReadBody(request, limits);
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
  const std::optional<AddressParts> parts = TakeApart(address);
  return parts && HasNetworkFor(parts->host) &&
         InternetCheckConnectionW(ToWide(address).c_str(), FLAG_ICC_FORCE_CONNECTION, 0);
}

std::string HttpGet(std::string_view address, const HttpLimits& limits) {
  const std::optional<AddressParts> parts = TakeApart(address);
  if (!parts) return {};
  // A step that fails leaves a null handle, which the next step refuses.
  const OwnedInternet internet(
      InternetOpenW(kUserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  const OwnedInternet server(InternetConnectW(internet.Get(), parts->host.c_str(), parts->port,
                                              nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
  const DWORD flags = kRequestFlags | (parts->secure ? INTERNET_FLAG_SECURE : 0);
  const OwnedInternet request(HttpOpenRequestW(server.Get(), L"GET", parts->pathAndQuery.c_str(),
                                               nullptr, nullptr, nullptr, flags, 0));
  return request ? Fetch(request.Get(), limits) : std::string();
}

void OpenInDefaultBrowser(std::string_view address) {
  if (!IsWebAddress(address)) return;  // the shell would run a program just as willingly
  const ComApartment apartment;
  ShellExecuteW(nullptr, L"open", ToWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace platform
