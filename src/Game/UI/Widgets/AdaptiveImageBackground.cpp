#include "Game/UI/Widgets/AdaptiveImageBackground.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void AdaptiveImageBackground::Update() {
  if (Input::WasPressed(Key::Q)) {
    Cover();
  }
}

void AdaptiveImageBackground::Cover() const {
  const Vec2 own = Object().GetRect().Size();
  // Guards the division below against a side of zero.
  if (own.x > 0 && own.y > 0) {
    const Vec2 needed = Object().Parent()->GetRect().Size() / own;
    // The larger ratio wins: 100x100 in a 200x300 parent needs 2 and 3, so it becomes 300x300.
    Object().GetRect().SetSize(own * std::max(needed.x, needed.y));
  }
}

}  // namespace velmarsk
