/*
 * Writes the tooltip's texts and places it, keeping the body's original offset from the tail.
 */
#include "Game/UI/Item/CommonItemBubbleBase.h"

#include "Engine/UI/Text.h"
#include "Game/Tools/GameToolWidgets.h"

namespace velmarsk {

void CommonItemBubbleBase::OnAwake() {
  ComponentBase::OnAwake();
  ContentOriginal = Content->LocalPosition();
}

void CommonItemBubbleBase::Init(std::string name, std::string desc) {
  SetName(std::move(name));
  SetDesc(std::move(desc));
}

void CommonItemBubbleBase::SetName(std::string name) {
  _nameText->SetText(std::move(name));
}

void CommonItemBubbleBase::SetDesc(std::string desc) {
  _descText->SetText(std::move(desc));
}

void CommonItemBubbleBase::PointAt(Vec3 position) {
  SetPosition(position);
  // The shift from the last placement is undone first; otherwise shifts would add up and the body
  // would drift from its tail.
  Content->SetLocalPosition(ContentOriginal);
  GameTool::SetUIInScreen(Content, true);
}

}  // namespace velmarsk
