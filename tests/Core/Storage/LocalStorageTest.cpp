/*
 * Writes values through LocalStorage and checks both the raw entries in Preferences and what the
 * typed readers make of them. The scope decides the key, the type decides the stored form, and the
 * readers differ in whether a bad value throws or falls back to a default.
 */
#include "Core/GameHooks.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Log.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

struct Item {
  int itemId = 0;
  int amount = 0;
  RECORD_FIELDS(Item, itemId, amount)
};

using LocalStorageTest = GameTest;

TEST_F(LocalStorageTest, EachTypeHasItsStoredFormAndSurvivesARestart) {
  LocalStorage::SetStorage("GOLD_NUM", int64_t{250}, kPerUser);
  LocalStorage::SetStorage("LEVEL", 3, kPerUser);
  LocalStorage::SetStorage("MUTE_MUSIC", true, kPerDevice);
  LocalStorage::SetStorage("VOLUME_MUSIC", 0.3f, kPerDevice);
  LocalStorage::SetStorage("LOCAL_LANGUAGE", "en", kPerDevice);
  LocalStorage::SetStorage("USER_ITEMS", std::vector<Item>{{30001, 5}, {7, 1}}, kPerUser);
  Restart();

  // A 64-bit number is kept as text and an int as a number, while a bool becomes 1. A list turns
  // into JSON whose objects are numbered by $id. Only per-user keys carry the number at the end.
  const std::pair<std::string, Preferences::Value> stored[] = {
      {"velmarsk_GOLD_NUM_881909813", "250"},
      {"velmarsk_LEVEL_881909813", 3},
      {"velmarsk_MUTE_MUSIC", 1},
      {"velmarsk_VOLUME_MUSIC", 0.3f},
      {"velmarsk_LOCAL_LANGUAGE", "en"},
      {"velmarsk_USER_ITEMS_881909813", R"([{"$id":"1","itemId":30001,"amount":5},{"$id":"2","itemId":7,"amount":1}])"},
  };
  for (const auto& [key, value] : stored) {
    EXPECT_EQ(Preferences::Instance().Find(key), value) << key;
  }
  EXPECT_EQ(LocalStorage::GetStorage<int64_t>("GOLD_NUM", kPerUser), 250);
  // The scope is part of the key, so a value stored per user is not found per device.
  EXPECT_EQ(LocalStorage::GetStorage<int64_t>("GOLD_NUM", kPerDevice), std::nullopt);
  // LEVEL holds 3, and any number but zero reads as true.
  EXPECT_EQ(LocalStorage::GetStorage<bool>("LEVEL", kPerUser), true);
  EXPECT_EQ(LocalStorage::GetStorageByClass<std::vector<Item>>("USER_ITEMS", kPerUser)->at(1).itemId, 7);

  // Another user id leads to another key, so the level of the former user is out of reach.
  GameHooks::Instance().userId = [] { return "42"; };
  EXPECT_EQ(LocalStorage::GetStorage<int>("LEVEL", kPerUser), std::nullopt);
}

TEST_F(LocalStorageTest, AnUnreadableValueFailsAPlainReadButOnlyCostsAStartUpReaderItsDefault) {
  LocalStorage::SetStorage("Blank", "", kPerDevice);
  LocalStorage::SetStorage("Broken", "12x", kPerDevice);

  EXPECT_EQ(LocalStorage::GetStorage<int64_t>("Blank", kPerDevice), std::nullopt);
  // "12x" begins with digits but must not pass as 12. These two throw without logging, so the one
  // error below comes from GetOr, which also keeps the old text under a second key.
  EXPECT_THROW(LocalStorage::GetStorage<int64_t>("Broken", kPerDevice), Error);
  EXPECT_THROW(LocalStorage::GetStorageByClass<Item>("Broken", kPerDevice), Error);
  EXPECT_EQ(LocalStorage::GetOr("Broken", kPerDevice, 100), 100);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("velmarsk_Broken")));
  EXPECT_EQ(Preferences::Instance().GetString("velmarsk_Broken.unreadable"), "12x");
}

TEST_F(LocalStorageTest, AValueThatCannotBeUsedIsToldOfOnceARunHoweverOftenItIsRead) {
  std::vector<std::string> warnings;
  const Tracked listener;
  Log::Listeners() += {&listener, [&](Log::Level level, std::string_view text) {
                         if (level == Log::Level::Warning) {
                           warnings.emplace_back(text);
                         }
                       }};
  LocalStorage::SetStorage("Count", "many", kPerDevice);
  // The type is spelled out because a plain -5 would be stored as an int, in another form than the
  // 64-bit reader expects.
  LocalStorage::SetStorage<int64_t>("Gold", -5, kPerDevice);
  // Three reads of each give one error for the text and one warning for the -5, which is raised to
  // the bottom of the range 0 to 100.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(LocalStorage::GetOr("Count", kPerDevice, 7), 7);
    EXPECT_EQ(LocalStorage::GetClamped<int64_t>("Gold", kPerDevice, 0, 0, 100), 0);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("velmarsk_Count")));
  EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("velmarsk_Gold"), HasSubstr("-5 is read as 0"))));

  // What has been told is remembered for one run only, and the bad value is still stored, so it is
  // reported again.
  Restart();
  LocalStorage::GetOr("Count", kPerDevice, 7);
  EXPECT_THAT(TakeErrors(), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace velmarsk
