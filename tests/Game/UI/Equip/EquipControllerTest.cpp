/*
 * Drives EquipController without a server: small tables are filled in, Init plays the login, and
 * replies are handed straight to NetManager. Answer replies to the newest cached request and
 * returns what was sent, so a test can check request and result together. The listeners write
 * every event they hear to one list, which TakeEvents empties, so a check covers just what
 * happened since the last one. Pieces, gold and bag live in shared instances, which the
 * table-driven tests set again for each case.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/Common/BaseUI.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

/// Stands in for the content of the reward window, to show what it was opened with.
class BareRewardWindow : public BaseUI {
  TEMPLATE_FIELDS(BareRewardWindow, BaseUI, )
};

/// An equipment id here is its part and then its quality, except for 10: another weapon of quality 1.
class EquipControllerTest : public GameTest {
 protected:
  static constexpr int kUpgradeMaterial = 5001;
  static constexpr int kMergeMaterial = 5002;

  EquipControllerTest() {
    // 10 and 11 share part and quality, yet each merges only with copies of its own id. 14 and 24
    // share a quality across two parts, and 24 has no merge cost. Several tests lean on these
    // pairs.
    AddTable("tbequipmain",
             "Id\tItemid\tGroup\tPart\tQual\tMaxlevel\tParaBase\tParaGrow\tCostOwn\tCostItem\n"
             "10\t6001\t3\t1\t1\t2\t0\t0\t2|10\t\n"
             "11\t6001\t1\t1\t1\t2\t50\t5\t2|11\t\n"
             "14\t6002\t1\t1\t4\t9\t80\t10\t\t2|4|1,1|5002\n"
             "24\t6001\t2\t2\t4\t9\t0\t0\t\t");
    AddTable("tbequippart", "Id\tMaxqual\n1\t5001\n2\t5001");
    AddTable("tbequipskill", "EquipId\tQual\n1\t4\n2\t1\n1\t5");
    AddTable("tbequipupgrade", "Level\tCostItem\tCostGold\n1\t3\t100\n2\t0\t0\n3\t0\t0");
    AddTable("tbitem", "Id\tType\tName\n5001\t1\t\n5002\t107\t\n6001\t106\tsword\n6002\t106\tgreat_sword");
    AddContent("Prefab/UI/Common/CommonRewardPop.xml", "<BareRewardWindow/>");
    RegisterComponents<BareRewardWindow>();
    StartFramework();
    for (const std::string_view id :
         {EventId::EQUIP_ADD, EventId::EQUIP_COMPOUND, EventId::EQUIP_LEVEL_CHANGE, EventId::EQUIP_QUALITY_CHANGE}) {
      EventCenter::Instance().On(id, {this, [this, id] { _events.emplace_back(id); }});
    }
    EventCenter::Instance().On<int>(EventId::EQUIPING_CHANGE,
                                    {this, [this](int part) { _events.push_back(fmt::format("part {}", part)); }});
  }

  static EquipController& Equips() { return EquipController::Instance(); }
  static EquipData& Piece(const std::string& uuid) { return *Equips().EquipsMap.at(uuid); }

  static void LogIn(const std::vector<TUserEquip>& pieces, const TEquipLineup& lineup = {}) {
    // Init takes raw records, so the typed pieces are turned into JSON first, which also lets a
    // test pass a bad record among good ones.
    Equips().Init(JsonTool::Read<std::vector<Json>>(JsonTool::ToJson(pieces)), JsonTool::ToJson(lineup));
  }

  static std::string Uuids(const std::vector<EquipPtr>& pieces) {
    std::string uuids;
    for (const EquipPtr& piece : pieces) {
      uuids += piece->UUID;
    }
    return uuids;
  }

  /// Answers the latest request, and gives its id and body.
  static std::string Answer(std::string_view body) {
    // Copied, because the request is still read after OnMessage has handled the reply, when the
    // cached entry may be gone.
    const ISocketPack request = NetManager::Instance().CachePacks().back().pack;
    NetManager::Instance().OnMessage(Json{{"c", request.c}, {"o", *request.o}, {"d", body}}.dump());
    return fmt::format("{} {}", request.c, request.p.dump());
  }

  std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

 private:
  std::vector<std::string> _events;
};

TEST_F(EquipControllerTest, ALoginReplacesPiecesAndLineUpAndSkipsWhatIsBad) {
  LogIn({{"z", 11, 1}}, {{"z"}});
  // The second login must drop z, skip x because id 99 has no row, and keep the first of the two
  // records for a. The line-up's x then names no owned piece, so part 3 stays bare. Only the
  // missing row is reported.
  LogIn({{"a", 11, 1}, {"x", 99, 1}, {"a", 14, 1}, {"b", 24, 1}}, {{"a", "b", "x"}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("99")));
  EXPECT_EQ(Uuids(Equips().EquipsList), "ab");
  EXPECT_EQ(Piece("a").Id, 11);
  EXPECT_TRUE(Equips().GetIsWearing("a", 1));
  EXPECT_TRUE(Equips().GetIsWearing("b", 2));
  EXPECT_FALSE(Equips().Worn(3));
}

TEST_F(EquipControllerTest, ARecordAddsAPieceOrChangesItInPlace) {
  // One mark a skill, x for locked. Group 1 has skills at quality 4 and 5, so piece 11 reads "xx"
  // and piece 14 reads "ox".
  const auto locks = [] {
    std::string marks;
    for (const EquipSkill& skill : Piece("a").EquipSkills) {
      marks += skill.IsLock ? 'x' : 'o';
    }
    return marks;
  };
  Equips().UpdateEquipData({"a", 11, 1});
  Equips().UpgradeEquip("a", 1);
  EXPECT_EQ(Answer(R"({"userEquip":{"equipUUID":"a","equipId":11,"lv":2}})"), R"(1803 {"equipUUID":"a","addLv":1})");
  EXPECT_THAT(TakeEvents(), ElementsAre("EQUIP_ADD", "EQUIP_LEVEL_CHANGE"));
  // Base 50 plus 5 for the one level above the first. As 14 at level 3 the piece has 80 + 2 * 10 =
  // 100.
  EXPECT_EQ(Piece("a").Att(), 55);
  EXPECT_EQ(locks(), "xx");

  Equips().UpdateEquipData({"a", 14, 3});
  EXPECT_THAT(TakeEvents(), ElementsAre("EQUIP_QUALITY_CHANGE", "EQUIP_LEVEL_CHANGE"));
  // An unknown id is an error that leaves the piece as it was, so the values below are those of
  // 14. The name alone still comes from row 11.
  EXPECT_THAT(ErrorOf([] { Equips().UpdateEquipData({"a", 99, 1}); }), HasSubstr("99"));
  EXPECT_EQ(Piece("a").Att(), 100);
  EXPECT_EQ(Piece("a").Name, "sword");
  EXPECT_EQ(locks(), "ox");
}

TEST_F(EquipControllerTest, ALineUpReplyChangesTheFirstPartThatDiffers) {
  LogIn({{"a", 11, 1}, {"b", 24, 1}, {"c", 14, 1}}, {{"c"}});
  Equips().WearEquip("a");
  // The reply differs from the current line-up in parts 1 and 2, but one update applies one part:
  // b goes on only when the same line-up comes in again.
  EXPECT_EQ(Answer(R"({"equipLineup":{"equipLineup":["a","b","","","",""]}})"), R"(1801 {"equipUUID":"a"})");
  EXPECT_TRUE(Equips().GetIsWearing("a", 1));
  EXPECT_FALSE(Equips().Worn(2));
  Equips().UpdateWearing({{"a", "b"}});
  Equips().RemoveEquip(1);
  EXPECT_EQ(Answer(R"({"equipLineup":{"equipLineup":["","b","","","",""]}})"), R"(1802 {"part":1})");
  EXPECT_FALSE(Equips().Worn(1));
  EXPECT_THAT(TakeEvents(), ElementsAre("part 1", "part 2", "part 1"));
}

TEST_F(EquipControllerTest, AMergeTakesOffAndRemovesItsMaterialsWhileARefusalChangesNothing) {
  LogIn({{"a", 11, 1}, {"b", 11, 1}, {"c", 11, 1}}, {{"b"}});
  const std::string merged = R"("userEquip":{"equipUUID":"a","equipId":14,"lv":1})";
  const std::string cost = R"("costEquips":["b","gone","c"])";
  // An empty body, a merge without its costs, and costs without a merge: both fields are needed
  // before anything changes.
  for (const std::string& refusal : {std::string(), "{" + merged + "}", "{" + cost + "}"}) {
    Equips().CompoundEquip("a", {"b", "c"});
    Answer(refusal);
  }
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Equips().CompoundEquip("a", {"b", "c"});
  EXPECT_EQ(Answer("{" + merged + "," + cost + "}"), R"(1804 {"mainEquip":"a","costEquipArray":["b","c"]})");
  // b was worn, so its part is cleared first, and the merge is announced last. The unowned "gone"
  // does not keep c from being removed.
  EXPECT_THAT(TakeEvents(), ElementsAre("part 1", "EQUIP_QUALITY_CHANGE", "EQUIP_COMPOUND"));
  EXPECT_EQ(Uuids(Equips().EquipsList), "a");
  EXPECT_EQ(Equips().EquipsMap.size(), 1);
  EXPECT_FALSE(Equips().Worn(1));
}

TEST_F(EquipControllerTest, ARevertPaysAndShowsItsRefundAndHoldsEvenWithoutOne) {
  LogIn({{"a", 14, 3}, {"b", 14, 1}});
  UserManager::Instance().SetGoldCoins(0);
  Equips().DownQuality("b");
  Answer(R"({"userEquip":{"equipUUID":"b","equipId":11,"lv":1},
             "reward":{"resource":{"1":70},"items":[{"itemId":5001,"amount":2}],"userEquips":[{"equipId":10}]}})");
  RunFrames(5);
  // The refunded items come first, then the refunded piece as an item of amount 1, then the
  // reverted piece under its new id 11.
  EXPECT_THAT(Scene::Instance().FindComponent<BareRewardWindow>()->Para.Get<TReward>(0).items,
              ElementsAre(TItem{5001, 2}, TItem{10, 1}, TItem{11, 1}));

  Equips().DownGrade("a");
  EXPECT_EQ(Answer(R"({"userEquip":{"equipUUID":"a","equipId":14,"lv":1},"reward":{"resource":{"1":5},"items":[]}})"),
            R"(1805 {"equipUUID":"a"})");
  EXPECT_EQ(Piece("a").Level, 1);

  Equips().DownQuality("a");
  // This reward has no items field, so none of it is paid, yet the piece still goes down to 11.
  // The gold of 75 is the 70 and 5 of the two earlier replies.
  EXPECT_EQ(Answer(R"({"userEquip":{"equipUUID":"a","equipId":11,"lv":1},"reward":{"resource":{"2":9}}})"),
            R"(1806 {"equipUUID":"a"})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refund")));
  EXPECT_EQ(Piece("a").Id, 11);
  EXPECT_EQ(UserManager::Instance().GoldCoins(), 75);
  EXPECT_EQ(UserManager::Instance().Diamond(), 0) << "a refund without its items is refused whole";
}

TEST_F(EquipControllerTest, EachSortBreaksTiesInItsOwnOrder) {
  LogIn({{"a", 11, 1}, {"b", 24, 2}, {"c", 14, 1}, {"d", 11, 2}, {"e", 10, 1}, {"f", 11, 1}});
  // Ties in quality go to the lower part, then the higher level, the lower id and the piece owned
  // first: c beats b by part despite its lower level, d beats e by level, and e beats a by id.
  EXPECT_EQ(Uuids(Equips().SortQuality()), "cbdeaf");
  EXPECT_EQ(Uuids(Equips().SortLevel()), "bdceaf");
  EXPECT_EQ(Uuids(Equips().SortPart()), "cdeafb");
}

TEST_F(EquipControllerTest, AnUpgradeNeedsANextLevelMaterialAndGold) {
  struct Case {
    int level, material, gold;
    bool isEnough;
  };
  // Each failing case breaks one condition. Piece 11 stops at level 2, and the rows for levels 2
  // and 3 cost nothing, so only the cap can refuse there.
  for (const Case& test : {Case{1, 3, 100, true}, Case{1, 2, 100, false}, Case{1, 3, 99, false}, Case{2, 3, 100, false},
                           Case{3, 3, 100, false}}) {
    LogIn({{"a", 11, test.level}});
    UserItemManager::Instance().UpdateItem(kUpgradeMaterial, test.material);
    UserManager::Instance().SetGoldCoins(test.gold);
    EXPECT_EQ(Equips().IsMaterialEnough("a"), test.isEnough) << test.level << " " << test.material << " " << test.gold;
  }
}

TEST_F(EquipControllerTest, AMergeNeedsItsCostBesidesThePieceItself) {
  struct Case {
    std::vector<int> owned;
    int material;
    bool canMerge, canOneTouch;
  };
  // 11 needs two more of its own id, and 10 does not count. 14 takes two more 14s or two units of
  // 5002; 24 fails as a cost by its part and 11 by its quality. A merge of 14 is possible but not
  // by one touch.
  for (const Case& test :
       {Case{{11, 11, 10}, 9, false, false}, Case{{11, 10, 11, 11}, 0, true, true},
        Case{{14, 14, 24, 11}, 0, false, false}, Case{{14, 14, 14}, 0, true, false}, Case{{14}, 1, false, false},
        Case{{14}, 2, true, false}, Case{{24, 24, 24}, 9, false, false}}) {
    SCOPED_TRACE(::testing::PrintToString(test.owned));
    Equips().Init();
    for (const int id : test.owned) {
      Equips().UpdateEquipData({std::to_string(Equips().EquipsList.size()), id, 1});
    }
    UserItemManager::Instance().UpdateItem(kMergeMaterial, test.material);
    EXPECT_EQ(Equips().IsShowMergeRedPoint(), test.canMerge);
    EXPECT_EQ(Equips().GetIsCanOneTouchCompound(), test.canOneTouch);
  }
}

}  // namespace
}  // namespace velmarsk
