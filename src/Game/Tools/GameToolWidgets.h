#pragma once

#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class GameObject;
class Image;
class Text;

/// Filling and placing widgets.
namespace GameTool {

/// Shows a cost "id|amount" as its icon and "x<amount>".
void SetIconAndTextByCost(Ref<Image> img, Ref<Text> text, std::string_view costStr);

/// How far an unscaled element of a screen canvas must move to be wholly on the screen. With `isChange` it is moved.
Vec2 SetUIInScreen(Ref<GameObject> rectTransform, bool isChange);

/// Whether the pointer is over a graphic of `target` itself, covered or not. Its children do not count.
bool IsPointerOverTargetUIObject(Ref<GameObject> target);

}  // namespace GameTool
}  // namespace velmarsk
