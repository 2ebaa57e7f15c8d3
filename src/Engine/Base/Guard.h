#pragma once

#include <exception>
#include <string_view>

namespace velmarsk {

void ReportCaught(std::string_view where, const std::exception& error);

/// The safety net at the edge of a callback: runs `work`, and logs what it throws as "<where>: <message>" instead of
/// letting it end the frame. Returns whether it ran to its end.
template <class Work>
bool Guard(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    ReportCaught(where, error);
    return false;
  }
}

}  // namespace velmarsk
