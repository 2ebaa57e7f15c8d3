#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Base/Task.h"

namespace velmarsk {

/// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  /// Only "http" and "https" are spoken, and a redirect never leads from the second to the first.
  std::string url;
  /// With a form the request is a POST, and otherwise a GET.
  std::optional<HttpForm> form;
  /// Real seconds for the whole exchange; 0 for no limit. A server that falls silent is given up on in any case.
  float timeoutSeconds = 30;
  /// A longer body is an error.
  int64_t maxBytes = 4 << 20;
  /// PEM text of a further authority to trust, for a server of one's own. Certificates are always verified.
  std::string trustedCertificate;
};

struct HttpResponse {
  /// Why no whole answer arrived. Empty when one did, whatever its status.
  std::string error;
  int status = 0;
  std::string body;

  bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
  /// The error or the status, for a message about a response that is no success.
  std::string Failure() const;
};

/// One request under way on a thread of its own, for a caller that wants to follow its progress. Destroying it cancels
/// the request. Nothing here waits for the network.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  bool IsDone() const;
  int64_t ReceivedBytes() const;
  /// How many transfers exist now, done or not; on the main thread, like the transfers themselves.
  static int Count() { return _count; }
  /// Throws unless the transfer is done.
  HttpResponse TakeResponse();

 private:
  class Exchange;
  class Workers;

  std::shared_ptr<Exchange> _exchange;
  static inline int _count = 0;
};

/// Requests to await. They end on the main thread, report failure in the response instead of throwing, and are
/// cancelled when the waiting routine is dropped. Build a request or a form in a variable first: g++ 12 mishandles
/// braced temporaries inside a co_await expression.
namespace Http {

Task<HttpResponse> Send(HttpRequest request);
Task<HttpResponse> Get(std::string url);
Task<HttpResponse> Post(std::string url, HttpForm form);

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace velmarsk
