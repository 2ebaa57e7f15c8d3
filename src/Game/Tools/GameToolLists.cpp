/*
 * Draws by chance in proportion to weights, either one key from a map or cell, or several
 * positions without repeats. Both ways walk the entries in order until the running weight reaches
 * the random number.
 */
#include "Game/Tools/GameToolLists.h"

#include <numeric>

#include "Engine/Base/Random.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

int GameTool::GetRandomIntByWeight(const OrderedMap<int, int>& prop) {
  int64_t total = 0;
  for (const auto& [key, weight] : prop) {
    total += weight;
  }
  // The sum is kept in 64 bits so that large weights cannot overflow it, then clamped to what
  // Range takes. With weights 10 and 30, a roll of 25 passes the first, drops to 15 and picks the
  // second.
  int64_t roll = Random::Shared().Range(0, static_cast<int>(std::clamp<int64_t>(total, 0, INT32_MAX)));
  for (const auto& [key, weight] : prop) {
    if (roll < weight) {
      return key;
    }
    roll -= weight;
  }
  return 0;
}

int GameTool::GetRandomIntByWeight(std::string_view config) {
  OrderedMap<int, int> weights;
  for (const std::vector<int>& row : ConvertStringTo2DArray1(config)) {
    // Checked before the assignment below, which would silently overwrite a repeated key's weight.
    // Values after the second are ignored.
    if (row.size() < 2 || weights.contains(row[0])) {
      throw Error("'{}' repeats a key or lacks a weight", config);
    }
    weights[row[0]] = row[1];
  }
  return GetRandomIntByWeight(weights);
}

std::vector<size_t> GameTool::DrawByWeight(const std::vector<int>& weights, int count) {
  std::vector<size_t> left(weights.size());
  std::iota(left.begin(), left.end(), 0);
  int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});

  std::vector<size_t> drawn;
  for (int draw = 0; draw < count; ++draw) {
    // With weights 10, 30, 60 and a random value of 0.25 the threshold is 25; the sums run 10, 40,
    // so position 1 is drawn. The next draw works with a total of 70 and positions 0 and 2.
    const float threshold = Random::Shared().Value() * static_cast<float>(total);
    float sum = 0;
    for (auto position = left.begin(); position != left.end(); ++position) {
      sum += static_cast<float>(weights[*position]);
      if (sum >= threshold) {
        drawn.push_back(*position);
        total -= weights[*position];
        left.erase(position);
        // Leaving the loop is required, since the erase has invalidated `position`.
        break;
      }
    }
  }
  return drawn;
}

}  // namespace velmarsk
