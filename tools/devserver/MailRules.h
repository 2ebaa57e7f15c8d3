#pragma once

namespace velmarsk::devserver {

class GameRules;

/// The mailbox (921), deleting mails (922) and claiming their attachments (926). A new account finds one mail of each
/// row of the mail table.
void AddMailRules(GameRules& rules);

}  // namespace velmarsk::devserver
