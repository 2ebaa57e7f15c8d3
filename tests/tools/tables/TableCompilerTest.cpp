/*
 * Checks how the text of a tab-separated sheet is read, where a fault in it is reported, and which
 * sheets a pack may do without. The tests climb from a Sheet on its own, through CompileTable on a
 * text, to CompileTables from one real folder into another.
 */
#include "Support/EngineTest.h"
#include "Support/Hex.h"
#include "tables/Sheet.h"
#include "tables/TableCompiler.h"

namespace velmarsk {
namespace {

TEST(TableCompilerTest, ASheetReadsTheSameHoweverItWasSaved) {
  // One sheet in three spellings: LF with backslash escapes, CRLF with a byte order mark and
  // quoted cells, and bare CR. Blank rows and trailing empty cells vanish, but an empty first cell
  // stays. A doubled backslash is read as a pair, so the n after it makes no line break.
  const char* texts[] = {
      "a\tsay \"hi\"\tone\\ntwo\n\tC:\\\\new\\x",
      "\uFEFF\"a\"\t\"say \"\"hi\"\"\"\t\"one\r\ntwo\"\t\t\r\n\t\t\t\t\r\n\"\"\tC:\\\\new\\x\t\t\t\r\n",
      "a\tsay \"hi\"\t\"one\rtwo\"\r\r\tC:\\\\new\\x\r",
  };
  for (const char* text : texts) {
    const Sheet sheet("sheet", text);
    ASSERT_EQ(sheet.Rows().size(), 2u) << text;
    EXPECT_THAT(sheet.Rows()[0].cells, ElementsAre("a", "say \"hi\"", "one\ntwo"));
    EXPECT_THAT(sheet.Rows()[1].cells, ElementsAre("", "C:\\new\\x"));
  }
}

TEST(TableCompilerTest, AFaultIsReportedWithFileLineAndColumn) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "1:1: the row of field names is missing"},
      {"Id\tKind\tStep", "1:2: this table has no field 'Kind'"},
      {"Id\tType\tId\tStep", "1:3: the column 'Id' is there twice"},
      {"Id\tStep", "1:3: the column 'Type' is missing"},
      {"Id\tType\tStep\n1\t2\t3\t4", "2:4: this cell has no heading"},
      {"Id\tStep\tType\r\n\r\n1\t\"a\r\nb\"\r\n2\t\t1.5", "5:3: Type: '1.5' is not a whole number"},
      {"Id\tType\tStep\n1\t2147483648", "2:2: Type: '2147483648' is not a whole number"},
      {"Id\tType\tStep\n\t2", "2:1: Id: '' is not a whole number"},
      {"Type\tId\tStep\n1\t7\n1\t8\n2\t07", "4:2: line 2 has the same key"},
      {"Id\tType\tStep\n1\t2\t\"open\n2\t2", "2:3: a cell that starts with a quote"},
      {"Id\tType\tStep\n1\t2\t\"Run\" she said", "2:3: a cell that starts with a quote"},
      {"Id\tType\tStep\n1\t2\tcaf\xE9", "2:3: this is not UTF-8"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(ErrorOf([&] { CompileTable("tables/tbguidemain.tsv", text, Coverage::Complete); }),
                HasSubstr(std::string("tables/tbguidemain.tsv:") + message));
  }
}

TEST(TableCompilerTest, OnlyAnOverlayMayLeaveTablesOutAndNoSheetGoesUnnoticed) {
  const TemporaryFolder sheets;
  const TemporaryFolder pack;
  const auto compile = [&](Coverage coverage) {
    return ErrorOf([&] { CompileTables(sheets.Path(), pack.Path(), coverage); });
  };
  WriteFile(sheets.Path() / "tbguidestep.tsv", "Id\tBtnPath\n5\ta");

  EXPECT_THAT(compile(Coverage::Complete), HasSubstr("tbkeyzhcn.tsv is missing"));
  // A complete compile that fails leaves the pack untouched, although tbguidestep by itself
  // compiles.
  EXPECT_TRUE(std::filesystem::is_empty(pack.Path()));

  EXPECT_EQ(compile(Coverage::Partial), "");
  EXPECT_EQ(ReadFile(pack.Path() / "Data/tbguidestep"), FromHex("01 05 01 61"));
  EXPECT_FALSE(std::filesystem::exists(pack.Path() / "Data/tbitem"));

  WriteFile(sheets.Path() / "tbitems.tsv", "Id");
  EXPECT_THAT(compile(Coverage::Partial), HasSubstr("tbitems.tsv: there is no table of this name"));
}

}  // namespace
}  // namespace velmarsk
