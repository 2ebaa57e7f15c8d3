/*
 * Runs HTTP requests against a loopback server and checks what comes back as a response, an error
 * or a hang-up. Most tests serve canned replies by path, await the request and read status, body
 * and error. The last instead watches the server's count of open connections, because a dropped
 * request leaves no response to look at.
 */
#include "Engine/Net/Http.h"
#include "Support/NetworkTest.h"

namespace velmarsk {
namespace {

using HttpTest = NetworkTest;

// At 100 bytes a second the 100,000 bytes would take 1000 seconds, so a transfer of this reply is
// still under way whenever a test interrupts it.
const LoopbackServer::Reply kEndless{.body = std::string(100'000, 'x'), .bytesPerSecond = 100};

// Takes the URL by value so that the coroutine owns it: a reference would dangle once the caller's
// temporary is gone.
Task<> GetAndFail(std::string url) {
  co_await Http::Get(url);
  ADD_FAILURE() << "a dropped routine went on";
}

TEST_F(HttpTest, GetsThroughRedirectsPostsFormsAndTellsAStatusFromAnError) {
  server.Serve("/old", {.body = "moved", .status = 302, .location = "/new"});
  // The explicit length of 3 keeps the zero byte, at which a plain literal would end.
  server.Serve("/new", {std::string("a\0b", 3)});

  const HttpResponse found = Await(Http::Get(server.Url("/old")));
  EXPECT_TRUE(found.IsSuccess());
  EXPECT_EQ(found.body, std::string("a\0b", 3));

  // Nothing is served at /list, hence the 404: an answer with a status leaves the error empty.
  // Fields keep the order given, an empty value still gets its "=", and 雪 becomes its three UTF-8
  // bytes.
  const HttpResponse missing = Await(Http::Post(server.Url("/list"), {{"z", "a b&c=雪"}, {"gaid", ""}, {"a", "1"}}));
  EXPECT_EQ(server.Requests().back().method, "POST");
  EXPECT_EQ(server.Requests().back().body, "z=a%20b%26c%3D%E9%9B%AA&gaid=&a=1");
  EXPECT_FALSE(missing.IsSuccess());
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "");
}

TEST_F(HttpTest, WhatIsUnsafeOrIncompleteIsAnErrorWithoutABody) {
  // The file really exists, so the two file cases fail over the scheme and not over a missing
  // file.
  WriteFile(options.profileFolder / "secret", "secret");
  const std::string file = "file://" + (options.profileFolder / "secret").string();
  server.Serve("/to-file", {.status = 302, .location = file});
  server.Serve("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/"});
  server.Serve("/circle", {.status = 302, .location = "/circle"});
  server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
  server.Serve("/ten", {"0123456789"});
  server.Serve("/endless", kEndless);

  // The numbers sit right at the edge: /cut stops after 4 of 10 bytes, which leaves 6 missing, and
  // /ten is one byte over its limit of 9.
  const std::pair<HttpRequest, std::string> cases[] = {
      {{file}, "\"file\" not supported"},
      {{server.Url("/to-file")}, "\"file\" not supported"},
      {{server.Url("/to-ftp")}, "\"ftp\" not supported"},
      {{server.Url("/circle")}, "redirects"},
      {{server.Url("/cut")}, "6 bytes"},
      {{.url = server.Url("/ten"), .maxBytes = 9}, "longer than 9 bytes"},
      {{.url = server.Url("/endless"), .timeoutSeconds = 0.1f}, "timed out"},
      {{"http://127.0.0.1:1/"}, "connect"},
  };
  for (const auto& [request, reason] : cases) {
    const HttpResponse response = Await(Http::Send(request));
    EXPECT_THAT(response.error, HasSubstr(reason)) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(HttpTest, OnlyATrustedCertificateForTheRightHostIsAcceptedAndNeverLeftForPlainText) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  secure.Serve("/", {"hello"});
  secure.Serve("/down", {.status = 302, .location = server.Url("/")});
  const auto getTrusting = [&](const std::string& url) {
    return Await(Http::Send({.url = url, .trustedCertificate = secure.Certificate()}));
  };

  EXPECT_THAT(Await(Http::Get(secure.Url("/"))).error, HasSubstr("certificate"));
  // Keeps the port and path of the server but asks for it as localhost, a name its certificate
  // does not cover.
  EXPECT_THAT(getTrusting("https://localhost" + secure.Url("/").substr(secure.Url("").rfind(':'))).error,
              HasSubstr("host name"));
  // Must come before the first successful request: both failures happen before anything is sent to
  // the server.
  EXPECT_THAT(secure.Requests(), IsEmpty());

  EXPECT_EQ(getTrusting(secure.Url("/")).body, "hello");
  EXPECT_THAT(getTrusting(secure.Url("/down")).error, HasSubstr("\"http\" not supported"));
}

TEST_F(HttpTest, DroppingTheWaiterOrQuittingHangsUp) {
  server.Serve("/endless", kEndless);
  const Lifetime routine = Routines::Start(this, GetAndFail(server.Url("/endless")));
  // Waits for the connection first, or the later count of 0 would hold without anything having
  // been hung up.
  RunUntil([&] { return server.OpenConnections() == 1; });
  Routines::Stop(routine);
  RunUntil([&] { return server.OpenConnections() == 0; });

  // Stays in scope past Restart, so it is the end of the run that closes the connection and not
  // the destructor.
  const HttpTransfer outlivesTheRun({.url = server.Url("/endless"), .timeoutSeconds = 0});
  RunUntil([&] { return outlivesTheRun.ReceivedBytes() > 0; });
  Restart();
  RunUntil([&] { return server.OpenConnections() == 0; });
}

}  // namespace
}  // namespace velmarsk
