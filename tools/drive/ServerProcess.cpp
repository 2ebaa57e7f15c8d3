/*
 * Runs the development server as a child process and talks to it over HTTP on the loopback
 * address. The constructor spawns it with its standard output on a pipe, waits for a one-line
 * banner and takes the addresses and the port from that. Control uses that port for each command,
 * and the destructor sends its stop the same way before it resorts to a signal.
 */
#include "drive/ServerProcess.h"

#include <csignal>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Parse.h"

namespace velmarsk {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr int kStartMilliseconds = 20'000;
constexpr int kStopMilliseconds = 5'000;

std::filesystem::path ServerProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmarsk-devserver";
}

/// The first line that the server writes, or an error when it writes none in time.
std::string ReadBanner(int output) {
  std::string line;
  char byte = 0;
  pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
  // At the end of the file read returns 0, so a server that dies before its banner fails at once
  // and not after the timeout. The limit holds for each wait for a byte, not for the whole line.
  while (poll(&waiting, 1, kStartMilliseconds) > 0 && read(output, &byte, 1) == 1) {
    if (byte == '\n') {
      return line;
    }
    line += byte;
  }
  throw Error("the development server did not start");
}

// True means that waitpid has also reaped the child, so the pid must not be signalled or waited
// for afterwards.
bool HasEnded(int pid, int milliseconds) {
  constexpr int kStepMilliseconds = 20;
  for (int waited = 0; waited <= milliseconds; waited += kStepMilliseconds) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      return true;
    }
    usleep(kStepMilliseconds * 1000);
  }
  return false;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& profile, const std::filesystem::path& content,
                             const std::vector<std::string>& options) {
  // Port 0 lets the system pick a free port, which is why the banner has to tell the addresses.
  std::vector<std::string> words = {
      ServerProgram().string(), "--profile", profile.string(), "--content", content.string(), "--list-port", "0",
      "--game-ports",           "0,0"};
  words.insert(words.end(), options.begin(), options.end());
  // These point into the strings of `words`, which must stay unchanged until the spawn. The null
  // at the end closes the argument list.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);

  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) {
    throw Error("no pipe for the development server");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  const int failed = posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child holds its own copy. With this one open, ReadBanner would never see the end of the
  // file if the child died.
  close(pipe_ends[1]);
  if (failed) {
    close(pipe_ends[0]);
    throw Error("{} cannot be started", arguments[0]);
  }
  std::string banner;
  try {
    banner = ReadBanner(pipe_ends[0]);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the child is killed and reaped here.
    close(pipe_ends[0]);
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    throw;
  }
  close(pipe_ends[0]);

  // "list http://127.0.0.1:PORT/serverlist/ games ws://... ws://..."
  std::vector<std::string> parts;
  for (size_t start = 0; start < banner.size();) {
    const size_t end = std::min(banner.find(' ', start), banner.size());
    parts.push_back(banner.substr(start, end - start));
    // After the last word `end` is the size of the banner, so this steps past it and ends the
    // loop.
    start = end + 1;
  }
  if (parts.size() < 4 || parts[0] != "list" || parts[2] != "games") {
    throw Error("the development server says '{}'", banner);
  }
  _listUrl = parts[1];
  _gameUrls.assign(parts.begin() + 3, parts.end());
  // The last colon stands before the port, the first one after the scheme. A tail of
  // ":4100/serverlist/" gives 4100.
  const size_t colon = _listUrl.rfind(':');
  _port = Parse<int>(_listUrl.substr(colon + 1, _listUrl.find('/', colon) - colon - 1));
}

ServerProcess::~ServerProcess() {
  try {
    Control("stop");
  } catch (const std::exception&) {
    // It has gone already; the wait below tells.
  }
  if (!HasEnded(_pid, kStopMilliseconds)) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
}

// Blocks until the whole answer is read. A failed connection throws as well, which the destructor
// catches.
std::string ServerProcess::Control(const std::string& command, const std::string& body) {
  asio::io_context io;
  beast::tcp_stream stream(io);
  stream.connect(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(_port)));
  http::request<http::string_body> request(http::verb::post, "/control/" + command, 11);
  request.set(http::field::host, "127.0.0.1");
  request.body() = body;
  request.prepare_payload();
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  beast::error_code ignored;
  stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  if (response.result() != http::status::ok) {
    throw Error("the development server refuses {}: {}", command, response.body());
  }
  return response.body();
}

}  // namespace velmarsk
