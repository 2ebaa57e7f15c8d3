#pragma once

namespace velmarsk::UserModels {

/// Fills every model that is stored per user from the save of UserManager's `UID`, in place of what it held. It runs at
/// start-up, and again when a login changes the account. A damaged save is logged and mended, and never stops it.
void Load();

}  // namespace velmarsk::UserModels
