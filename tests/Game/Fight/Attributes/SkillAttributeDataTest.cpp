/*
 * Pins how a tbbattleattribute row turns a modifier and a base into a value, including what a zero
 * divisor and an absent row give.
 */
#include <cmath>

#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using SkillAttributeDataTest = GameTest;

TEST_F(SkillAttributeDataTest, TheRowSaysHowAValueActsOnABase) {
  AddTable("tbbattleattribute",
           "Id\tCalculateType\tValueType\n1\tmul\t100\n2\tdiv\t100\n3\tadd\t1\n4\tsub\t1\n5\tother\t100\n6\tmul\t0");
  StartFramework();
  // A modifier of 25 on a base of 20: mul gives 20 * (1 + 25/100) = 25, div gives 20 / 1.25 = 16.
  const auto applied = [](int code) {
    return SkillAttributeData(static_cast<FightConst::AttributeCode>(code), 25).CalculateAttributeValue(20);
  };
  EXPECT_THAT((std::vector{applied(1), applied(2), applied(3), applied(4), applied(5)}),
              ElementsAre(25, 16, 45, -5, 25));
  EXPECT_FALSE(std::isfinite(applied(6))) << "a ValueType of 0 gives a value that its appliers skip";
  EXPECT_THAT(ErrorOf([&] { applied(7); }), HasSubstr("7"));
}

}  // namespace
}  // namespace velmarsk
