#include "Core/Text/TextPlus.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

/// Whatever the shipped tables and templates name must exist. Extend it with each feature.
class PackTest : public GameTest {
 protected:
  PackTest() { StartFramework(); }

  static void ExpectText(const std::string& key) {
    EXPECT_TRUE(Tables().TbKeyEn.GetOrDefault(key)) << "no English text " << key;
    EXPECT_TRUE(Tables().TbKeyZhCn.GetOrDefault(key)) << "no Chinese text " << key;
  }

  static void ExpectPicture(const std::string& path) {
    EXPECT_TRUE(Assets::Load<Sprite>(path)) << "no picture " << path;
  }

  static void ExpectRewards(const std::string& ids) {
    for (const int id : GameTool::ConvertStringTo1DArray1(ids)) {
      EXPECT_TRUE(Tables().TbReward.GetOrDefault(id)) << "no reward " << id;
    }
  }
};

TEST_F(PackTest, EveryTemplateLoadsAndItsTextsExist) {
  for (const char* folder : {"Prefab", "Scenes", "Sandbox"}) {
    for (const std::string& path : Assets::List(folder, ".xml")) {
      const auto copy = Cloner::Copy(Assets::Require<Template>(path)->Root());
      for (const Ref<TextPlus> text : copy->GetComponentsInChildren<TextPlus>(Inactive::Include)) {
        if (!text->Key.empty()) {
          ExpectText(text->Key);
        }
      }
    }
  }
  for (const std::string& style : Theme::StyleNames()) {
    EXPECT_TRUE(Theme::FindStyle(style));
    EXPECT_FALSE(ComponentType::Named(style)) << "a component hides the style " << style;
  }
}

TEST_F(PackTest, EveryTextPictureAndRowThatATableNamesExists) {
  for (const cfg::KeyEn& text : Tables().TbKeyEn.DataList()) {
    ExpectText(text.LangKey);
  }
  for (const cfg::Item& item : Tables().TbItem.DataList()) {
    ExpectText(item.Name);
    ExpectText(item.Desc);
    ExpectPicture(item.Icon);
  }
  for (const cfg::RewardData& reward : Tables().TbReward.DataList()) {
    for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(reward.Content)) {
      EXPECT_TRUE(Tables().TbRes.GetOrDefault(entry.at(0)) || Tables().TbItem.GetOrDefault(entry.at(0))) << reward.Id;
    }
  }
  for (const cfg::PlayLevelMain& chapter : Tables().TBPlayLevelMain.DataList()) {
    ExpectText(chapter.ChapterName);
    ExpectText(chapter.ChapterDesc);
    ExpectPicture("Image/Mission/" + chapter.Picture);
    ExpectRewards(chapter.ChapterReward);
    ExpectRewards(Tables().TBPlayChallengeTalent[chapter.Id].Reward);
  }
  for (const cfg::Systemopen& feature : Tables().TBSystemopen.DataList()) {
    ExpectText(feature.Name);
    ExpectPicture("Image/Guide/" + feature.Icon);
    EXPECT_TRUE(Assets::Require<Template>("Prefab/UI/MainUI/MainUI")->Root().Find(feature.BtnPath)) << feature.BtnPath;
  }
}

TEST_F(PackTest, EveryGuideStepAndLevelRewardExists) {
  for (const cfg::GuideMain& guide : Tables().TBGuideMain.DataList()) {
    for (const int step : GameTool::ConvertStringTo1DArray1(guide.Step)) {
      EXPECT_TRUE(Tables().TBGuideStep.GetOrDefault(step)) << "guide " << guide.Id << " has no step " << step;
    }
  }
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(GameTool::DataConfigText(607))) {
    ExpectRewards(std::to_string(entry.at(1)));
  }
}

}  // namespace
}  // namespace velmarsk
