#pragma once

#include "Core/Json/Json.h"
#include "devserver/GameRules.h"

namespace velmarsk::devserver {

/// Counts one more use today of the account's ad or gift record of that type ("advertisements" of its state, each
/// {"type", "key", "frequency", "receiveTime"}); a record of an earlier day counts from 0. False, changing nothing,
/// when `limit` have been used today already.
bool CountAd(Call& call, int type, int limit);

/// The records as the login brings them, with what was used on an earlier day no longer counted.
Json TodaysAds(const Call& call);

}  // namespace velmarsk::devserver
