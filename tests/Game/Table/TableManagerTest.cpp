/*
 * Loads the tables through their manager, once normally and once from damaged data, to check that
 * a load happens once and is all or nothing.
 */
#include "Engine/Base/Guard.h"
#include "Game/Table/TableManager.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using TableManagerTest = EngineTest;

TEST_F(TableManagerTest, ThePackLoadsOnceAndItsRowsStayWhereTheyAre) {
  TableManager::Instance().Init();

  AddTable("tbitem", "Id\tName\n1001\tkey");
  Restart();
  TableManager::Instance().Init();
  const cfg::Item& item = Tables().TbItem[1001];
  TableManager::Instance().Init();

  // Equal addresses prove that the second Init rebuilt nothing, so references to rows held
  // elsewhere stay valid.
  EXPECT_EQ(&TableManager::Instance().Tables().TbItem.Get(1001), &item);
  EXPECT_EQ(item.Name, "key");
}

TEST_F(TableManagerTest, AFailedLoadLeavesNoTables) {
  // One byte announces a row whose data is missing.
  AddContent("Data/tbcarskill", "\x01");
  EXPECT_FALSE(Guard("Start", [] { TableManager::Instance().Init(); }));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Data/tbcarskill: row 1: the file ends too soon")));
  EXPECT_THAT(ErrorOf([] { Tables(); }), HasSubstr("not loaded"));
}

}  // namespace
}  // namespace velmarsk
