/*
 * Drives the level-up window with simulated pointer taps and checks both what the screen shows and
 * what the battle records. Each case calls Start, which enters a battle, gives it a still role and
 * listens for SelectSkillFinish; most then call Open, which shows the window and waits until it
 * has filled. Taps and visible texts go by scene path, while offers, level and pause are read from
 * the fight itself. The two sides are matched by place: card N draws Offers()[N - 1]. The last two
 * cases build a skill cell and a damage row on the top layer without opening the window.
 */
#include <memory>
#include <string>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/Attributes/IAttrStrategy.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/SkillChoiceSystem.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/SkillChoice/BattleSelectSkill.h"
#include "Game/UI/SkillChoice/CommonSkillDetail.h"
#include "Game/UI/SkillChoice/ItemBattleSkill.h"
#include "Game/UI/SkillChoice/ItemSkillBannerBase.h"
#include "Game/UI/SkillChoice/ItemSkillBase.h"
#include "Game/User/UserManager.h"
#include "Support/BattleFixture.h"
#include "Support/StandInActors.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::Not;
using UI::Battle::ItemBattleSkill;

/// The main gun, and what two of it merge into.
constexpr int kMergingGun = 111010;
constexpr int kMergedGun = 111020;

/// The level-up window over a running battle, whose role stands at the origin with the Searing Beam in slot 1.
class BattleSelectSkillTest : public BattleFixture {
 protected:
  /// `skills` covers the skill table when it is not empty.
  void Start(std::string_view skills = "") {
    // An empty argument leaves the skill table as it is. Otherwise the rows go in before
    // EnterBattle, so that the battle is entered with them in place.
    if (!skills.empty()) {
      AddTable("tbbattleskillnew", skills);
    }
    EnterBattle(1);
    _role = std::make_shared<StillRole>();
    _role->SetGameObject(Spawn(R"(<Object name="Role"/>)"));
    auto attr = std::make_shared<RoleAttr>();
    attr->AttrStrategy = std::make_unique<RoleAttrStrategy>();
    attr->SetLevelNow(1);
    attr->SetRoleAttrWithId(1001);
    _role->SetCharacterAttr(attr);
    // Replaces the main role that the battle built. This one has no skills until a case gives it
    // some, which the refusal case relies on when it expects GetSkills() to be empty.
    Fight().SetMainRole(_role);
    // Ids are kept in the order in which the events come, so a case can check which skills were
    // taken, in what order, and that none was.
    EventCenter::Instance().On<cfg::BattleSkillNew>(
        EventId::SelectSkillFinish, {this, [this](const cfg::BattleSkillNew& row) { _finished.push_back(row.Id); }});
  }

  void Open() {
    UIManager::Instance().OpenUI(UIDataInfo::BattleSelectSkill);
    // The window fills its cards only after a fixed step, so a case that read them straight after
    // OpenUI would find nothing drawn.
    RunSeconds(0.2f);
  }

  void Tap(std::string_view path) {
    // The pointer has to stand on the target before the button goes down. Press and release follow
    // without a frame between them, and the four frames afterwards let the game act on the click
    // before the caller looks at the result.
    Input::SendPointerMove(Screen::PointToPress(path));
    Input::SendPointerButton(true);
    Input::SendPointerButton(false);
    RunFrames(4);
  }

  static std::string CardText(int card, std::string_view part) {
    // Cards count from 1 as their scene objects do: CardText(2, "skillDesc") reads
    // BattleSelectSkill/Cards/Card2/CardRoot/skillDesc.
    return Screen::TextOf(*Screen::Single(fmt::format("BattleSelectSkill/Cards/Card{}/CardRoot/{}", card, part)));
  }
  static bool Shows(std::string_view path) { return !Screen::VisibleAt(path).empty(); }
  // This is a reference to the system's own list, which a redraw changes. A case that compares old
  // and new offers must copy it first, as "const auto before = Offers()" does.
  static const SkillChoiceSystem::OptionList& Offers() { return Fight().SkillChoice()->Options(); }
  static Ref<BattleSelectSkillBase> Window() {
    // The view component sits on the parent of Cards, the window's root, so this needs the window
    // on the screen.
    return Screen::Single("BattleSelectSkill/Cards")->Parent()->GetComponent<BattleSelectSkillBase>();
  }
  static bool WindowOpen() { return UIManager::Instance().IsOpen(UIDataInfo::BattleSelectSkill); }

