#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace velmarsk {

template <class T>
struct TaskResult {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }

  std::optional<T> value;
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

/// The return type of a coroutine. It does nothing until it is awaited by another task or handed to Routines::Start.
/// Take parameters by value: whatever a reference points at is usually gone after the first wait.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskResult<T> {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  ~Task() {
    if (_coroutine) {
      _coroutine.destroy();
    }
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _coroutine.promise().caller = caller;
    return _coroutine;
  }
  T await_resume() {
    if (_coroutine.promise().error) {
      std::rethrow_exception(_coroutine.promise().error);
    }
    return _coroutine.promise().Take();
  }

 private:
  friend class Routines;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

}  // namespace velmarsk
