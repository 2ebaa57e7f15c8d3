#pragma once

#include "Game/UI/Challenge/GoldChallengeBase.h"

namespace velmarsk {

/// A battle for gold, a few times a day. The level grows with the chapters won; the server counts the tries.
class GoldChallenge : public LogicOf<GoldChallengeBase> {
 public:
  static constexpr int kTriesConfig = 901;

  void OnBase() override;
  void OnStart() override;

  void Init() const;
  void StartChallenge() const;

  /// The level of the last row of the tables that the chapter reaches, or of the first row when it reaches none.
  static int LevelFor(int chapter);
};

}  // namespace velmarsk