  std::shared_ptr<StillRole> _role;
  std::vector<int> _finished;
};

TEST_F(BattleSelectSkillTest, ALockedOfferSurvivesTheRedrawAndATakeGivesTheSkillAndOneLevel) {
  Start();
  // Gives the role the beam before the window opens, which is what puts an icon into the Slot1
  // cell checked below.
  ASSERT_TRUE(_role->AddBattleSkill(Tables().TbBattleSkillNew[7601]));
  const int level = Fight().LevelNow();
  Open();
  EXPECT_TRUE(Fight().IsPause);
  ASSERT_EQ(Offers().size(), 3u);
  for (int card = 1; card <= 3; ++card) {
    SCOPED_TRACE(card);
    const cfg::BattleSkillNew& row = Tables().TbBattleSkillNew[Offers()[card - 1]->Id()];
    EXPECT_EQ(CardText(card, "_nameText"), LocalManager::GetText(row.Name));
    // Either leftover would mean a raw text on the card: {0} is the place for the attribute's
    // figure, and battle_skill begins the text keys, such as battle_skill_desc_7601.
    EXPECT_THAT(CardText(card, "skillDesc"), Not(HasSubstr("{0}")));
    EXPECT_THAT(CardText(card, "skillDesc"), Not(HasSubstr("battle_skill")));
  }
  EXPECT_TRUE(Shows("BattleSelectSkill/Weapons/Slots/Slot1/BattleWeaponSkill/Icon"))
      << "the beam's cell sits in slot 1";
  EXPECT_TRUE(Shows("BattleSelectSkill/ADButtonGetAll"));
  EXPECT_FALSE(Shows("BattleSelectSkill/ADButtonGetAllGray"));

  Tap("BattleSelectSkill/Locks/Lock2");
  EXPECT_TRUE(Shows("BattleSelectSkill/Cards/Card2/CardRoot/Lock"));
  EXPECT_TRUE(Offers()[1]->IsLock);
  TakeScreenshot().SavePng("skill-choice.png");

  const auto before = Offers();
  // Only the second option is locked, so the redraw has to keep before[1] in its place and replace
  // the options on both sides of it.
  Tap("BattleSelectSkill/RefreshButton");
  EXPECT_EQ(Offers()[1], before[1]);
  EXPECT_NE(Offers()[0], before[0]);
  EXPECT_NE(Offers()[2], before[2]);
  // The list has changed; this checks that the card was drawn again from it and does not still
  // show the old name.
  EXPECT_EQ(CardText(1, "_nameText"), LocalManager::GetText(Tables().TbBattleSkillNew[Offers()[0]->Id()].Name));

  // Read before the tap, so the expected id does not depend on what the take does to the list.
  const int taken = Offers()[0]->Id();
  Tap("BattleSelectSkill/Cards/Card1/CardRoot/bg");
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(_finished, std::vector<int>{taken});
  EXPECT_EQ(_role->GetSkills().back()->Id, taken);
  // The options outlive the closed window: the list still holds them, the taken one marked as
  // sold.
  EXPECT_TRUE(Offers()[0]->IsSold);
  EXPECT_FALSE(Offers()[1]->IsLock) << "a take lets every lock go";
  EXPECT_EQ(Fight().LevelNow(), level + 1);
  EXPECT_FALSE(Fight().IsPause);
}

TEST_F(BattleSelectSkillTest, SkippingGainsTheLevelButResumesOnlyABattleThatNothingElseHolds) {
  Start();
  const int level = Fight().LevelNow();
  Open();
  Tap("BattleSelectSkill/Start");
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(Fight().LevelNow(), level + 1);
  EXPECT_FALSE(Fight().IsPause);
  EXPECT_TRUE(_finished.empty());

  Open();
  // Set while the window is already open and the battle paused, so it bears only on whether
  // closing resumes the battle. The level still rises with this second skip, hence level + 2.
  Fight().IsDied = true;
  Tap("BattleSelectSkill/Start");
  EXPECT_EQ(Fight().LevelNow(), level + 2);
  EXPECT_TRUE(Fight().IsPause) << "a dead role's battle stays stopped";
  Fight().IsDied = false;
}

