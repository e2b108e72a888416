#include "tests/support/web_server.h"

#include <winsock2.h>

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr int kPollMilliseconds = 20;

void CloseSocket(SOCKET socket) { closesocket(socket); }
using OwnedSocket = platform::Owned<SOCKET, CloseSocket>;

SOCKET OpenSocket() {
  WSADATA details{};
  WSAStartup(MAKEWORD(2, 2), &details);
  return socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}

std::string PathOf(const std::string& request) {
  const std::size_t begin = request.find(' ') + 1;
  return request.substr(begin, request.find(' ', begin) - begin);
}

}  // namespace

std::string Page(std::string_view body, std::string_view status) {
  return "HTTP/1.1 " + std::string(status) +
         "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

WebServer::WebServer() : listener_(OpenSocket()) {
  sockaddr_in address{.sin_family = AF_INET};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* general = reinterpret_cast<sockaddr*>(&address);
  int size = sizeof address;
  EXPECT_EQ(bind(listener_, general, size), 0);
  EXPECT_EQ(listen(listener_, SOMAXCONN), 0);
  getsockname(listener_, general, &size);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread(&WebServer::Accept, this);
}

WebServer::~WebServer() {
  stopping_ = true;
  acceptor_.join();
  CloseSocket(listener_);
  WSACleanup();
}

std::string WebServer::Address(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void WebServer::Answer(const std::string& path, std::string bytes, Then then) {
  const std::lock_guard lock(mutex_);
  replies_[path] = {std::move(bytes), then};
}

int WebServer::RequestsFor(std::string_view path) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::ranges::count(requests_, path, PathOf));
}

std::string WebServer::LastRequest() const {
  const std::lock_guard lock(mutex_);
  return requests_.empty() ? "" : requests_.back();
}

void WebServer::Accept() {
  std::vector<std::jthread> servers;
  while (AwaitInput(listener_)) {
    ++connections_;
    servers.emplace_back([this, client = accept(listener_, nullptr, nullptr)] { Serve(client); });
  }
}

void WebServer::Serve(UINT_PTR client) {
  const OwnedSocket owner(client);
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos) {
    std::array<char, 1024> block{};
    const int size = AwaitInput(client) ? recv(client, block.data(), block.size(), 0) : 0;
    if (size <= 0) return;
    request.append(block.data(), size);
  }

  const Reply reply = Note(request);
  send(client, reply.bytes.data(), static_cast<int>(reply.bytes.size()), 0);
  while (reply.then != Then::Close && !stopping_) {
    if (reply.then == Then::Drip) send(client, ".", 1, 0);
    Sleep(kPollMilliseconds);
  }
}

// False once the server is stopping.
bool WebServer::AwaitInput(UINT_PTR socket) const {
  while (!stopping_) {
    fd_set sockets{.fd_count = 1, .fd_array = {socket}};
    timeval pause{.tv_usec = kPollMilliseconds * 1000};
    if (select(0, &sockets, nullptr, nullptr, &pause) > 0) return true;
  }
  return false;
}

WebServer::Reply WebServer::Note(const std::string& request) {
  const std::lock_guard lock(mutex_);
  requests_.push_back(request);
  const auto reply = replies_.find(PathOf(request));
  return reply != replies_.end() ? reply->second : Reply{Page("", "404 Not Found")};
}

}  // namespace test
