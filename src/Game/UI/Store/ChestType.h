#pragma once

namespace velmarsk::UI::Store {

/// The three store chests. Each is the TbShopChest row one above its value.
enum class ChestType { Normal = 0, Advance = 1, Pro = 2 };

/// The TbShopChest row of a chest, which the server knows it by.
constexpr int RowIdOf(ChestType type) {
  return static_cast<int>(type) + 1;
}

/// What CHEST_OPEN tells the chests after an opening from the opening window: the server's counters after it.
struct ChestInfo {
  UI::Store::ChestType ChestType = ChestType::Normal;
  int BigGuaranteeCount = 0;
  int GuaranteeCount = 0;
};

/// Where the opening window's chest stands: shut, opening, or open with its reward on show.
enum class ChestAnimationState { Idle = 0, OpenIng = 1, Opened = 2 };

}  // namespace velmarsk::UI::Store