TEST_F(BattleSelectSkillTest, ASkillThatFindsNoFreeSlotIsRefusedAndTheWindowStays) {
  // Only weapons are offered, and the role's five slots are full. The role that the battle builds starts with 7001.
  Start(
      "Id\tName\tDesc\tIcon\tSkillType\tSkillQual\tWeaponGroup\tWeight\tWeaponAdd\n"
      "7001\tbattle_skill_name_7001\tbattle_skill_desc_7001\tMainGun\tCommonSkill\t1\t1110\t0\t111010\n"
      "1\tbattle_skill_name_7601\tbattle_skill_desc_7601\tBeam\tWeaponSkill\t4\t171\t10\t1710\n"
      "2\tbattle_skill_name_7701\tbattle_skill_desc_7701\tFrostBind\tWeaponSkill\t3\t181\t10\t1810\n");
  // Whichever of the two skills stands on card 2, its weapon, 1710 or 1810, finds all five slots
  // taken. A beam already in the slots does not make room for another.
  for (int slot = 1; slot <= 5; ++slot) {
    auto weapon = std::make_shared<IdleWeapon>();
    weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(1710));
    _role->PutInSlot(slot, weapon);
  }
  Open();
  EXPECT_FALSE(Shows("BattleSelectSkill/Cards/Card3")) << "two eligible skills make two cards";
  EXPECT_FALSE(Shows("BattleSelectSkill/Locks/Lock3"));
  Tap("BattleSelectSkill/Cards/Card2/CardRoot/bg");
  // Gives a window that was wrongly closing the time to disappear, so that finding it open is not
  // merely a matter of looking too early.
  RunSeconds(0.3f);
  EXPECT_TRUE(WindowOpen());
  EXPECT_TRUE(Shows("BattleSelectSkill/Cards/Card2/CardRoot"));
  EXPECT_FALSE(Offers()[1]->IsSold);
  EXPECT_TRUE(_finished.empty());
  // Weapons placed with PutInSlot do not count as skills, so the list stays empty unless the
  // refused skill slipped in.
  EXPECT_TRUE(_role->GetSkills().empty());
}

TEST_F(BattleSelectSkillTest, TakeAllIsSpentAtThePressAndPaysEveryOfferWhenTheAdDoesAndTheAdRedrawIsOneAWindow) {
  Start();
  Open();
  Tap("BattleSelectSkill/ADButtonGetAll");  // No ad is ready, so none completes.
  EXPECT_TRUE(WindowOpen());
  // The press alone sets this flag. No ad has completed and no offer has been paid, yet the button
  // is already grey.
  EXPECT_TRUE(Fight().GetAllSkillAdSuc());
  EXPECT_TRUE(Shows("BattleSelectSkill/ADButtonGetAllGray"));
  EXPECT_FALSE(Shows("BattleSelectSkill/ADButtonGetAll"));
  Tap("BattleSelectSkill/Start");
  Open();
  EXPECT_TRUE(Shows("BattleSelectSkill/ADButtonGetAllGray")) << "spent for the rest of the battle";
  Tap("BattleSelectSkill/Start");

  // Clears the spent flag by hand so that the button can be pressed again in the same battle. With
  // the player ad free, both ad buttons pay at the press, without an ad to wait for.
  Fight().SkillChoice()->IsGetAllSkillAdSuc = false;
  UserManager::Instance().SetIsAdFree(true);
  const int level = Fight().LevelNow();
  Open();
  Tap("BattleSelectSkill/Locks/Lock1");
  const auto before = Offers();
  Tap("BattleSelectSkill/ADButton");
  EXPECT_FALSE(Shows("BattleSelectSkill/ADButton")) << "one advertised redraw a window";
  EXPECT_EQ(Offers()[0], before[0]);
  EXPECT_NE(Offers()[1], before[1]);
  // Collected after the redraw, because these are the options the take pays. The events must then
  // come in the order of the cards.
  std::vector<int> offered;
  for (const auto& offer : Offers()) {
    offered.push_back(offer->Id());
  }
  Tap("BattleSelectSkill/ADButtonGetAll");
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(_finished, offered);
  // All the offers together bring one level, not one each.
  EXPECT_EQ(Fight().LevelNow(), level + 1);
  EXPECT_FALSE(Fight().IsPause);
  Open();
  EXPECT_TRUE(Shows("BattleSelectSkill/ADButton")) << "the next window offers it again";
}

