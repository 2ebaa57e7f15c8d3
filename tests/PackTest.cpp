/*
 * Loads the shipped tables and templates and follows the names in them, so that a missing row,
 * text, picture, sound or effect fails here and not in play. The PackTest tests walk table rows
 * and hand the names to shared Expect helpers, which record a failure and let the loop go on;
 * ASSERT guards values that later lines dereference or index. PackBattleTest instead starts a
 * battle and sends monsters, bullets and pickups through it for some frames. In many fields 0 or
 * an empty text names nothing, and such fields are skipped.
 */
#include <ranges>
#include <set>

#include "Core/Sound/SoundPath.h"
#include "Core/Text/TextPlus.h"
#include "Data/Rows/Shop.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/Action/BattleAction.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Fence/FenceBase.h"
#include "Game/Fight/Map/WallBase.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Challenge/DailyChallenge.h"
#include "Game/UI/Widgets/ButtonPlus.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

/// Whatever the shipped tables and templates name must exist. Extend it with each feature.
class PackTest : public GameTest {
 protected:
  PackTest() { StartFramework(); }

  // Both languages must know the key. An empty key is looked up like any other, so a caller with
  // optional texts has to skip the empty ones first.
  static void ExpectText(const std::string& key) {
    EXPECT_TRUE(Tables().TbKeyEn.GetOrDefault(key)) << "no English text " << key;
    EXPECT_TRUE(Tables().TbKeyZhCn.GetOrDefault(key)) << "no Chinese text " << key;
  }

  static void ExpectPicture(const std::string& path) {
    EXPECT_TRUE(Assets::Load<Sprite>(path)) << "no picture " << path;
  }

  /// A guide step's path starts at the interface's root: the main screen under its layer, or a window inside its frame.
  static bool GuideTargetExists(std::string_view path) {
    // Stripping this prefix leaves a path inside the main screen's template:
    // "Screen/MainUILayer/MainUI/Top/Gold" is looked up there as "Top/Gold".
    constexpr std::string_view kMainScreen = "Screen/MainUILayer/MainUI/";
    constexpr std::string_view kContent = "/UIContent/";
    if (path.starts_with(kMainScreen)) {
      return Resolves(MainScreen(), path.substr(kMainScreen.size()));
    }
    // For a window, "Screen/Pop/Frame/UIContent/BagUI/List" splits into the window "BagUI" and the
    // rest "List". What stands before /UIContent/ is not checked beyond its Screen/ start.
    const size_t content = path.find(kContent);
    if (!path.starts_with("Screen/") || content == std::string_view::npos) {
      return false;
    }
    const std::string_view inWindow = path.substr(content + kContent.size());
    const std::string_view window = inWindow.substr(0, inWindow.find('/'));
    for (const std::string& file : Assets::List("Prefab/UI", ".xml")) {
      // The slash makes the whole file name match, so "BagUI" does not find "OldBagUI". The first
      // file of that name decides the result.
      if (file.ends_with(fmt::format("/{}", window))) {
        // Skips the window's name and the slash after it. If the path ends at the window, size + 1
        // would lie past the end and substr would throw; min gives an empty rest instead, which
        // Resolves accepts as the window itself.
        const std::string_view rest = inWindow.substr(std::min(inWindow.size(), window.size() + 1));
        return Resolves(Assets::Require<Template>(file)->Root(), rest);
      }
    }
    return false;
  }

  /// Like Find, except that a list's cells, which exist only at run time ("Cell3", or just "3"), are looked for in the
  /// list's one cell template.
  static bool Resolves(const GameObject& root, std::string_view path) {
    // Goes down one level per path part. An empty path has no parts, so the root itself is the
    // answer.
    const GameObject* at = &root;
    for (const auto part : std::views::split(path, '/')) {
      const std::string_view name(part.begin(), part.end());
      Ref<GameObject> next = at->Find(name);
      // Falls back to the cell only if the node has a single child; with more it would be unclear
      // which one is the cell. For "List/Cell3/Icon" the part "Cell3" is not found, the only child
      // "Cell" takes its place, and "Icon" is sought inside it.
      const std::vector<Ref<GameObject>> children = at->Children();
      if (!next && children.size() == 1 && IsCellOf(name, children[0]->Name())) {
        next = children[0];
      }
      if (!next) {
        return false;
      }
      at = next.Get();
    }
    return true;
  }

  static bool IsCellOf(std::string_view name, std::string_view cell) {
    // With the cell "Cell", both "Cell3" and "3" leave "3" and match. "Cell" leaves nothing and
    // "Cell3a" leaves a letter, so neither does.
    const std::string_view number = name.starts_with(cell) ? name.substr(cell.size()) : name;
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
  }

  static const GameObject& MainScreen() { return Assets::Require<Template>("Prefab/UI/MainUI/MainUI")->Root(); }

