#include "bench/BenchApplication.h"

#include <cstdlib>

namespace velmarsk {
namespace {

constexpr int64_t kStartMilliseconds = 1'700'000'000'000;

const char* ContentFolder() {
  const char* chosen = std::getenv("VELMARSK_CONTENT");
  return chosen ? chosen : BUILT_PACK;
}

}  // namespace

BenchApplication::BenchApplication() : application({ContentFolder(), profile.Path(), /*seed=*/1, kStartMilliseconds}) {}

}  // namespace velmarsk