TEST_F(BattleSelectSkillTest, TheDescriptionShowsTheFirstAttributeInItsUnit) {
  Start();
  struct Case {
    std::string attributes;
    std::string shown;
  };
  // The unit depends on the attribute's id. 1015 counts hundredths of a percent, so 2500 / 100
  // gives 25% and 250 gives 2.5%; 1011 counts thousandths, so -100 / 1000 gives -0.1; 1012 and
  // 1017 show the number as it is. Only the first id and value are read: in the last two rows
  // whatever follows them, after a comma or after another bar, changes nothing.
  const std::vector<Case> cases = {
      {"", ""},
      {"1015|2500", "25%"},
      {"1015|250", "2.5%"},
      {"1012|2", "2"},
      {"1011|-100", "-0.1"},
      {"1017|1,1015|3000", "1"},
      {"1015|3000|1012|1", "30%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    cfg::BattleSkillNew row;
    row.Attributes = c.attributes;
    EXPECT_EQ(ItemBattleSkill::DescArgument(row), c.shown);
  }
  // An empty attribute string is a valid case: it yields an empty figure and logs no error.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BattleSelectSkillTest, ABadAttributeCostsOnlyItsOwnCardTheFigureAndNamesTheSkill) {
  // 2 has no value, 3 no number, 4 an attribute that the attribute table lacks.
  Start(
      "Id\tName\tDesc\tIcon\tSkillType\tSkillQual\tWeaponGroup\tWeight\tWeaponAdd\tAttributes\n"
      "7001\tbattle_skill_name_7001\tbattle_skill_desc_7001\tMainGun\tCommonSkill\t1\t1110\t0\t111010\t\n"
      "2\tbattle_skill_name_7601\tbattle_skill_desc_7601\tBeam\tItemSkill\t4\t171\t10\t\t1015\n"
      "3\tbattle_skill_name_7701\tbattle_skill_desc_7701\tFrostBind\tItemSkill\t3\t181\t10\t\t1015|many\n"
      "4\tbattle_skill_name_7601\tbattle_skill_desc_7601\tBeam\tItemSkill\t2\t171\t10\t\t99999|5\n");
  for (int id : {2, 3, 4}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ItemBattleSkill::DescArgument(Tables().TbBattleSkillNew[id]), "");
    // Taking the errors also clears them, so each pass counts only those of its own skill.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(fmt::format("TbBattleSkillNew {}", id)));
  }

  Open();
  EXPECT_TRUE(WindowOpen());
  // 7001 has weight 0, so the three offers are the three bad skills, in whatever order they were
  // drawn.
  ASSERT_EQ(Offers().size(), 3u);
  for (int card = 1; card <= 3; ++card) {
    SCOPED_TRACE(card);
    EXPECT_TRUE(Shows(fmt::format("BattleSelectSkill/Cards/Card{}/CardRoot", card)));
    EXPECT_EQ(CardText(card, "_nameText"),
              LocalManager::GetText(Tables().TbBattleSkillNew[Offers()[card - 1]->Id()].Name));
    EXPECT_THAT(CardText(card, "skillDesc"), Not(HasSubstr("{0}")));
  }
  // The errors of the direct calls were taken in the first loop, so these three come from the
  // window drawing its cards.
  EXPECT_EQ(TakeErrors().size(), 3u) << "one for each bad card";
}

