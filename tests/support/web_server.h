// A web server on loopback that answers with whatever bytes a test gives it, and notes what it was
// asked. A path without an answer is "404 Not Found".
#pragma once

#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/handle.h"

namespace test {

// A complete HTTP response.
std::string Page(std::string_view body, std::string_view status = "200 OK");

class WebServer : platform::Pinned {
 public:
  // What the server does with a connection once it has sent its bytes.
  enum class Then { Close, StaySilent, Drip };

  WebServer();
  ~WebServer();

  std::string Address(std::string_view path) const;
  void Answer(const std::string& path, std::string bytes, Then then = Then::Close);

  int Connections() const { return connections_; }
  int RequestsFor(std::string_view path) const;
  // The request line and the headers.
  std::string LastRequest() const;

 private:
  struct Reply {
    std::string bytes;
    Then then = Then::Close;
  };

  void Accept();
  void Serve(UINT_PTR client);
  bool AwaitInput(UINT_PTR socket) const;
  Reply Note(const std::string& request);

  UINT_PTR listener_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> connections_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::thread acceptor_;
};

}  // namespace test
