#pragma once

/// The currencies: rows of TbRes.
namespace velmarsk::ResourceType {

inline constexpr int Gold = 1;
inline constexpr int Diamond = 2;

}  // namespace velmarsk::ResourceType

/// The rows of TbItem that the code knows by name.
namespace velmarsk::ItemId {

// These two only stand for their amount in a list of rewards; the player's own are kept by UserManager.
inline constexpr int Energy = 30001;
inline constexpr int Exp = 990001;

inline constexpr int ReviveCoin = 1040001;
inline constexpr int CarSkillCurrency = 1090001;

}  // namespace velmarsk::ItemId
