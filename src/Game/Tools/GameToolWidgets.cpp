#include "Game/Tools/GameToolWidgets.h"

#include "Engine/Base/Host.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/Text.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void GameTool::SetIconAndTextByCost(Ref<Image> img, Ref<Text> text, std::string_view costStr) {
  constexpr int kLastResourceId = 100;
  const std::vector<std::string> parts = ConvertStringTo1DArray1WithString(costStr);
  if (parts.size() < 2) {
    throw Error("the cost '{}' has no amount", costStr);
  }
  const int id = ParseInt(parts[0]);
  UITools::SetIconSprite(img, id <= kLastResourceId ? Tables().TbRes[id].Icon : Tables().TbItem[id].Icon);
  text->SetText("x" + parts[1]);
}

Vec2 GameTool::SetUIInScreen(Ref<GameObject> rectTransform, bool isChange) {
  LayoutDriver::Rebuild(*rectTransform);
  const Vec2 position = rectTransform->Position();
  const Rect extent = rectTransform->GetRect().Local();
  Vec2 shift;
  for (const Axis axis : {kHorizontal, kVertical}) {
    const float overshoot = position[axis] + extent.max[axis] - kScreenSize[axis];
    shift[axis] = overshoot > 0 ? -overshoot : std::max(0.0f, -(position[axis] + extent.min[axis]));
  }
  if (isChange) {
    rectTransform->SetPosition(position + shift);
  }
  return shift;
}

bool GameTool::IsPointerOverTargetUIObject(Ref<GameObject> target) {
  return target && std::ranges::count(PointerRouter::HitAll(Input::PointerPosition()), target) > 0;
}

}  // namespace velmarsk