  // Takes one id or several parted by |, as in "1018001|1018002". Text that yields no ids passes
  // without a check, so a call does not prove that there is a reward.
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
      // Inactive objects are included, so a panel that starts hidden is checked as well.
      for (const Ref<TextPlus> text : copy->GetComponentsInChildren<TextPlus>(Inactive::Include)) {
        if (!text->Key.empty()) {
          ExpectText(text->Key);
        }
      }
      for (const Ref<ButtonPlus> button : copy->GetComponentsInChildren<ButtonPlus>(Inactive::Include)) {
        if (!button->soundName.empty()) {
          const std::string sound = fmt::format("{}{}", SoundPath::Path, button->soundName);
          EXPECT_TRUE(Assets::Load<AudioClip>(sound)) << path << ": no sound " << sound;
        }
      }
    }
  }
  // A style must be found by its name, and no component may bear that name, since the component
  // would be taken first.
  for (const std::string& style : Theme::StyleNames()) {
    EXPECT_TRUE(Theme::FindStyle(style));
    EXPECT_FALSE(ComponentType::Named(style)) << "a component hides the style " << style;
  }
}

TEST_F(PackTest, EveryTextPictureAndRowThatATableNamesExists) {
  // ExpectText asks both tables, so this finds English keys with no Chinese row. A key that only
  // the Chinese table has does not show up here.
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
      // The first number of a reward entry may be the id of a resource or of an item, so a row in
      // either table will do.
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
    // This path is relative to the main screen, unlike a guide step's path, which starts at
    // "Screen/".
    EXPECT_TRUE(MainScreen().Find(feature.BtnPath)) << feature.BtnPath;
    if (feature.Guide != 0) {
      EXPECT_TRUE(Tables().TBGuideMain.GetOrDefault(feature.Guide)) << "no guide " << feature.Guide;
    }
  }
  for (const cfg::GuideMain& guide : Tables().TBGuideMain.DataList()) {
    for (const int step : GameTool::ConvertStringTo1DArray1(guide.Step)) {
      EXPECT_TRUE(Tables().TBGuideStep.GetOrDefault(step)) << "guide " << guide.Id << " has no step " << step;
    }
  }
  for (const cfg::GuideStep& step : Tables().TBGuideStep.DataList()) {
    EXPECT_TRUE(GuideTargetExists(step.BtnPath)) << "step " << step.Id << " points at nothing: " << step.BtnPath;
  }
  for (const cfg::PlayerTalent& talent : Tables().TbPlayerTalent.DataList()) {
    ExpectText(talent.Name);
    ExpectText(talent.Desc);
    ExpectText(talent.Desc2);
    ExpectPicture("Image/Talent/" + talent.Icon);
    // Each talent has two pictures, so an icon "Sword" needs Sword and Sword_Gray.
    ExpectPicture("Image/Talent/" + talent.Icon + "_Gray");
  }
}

