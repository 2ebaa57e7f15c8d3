/*
 * Checks the table files from both ends: CompileTable turns tab-separated text into bytes, and
 * cfg::Tables loads those bytes into typed rows. LoadOne and CompileOne fill one table and leave
 * the others empty, so that each test can look at a single table. The tests cover the layout, the
 * order of rows, lookup by key, and the errors for missing rows and damaged files.
 */
#include <random>

#include "Data/Schema.h"
#include "Data/Tables.h"
#include "Support/EngineTest.h"
#include "Support/Hex.h"
#include "tables/TableCompiler.h"

namespace velmarsk {
namespace {

/// Every other table is empty.
cfg::Tables LoadOne(std::string_view name, const std::string& bytes) {
  // The single byte 00 is a count of no rows, which is the smallest valid file.
  return cfg::Tables([&](const std::string& path) { return path == cfg::TablePath(name) ? bytes : FromHex("00"); });
}

cfg::Tables CompileOne(std::string_view name, std::string_view text) {
  // Partial coverage lets a test name just the columns it cares about.
  return LoadOne(name, CompileTable(name, text, Coverage::Partial));
}

TEST(TablesTest, AFileIsACountAndRowsAndWhatFollowsIsIgnored) {
  // Two rows: 81 2C is 300, followed by "a" and "1|2" with their lengths; C1 11 70 is 70000,
  // followed by an empty text and the three bytes of one character.
  const std::string bytes = FromHex("02  81 2C 01 61 03 31 7C 32  C1 11 70 00 03 E4 B8 AD");
  EXPECT_EQ(CompileTable("tbdataconfig", "Id\tName\tValue\n300\ta\t1|2\n70000\t\t中\n", Coverage::Complete), bytes);

  const cfg::Tables tables = LoadOne("tbdataconfig", bytes + "\xFF");
  EXPECT_EQ(tables.TbDataConfig.DataList().size(), 2u);
  EXPECT_EQ(tables.TbDataConfig[300].Name, "a");
  EXPECT_EQ(tables.TbDataConfig[300].Value, "1|2");
  EXPECT_EQ(tables.TbDataConfig[70000].Name, "");
  EXPECT_EQ(tables.TbDataConfig[70000].Value, "中");

  // A negative count reads as no rows.
  EXPECT_TRUE(LoadOne("tbdataconfig", FromHex("F0 80 00 00 00")).TbDataConfig.DataList().empty());
}

TEST(TablesTest, ListAndMapBothKeepFileOrder) {
  // Columns may come in another order than in the file, an empty cell becomes 0, and the last line
  // needs no line break.
  const cfg::Tables tables = CompileOne("tbbattlelevelmain", "MonsterHp\tId\n1.5\t30\n2\t-1\n\t0\n0.25\t7");
  const cfg::TbBattleLevelMain& levels = tables.TbBattleLevelMain;

  std::vector<std::pair<int, float>> seen;
  for (const auto& [id, row] : levels.DataMap()) {
    // The map must hand out the very rows of the list, not copies. The size of seen is the index
    // of the current row, so the row is appended only after this check.
    EXPECT_EQ(&row, &levels.DataList()[std::ssize(seen)]);
    EXPECT_EQ(&row, levels.GetOrDefault(id));
    seen.emplace_back(id, row.MonsterHp);
  }
  // The ids are out of order on purpose: a sorted map would begin with -1.
  EXPECT_EQ(seen, (decltype(seen){{30, 1.5f}, {-1, 2}, {0, 0}, {7, 0.25f}}));
  EXPECT_EQ(std::ranges::find(levels.DataList(), 7, &cfg::BattleLevelMain::Id), &levels.DataList().back());
  EXPECT_TRUE(levels.DataMap().contains(0));
  EXPECT_FALSE(levels.DataMap().contains(1));
}

TEST(TablesTest, APairIsFoundOnlyByBothOfItsExactParts) {
  const cfg::Tables tables = CompileOne("tbcommonquality", "Type\tQuality\tName\n1\t2\ta\n2\t2\tb\n1\t3\tc");
  const cfg::TbCommonQuality& qualities = tables.TbCommonQuality;

  EXPECT_EQ(qualities.Require("2", 2).Name, "b");
  EXPECT_EQ(qualities.Get("1", 3), &qualities.DataList()[2]);
  EXPECT_EQ(qualities.Get("2", 3), nullptr);
  // The first part of the key is text, so "01" does not match "1".
  EXPECT_EQ(qualities.Get("01", 2), nullptr);
}

TEST(TablesTest, WhatIsNotThereIsAnErrorNamingTableAndKey) {
  const cfg::Tables tables = CompileOne("tbshopgold", "Id\tCost\n4\t2");
  const cfg::ShopGold& offer = tables.TbShopGold[4];
  // The cost "2" has no separator and splits into one entry, so index 0 exists and index 1 is the
  // error below.
  const std::vector<std::string_view> cost = Split(offer.Cost, '|');

  EXPECT_EQ(ErrorOf([&] { tables.TbShopGold[5]; }), "TbShopGold has no row with the key 5");
  EXPECT_EQ(ErrorOf([&] { tables.TbKeyEn.Get("hi"); }), "TbKeyEn has no row with the key 'hi'");
  EXPECT_EQ(ErrorOf([&] { tables.TBEquipSkill.Require(1, 2); }), "TBEquipSkill has no row with the key 1, 2");
  // Asking an empty list for its first or last row is an error here, where a std::vector would
  // give undefined behaviour.
  EXPECT_THAT(ErrorOf([&] { tables.TbEnergy.DataList().front(); }), HasSubstr("TbEnergy has no row"));
  EXPECT_THAT(ErrorOf([&] { tables.TBCar.DataList().back(); }), HasSubstr("TBCar has no row"));
  EXPECT_EQ(tables.TbShopGold.EntryOf(offer, cost, 0), "2");
  EXPECT_THAT(ErrorOf([&] { tables.TbShopGold.EntryOf(offer, cost, 1); }), HasSubstr("TbShopGold[4]"));
}

TEST(TablesTest, ADamagedFileIsAnErrorNamingFileRowAndCause) {
  // The first file claims 2147483647 rows but holds one, so row 2 is where it fails. The second
  // claims as many bytes of text and holds one. The last two repeat a key, single and paired.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"tbguidestep", "F0 7F FF FF FF  01 00", "Data/tbguidestep: row 2: the file ends too soon"},
      {"tbguidestep", "01  01 F0 7F FF FF FF 61", "Data/tbguidestep: row 1: the file ends too soon"},
      {"tbguidestep", "03  05 00  06 00  05 00", "Data/tbguidestep: row 3: the key 5 is already that of row 1"},
      {"tbequipskill", "02  01 02 00 00 00 00  01 02 00 00 00 01", "Data/tbequipskill: row 2: the key 1, 2 is"},
  };
  for (const auto& [name, hex, message] : cases) {
    EXPECT_THAT(ErrorOf([&] { LoadOne(name, FromHex(hex)); }), HasSubstr(message));
  }
  // The first table to be loaded is the one named, so this text depends on the loading order.
  EXPECT_EQ(ErrorOf([] { cfg::Tables([](const std::string&) { return std::nullopt; }); }),
            "Data/tbkeyzhcn: there is no such file");
}

TEST(TablesTest, EveryTruncationIsAnError) {
  // Numbers, texts and floats of several bytes let the cuts fall inside values as well as between
  // them.
  const std::string bytes =
      CompileTable("tbbattlelevelmain", "Id\tMapRes\tMonsterHp\tRevive\n300\t中\t1.5\t70000\n-1\tmap\t2\t3000000",
                   Coverage::Partial);
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(LoadOne("tbbattlelevelmain", bytes.substr(0, size)), Error) << size;
  }
}

TEST(TablesTest, RandomBytesLoadOrFailCleanly) {
  // The fixed seed lets a failure be repeated.
  std::mt19937 random(1);
  for (const cfg::TableSchema& schema : cfg::Schemas()) {
    for (int round = 0; round < 10; ++round) {
      // Mostly small values, or hardly any file would get past its first text.
      std::string bytes(random() % 400, '\0');
      // About one byte in sixteen may have any value; the others are 0 to 3.
      std::ranges::generate(bytes, [&] { return random() % (random() % 16 == 0 ? 256 : 4); });
      // An empty message means that the bytes happened to load. Otherwise the error must name the
      // file.
      EXPECT_THAT(ErrorOf([&] { LoadOne(schema.fileName, bytes); }),
                  testing::AnyOf(IsEmpty(), HasSubstr(cfg::TablePath(schema.fileName))));
    }
  }
}

}  // namespace
}  // namespace velmarsk
