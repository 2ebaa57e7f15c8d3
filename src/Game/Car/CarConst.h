#pragma once

#include <string_view>

namespace velmarsk {

/// The physics layers of a car run (content/Layers.xml says which meet).
namespace CarLayer {
inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Ground = "Ground";
/// The bodies of the stage's things: zombies, crates, breakables, explosives and pickups.
inline constexpr std::string_view CarMapItem = "CarMapItem";
/// What costs the car fuel when it runs into it.
inline constexpr std::string_view CarMapItemTrigger = "CarMapItemTrigger";
inline constexpr std::string_view RoleBullet = "RoleBullet";
/// Fragments and the limbs of ragdolls, which only meet the ground.
inline constexpr std::string_view Debris = "Debris";
}  // namespace CarLayer

namespace CarTag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view EndPoint = "EndPoint";
inline constexpr std::string_view NormalZombie = "NormalZombie";
}  // namespace CarTag

}  // namespace velmarsk
