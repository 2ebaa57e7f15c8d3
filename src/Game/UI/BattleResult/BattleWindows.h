#pragma once

#include <span>

#include "Engine/Base/Action.h"

namespace velmarsk {

struct UIDataInfo;

/// The windows that a battle opens over itself, and the two rules they share: the battle runs again only when none of
/// them holds it, and none of them outlives the battle.
namespace BattleWindows {

/// Every window that only a battle opens.
std::span<const UIDataInfo* const> All();

/// Whether the battle must stay paused once `closing` has gone: another battle window is open or waiting, or the role
/// lies dead.
bool IsHeldBesides(const UIDataInfo& closing);

/// Closes `window` and resumes the battle, unless something else still holds it.
void CloseAndResume(const UIDataInfo& window);

/// Closes every battle window and forgets the requests for them that wait, so that the lobby shows none of them.
void CloseAll();

/// Asks whether to abandon the battle. `leave` runs on the side that leaves; the other side only closes the dialog.
void AskToQuit(Action leave);

/// Abandons the battle for the lobby. From above the result window, its way home is paid as it shows; without one,
/// nothing is.
void Quit();

}  // namespace BattleWindows
}  // namespace velmarsk
