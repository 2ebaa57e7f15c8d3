/*
 * Counts ad and gift uses per type and day in the account's state; the day of a record's
 * receiveTime decides whether its frequency still counts, so no reset has to run when the day
 * changes.
 */
#include "devserver/DailyAds.h"

#include <algorithm>

namespace velmarsk::devserver {

bool CountAd(Call& call, int type, int limit) {
  Json& ads = call.account.state["advertisements"];
  if (!ads.is_array()) {
    ads = Json::array();
  }
  auto record = std::ranges::find_if(ads, [&](const Json& ad) { return ad.value("type", 0) == type; });
  const bool isToday = record != ads.end() && DayOf(record->value("receiveTime", int64_t{0})) == call.Today();
  const int used = isToday ? record->value("frequency", 0) : 0;
  if (used >= limit) {
    return false;
  }
  if (record == ads.end()) {
    record = ads.insert(ads.end(), Json{{"type", type}, {"key", 0}, {"frequency", 0}, {"receiveTime", 0}});
  }
  (*record)["frequency"] = used + 1;
  (*record)["receiveTime"] = call.now;
  return true;
}

Json TodaysAds(const Call& call) {
  // Works on a copy, so the account keeps the old frequency until CountAd next counts that type.
  Json ads = call.account.state.value("advertisements", Json::array());
  for (Json& ad : ads) {
    if (DayOf(ad.value("receiveTime", int64_t{0})) != call.Today()) {
      ad["frequency"] = 0;
    }
  }
  return ads;
}

}  // namespace velmarsk::devserver
