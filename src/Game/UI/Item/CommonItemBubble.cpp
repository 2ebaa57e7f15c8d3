/*
 * Loads the tooltip and registers it in the shared record, whose Current names the object it
 * speaks of. Init sets that owner and the translated texts; each update then compares it with the
 * selected object.
 */
#include "Game/UI/Item/CommonItemBubble.h"

#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/PointerRouter.h"

namespace velmarsk {

void CommonItemBubble::CreateStaticInstance(Ref<GameObject> parent) {
  const Ref<GameObject> bubble =
      Instantiate(LoadManager::Instance().Load<Template>("Prefab/UI/Common/CommonItemBubble", kCached), parent);
  CommonItemBubbleBase::Shared().PropBase = bubble->GetComponent<CommonItemBubbleBase>();
  bubble->SetActive(false);
}

void CommonItemBubble::OnEnabled() {
  _view->SetOnUpdateAction({this, &CommonItemBubble::HideOnPressElsewhere});
}

void CommonItemBubble::Init(Ref<GameObject> owner, std::string_view nameKey, std::string_view descKey) {
  CommonItemBubbleBase::Shared().Current = owner;
  _view->Init(LocalManager::GetText(nameKey), LocalManager::GetText(descKey));
}

void CommonItemBubble::HideOnPressElsewhere() {
  // A press that leaves the owner selected keeps the tooltip open; one that selects something else
  // hides it.
  if (Input::WasPointerPressed() && PointerRouter::Instance().Selected() != CommonItemBubbleBase::Shared().Current) {
    SetActive(false);
  }
}

}  // namespace velmarsk
