#pragma once

#include <string_view>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {

class GameObject;
class Image;
class Text;

/// Filling and placing widgets.
namespace GameTool {

/// Shows a row of TbReward as item cells. The children of `parent`, which must all be cells, are reused in order; those
/// missing are made and those left over hidden. `clickAction` replaces what a tap on a cell does.
void SetRewardComponent(Ref<GameObject> parent, int rewardId, float localScale, const Action& clickAction = nullptr);
/// The same for rows of id and amount. Returns the world positions of their cells.
std::vector<Vec2> SetRewardComponent(Ref<GameObject> parent, const IntRows& list, float localScale);

/// Shows a cost "id|amount" as its icon and "x<amount>".
void SetIconAndTextByCost(Ref<Image> img, Ref<Text> text, std::string_view costStr);

/// How far an unscaled element of a screen canvas must move to be wholly on the screen. With `isChange` it is moved.
Vec2 SetUIInScreen(Ref<GameObject> rectTransform, bool isChange);

/// Whether the pointer is over a graphic of `target` itself, covered or not. Its children do not count.
bool IsPointerOverTargetUIObject(Ref<GameObject> target);

}  // namespace GameTool
}  // namespace velmarsk
