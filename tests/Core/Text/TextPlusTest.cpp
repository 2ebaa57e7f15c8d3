/*
 * Checks how LocalManager fills in translated texts and how TextPlus labels follow a change of
 * language. Small tables stand in for the real ones, and the Chinese one lacks "nested".
 */
#include "Core/Event/EventCenter.h"
#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class TextPlusTest : public GameTest {
 protected:
  TextPlusTest() {
    AddTable("tbkeyen", "LangKey\tEn\nfound\tFound {1} {0}{2}\ngold\tcoins\nnested\t{1}!");
    AddTable("tbkeyzhcn", "LangKey\tZhCn\nfound\t找到{1}{0}\ngold\t金币");
  }
};

TEST_F(TextPlusTest, ArgumentsAreThemselvesKeysAndAMissingKeyShowsItself) {
  EXPECT_EQ(LocalManager::GetText("gold"), "gold") << "no language has been chosen yet";
  StartFramework();
  // {0} becomes the translation of "gold" and {1} the 5, while {2} has no argument and stays as it
  // is.
  EXPECT_EQ(LocalManager::GetText("found", "gold", 5), "Found 5 coins{2}");
  // Here {0} brings in "{1}!", whose own placeholder is then filled as well, giving "5!".
  EXPECT_EQ(LocalManager::GetText("found", "nested", 5, ""), "Found 5 5!");
  EXPECT_EQ(LocalManager::GetText("no_such_key"), "no_such_key");
}

TEST_F(TextPlusTest, AnUnknownLanguageMeansEnglishAndTheCurrentOneRaisesNothing) {
  StartFramework();
  int changes = 0;
  EventCenter::Instance().On(EventId::LANGUAGE_CHANGE, {this, [&] { ++changes; }});
  LocalManager::Instance().SetLanguage("en");
  LocalManager::Instance().SetLanguage("fr");
  EXPECT_EQ(LocalManager::Instance().Language(), "en");
  // English is already current, so the one change comes from "fr", even though that ends in
  // English again.
  EXPECT_EQ(changes, 1);
}

TEST_F(TextPlusTest, ALabelKeepsItsArgumentsAndFollowsTheLanguageWithItsFontIfThereIsOne) {
  AddContent("Fonts/Odd_en.font", R"(<Font files="FontFiles/LeagueSpartan-Bold.otf"/>)");
  StartFramework();
  const auto label = Spawn(R"(<Label Key="gold"/>)")->GetComponent<TextPlus>();
  const auto hidden = Spawn(R"(<Label Key="gold" font="Fonts/Odd_en"/>)")->GetComponent<TextPlus>();
  hidden->Object().SetActive(false);
  // The first call leaves "gold" and 5 as arguments and the second changes only the key. After the
  // switch {1}{0} therefore gives 5 and the Chinese word for gold.
  label->SetText("nested", "gold", 5);
  label->SetText("found");
  label->SetText("");
  EXPECT_EQ(label->TextBase()->GetText(), "");

  LocalManager::Instance().SetLanguage("zh_cn");
  // An inactive label has to catch up when it is shown. Its font has no Chinese counterpart, so
  // Odd_en stays.
  hidden->Object().SetActive(true);

  EXPECT_EQ(label->TextBase()->GetText(), "找到5金币");
  EXPECT_EQ(label->TextBase()->font->Name(), "Main_zh_cn");
  EXPECT_EQ(hidden->TextBase()->GetText(), "金币");
  EXPECT_EQ(hidden->TextBase()->font->Name(), "Odd_en");
}

}  // namespace
}  // namespace velmarsk
