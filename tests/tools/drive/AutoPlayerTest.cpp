/*
 * Checks the two decisions of AutoPlayer, which card to take and which way to steer, by handing in
 * plain values. No game runs: both calls depend on just the cards, weapons and positions given
 * here.
 */
#include <gtest/gtest.h>

#include "drive/AutoPlayer.h"

namespace velmarsk {
namespace {

using Card = AutoPlayer::Card;

// The last field says what a card is: a bare weapon name offers that weapon, a name before an
// underscore is the weapon it upgrades, and others belong to no weapon.
const Card kNewBomb{"Lob Bomb", "Lob Bomb: bombs fall on random enemies.", "Bomb"};
const Card kGunUpgrade{"Hollow Points", "Mimic Gun damage +25%.", "MainGun_Damage"};
const Card kBeamUpgrade{"Split Beam", "Searing Beam holds 1 more enemy.", "Beam_Count"};
const Card kHealth{"Thick Hide", "Maximum health +10%.", "ThickHide"};

TEST(AutoPlayerTest, ItTakesWeaponsThenUpgradesThenTheRest) {
  // Empty names are free slots. There are five, so a list of five names leaves no room for a new
  // weapon.
  const std::vector<std::string> gunOnly = {"MainGun", "", "", "", ""};
  const std::vector<std::string> full = {"MainGun", "Bomb", "Beam", "Shell", "Spike"};
  struct Case {
    std::vector<std::optional<Card>> cards;
    std::vector<std::string> owned;
    // The index into the cards, counting those already taken; nothing when no card can be chosen.
    std::optional<int> choice;
  };
  const Case cases[] = {
      {{kHealth, kGunUpgrade, kNewBomb}, gunOnly, 2},
      {{kHealth, kBeamUpgrade, kGunUpgrade}, gunOnly, 2},  // No beam is carried: that card is as good as any.
      {{kHealth, kBeamUpgrade}, gunOnly, 0},
      // Every slot taken: a new weapon would be refused, and a carried one offered again is an upgrade.
      {{kNewBomb, kHealth}, {"MainGun", "Beam", "Shell", "Spike", "Orbit"}, 1},
      {{kHealth, kNewBomb}, full, 1},
      {{kNewBomb}, {"MainGun", "Beam", "Shell", "Spike", "Orbit"}, std::nullopt},
      {{std::nullopt, kHealth, std::nullopt}, full, 1},  // Taken cards are gone.
      {{}, full, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(AutoPlayer::ChooseCard(test.cards, test.owned), test.choice) << test.cards.size();
  }
}

TEST(AutoPlayerTest, ItKeepsAwayFromEnemiesBeforeItGoesForPickups) {
  AutoPlayer::Sight sight{.role = {0, 0}, .home = {0, 0}};
  EXPECT_EQ(AutoPlayer::Steer(sight), Vec2(0)) << "at home with nothing about";

  // Distances are 10, 5 and 30, so the one to the left wins.
  sight.pickups = {{10, 0}, {-5, 0}, {30, 0}};
  EXPECT_EQ(AutoPlayer::Steer(sight), Vec2(-1, 0)) << "the nearest pickup";

  // The walker stands 3 units to the left, before the pickup at 5, so the direction turns right
  // around.
  sight.enemies = {{-3, 0}};
  EXPECT_GT(AutoPlayer::Steer(sight).x, 0.99f) << "away from the walker by the pickup";

  // If this walker counted, it would push down, against the shot from below.
  sight.enemies = {{0, 20}};
  sight.shots = {{0, -2}};
  EXPECT_GT(AutoPlayer::Steer(sight).y, 0.99f) << "out of a shot's way; the far walker does not count";

  // Home lies at (-10, -5) from here, which gives a ratio of 0.5; heading for the pickup 30 units
  // away would give 0.
  AutoPlayer::Sight away{.role = {10, 5}, .home = {0, 0}, .pickups = {{40, 5}}};
  const Vec2 back = AutoPlayer::Steer(away);
  EXPECT_NEAR(glm::length(back), 1, 1e-5f);
  EXPECT_NEAR(back.y / back.x, 0.5f, 1e-5f) << "back home past a pickup out of reach";
}

}  // namespace
}  // namespace velmarsk