TEST_F(PackTest, EveryWeaponSkillHasItsTextsPicturesAndRowsForEachLevel) {
  // The two config texts set how long every skill's lists must be: one battle skill for each
  // unlock level and one row of upgrade values for each price.
  const size_t unlockLevels = GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(1011)).size();
  const size_t prices = GameTool::ConvertStringTo2DArray1(GameTool::DataConfigText(1010)).size();
  for (const cfg::PlayerWeaponskill& skill : Tables().TBPlayerWeaponskill.DataList()) {
    ExpectText(skill.Name);
    ExpectText(skill.Desc);
    ExpectPicture("Image/BattleSkill/" + skill.Img);
    EXPECT_TRUE(Tables().TbBattleWeaponNew.GetOrDefault(skill.Weapon)) << skill.Id;
    const std::vector<int> codes = GameTool::ConvertStringTo1DArray1(skill.ShowAttribute);
    for (const int code : codes) {
      ExpectText(Tables().TbBattleAttribute[code].AttDesc);
    }
    const GameTool::IntRows levels = GameTool::ConvertStringTo2DArray1(skill.UpgradeAttribute);
    EXPECT_EQ(levels.size(), prices) << skill.Id;
    // A level's values line up with the attribute codes by position. With ShowAttribute
    // "1001|1003" each level must hold exactly two numbers, or a value would have no attribute to
    // go with, or an attribute no value.
    for (const std::vector<int>& level : levels) {
      EXPECT_EQ(level.size(), codes.size()) << skill.Id;
    }
    const std::vector<int> battleSkills = GameTool::ConvertStringTo1DArray1(skill.Skill);
    EXPECT_EQ(battleSkills.size(), unlockLevels) << skill.Id;
    for (const int id : battleSkills) {
      const cfg::BattleSkillNew& battleSkill = Tables().TbBattleSkillNew[id];
      ExpectText(battleSkill.Name);
      ExpectText(battleSkill.Desc);
      ExpectPicture("Image/BattleSkill/" + battleSkill.Icon);
      // In each attribute entry the code comes first; at throws if an entry is empty, which fails
      // the test.
      for (const std::vector<int>& attribute : GameTool::ConvertStringTo2DArrayFast(battleSkill.Attributes)) {
        EXPECT_TRUE(Tables().TbBattleAttribute.GetOrDefault(attribute.at(0))) << id;
      }
    }
  }
  // The fireball's blast, whose damage and size the page shows.
  EXPECT_TRUE(Tables().TbBattleWeaponNew.GetOrDefault(1220));
  for (const cfg::BattleWeaponNew& weapon : Tables().TbBattleWeaponNew.DataList()) {
    // Building the attributes reads the weapon's row, and ErrorOf gives the message of what that
    // throws, empty for none. This takes in the weapons that no skill leads to.
    EXPECT_EQ(ErrorOf([&] { WeaponAttribute{weapon.WeaponId}; }), "");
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

TEST_F(PackTest, EveryBattleAttributeBuffAndTriggerThatATableNamesExists) {
  // Stricter than finding the row: a ValueType of 0 is refused too. The null check comes first
  // because a missing row gives a null pointer.
  const auto expectAttribute = [](int code, std::string_view where) {
    const cfg::BattleAttribute* row = Tables().TbBattleAttribute.GetOrDefault(code);
    EXPECT_TRUE(row && row->ValueType != 0) << where << " names the attribute " << code;
  };
  for (const cfg::BattleAttribute& attribute : Tables().TbBattleAttribute.DataList()) {
    ExpectText(attribute.AttDesc);
  }
  for (const cfg::BattleSkillNew& skill : Tables().TbBattleSkillNew.DataList()) {
    for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(skill.Attributes)) {
      expectAttribute(entry.at(0), "battle skill " + std::to_string(skill.Id));
    }
    for (const int trigger : GameTool::ConvertStringTo1DArray1(skill.TriggerID)) {
      EXPECT_TRUE(Tables().TbBattleSkillTriggerNew.GetOrDefault(trigger)) << skill.Id << " names trigger " << trigger;
    }
  }
  for (const cfg::PlayerWeaponskill& weaponSkill : Tables().TBPlayerWeaponskill.DataList()) {
    for (const int code : GameTool::ConvertStringTo1DArray1(weaponSkill.ShowAttribute)) {
      expectAttribute(code, "weapon skill " + std::to_string(weaponSkill.Id));
    }
  }
  for (const cfg::BattleSkillBuffNew& buff : Tables().TbBattleSkillBuffNew.DataList()) {
    // Zero or less means that the buff names no attribute.
    if (buff.ModifyState > 0) {
      expectAttribute(buff.ModifyState, "buff " + std::to_string(buff.BuffId));
    }
  }
  for (const cfg::BattleSkillTriggerNew& trigger : Tables().TbBattleSkillTriggerNew.DataList()) {
    // These three trigger types need at least one number in TriggerPara; for the others it is not
    // checked.
    if (trigger.TriggerType == "Chances" || trigger.TriggerType == "Times" || trigger.TriggerType == "TimeInterval") {
      EXPECT_FALSE(GameTool::ConvertStringTo1DArray1(trigger.TriggerPara).empty()) << "trigger " << trigger.Id;
    }
    if (trigger.BuffID.empty()) {
      continue;
    }
    const std::vector<int> buff = GameTool::ConvertStringTo1DArray1(trigger.BuffID);
    // The text "2001|3" means buff 2001 with 3 layers. The test must stop on any other length,
    // because buff[0] is read next, and likewise on a missing row, which is dereferenced below.
    ASSERT_EQ(buff.size(), 2u) << "trigger " << trigger.Id << " gives buff|layers";
    const cfg::BattleSkillBuffNew* row = Tables().TbBattleSkillBuffNew.GetOrDefault(buff[0]);
    ASSERT_TRUE(row) << "trigger " << trigger.Id << " gives buff " << buff[0];
    if (trigger.TargetType == "Enemy") {
      // An enemy takes only health and speed.
      EXPECT_TRUE(row->ModifyState == 0 || (row->ModifyState >= 1001 && row->ModifyState <= 1006)) << buff[0];
    }
  }
  for (const int code : {1010, 1028}) {
    EXPECT_EQ(Tables().TbBattleAttribute[code].ValueType, 1) << code << " is counted per 10000 as it stands";
  }
}

TEST_F(PackTest, EveryBossActionCanBeRead) {
  for (const cfg::BattleBossAction& row : Tables().TbBattleBossAction.DataList()) {
    BattleAction action(row);
    EXPECT_NE(action.ActionType, FightConst::ActionTypeEnum::None) << "boss action " << row.Id;
    if (action.ActionType == FightConst::ActionTypeEnum::Idle || action.ActionType == FightConst::ActionTypeEnum::Run) {
      EXPECT_NO_THROW(action.SetDurationConfig()) << "boss action " << row.Id;
    }
    // A preparation time above 0 calls for a marker, except when idle. Only the name is checked
    // here, not that its template exists.
    if (row.PrepTime > 0 && action.ActionType != FightConst::ActionTypeEnum::Idle) {
      EXPECT_FALSE(row.WarningPrefab.empty()) << "boss action " << row.Id << " warns without a marker";
    }
  }
  for (const cfg::BattleMonsterGroup& monster : Tables().TbBattleMonsterGroup.DataList()) {
    for (const int id : GameTool::ConvertStringTo1DArray1(monster.ActionID)) {
      EXPECT_TRUE(Tables().TbBattleBossAction.GetOrDefault(id)) << "monster " << monster.Id << " names action " << id;
    }
  }
}

