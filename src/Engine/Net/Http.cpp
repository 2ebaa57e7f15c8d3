/*
 * Runs each HTTP transfer on a thread of its own and hands over the response once it is complete.
 * A transfer and its thread share an Exchange: the thread fills in the response and then sets
 * isDone, and TakeResponse refuses to touch the response before that. Destroying a transfer only
 * sets isCancelled, which the thread polls, while Workers keeps the thread until it can be joined.
 * Http::Send wraps this in a coroutine, and a failure on the thread arrives as text in the
 * response's error.
 */
#include "Engine/Net/Http.h"

#include <atomic>
#include <list>
#include <thread>

#include <curl/curl.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Registry.h"
#include "Engine/Base/Routines.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kSilenceSeconds = 30;
constexpr long kMostRedirects = 5;
/// How soon a worker notices that it has been cancelled.
constexpr int kPollMilliseconds = 20;

// Escaping both parts keeps a separator inside them from splitting a field: a = "x y" and b =
// "1&2" give a=x%20y&b=1%262.
std::string Encode(const HttpForm& form) {
  std::string text;
  for (const auto& [name, value] : form) {
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
  }
  return text;
}

/// A refused option must fail the request: it may be one that keeps it safe.
template <class Value>
void SetOption(CURL* handle, CURLoption option, Value value) {
  if (const CURLcode result = curl_easy_setopt(handle, option, value); result != CURLE_OK) {
    throw Error("{}", curl_easy_strerror(result));
  }
}

