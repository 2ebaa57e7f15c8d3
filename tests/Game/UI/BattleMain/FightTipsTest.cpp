/*
 * Checks the numbers that float up over a target when it is hit or cured. The tests ask for a
 * number through the fight manager or the battle's UI system and read it back from the world
 * canvas with Tips. One of them also lets game time run, to see a number rise, return to its pool
 * and come out again. A pooled number stays a child of the canvas, so its presence there does not
 * mean that it shows; only the active state of its object tells that.
 */
#include <vector>

#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/BattleUISystem.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/BattleMain/FightTips.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

using FightConst::FightTipType;

/// Floating numbers in a running battle without enemies, with the shipped scatter and criticals at double size.
class FightTipsTest : public BattleFixture {
 protected:
  FightTipsTest() {
    AddTable("tbbattlelevelmain", "Id\tType\tMapRes\tMonster\n1\t1\tZombieArena\t1011|10000|10000");
    AddTable("tbbattlecreateround", "Id\tTime\tMonster\n1011\t9999\t9000|1|1001|10000|10000");
    EnterBattle(1);
    canvas = Fight().BattleUIWorldSpcaceCanvas;
  }

  /// The numbers on the canvas, shown or not.
  std::vector<Ref<FightTipBase>> Tips() const {
    std::vector<Ref<FightTipBase>> tips;
    for (int i = 0; i < canvas->ChildCount(); ++i) {
      if (const auto tip = canvas->Child(i)->GetComponent<FightTipBase>()) {
        tips.push_back(tip);
      }
    }
    return tips;
  }

  Ref<GameObject> canvas;
};

TEST_F(FightTipsTest, TwoHitsInAFrameGiveTwoNumbersScatteredAroundTheTargetAndZeroGivesNone) {
  Fight().ShowFightTips(0, FightTipType::NormalHurt, Vec3(4, 1, 0));
  EXPECT_TRUE(Tips().empty());
  Fight().ShowFightTips(12, FightTipType::NormalHurt, Vec3(4, 1, 0));
  Fight().ShowFightTips(-7, FightTipType::Cure, Vec3(4, 1, 0));
  const auto tips = Tips();
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_NE(tips[0]->Position(), tips[1]->Position());
  // The radius comes from the same table as the battle's own constants, so the bound follows a
  // change of the data. Depth is left out of the distance, and 1e-4 allows for float rounding.
  const auto radius = static_cast<float>(GameTool::GetDataConfig<int>(516));
  for (const auto& tip : tips) {
    EXPECT_LE(glm::length(Vec2(tip->Position()) - Vec2(4, 1)), radius + 1e-4f);
  }
  EXPECT_EQ(tips[0]->numberText->GetText(), "12");
  EXPECT_EQ(tips[1]->numberText->GetText(), "-7");
  EXPECT_EQ(tips[1]->numberText->GetColor(), Color(59 / 255.0f, 237 / 255.0f, 40 / 255.0f, 1));
}

TEST_F(FightTipsTest, ACriticalShowsAtDoubleSizeWithItsBurstAndAReusedNumberStartsAsNew) {
  BattleUISystem& ui = *Fight().BattleUI();
  ui.ShowFightTips(99, static_cast<int>(FightTipType::Critical), Vec3(0, 0, 0));
  const Ref<FightTipBase> tip = Tips().at(0);
  EXPECT_TRUE(tip->bg->IsActiveSelf());
  EXPECT_EQ(tip->LocalScale(), Vec3(2));
  RunSeconds(0.2f);
  EXPECT_EQ(tip->LocalScale(), Vec3(2)) << "a critical does not grow further";
  // With the 0.2 seconds above this makes 0.7, just past the 0.6 after which the number is pooled.
  RunSeconds(0.5f);
  EXPECT_FALSE(tip->Object().IsActiveSelf()) << "back in its pool after 0.6 s";

  struct Case {
    FightTipType type;
    bool burst;
  };
  // One Ref is followed through three uses. The plain hit comes after a critical, so a size or
  // burst left over from the use before would show here.
  for (const Case& c :
       {Case{FightTipType::NormalHurt, false}, Case{FightTipType::Critical, true}, Case{FightTipType::DeBuff, false}}) {
    ui.ShowFightTips(5, static_cast<int>(c.type), Vec3(0, 0, 0));
    ASSERT_EQ(Tips().size(), 1u) << "the pooled number is used again";
    EXPECT_TRUE(tip->Object().IsActiveSelf());
    EXPECT_EQ(tip->bg->IsActiveSelf(), c.burst);
    EXPECT_FLOAT_EQ(tip->numberText->Alpha(), 1) << "opaque again before its next use";
    if (!c.burst) {
      EXPECT_EQ(tip->LocalScale(), Vec3(1)) << "not the 2 or 1.5 of its last use";
    }
    RunSeconds(0.3f);
    EXPECT_GT(tip->Object().LocalPosition().y, 9.9f) << "risen 10 units of the canvas";
    // 0.3 and 0.4 seconds again pass 0.6, so the next case finds the number pooled and the canvas
    // still holds just one.
    RunSeconds(0.4f);
  }
}

TEST_F(FightTipsTest, ATypeOutsideTheKindsShowsAsANormalHit) {
  Fight().BattleUI()->ShowFightTips(3, 7, Vec3(0, 0, 0));
  const Ref<FightTipBase> tip = Tips().at(0);
  EXPECT_FALSE(tip->bg->IsActiveSelf());
  EXPECT_EQ(tip->numberText->GetColor(), kWhite);
}

}  // namespace
}  // namespace velmarsk
