#pragma once

#include <boost/describe/enum.hpp>

namespace velmarsk {

/// The features that open as the player gets on. Each value is the id of the feature's TBSystemopen row.
enum class FunctionType {
  EVOLVE = 1,
  STORE = 3,
  BAG = 4,
  EQUIP = 5,
  SEVEN_DAY_CHALLENGE = 6,
  SEVEN_DAY_SIGN = 7,
  PATROL = 9,
  DAILY_RANDOM_STORE = 10,
  CHALLENGE = 13,
  TASK = 14,
  RANK = 15,
  QUICK_PATROL = 17,
  GOLD_CHALLENGE = 21,
  DAILY_CHALLENGE = 22,
  FIRST_Pay = 34,
  CAR_MAP = 35,
};
BOOST_DESCRIBE_ENUM(FunctionType, EVOLVE, STORE, BAG, EQUIP, SEVEN_DAY_CHALLENGE, SEVEN_DAY_SIGN, PATROL,
                    DAILY_RANDOM_STORE, CHALLENGE, TASK, RANK, QUICK_PATROL, GOLD_CHALLENGE, DAILY_CHALLENGE, FIRST_Pay,
                    CAR_MAP)

}  // namespace velmarsk