TEST_F(PackTest, EveryBattleWeaponAndBulletThatASkillOrBulletNamesExistsAndTheWeaponsCoverEveryKind) {
  using namespace FightConst;
  // reached holds the weapons already handled, open those still to visit. An id may be pushed more
  // than once, and the order of visits does not matter for the checks.
  std::set<int> reached;
  std::vector<int> open;
  for (const cfg::BattleSkillNew& skill : Tables().TbBattleSkillNew.DataList()) {
    ExpectText(skill.Name);
    ExpectText(skill.Desc);
    ExpectPicture("Image/BattleSkill/" + skill.Icon);
    for (const int id : GameTool::ConvertStringTo1DArray1(skill.WeaponAdd)) {
      open.push_back(id);
    }
  }
  // The weapons that skills add and, through their bullets, the weapons those set off.
  while (!open.empty()) {
    const int id = open.back();
    open.pop_back();
    // insert gives false for a known id. Without this skip, a bullet that sets off its own weapon
    // would keep the loop running for ever.
    if (!reached.insert(id).second) {
      continue;
    }
    ASSERT_TRUE(Tables().TbBattleWeaponNew.GetOrDefault(id)) << "no weapon " << id;
    const WeaponAttribute weapon(id);
    EXPECT_GE(weapon.WeaponCd, 0) << "weapon " << id << " would start by itself once";
    if (weapon.UnitType == UnitTypeEnum::Bullet) {
      // UnitPara is read as a bullet id only when the unit is a bullet, so other weapons end their
      // branch here.
      const cfg::BattleBulletNew* bullet = Tables().TbBattleBulletNew.GetOrDefault(weapon.UnitPara);
      ASSERT_TRUE(bullet) << "weapon " << id << " fires no bullet " << weapon.UnitPara;
      // A bullet can set off up to two more weapons, and a value of 0 or less stands for none.
      for (const int next : {bullet->TriggerPara, bullet->TriggerPara2}) {
        if (next > 0) {
          open.push_back(next);
        }
      }
    }
  }
  std::set<WeaponTypeEnum> kinds;
  std::set<WeaponMoveTypeEnum> paths;
  bool mainWeapon = false;
  for (const int id : reached) {
    const WeaponAttribute weapon(id);
    kinds.insert(weapon.WeaponType);
    if (weapon.WeaponType == WeaponTypeEnum::ShotCommon) {
      paths.insert(weapon.WeaponMoveType);
    }
    mainWeapon = mainWeapon || weapon.IsMainWeapon();
  }
  EXPECT_EQ(kinds.size(), 5u);
  // Sets compare exactly, so a sixth path fails just as a missing one does. Weapons in the table
  // that no skill or bullet leads to do not count.
  EXPECT_EQ(paths,
            (std::set{WeaponMoveTypeEnum::Linear, WeaponMoveTypeEnum::BezierCurve, WeaponMoveTypeEnum::SpiralCurve,
                      WeaponMoveTypeEnum::LineBack, WeaponMoveTypeEnum::SpiralFixedDis}));
  EXPECT_TRUE(mainWeapon);
}

TEST_F(PackTest, EveryBulletHasItsTemplateAndHitEffect) {
  for (const cfg::BattleBulletNew& bullet : Tables().TbBattleBulletNew.DataList()) {
    EXPECT_TRUE(Assets::Load<Template>("Prefab/Fight/Bullet/" + bullet.Prefab)) << "bullet " << bullet.Id;
    if (!bullet.HitEffect.empty()) {
      EXPECT_TRUE(Assets::Load<Template>("Prefab/Fight/Effect/" + bullet.HitEffect)) << "bullet " << bullet.Id;
    }
  }
}

TEST_F(PackTest, EveryMailAndRankTaskHasItsTextsAndRewards) {
  for (const cfg::Mail& mail : Tables().TBMail.DataList()) {
    ExpectText(mail.Title);
    ExpectText(mail.Content);
    EXPECT_GT(mail.Time, 0) << "mail " << mail.Id;
  }
  for (const cfg::PlayerRank& task : Tables().TBPlayerRank.DataList()) {
    // The description is only required to be there and is not looked up as a text key, unlike a
    // mail's title.
    EXPECT_FALSE(task.TaskDesc.empty()) << "rank task " << task.Id;
    ExpectRewards(std::to_string(task.Reward));
  }
  ExpectRewards("1018001|1018002|1018003");  // The first-purchase gift's days.
}

