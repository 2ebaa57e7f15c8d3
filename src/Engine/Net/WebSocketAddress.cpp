/*
 * Splits a WebSocket URL with libcurl's parser and gives an empty result for whatever that parser
 * rejects or whose scheme is neither ws nor wss.
 */
#include "Engine/Net/WebSocketAddress.h"

#include <memory>

#include <curl/curl.h>

namespace velmarsk {
namespace {

/// Empty when the address has no such part.
std::string PartOf(CURLU* address, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(address, part, &text, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text ? text : "";
}

}  // namespace

std::optional<WebSocketAddress> WebSocketAddress::Read(std::string_view url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_DISALLOW_USER;
  // A NUL would end the C string early, so only the front of the address would be parsed and
  // judged.
  if (url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), flags)) {
    return std::nullopt;
  }
  const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "ws" && scheme != "wss") {
    return std::nullopt;
  }
  const bool isSecure = scheme == "wss";
  const std::string host = PartOf(parsed.get(), CURLUPART_HOST);
  const std::string port = PartOf(parsed.get(), CURLUPART_PORT);
  const std::string query = PartOf(parsed.get(), CURLUPART_QUERY);
  const std::string usualPort = isSecure ? "443" : "80";
  return WebSocketAddress{
      .isSecure = isSecure,
      .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
      .port = port.empty() ? usualPort : port,
      .authority = port.empty() ? host : host + ":" + port,
      .target = PartOf(parsed.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query),
  };
}

}  // namespace velmarsk
