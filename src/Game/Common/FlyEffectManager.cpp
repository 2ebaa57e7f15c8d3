/*
 * Sends a spray of reward icons from a start point to a counter. ShowFly settles the goal, the
 * look and the icon path, and calls ShowEffect only when it has both a goal and a path. ShowEffect
 * loads the sprite once and puts the moves of all icons on one timeline, so the callback belongs
 * to the whole spray and not to single icons. FlyTargetTransforms must hold a counter before a
 * flight can rely on it.
 */
#include "Game/Common/FlyEffectManager.h"

#include "Core/Load/LoadManager.h"
#include "Engine/Base/Random.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

// Id 1 gives Gold and 2 gives Diamond. An energy id such as 30001 comes out as Item here, and
// ShownAs turns it into Energy later.
FlyType FlyTypeOfReward(int id) {
  if (id == ResourceType::Gold) {
    return FlyType::Gold;
  }
  return id == ResourceType::Diamond ? FlyType::Diamond : FlyType::Item;
}

namespace {

constexpr int kMostIcons = 10;
constexpr float kSprayRadius = 50;

/// Two items are really currencies, and look and fly like them.
FlyType ShownAs(FlyType type, int itemId) {
  if (type == FlyType::Item && itemId == ItemId::Exp) {
    return FlyType::Exp;
  }
  return type == FlyType::Item && itemId == ItemId::Energy ? FlyType::Energy : type;
}

std::optional<std::string> IconOf(FlyType type, int itemId) {
  const auto inFolder = [](std::string_view name) { return fmt::format("{}{}", ResPath::ItemIconPath, name); };
  switch (type) {
    case FlyType::Energy:
      return inFolder("Res_Icon_Energy");
    case FlyType::Diamond:
      return inFolder("Res_Icon_Gem");
    case FlyType::Gold:
      return inFolder("Res_Icon_Gold");
    case FlyType::Exp:
      return inFolder("Item_Icon_990001");
    case FlyType::Item:
      break;
  }
  // A row's icon is handed on as it is, with no folder put before it. An id without a row gives
  // nullopt, and ShowFly then shows nothing.
  const cfg::Item* item = Tables().TbItem.GetOrDefault(itemId);
  return item ? std::optional(item->Icon) : std::nullopt;
}

Ref<GameObject> MakeIcon(int number, const AssetPtr<Sprite>& sprite, Ref<GameObject> parent) {
  const Ref<GameObject> icon = GameObject::Create(fmt::format("Image_{}", number), parent);
  Image& image = *icon->AddComponent<Image>();
  image.sprite = sprite;
  image.keepAspect = true;
  image.hitTarget = false;
  return icon;
}

}  // namespace

void FlyEffectManager::ShowFly(Ref<GameObject> startTrans, const std::optional<Vec2>& targetPos, FlyType type,
                               int itemId, int count, const Action& onFinish) {
  ShowFly(Vec2(startTrans->Position()), targetPos, type, itemId, count, onFinish);
}

void FlyEffectManager::ShowFly(Vec2 startPos, const std::optional<Vec2>& targetPos, FlyType type, int itemId, int count,
                               const Action& onFinish) {
  std::optional<Vec2> target = targetPos ? targetPos : CounterOf(type);
  const FlyType shown = ShownAs(type, itemId);
  // An item shown as a currency leaves even the caller's target for its own counter. If that
  // counter is missing, the target becomes empty and nothing flies.
  if (target && shown != type) {
    target = CounterOf(shown);
  }
  const std::optional<std::string> icon = target ? IconOf(shown, itemId) : std::nullopt;
  if (icon) {
    ShowEffect(startPos, *target, UIManager::Instance().FlyLayer, *icon, -1, GetShowCount(type, count), onFinish);
  }
}

int FlyEffectManager::GetShowCount(FlyType, int count) {
  // Caps the icons, not the reward: 3 gives 3, 250 gives 10, and with zero or less ShowEffect's
  // loop creates none.
  return std::min(count, kMostIcons);
}

void FlyEffectManager::ShowEffect(Vec2 startPos, Vec2 targetPos, Ref<GameObject> parent, std::string_view iconPath,
                                  int siblingIndex, int num, const Action& onFinish) {
  const AssetPtr<Sprite> sprite = LoadManager::Instance().Load<Sprite>(iconPath, kCached);
  if (!sprite) {
    throw Error("there is no icon '{}'", iconPath);
  }

  const Tween timeline = Tween::Sequence(this).SetEase(Ease::OutSine).Unscaled().OnComplete(onFinish);
  Random& random = Random::Cosmetic();
  for (int number = 0; number < num; ++number) {
    const Ref<GameObject> icon = MakeIcon(number, sprite, parent);
    if (siblingIndex != -1) {
      icon->SetSiblingIndex(siblingIndex);
    }
    icon->SetPosition(startPos);

    // The spread time also marks where the second move begins: with spread 0.5 and home 1.0 the
    // icon bursts out from 0 to 0.5 and flies from 0.5 to 1.5. The slowest icon lands after 1.9 at
    // the latest.
    const float spread = random.Range(0.3f, 0.7f);
    const Vec2 sprayed = startPos + Vec2(random.InsideUnitSphere()) * kSprayRadius;
    const float home = random.Range(0.8f, 1.2f);
    timeline.Insert(0, Tween::Move(icon, sprayed, spread));
    timeline.Insert(
        spread,
        Tween::Move(icon, targetPos, home).SetEase(Ease::InOutSine).OnComplete({icon.Get(), &GameObject::Destroy}));
  }
}

std::optional<Vec2> FlyEffectManager::CounterOf(FlyType type) const {
  const auto counter = FlyTargetTransforms.find(type);
  // An entry may be present and still hold an empty reference; both cases count as no counter.
  const bool exists = counter != FlyTargetTransforms.end() && counter->second;
  return exists ? std::optional<Vec2>(counter->second->Position()) : std::nullopt;
}

}  // namespace velmarsk