TEST_F(PackTest, EveryStoreGoodHasItsRewardPricePicturesAndTexts) {
  for (const cfg::ShopGold& gold : Tables().TbShopGold.DataList()) {
    ExpectPicture("Image/Store/" + gold.Icon);
    EXPECT_EQ(GameTool::ConvertStringTo1DArray1(gold.Cost).size(), 2) << "gold offer " << gold.Id;
  }
  for (const cfg::ShopDaily& goods : Tables().TbShopDaily.DataList()) {
    ExpectRewards(std::to_string(goods.Reward));
    ExpectPicture("Image/Store/" + goods.RewardBg);
    EXPECT_EQ(GameTool::ConvertStringTo1DArray1(goods.ItemCost).size(), 2) << "daily goods " << goods.Id;
    if (goods.ItemOff != 0) {
      ExpectPicture("Image/Store/" + goods.ItemOffBg);
    }
  }
  for (const cfg::Exchange& pack : Tables().TbExchange.DataList()) {
    ExpectText(pack.Name);
    ExpectPicture("Image/Store/" + pack.IconSmall);
  }
  // The first part of this config text holds the reward; it is split off as text and handed on
  // unparsed.
  ExpectRewards(GameTool::ConvertStringTo1DArray1WithString(GameTool::DataConfigText(502)).at(0));  // The daily gift.
}

}  // namespace
}  // namespace velmarsk

// The battle's enemies, what hits them and what they leave, each on its own template in a running battle.
#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Scene.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Builder/RoleBuilder.h"
#include "Game/Fight/Bullet/CommonBulletBase.h"
#include "Game/Fight/Bullet/NormalBullet.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/DropElementFactory.h"
#include "Game/Fight/Drop/IDropItem.h"
#include "Game/Fight/Enemy/CommonEnemyLogic.h"
#include "Game/Fight/Enemy/EnemySkeletalModelBase.h"
#include "Game/Fight/Enemy/EnemySpriteModelBase.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/FightTools.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Support/BattleFixture.h"
#include "Support/StandInActors.h"

namespace velmarsk {
namespace {

class PackBattleTest : public BattleFixture {
 protected:
  PackBattleTest() {
    // One level and no more: the kills here earn no level-up, whose choice would pause the battle.
    AddTable("tbbattlelevelup", "BattleId\tNeedExp\n1\t5");
    EnterBattle(1);
    // Its shots would land hits of their own.
    Fight().GetMainRole()->RemoveSelfWeapon();
  }

  /// As a wave sends it: straight at the fence.
  static std::shared_ptr<IEnemy> Bring(int monsterId, Vec2 position) {
    auto param = std::make_shared<EnemyBuildParam>(monsterId);
    param->SpawnPosition = Vec3(position, 0);
    param->MoveType = static_cast<int>(FightConst::MoveType::SingleDirect);
    // The heading in degrees: 180 points along -x, towards the fence.
    param->MovePara = 180;
    return Factory::GetCharacterFactory().CreateEnemy(param);
  }

  static std::shared_ptr<AbstractBullet> BulletOf(int bulletId) {
    auto bullet = std::make_shared<NormalBullet>();
    bullet->BulletAttribute = std::make_shared<BulletAttr>(bulletId);
    return bullet;
  }

