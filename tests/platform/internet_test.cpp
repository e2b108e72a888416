/*
 * Sends HttpGet and IsOnline to a small local server whose replies, good or broken, each test
 * writes out itself. A page comes back whole or as an empty string, so a failure never looks like
 * a short page. The server also counts requests, which shows how many redirects were followed.
 */
#include "platform/internet.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/web_server.h"

namespace platform {
namespace {

using namespace std::string_literals;
using test::Page;
using Then = test::WebServer::Then;

// Gives no length, so only the closing of the connection marks the end of the page.
const std::string kOpenEnded = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
const std::string kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
// Promises 100 bytes and sends four.
const std::string kPromisingMore = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf";

constexpr HttpLimits kImpatient{.milliseconds = 1000};

class Internet : public testing::Test {
 protected:
  // The answer is filed without #top: a fragment sent along to the server would ask for another
  // page and miss it.
  std::string Get(const std::string& reply, Then then = Then::Close, HttpLimits limits = {}) {
    server.Answer("/page?a=1", reply, then);
    return HttpGet(server.Address("/page?a=1#top"), limits);
  }

  test::WebServer server;
};

TEST_F(Internet, APageComesWholeHoweverItIsSent) {
  // The zero byte catches code that takes the page for a C string, and the length needs more than
  // one small read.
  const std::string body = "字\0"s + std::string(100'000, 'x');
  EXPECT_EQ(Get(Page(body)), body);
  EXPECT_NE(server.LastRequest().find("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)"),
            std::string::npos);
  EXPECT_EQ(Get(kOpenEnded + "to the end"), "to the end");
  EXPECT_EQ(Get(kChunked + "2\r\nab\r\n1\r\nc\r\n0\r\n\r\n"), "abc");

  server.Answer("/", Page("moved"));
  EXPECT_EQ(Get(Page("", "302 Found\r\nLocation: " + server.Address("/"))), "moved");
  // An address without a path asks for "/".
  EXPECT_EQ(HttpGet(server.Address("")), "moved");
}

TEST_F(Internet, AFailedOrPartialPageIsEmpty) {
  EXPECT_EQ(Get(Page("sorry", "500 Internal Server Error")), "");
  EXPECT_EQ(Get(kPromisingMore), "");
  EXPECT_EQ(Get(""), "");
}

TEST_F(Internet, LimitsEndARequestThatWouldNot) {
  EXPECT_EQ(Get("", Then::StaySilent, kImpatient), "");
  EXPECT_EQ(Get(kPromisingMore, Then::StaySilent, kImpatient), "");
  EXPECT_EQ(Get(kOpenEnded + "half", Then::StaySilent, kImpatient), "");
  // Here data goes on arriving, so a limit that started anew with each read would not end it.
  EXPECT_EQ(Get(kOpenEnded, Then::Drip, kImpatient), "");
  EXPECT_EQ(Get(Page("12345"), Then::Close, {.bytes = 4}), "");
  // The byte limit is inclusive: four bytes pass a limit of 4, five do not.
  EXPECT_EQ(Get(Page("1234"), Then::Close, {.bytes = 4}), "1234");
}

TEST_F(Internet, RedirectsAreFollowedAFewTimesAndOnlyToTheWeb) {
  server.Answer("/loop", Page("", "302 Found\r\nLocation: /loop"));
  EXPECT_EQ(HttpGet(server.Address("/loop")), "");
  // The first request is not a redirect, hence the 1. The server's count runs on, so the next
  // call, with three redirects allowed, adds 1 + 3 = 4.
  EXPECT_EQ(server.RequestsFor("/loop"), HttpLimits{}.redirects + 1);
  EXPECT_EQ(HttpGet(server.Address("/loop"), {.redirects = 3}), "");
  EXPECT_EQ(server.RequestsFor("/loop"), HttpLimits{}.redirects + 1 + 4);
  // A thousand round trips take far longer than a tenth of a second: the time is for them all.
  server.Answer("/long", Page("", "302 Found\r\nLocation: /long"));
  EXPECT_EQ(HttpGet(server.Address("/long"), {.milliseconds = 100, .redirects = 1000}), "");
  EXPECT_LT(server.RequestsFor("/long"), 1001);

  // A relative target: b is resolved against /a and gives /b. From /a to /c takes two redirects,
  // so a limit of 1 falls short.
  server.Answer("/a", Page("", "301 Moved Permanently\r\nLocation: b"));
  server.Answer("/b", Page("", "302 Found\r\nLocation: /c"));
  server.Answer("/c", Page("arrived"));
  EXPECT_EQ(HttpGet(server.Address("/a"), {.redirects = 2}), "arrived");
  EXPECT_EQ(HttpGet(server.Address("/a"), {.redirects = 1}), "");

  const test::ScratchFolder folder;
  // The file exists and can be read, so an empty result means that the redirect was refused.
  folder.Write("a.txt", "private");
  server.Answer("/away", Page("", "302 Found\r\nLocation: file:///" + folder.PathOf("a.txt")));
  EXPECT_EQ(HttpGet(server.Address("/away")), "");
}

TEST_F(Internet, OnlineMeansThatTheServerTakesAConnection) {
  EXPECT_TRUE(IsOnline(server.Address("/page")));
  EXPECT_EQ(server.LastRequest(), "");
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string gone = test::WebServer().Address("/");
  EXPECT_FALSE(IsOnline(gone));
  EXPECT_FALSE(IsOnline(""));
}

TEST_F(Internet, OnlyHttpAndHttpsAreWebAddresses) {
  for (const char* address : {"http://a", "HTTPS://a/b"}) EXPECT_TRUE(IsWebAddress(address));
  for (const char* address : {"", "a.com", "httpd.exe", "javascript:'http://'", "\\\\a\\b.exe"}) {
    EXPECT_FALSE(IsWebAddress(address)) << address;
  }
  const test::ScratchFolder folder;
  folder.Write("a.txt", "private");
  EXPECT_EQ(HttpGet("file:///" + folder.PathOf("a.txt")), "");
}

}  // namespace
}  // namespace platform
