#pragma once

#include <span>

#include "Engine/Base/Action.h"

namespace velmarsk {

struct UIDataInfo;

/// The windows that a battle opens over itself, and what none of them may do: outlive the battle.
namespace BattleWindows {

/// Every window that only a battle opens.
std::span<const UIDataInfo* const> All();

/// Closes `window` and resumes the battle, unless something else still holds it (see BattlePauseHold).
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
