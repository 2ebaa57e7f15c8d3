#pragma once

#include <cstdint>

namespace velmarsk::IdGenerator {

/// A pre-order id: the time in units of 100 ns since the year 1, or more if that is needed to exceed the last id.
int64_t GenerateUniqueId();
/// No id from now on is `id` or less, even if the clock has been set back since that one was made.
void ContinueAfter(int64_t id);

}  // namespace velmarsk::IdGenerator