TEST_F(BattleSelectSkillTest, AShorterOfferListHidesTheCardsBeyondItAndLeavesTheirTogglesAlone) {
  Start();
  Open();
  for (int lock = 1; lock <= 3; ++lock) {
    EXPECT_TRUE(Shows(fmt::format("BattleSelectSkill/Locks/Lock{}", lock)));
  }
  // Hands the window's logic one option directly. Opening with too few offers does hide the spare
  // toggles, as Lock3 in the refusal case shows, but this call redraws the cards alone.
  Window()->UILogic<BattleSelectSkill>()->SetOptionSkillUI({Offers()[0]});
  EXPECT_TRUE(Shows("BattleSelectSkill/Cards/Card1/CardRoot"));
  for (int place = 2; place <= 3; ++place) {
    SCOPED_TRACE(place);
    EXPECT_FALSE(Shows(fmt::format("BattleSelectSkill/Cards/Card{}", place)));
    EXPECT_TRUE(Shows(fmt::format("BattleSelectSkill/Locks/Lock{}", place)));
  }
}

TEST_F(BattleSelectSkillTest, NoCardCanBeTakenBeforeTheWindowFillsIt) {
  // The window fills itself after a fixed step, and while a sandbox screen holds the game's time there is none: the
  // window stands on the screen, tappable, with no offers drawn yet.
  Start();
  // Time must stop before the window opens, or a fixed step could fill it while the loop below
  // waits.
  Time::SetScale(0);
  UIManager::Instance().OpenUI(UIDataInfo::BattleSelectSkill);
  // Waits for the banner frame by frame, as the window need not stand at once. The limit of 20
  // turns a window that never appears into a failed check, not an endless loop.
  for (int frame = 0; frame < 20 && !Shows("BattleSelectSkill/Banner"); ++frame) {
    RunFrames(1);
  }
  // The findings go into locals and are checked after the scale is back at 1. A failing ASSERT
  // returns at once, and would otherwise leave the time stopped.
  const bool standsUnfilled = Shows("BattleSelectSkill/Banner") && Offers().empty();
  const bool showsACard = Shows("BattleSelectSkill/Cards/Card1/CardRoot/bg");
  const bool showsALock = Shows("BattleSelectSkill/Locks/Lock1");
  Time::SetScale(1);
  ASSERT_TRUE(standsUnfilled);
  EXPECT_FALSE(showsACard);
  EXPECT_FALSE(showsALock);
  RunFrames(2);
  EXPECT_TRUE(Shows("BattleSelectSkill/Cards/Card1/CardRoot/bg"));
  EXPECT_TRUE(Shows("BattleSelectSkill/Locks/Lock1"));
}