  /// The art is drawn facing +x; -1 when the template shows it mirrored.
  static float Facing(GameObject& enemy) {
    // Each mirroring turns the sign once. With the enemy's scale at 1, the skeleton's at -1 and no
    // flipX the result is -1; with flipX as well it is 1 again. A flipbook counts only when
    // flipped, and the first skeleton reached settles the answer.
    float facing = enemy.LocalScale().x > 0 ? 1 : -1;
    for (const Ref<Drawable> drawable : enemy.GetComponentsInChildren<Drawable>()) {
      if (const auto* flipbook = dynamic_cast<const Flipbook*>(drawable.Get()); flipbook && flipbook->flipX) {
        return -facing;
      }
      if (const auto* skeleton = dynamic_cast<const Skeleton*>(drawable.Get())) {
        const float own = skeleton->Object().LocalScale().x > 0 ? facing : -facing;
        return skeleton->flipX ? -own : own;
      }
    }
    return facing;
  }
};

TEST_F(PackBattleTest, EveryMonsterJoinsAsItsKindWalksFacingTheFenceAndFallsWithItsEffect) {
  const Layer enemyLayer = Layer::Named("Enemy");
  for (const cfg::BattleMonsterGroup& row : Tables().TbBattleMonsterGroup.DataList()) {
    SCOPED_TRACE(row.Skeletal);
    const std::shared_ptr<IEnemy> enemy = Bring(row.Id, Vec2(10, 0));
    ASSERT_TRUE(enemy && enemy->GetGameObject()) << "no template Prefab/Fight/Enemy0/" << row.Skeletal;
    const Ref<GameObject> view = enemy->GetGameObject();
    const bool skeletal = row.AnimationType == static_cast<int>(AniResType::SkeletalAni);
    EXPECT_TRUE(skeletal ? static_cast<bool>(view->GetComponent<EnemySkeletalModelBase>())
                         : static_cast<bool>(view->GetComponent<EnemySpriteModelBase>()));
    const Ref<CircleCollider> body = view->GetComponent<CircleCollider>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Object().GetLayer().index, enemyLayer.index);
    // FightTools finds a character by its collider, and the lookup must give back this same enemy
    // object.
    EXPECT_EQ(FightTools::GetCharacterWithCollider(Ref<Collider>(body.Get())), enemy);

    RunFrames();
    EXPECT_TRUE(enemy->IsReadyGameObj());
    RunSeconds(0.4f);
    // It started at 10, so it must cover more than 0.5 in about 0.4 seconds; a speed below about
    // 1.25 a second fails.
    EXPECT_LT(view->Position().x, 9.5f) << "walks towards -x";
    EXPECT_LT(Facing(*view), 0) << "faces the way it walks";

    const bool elite = enemy->GetCharacterAttr()->Type() == FightConst::CharacterType::Elite;
    if (elite) {
      enemy->InitHpBarAction();
      const Ref<GameObject> fill = view->Find("HpBar/Fill");
      ASSERT_TRUE(fill);
      // The full bar's width is kept first, since its scale in the template need not be 1. Health
      // of 25 out of 100 must leave a quarter of it.
      const float full = fill->LocalScale().x;
      enemy->OnHpChange(25, 100);
      EXPECT_NEAR(fill->LocalScale().x, full / 4, 1e-4f);
    }

    enemy->DealDamage(1 << 30, FightConst::FightTipType::NormalHurt);
    RunFrames();
    // A skeletal monster names its own effect, while sprite monsters share one. An empty name has
    // to stop the test, for the search below would have nothing to look for.
    const std::string effect = skeletal ? view->GetComponent<EnemySkeletalModelBase>()->dieEffect : "Eff_BoneSpark";
    ASSERT_FALSE(effect.empty()) << "falls without a sound";
    EXPECT_TRUE(Scene::Instance().Find(effect)) << "no " << effect << " where it fell";
    if (elite) {
      EXPECT_FALSE(view->Find("HpBar")->IsActiveSelf()) << "a falling elite still shows its bar";
    }
    RunSeconds(3);
    // The test still holds the pointer, so the enemy object exists; what counts is that the battle
    // has dropped it from its list about 3 seconds after the fall.
    EXPECT_EQ(std::ranges::count(Fight().GetEnemies(), enemy), 0) << "its fall never ends";
  }
}

TEST_F(PackBattleTest, EveryBulletHitShowsAnEffectOnTheEnemyItStrikes) {
  const std::shared_ptr<IEnemy> enemy = Bring(Tables().TbBattleMonsterGroup.DataList().front().Id, Vec2(10, 0));
  ASSERT_TRUE(enemy);
  RunFrames();
  const Ref<CommonEnemyLogic> logic =
      enemy->GetGameObject()->GetComponent<CommonEnemyBase>()->UILogic<CommonEnemyLogic>();
  ASSERT_TRUE(logic);
  // Counts active children only, so an effect that has ended but stays as an inactive object is
  // not taken for a playing one.
  const auto playing = [&logic] {
    return std::ranges::count_if(logic->GetHitPoint()->Children(), [](const Ref<GameObject>& child) {
      return child->IsActiveSelf() && child->Name().starts_with("Hit_");
    });
  };
  for (const cfg::BattleBulletNew& row : Tables().TbBattleBulletNew.DataList()) {
    if (row.HitEffect.empty()) {
      continue;
    }
    const auto before = playing();
    enemy->DoShowHitEffect(BulletOf(row.Id));
    // No frame runs between bullets, so the effects pile up and each bullet must add exactly one
    // to the count taken just before.
    EXPECT_EQ(playing(), before + 1) << "bullet " << row.Id << ": " << row.HitEffect << " as " << row.HitAssetType
                                     << " shows nothing";
  }
  RunSeconds(1);
  EXPECT_EQ(playing(), 0) << "a hit effect outlasts its length";
}

TEST_F(PackBattleTest, EveryBulletReportsTheEnemyItTouchesAndEveryPickupIsPickedUp) {
  const std::shared_ptr<IEnemy> enemy = Bring(Tables().TbBattleMonsterGroup.DataList().front().Id, Vec2(10, 0));
  ASSERT_TRUE(enemy);
  enemy->StartMove(false);
  for (const std::string& path : Assets::List("Prefab/Fight/Bullet", ".xml")) {
    const Ref<GameObject> bullet = Instantiate(Assets::Require<Template>(path));
    const Ref<CommonBulletBase> view = bullet->GetComponent<CommonBulletBase>();
    ASSERT_TRUE(view) << path;
    view->SetLayerMask("RoleBullet");
    bool touched = false;
    view->OnTriggerEnterCallback = {view, [&touched, &enemy](Collider& collider, AttackColliderBase&) {
                                      // Other colliders may report after the enemy, so the
                                      // callback only ever sets the flag and never clears it.
                                      touched |=
                                          FightTools::GetCharacterWithCollider(Ref<Collider>(&collider)) == enemy;
                                    }};
    // Moved onto the enemy only after the callback is in place, or the touch could pass unnoticed.
    bullet->SetPosition(enemy->GetGameObject()->Position());
    RunFrames();
    EXPECT_TRUE(touched) << path << " hits nothing";
    bullet->Destroy();
  }

  const Vec3 role = Fight().GetMainRole()->GetGameObject()->Position();
  std::vector<std::shared_ptr<IDropItem>> drops;
  for (const cfg::BattleLevelEleMent& row : Tables().TbBattleLevelEleMent.DataList()) {
    // Pickups stand 2 to the side of the role and 0.5 apart: the fourth lies 1.5 further along y
    // than the role. Rows for which the factory makes nothing take up no place.
    if (auto drop = Factory::GetDropElementFactory().CreateDropItem(row.Id, role + Vec3(2, 0.5f * drops.size(), 0))) {
      drops.push_back(std::move(drop));
    }
  }
  // Without this, an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(drops.empty());
  RunFrames(6);  // the pick-up looks every 5th frame
  for (const auto& drop : drops) {
    EXPECT_TRUE(drop->IsHasOwner) << "pickup " << drop->SpecId << " lies out of the pick-up's sight";
  }
}

TEST_F(PackBattleTest, TheRoleStartsWithTheMainGun) {
  auto role = std::make_shared<StillRole>();
  role->SetGameObject(Spawn(R"(<Object name="NewRole"/>)"));
  auto param = std::make_shared<RoleBuildParam>(1001);
  param->NewCharacter = role;
  param->Level = 1;
  RoleBuilder builder;
  // Runs the builder's steps by hand: the parameters first, since the build works from them, then
  // the attributes and the skills that bring the weapons.
  builder.SetBuildParam(param);
  builder.SetCharacterAttr();
  builder.AddSkill();
  bool mainGun = false;
  for (const auto& [slot, weapon] : role->GetWeaponMap()) {
    mainGun = mainGun || weapon->GetWeaponAttr()->IsMainWeapon();
  }
  EXPECT_TRUE(mainGun);
}

TEST_F(PackTest, EveryChallengeIsABattleLevelOfItsKindWithItsAffixesAndBoxes) {
  constexpr int kGoldLevel = 3;
  constexpr int kDailyLevel = 4;
  for (const cfg::PlaychallengeGold& gold : Tables().TBPlaychallengeGold.DataList()) {
    // A challenge shares its id with the battle level it is fought on, so the two tables are
    // joined by id.
    EXPECT_EQ(Tables().TbBattleLevelMain[gold.Id].Type, kGoldLevel) << "gold level " << gold.Id;
  }
  for (const cfg::PlaychallengeDaily& daily : Tables().TBPlaychallengeDaily.DataList()) {
    EXPECT_EQ(Tables().TbBattleLevelMain[daily.Id].Type, kDailyLevel) << "daily level " << daily.Id;
    for (int diff = 1; diff <= 3; ++diff) {
      // Every affix must have a colour for its type, or the list cannot be built.
      EXPECT_FALSE(DailyChallenge::GetAffixesInfos(daily.Id, diff).empty()) << daily.Id << " difficulty " << diff;
    }
  }
  for (const cfg::PlayAffixes& affix : Tables().TBPlayAffixes.DataList()) {
    ExpectText(affix.Name);
    ExpectText(affix.Desc);
    ExpectPicture("Image/Affixes/" + affix.Image);
  }
  EXPECT_EQ(GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(904)).size(), 3u) << "a box a difficulty";
  ExpectRewards(GameTool::DataConfigText(904));
}
}  // namespace
}  // namespace velmarsk

