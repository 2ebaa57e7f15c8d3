#pragma once

#include <vector>

#include "devserver/GameRules.h"

namespace velmarsk::devserver {

struct Played;

/// The seven-day sign-in with its chests (1702), the daily and weekly tasks with their point chests (1703, 1704), the
/// achievements (1705) and the second reward of a sign-in day or a chest after an ad (819 types 101 and 102), with
/// what the login brings of them.
void AddTaskRules(GameRules& rules);

/// Moves the tasks and achievements by the play, adding a task push for the tasks that moved and an achievement push
/// for each achievement.
void CountTasks(Call& call, const std::vector<Played>& played, std::vector<Push>& pushes);

}  // namespace velmarsk::devserver