TEST_F(BattleSelectSkillTest, TheWeaponBubbleShowsItsPriceStaysInsideTheRoomAndMergesSellsOrCloses) {
  Start();
  Open();
  const Ref<GameObject> bubble = Window()->CommonSkillDetail;
  bubble->SetActive(true);
  RunFrames();
  const Ref<CommonSkillDetailBase> view = bubble->GetComponent<CommonSkillDetailBase>();
  const Ref<CommonSkillDetail> detail = view->UILogic<CommonSkillDetail>();
  detail->Init(350, 2);
  EXPECT_EQ(view->DelPrice->Object().GetComponent<Text>()->GetText(), "350");
  EXPECT_EQ(detail->Pos, 2);

  // Half the room is 540 and half of a 440 bubble 220, so its middle can go as far as 320. At 600
  // its right edge reaches 820, 280 too far, and 600 - 280 = 320. A bubble of 1200 at 30 spans
  // -570 to 630: it overhangs by 30 on the left and 90 on the right, and 30 + 30 - 90 = -30.
  struct Case {
    float width;
    float targetX;
    float shownX;
  };
  // The room is 1080 wide about the middle. A bubble wider than that is pushed from both sides by what it overhung
  // where it was put, so it keeps to its target.
  const std::vector<Case> cases = {{440, 0, 0},     {440, 300, 300}, {440, -600, -320},
                                   {440, 600, 320}, {1200, 0, 0},    {1200, 30, -30}};
  RectTransform& bg = view->Bg->GetRect();
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} wide at {}", c.width, c.targetX));
    bg.SetSize({c.width, bg.Size().y});
    const Ref<GameObject> target = Spawn(fmt::format(R"(<Object pos="{} -100" size="20 20"/>)", c.targetX), bubble);
    detail->SetShowPos(*target);
    EXPECT_NEAR(bg.AnchoredPosition().x, c.shownX, 1e-3f);
    EXPECT_NEAR(view->Bg->Position().y, target->Position().y + 50, 1e-3f) << "raised in the world's units";
    // The arrow stays on the target even where the bubble was pushed away from it, as with the
    // target at 600 and the bubble at 320.
    EXPECT_THAT(view->Arrow->Position(), IsAt(target->Position().x, target->Position().y));
    target->Destroy();
  }

  // Builds a new weapon at each call, since a merge needs two separate weapons of the same id.
  auto gun = [] {
    auto weapon = std::make_shared<IdleWeapon>();
    weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(kMergingGun));
    return weapon;
  };
  _role->PutInSlot(1, gun());
  _role->PutInSlot(2, gun());
  // Guns stand in slots 1 and 2 and the bubble at Pos 2. After the merge the new gun is found in
  // slot 1, and the map has no entry left for slot 2.
  view->OnCraftClick();
  EXPECT_FALSE(bubble->IsActiveSelf());
  ASSERT_EQ(_role->GetWeaponMap().size(), 1u) << "the pair became one";
  EXPECT_EQ((*_role->GetWeaponMap().Find(1))->GetWeaponAttr()->WeaponId, kMergedGun);

  // Crafting closed the bubble, so it is shown again before the sale is tried.
  bubble->SetActive(true);
  CommonSkillDetail* sold = nullptr;
  EventCenter::Instance().On<CommonSkillDetail*>(EventId::BattleSaleWeapon,
                                                 {this, [&sold](CommonSkillDetail* offer) { sold = offer; }});
  view->OnDel();
  // The event carries the bubble's own logic object, so a listener can tell from its Pos which
  // weapon is meant.
  EXPECT_EQ(sold, detail.Get());
  EXPECT_TRUE(bubble->IsActiveSelf()) << "selling is someone else's to do";
  view->OnEmptyClick();
  EXPECT_FALSE(bubble->IsActiveSelf());
}

TEST_F(BattleSelectSkillTest, ASkillCellShowsTheSkillAtLevelOneUntilToldAnother) {
  Start();
  const Ref<GameObject> cell =
      Instantiate(LoadManager::Instance().Load<Template>("Prefab/UI/Item/ItemSkill"), UIManager::Instance().TopLayer);
  RunFrames();
  const Ref<ItemSkillBase> view = cell->GetComponent<ItemSkillBase>();
  view->Init(7601);
  EXPECT_EQ(view->SkillID, 7601);
  EXPECT_EQ(view->_nameText->GetText(), "Searing Beam");
  // The table holds only the icon's name; the cell puts the folder in front of it.
  EXPECT_EQ(view->_icon->sprite->Path(), "Image/BattleSkill/" + Tables().TbBattleSkillNew[7601].Icon);
  EXPECT_EQ(view->_levelText->GetText(), "Lv.1");
  view->UpdateLevel(4);
  EXPECT_EQ(view->Level, 4);
  EXPECT_EQ(view->_levelText->GetText(), "Lv.4");
}

TEST_F(BattleSelectSkillTest, ADamageRowShowsTheSkillItsDamageAndItsShare) {
  Start();
  const Ref<GameObject> row = Instantiate(LoadManager::Instance().Load<Template>("Prefab/UI/Battle/ItemSkillBanner"),
                                          UIManager::Instance().TopLayer);
  RunFrames();
  const Ref<ItemSkillBannerBase> view = row->GetComponent<ItemSkillBannerBase>();
  // The damage is cut to thousands with one decimal, 12345 to 12.3K. The share is written as a
  // percentage with two decimals, 0.256 to 25.60%, while the bar takes the plain fraction.
  view->Init(7601, 12345, 0.256f);
  EXPECT_EQ(view->_skillNameText->GetText(), "Searing Beam");
  EXPECT_EQ(view->_skillDamageText->GetText(), "12.3K");
  EXPECT_EQ(view->_ratioText->GetText(), "25.60%");
  EXPECT_FLOAT_EQ(view->_filledImage->fillAmount, 0.256f);
  EXPECT_TRUE(view->_skillIcon->sprite);
}

}  // namespace
}  // namespace velmarsk
