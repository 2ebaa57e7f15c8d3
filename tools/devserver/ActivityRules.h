#pragma once

#include <vector>

#include "devserver/GameRules.h"

namespace velmarsk::devserver {

struct Played;

/// The activities of a new account (841): the rookie sign-in, one reward a day (842 with its aid), and the seven-day
/// challenge, whose tasks (842) give points for a bar of chests (843). They run from the day the account was made for
/// as many days as the server's content gives them.
void AddActivityRules(GameRules& rules);

/// Moves the seven-day challenge's tasks by the play, with a target push for each task that moved.
void CountActivities(Call& call, const std::vector<Played>& played, std::vector<Push>& pushes);

}  // namespace velmarsk::devserver
