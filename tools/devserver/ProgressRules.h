#pragma once

namespace velmarsk::devserver {

class GameRules;

/// What the login brings of the tasks, sign-in and achievements, the activity list (841) and the mail lists (921).
void AddProgressRules(GameRules& rules);

}  // namespace velmarsk::devserver
