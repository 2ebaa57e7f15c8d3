#pragma once

#include <vector>

namespace velmarsk::devserver {

class GameRules;
struct Call;
struct Push;

/// The mailbox (921), deleting mails (922) and claiming their attachments (926). A new account finds one mail of each
/// row of the mail table but those that the server sends on an event.
void AddMailRules(GameRules& rules);

/// Sends the mails of the server content's "rankGoalMails" (rows of the mail table) to a player who has claimed a rank
/// goal, each in a push of its own (10264).
void SendRankGoalMails(Call& call, std::vector<Push>& pushes);

}  // namespace velmarsk::devserver