#include "Data/Rows/Tasks.h"

namespace velmarsk {
namespace {

TEST_F(PackTest, EveryTaskSignInDayAndAchievementHasItsTextsRewardsAndGoTarget) {
  // Task ids run 1, 2, 3 ... with the daily tasks first: an update finds a task by its id's place.
  int nextId = 1;
  bool isWeekly = false;
  for (const cfg::TaskRecurring& task : Tables().TbTaskRecurring.DataList()) {
    // Ids must match their places with no gap: the first row is 1 and the fifth is 5, so a task
    // can be found at index Id - 1.
    EXPECT_EQ(task.Id, nextId++) << "a gap before task " << task.Id;
    EXPECT_FALSE(isWeekly && task.Type == 1) << "daily task " << task.Id << " follows a weekly one";
    // Once a weekly task has been seen this stays true, so any daily task after it is caught.
    isWeekly = isWeekly || task.Type == 2;
    ExpectText(task.Name);
    EXPECT_GT(task.Para1, 0) << "task " << task.Id;
    EXPECT_TRUE(Tables().TBGuideMain.GetOrDefault(task.Guide)) << "task " << task.Id << " goes nowhere";
  }
  EXPECT_TRUE(isWeekly);

  // Four chests a kind, for the bar's four slots at a quarter, a half, three quarters and the end. A point chest is a
  // day's while its id is below 5 and a week's from 6, as the ads reckon them; a sign-in chest's id is 8 or more.
  std::map<int, std::vector<int>> conditions;
  for (const cfg::TaskRecurringChest& chest : Tables().TbTaskRecurringChest.DataList()) {
    EXPECT_TRUE(chest.Type == 1 ? chest.Id < 5 : chest.Id >= 6) << "point chest " << chest.Id;
    conditions[chest.Type].push_back(chest.Point);
    ExpectRewards(chest.Reward);
  }
  int days = 0;
  for (const cfg::TaskSign& row : Tables().TbTaskSign.DataList()) {
    ExpectRewards(row.Reward);
    if (row.Type == 1) {
      ++days;
    } else {
      EXPECT_GE(row.Id, 8) << "sign-in chest " << row.Id;
      // Sign-in chests go under 0, a key of their own beside the point chests' types 1 and 2.
      conditions[0].push_back(row.Condition);
    }
  }
  EXPECT_EQ(days, 7);
  for (const int kind : {0, 1, 2}) {
    // Indexing the map makes an empty list for a kind with no chests, and the size check then
    // reports it.
    const std::vector<int>& steps = conditions[kind];
    ASSERT_EQ(steps.size(), 4u) << "chests of kind " << kind;
    for (size_t i = 0; i < steps.size(); ++i) {
      // Even steps: if the first chest opens at 20, the others must open at 40, 60 and 80, in the
      // order of the table.
      EXPECT_EQ(steps[i], steps[0] * static_cast<int>(i + 1)) << "chest " << i << " of kind " << kind;
    }
  }

  for (const cfg::TaskAchieve& step : Tables().TbTaskAchieve.DataList()) {
    ExpectText(step.Name);
    ExpectRewards(step.Reward);
    EXPECT_GT(step.Para1, 0) << "achievement " << step.Id;
    // The guide belongs to the achievement's type and not to the single step, so the type must
    // exist before it is followed.
    const cfg::TaskAchieveType* type = Tables().TbTaskAchieveType.GetOrDefault(step.TaskType);
    ASSERT_TRUE(type) << "achievement " << step.Id << " has no type";
    EXPECT_TRUE(Tables().TBGuideMain.GetOrDefault(type->Guide)) << "achievement type " << step.TaskType;
    EXPECT_TRUE(step.Para2 == 0 || Tables().TbCommonQuality.Get(std::string("1"), step.Para2)) << step.Id;
    EXPECT_TRUE(step.Unlock == 0 || Tables().TBSystemopen.GetOrDefault(step.Unlock)) << step.Id;
    // 0 ends a chain of steps; any other value must name a row.
    EXPECT_TRUE(step.NextId == 0 || Tables().TbTaskAchieve.GetOrDefault(step.NextId)) << step.Id;
  }
}

// Every arena plays as the first one does: the floor that sizes the arena and the camera, and the fence and walls with
// their colliders, stand alike; only the art differs.
TEST_F(PackTest, EveryBattleLevelIsFoughtOnAnArenaShapedLikeTheFirst) {
  const auto first = Cloner::Copy(Assets::Require<Template>("Prefab/Fight/Map/ZombieArena")->Root());
  // The first sprite found in the tree counts as the floor, here and in each arena below, so the
  // floor has to come before any other sprite.
  const Rect floor = first->GetComponentInChildren<SpriteRenderer>(Inactive::Include)->Bounds();
  std::set<std::string> arenas;
  for (const cfg::BattleLevelMain& level : Tables().TbBattleLevelMain.DataList()) {
    // Levels may share a map, and the set leaves each arena to be checked once.
    arenas.insert(level.MapRes);
  }
  for (const std::string& name : arenas) {
    SCOPED_TRACE(name);
    const AssetPtr<Template> arena = Assets::Load<Template>("Prefab/Fight/Map/" + name);
    ASSERT_TRUE(arena);
    const auto root = Cloner::Copy(arena->Root());
    const Rect bounds = root->GetComponentInChildren<SpriteRenderer>(Inactive::Include)->Bounds();
    EXPECT_NEAR(bounds.min.x, floor.min.x, 1e-3f);
    EXPECT_NEAR(bounds.min.y, floor.min.y, 1e-3f);
    EXPECT_NEAR(bounds.max.x, floor.max.x, 1e-3f);
    EXPECT_NEAR(bounds.max.y, floor.max.y, 1e-3f);
    for (const char* part : {"Fence", "WallTop", "WallBottom", "WallRight", "WallLeft"}) {
      SCOPED_TRACE(part);
      const Ref<GameObject> mine = root->Find(part);
      const Ref<GameObject> theirs = first->Find(part);
      ASSERT_TRUE(mine);
      // Positions, layers and sizes are compared as they are, with no tolerance given, unlike the
      // floor's edges, which may differ by 0.001.
      EXPECT_EQ(mine->LocalPosition(), theirs->LocalPosition());
      EXPECT_EQ(mine->GetLayer(), theirs->GetLayer());
      const Ref<BoxCollider> box = mine->GetComponent<BoxCollider>();
      ASSERT_TRUE(box);
      EXPECT_EQ(box->Dimensions(), theirs->GetComponent<BoxCollider>()->Dimensions());
      EXPECT_EQ(box->IsTrigger(), theirs->GetComponent<BoxCollider>()->IsTrigger());
    }
    EXPECT_TRUE(root->Find("Fence")->GetComponent<FenceBase>());
    // WallLeft is not in this list: only these three need a Shake child with a wall component.
    for (const char* wall : {"WallTop/Shake", "WallBottom/Shake", "WallRight/Shake"}) {
      EXPECT_TRUE(root->Find(wall) && root->Find(wall)->GetComponent<WallBase>()) << wall;
    }
  }
}

}  // namespace
}  // namespace velmarsk
