#include "Game/Pay/IdGenerator.h"

#include <algorithm>
#include <limits>

#include "Engine/Base/Registry.h"
#include "Engine/Base/Time.h"

namespace velmarsk {
namespace {

constexpr int64_t kMillisecondsBefore1970 = 62'135'596'800'000;
constexpr int64_t kTicksPerMillisecond = 10'000;
/// Far past the year 9999. Only a damaged save holds more, and counting on from that could overflow.
constexpr int64_t kLargestRealId = std::numeric_limits<int64_t>::max() / 2;

struct LastId : Singleton<LastId> {
  int64_t value = 0;
};

}  // namespace

int64_t IdGenerator::GenerateUniqueId() {
  int64_t& last = LastId::Instance().value;
  last = std::max(last + 1, (Clock::UnixMilliseconds() + kMillisecondsBefore1970) * kTicksPerMillisecond);
  return last;
}

void IdGenerator::ContinueAfter(int64_t id) {
  if (int64_t& last = LastId::Instance().value; id > last && id <= kLargestRealId) {
    last = id;
  }
}

}  // namespace velmarsk
