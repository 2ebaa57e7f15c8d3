/*
 * Checks a panel of three skill cards, each of which holds its texts twice: in the widgets on the
 * screen and in its SkillData. The fixture builds the panel from its prefab, and the cases read
 * both sides with Shown and Kept, which return name, description, type and icon path in the same
 * order. That lets one expected list serve for both, and shows where the two part after an empty
 * text.
 */
#include <string>
#include <vector>

#include "Core/Load/LoadManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/SkillChoice/SkillSel/ItemBattleSkill.h"
#include "Game/UI/SkillChoice/SkillSel/SkillSel.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

constexpr std::string_view kSword = "Image/Item/ItemIcon_Gear_Sword";

/// The panel of three plain skill cards, started on the window layer.
class SkillSelTest : public GameTest {
 protected:
  // The framework must be started before the prefab is loaded and placed on the top layer. The two
  // frames let the panel fill its sample cards.
  SkillSelTest() {
    StartFramework();
    const Ref<GameObject> panel =
        Instantiate(LoadManager::Instance().Load<Template>("Prefab/UI/Item/SkillSel"), UIManager::Instance().TopLayer);
    _panel = panel->GetComponent<SkillSel>();
    RunFrames(2);
  }

  static std::vector<std::string> Shown(const ItemBattleSkill& card) {
    // A card without a sprite gives an empty path here, so the comparison fails with a readable
    // value instead of following a null sprite.
    return {card.skillNameText->GetText(), card.skillDescriptionText->GetText(), card.skillTypeText->GetText(),
            card.skillIconImage->sprite ? card.skillIconImage->sprite->Path() : ""};
  }
  static std::vector<std::string> Kept(const ItemBattleSkill& card) {
    const SkillData& data = card.skillData;
    return {data.GetSkillName(), data.GetSkillDescription(), data.GetSkillType(), data.GetSkillIconPath()};
  }

  Ref<SkillSel> _panel;
  std::vector<std::string> _log;
};

TEST_F(SkillSelTest, ThePanelStartsWithItsSampleCardsShownAndKept) {
  const std::string sword(kSword);
  const std::vector<std::vector<std::string>> expected = {
      {"sdasdasdas", "12312414", "int", sword},
      {"技能2", "释放大范围攻击敌人2", "终结技2", sword},
      {"技能3", "释放大范围攻击敌人3", "终结技3", sword},
  };
  const std::vector<Ref<ItemBattleSkill>> cards = {_panel->skillItem1, _panel->skillItem2, _panel->skillItem3};
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(Shown(*cards[i]), expected[i]);
    EXPECT_EQ(Kept(*cards[i]), expected[i]);
  }
  TakeScreenshot().SavePng("skill-sample-panel.png");
}

TEST_F(SkillSelTest, FillingACardKeepsEveryTextButShowsOnlyTheOnesNotEmpty) {
  // The description and the icon are empty: the data takes the empty strings, while the widgets go
  // on showing the sample's description and sword.
  _panel->SetSkillItemData(3, "Fire", "", "Burst", "");
  const ItemBattleSkill& card = *_panel->skillItem3;
  EXPECT_EQ(Kept(card), (std::vector<std::string>{"Fire", "", "Burst", ""}));
  EXPECT_EQ(Shown(card), (std::vector<std::string>{"Fire", "释放大范围攻击敌人3", "Burst", std::string(kSword)}));

  const auto before = std::vector{Kept(*_panel->skillItem1), Kept(*_panel->skillItem2), Kept(card)};
  // 0 and 4 lie just outside the valid range of 1 to 3, and -1 stands for negative numbers.
  for (int outside : {0, 4, -1}) {
    _panel->SetSkillItemData(outside, "x", "y", "z", "Image/Item/Res_Icon_Energy");
  }
  EXPECT_EQ(before, (std::vector{Kept(*_panel->skillItem1), Kept(*_panel->skillItem2), Kept(card)}))
      << "only cards 1 to 3 are filled";
}

TEST_F(SkillSelTest, PressingACardLogsItsName) {
  // Attached after the panel has started, so the log holds only what the press writes. The line
  // names the card, skillItem2, and not the skill shown on it.
  Log::Listeners() += {this, [this](Log::Level, std::string_view line) { _log.emplace_back(line); }};
  _panel->skillItem2->OnPress();
  EXPECT_THAT(_log, ElementsAre("点击了技能：skillItem2"));
}

}  // namespace
}  // namespace velmarsk
