/*
 * Tests the pickups that a fight drops, from table row to item to pooled scene object. The first
 * fixture supplies its own rows and one template, so that the trigger column picks the kind of
 * item and the icon picks the template. The second fixture adds nothing and checks the pickups and
 * the tuning text that the game's own data provides.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Pool/PoolManager.h"
#include "Data/Rows/BattleLevels.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Render/Screenshot.h"
#include "Game/Fight/Drop/DropElementBase.h"
#include "Game/Fight/Drop/DropElementFactory.h"
#include "Game/Fight/Drop/DropElementLogic.h"
#include "Game/Fight/Drop/DropItems.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class DropTest : public GameTest {
 protected:
  DropTest() {
    AddTable("tbbattlelevelelement",
             "Id\tIcon\tTrigger\tParam\n"
             "1\tTestDrop\t6\t1|25\n"
             "2\tTestDrop\t6\t2|25\n"
             "3\tTestDrop\t6\t2|9\n"
             "4\tTestDrop\t6\t\n"
             "5\tTestDrop\t4\t\n"
             "6\tTestDrop\t5\t\n"
             "7\tMissing\t6\t1|1\n"
             "8\tTestDrop\t8\t\n");
    AddContent("Prefab/Fight/Element/TestDrop.xml",
               R"(<DropElementBase><CircleCollider trigger="true" radius="0.6"/></DropElementBase>)");
    StartFramework();
  }
};

TEST_F(DropTest, GoldIsTheAmountInModeOneAndATenthOtherwise) {
  struct Case {
    int id;
    int gold;
  };
  // Row 1 is in mode 1 and gives its 25 unchanged. Rows 2 and 3 are in mode 2: 25 / 10 gives 2 and
  // 9 / 10 gives 0, as fractions are dropped. Row 4 has no parameter and gives 0, as does the
  // missing row 99.
  for (const Case& c : {Case{1, 25}, Case{2, 2}, Case{3, 0}, Case{4, 0}}) {
    GoldItem item;
    item.SpecId = c.id;
    EXPECT_EQ(item.GetGoldValue(), c.gold) << "row " << c.id;
  }
  GoldItem gone;
  gone.SpecId = 99;
  EXPECT_EQ(gone.GetGoldValue(), 0);
}

TEST_F(DropTest, TheFactoryMakesTheRowsKindOnAPooledObjectThatLeadsToIt) {
  IDropElementFactory& factory = Factory::GetDropElementFactory();
  const std::shared_ptr<IDropItem> gold = factory.CreateDropItem(1, Vec3(3, 4, 0));
  ASSERT_NE(std::dynamic_pointer_cast<GoldItem>(gold), nullptr);
  EXPECT_EQ(gold->ObjName, "Prefab/Fight/Element/TestDrop");
  const Ref<GameObject> object = gold->GetGameObject();
  EXPECT_THAT(object->Position(), IsAt(3, 4));
  const Ref<CircleCollider> collider = object->GetComponent<CircleCollider>();
  EXPECT_TRUE(collider->IsEnabled());
  EXPECT_EQ(object->GetComponent<DropElementBase>()->UILogic<DropElementLogic>()->GetDropItem(), gold)
      << "its view leads to it";

  gold->DropLogic->StartCollectFly();
  EXPECT_FALSE(collider->IsEnabled()) << "a drop in flight cannot be picked up twice";
  gold->Recycle();
  // Row 2 has the same icon as row 1, so it draws on the same pool. The collider was switched off
  // by the flight, and the reuse has to switch it on again or the new drop could not be picked up.
  const std::shared_ptr<IDropItem> again = factory.CreateDropItem(2, Vec3(-1, 0, 0));
  EXPECT_EQ(again->GetGameObject(), object) << "the pooled object comes back";
  EXPECT_TRUE(collider->IsEnabled());

  // 0, -3 and 99 have no row, row 6 has a trigger that makes no item, and row 7 names a template
  // that does not exist.
  for (const int id : {0, -3, 6, 7, 99}) {
    EXPECT_EQ(factory.CreateDropItem(id, Vec3(0)), nullptr) << "row " << id;
  }
  TakeErrors();
}

TEST_F(DropTest, ChestsAndSlotTokensShowThemselvesToTheGuide) {
  std::vector<Ref<GameObject>> guided;
  // The handler holds the list by reference, so the event must not reach it after this test has
  // returned.
  EventCenter::Instance().On<Ref<GameObject>>(EventId::InitGuideDropItem,
                                              {this, [&](const Ref<GameObject>& obj) { guided.push_back(obj); }});
  IDropElementFactory& factory = Factory::GetDropElementFactory();
  const std::shared_ptr<IDropItem> chest = factory.CreateDropItem(5, Vec3(0));
  const std::shared_ptr<IDropItem> slot = factory.CreateDropItem(8, Vec3(0));
  // The gold drop is the counterexample: it must not appear in the list.
  factory.CreateDropItem(1, Vec3(0));

  EXPECT_NE(std::dynamic_pointer_cast<GetSkillItem>(chest), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SlotItem>(slot), nullptr);
  EXPECT_THAT(guided, ElementsAre(chest->GetGameObject(), slot->GetGameObject()));
}

class DropLookTest : public GameTest {
 protected:
  DropLookTest() { StartFramework(); }
};

TEST_F(DropLookTest, EveryPickupTheTableNamesHasItsTemplate) {
  Spawn(R"(<Camera halfHeight="3" background="#2a1e30"/>)");
  IDropElementFactory& factory = Factory::GetDropElementFactory();
  // Six pickups 1.8 apart run from -4.5 to 4.5, centred in the picture.
  float x = -4.5f;
  for (const int id : {101, 201, 301, 401, 501, 601}) {
    const cfg::BattleLevelEleMent& row = Tables().TbBattleLevelEleMent[id];
    EXPECT_NE(factory.InitItemGameObject(row.Id, Vec3(x, 0, 0)), nullptr) << row.Icon;
    x += 1.8f;
  }
  RunFrames();
  TakeScreenshot().SavePng("pickups.png");

  const std::vector<int> tuning = GameTool::ConvertStringTo1DArray1(GameTool::DataConfigText(534));
  ASSERT_EQ(tuning.size(), 3u) << "reach, collect-all growth and seconds";
  EXPECT_THAT(tuning, ::testing::Each(::testing::Gt(0)));
}

}  // namespace
}  // namespace velmarsk
