#pragma once

#include <chrono>
#include <thread>

#include "Support/EngineTest.h"
#include "Support/LoopbackServer.h"

namespace velmarsk {

/// An application and a web server for it to talk to. The network runs on real time, so these tests wait for it.
/// `Base` is the fixture of the application.
template <class Base = EngineTest>
class NetworkTestOf : public Base {
 protected:
  /// Runs frames until `condition` holds. Throws when that takes unreasonably long. Frames of no length keep
  /// the game's timers and clock out of the wait.
  template <class Condition>
  void RunUntil(Condition condition, float frameSeconds = Time::kFixedStep) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(20);
    while (!condition()) {
      if (steady_clock::now() > deadline) {
        throw Error("waited in vain");
      }
      this->RunFrames(1, frameSeconds);
      std::this_thread::sleep_for(milliseconds(1));
    }
  }

  /// Runs frames until `task` has ended, and gives its result or throws its error.
  template <class T>
  T Await(Task<T> task) {
    std::optional<T> result;
    std::exception_ptr error;
    const Tracked waiter;
    Routines::Start(&waiter, Collect(std::move(task), &result, &error));
    RunUntil([&] { return result || error; });
    if (error) {
      std::rethrow_exception(error);
    }
    return std::move(*result);
  }

  LoopbackServer server;

 private:
  template <class T>
  static Task<> Collect(Task<T> task, std::optional<T>* result, std::exception_ptr* error) {
    try {
      *result = co_await std::move(task);
    } catch (...) {
      *error = std::current_exception();
    }
  }
};

using NetworkTest = NetworkTestOf<>;

}  // namespace velmarsk