void Configure(CURL* handle, const HttpRequest& request) {
  // The limit on protocols holds for redirects too, so a request that starts with https cannot be
  // led on to plain http.
  const bool isSecure = IsSameName(request.url.substr(0, request.url.find(':')), "https");
  SetOption(handle, CURLOPT_URL, request.url.c_str());
  SetOption(handle, CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");
  SetOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
  SetOption(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  SetOption(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  SetOption(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Transfers run on several threads, where curl must not use signals for its time-outs.
  SetOption(handle, CURLOPT_NOSIGNAL, 1L);
  SetOption(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  SetOption(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  SetOption(handle, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  // Rounded up, because curl takes 0 as no limit: 0.0004 seconds become 1 millisecond, not 0.
  SetOption(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeoutSeconds * 1000)));
  // Setting the fields also makes the request a POST. The copying option is needed because the
  // encoded text is gone after this statement.
  if (request.form) {
    SetOption(handle, CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
  }
  if (std::string pem = request.trustedCertificate; !pem.empty()) {
    curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
    SetOption(handle, CURLOPT_CAINFO_BLOB, &blob);
  }
}

}  // namespace

/// What a transfer shares with its worker. The response belongs to the worker until `isDone` is set.
class HttpTransfer::Exchange {
 public:
  explicit Exchange(HttpRequest request) : _request(std::move(request)) {}

  void Run() {
    try {
      Perform();
    } catch (const std::exception& error) {
      // An exception that left the thread would end the program. The new response also drops
      // whatever part of the body had arrived.
      response = {.error = error.what()};
    }
    // Set last: whoever sees it true also sees the finished response.
    isDone = true;
  }

  HttpResponse response;
  std::atomic<int64_t> receivedBytes = 0;
  std::atomic<bool> isDone = false;
  std::atomic<bool> isCancelled = false;

 private:
  static size_t Receive(char* bytes, size_t /*always 1*/, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // Called for each part that arrives, and checked before the part is added: with a limit of 100
    // and 90 bytes held, 10 more are taken, but 11 stop the transfer.
    self._isTooLong = std::cmp_greater(self.response.body.size() + count, self._request.maxBytes);
    if (self._isTooLong) {
      return CURL_WRITEFUNC_ERROR;
    }
    self.response.body.append(bytes, count);
    self.receivedBytes = std::ssize(self.response.body);
    return count;
  }

  void Perform() {
    // Declared before the handle, so that it outlives the handle that writes to it.
    char reason[CURL_ERROR_SIZE] = "";
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    Configure(handle.get(), _request);
    SetOption(handle.get(), CURLOPT_ERRORBUFFER, reason);
    SetOption(handle.get(), CURLOPT_WRITEFUNCTION, &Receive);
    SetOption(handle.get(), CURLOPT_WRITEDATA, this);

    const CURLcode result = Drive(handle.get());
    // Checked before the result, which would only tell of a failed write.
    if (_isTooLong) {
      throw Error("the answer is longer than {} bytes", _request.maxBytes);
    }
    if (result != CURLE_OK) {
      throw Error("{}", reason[0] ? reason : curl_easy_strerror(result));
    }
    // A status such as 404 is no error here; the response keeps it along with its body.
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  }

  /// Like curl_easy_perform, which could take a second to notice a cancellation.
  CURLcode Drive(CURL* handle) const {
    CURLM* driver = curl_multi_init();
    curl_multi_add_handle(driver, handle);
    int count = 0;
    while (!isCancelled && curl_multi_perform(driver, &count) == CURLM_OK && count > 0) {
      curl_multi_poll(driver, nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(driver, &count);
    // There is no message when the loop ended before the transfer did, as after a cancellation.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver, handle);
    curl_multi_cleanup(driver);
    return result;
  }

  const HttpRequest _request;
  bool _isTooLong = false;
};

/// Owns the threads, so that a cancelled transfer need not wait for its own, which may be stuck in a name look-up.
class HttpTransfer::Workers {
 public:
  Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

  ~Workers() {
    // All are told to stop before the first is joined, so that they wind down together. The list
    // is cleared, which joins the threads, before curl is shut down under them.
    for (const Worker& worker : _workers) {
      if (const auto exchange = worker.exchange.lock()) {
        exchange->isCancelled = true;
      }
    }
    _workers.clear();
    curl_global_cleanup();
  }

  void Start(const std::shared_ptr<Exchange>& exchange) {
    // An exchange expires once both its transfer and its thread's closure have let go of it, so
    // joining such a thread hardly waits. A shared pointer in the list would keep it from ever
    // expiring.
    _workers.remove_if([](const Worker& worker) { return worker.exchange.expired(); });
    _workers.push_back({exchange, std::jthread([exchange] { exchange->Run(); })});
  }

 private:
  struct Worker {
    std::weak_ptr<Exchange> exchange;
    std::jthread thread;
  };

  std::list<Worker> _workers;
};

std::string HttpResponse::Failure() const {
  return error.empty() ? fmt::format("status {}", status) : error;
}

HttpTransfer::HttpTransfer(HttpRequest request) : _exchange(std::make_shared<Exchange>(std::move(request))) {
  Registry::Get<Workers>().Start(_exchange);
  ++_count;
}

HttpTransfer::~HttpTransfer() {
  _exchange->isCancelled = true;
  --_count;
}

bool HttpTransfer::IsDone() const {
  return _exchange->isDone;
}

int64_t HttpTransfer::ReceivedBytes() const {
  return _exchange->receivedBytes;
}

HttpResponse HttpTransfer::TakeResponse() {
  if (!IsDone()) {
    throw Error("the response has not arrived yet");
  }
  // Moved out, so it can be taken only once.
  return std::move(_exchange->response);
}

Task<HttpResponse> Http::Send(HttpRequest request) {
  // Lives in the coroutine's frame, so destroying the suspended coroutine cancels the transfer.
  HttpTransfer transfer(std::move(request));
  do {
    co_await Wait::Frame();
  } while (!transfer.IsDone());
  co_return transfer.TakeResponse();
}

Task<HttpResponse> Http::Get(std::string url) {
  return Send({.url = std::move(url)});
}

Task<HttpResponse> Http::Post(std::string url, HttpForm form) {
  return Send({.url = std::move(url), .form = std::move(form)});
}

std::string Http::Escape(std::string_view text) {
  if (text.empty()) {  // To curl, a length of 0 means "up to the terminator".
    return {};
  }
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : throw Error("cannot escape a text of {} bytes", text.size());
}

}  // namespace velmarsk
