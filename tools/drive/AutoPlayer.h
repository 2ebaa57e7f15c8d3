#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Base/Math.h"

namespace velmarsk {

class Player;

/// Plays the running battle to its result window as a careful player would, through the same input: one thumb on the
/// battlefield works the floating stick, and taps take the level-up cards and answer the battle's pop-ups. It only
/// looks at what is on screen, so the same seed and save play the same battle.
class AutoPlayer {
 public:
  /// One offered card, as it reads.
  struct Card {
    std::string name;
    std::string description;
    /// The name of its picture.
    std::string icon;
  };

  /// What the player makes of the field: where the role stands, and the things near it, in world units.
  struct Sight {
    Vec2 role{0};
    /// Where the role holds out when nothing calls it away: the middle of the field, from which the gun reaches both
    /// the gate that the waves come in by and the fence.
    Vec2 home{0};
    std::vector<Vec2> enemies;
    std::vector<Vec2> shots;
    std::vector<Vec2> pickups;
  };

  /// How the battle ended, in the words of the result window and of the battle screen before it.
  struct Outcome {
    /// False when the time ran out first.
    bool ended = false;
    bool won = false;
    std::string time;
    std::string kills;
    /// The role's health on its bar when the battle ended.
    std::string health;
    std::string level;
  };

  static constexpr int kWeaponSlots = 5;

  explicit AutoPlayer(Player& player) : _player(player) {}

  /// Plays until the result window shows, or for `seconds` at most; throws when a window that it cannot answer keeps
  /// the battlefield covered.
  Outcome Play(float seconds);

  /// The card to take: a new weapon while a slot is free, else an upgrade of a weapon in the slots (a card whose
  /// picture is that weapon's, marked), else the first other. A new weapon with every slot taken would be refused.
  /// `owned` are the pictures in the weapon slots.
  static std::optional<int> ChooseCard(std::span<const std::optional<Card>> cards, std::span<const std::string> owned);
  /// Which way to push the stick, at most 1 long; zero to stand. Away from what comes too close, else towards the
  /// nearest pickup, else back home.
  static Vec2 Steer(const Sight& sight);

 private:
  /// Answers a window that stands over the battle; false when there is none.
  bool AnswerWindow();
  void TakeSkill();
  Sight Look() const;
  void Hold(Vec2 push);
  void LetGo();
  void Tap(Vec2 point);
  void Note();
  Outcome Read() const;

  Player& _player;
  std::optional<Vec2> _thumb;
  std::optional<Vec2> _home;
  std::string _health;
  std::string _level;
  std::string _time;
};

}  // namespace velmarsk
