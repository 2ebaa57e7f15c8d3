/*
 * Serves the screens with tips, formatted numbers and names, sprites from the loader, greying and
 * scrolling. Texts and pictures are looked up in the config tables by id, and nothing is kept here
 * between calls. Scrolling is built in layers: the awaitable call lays the target out and starts a
 * glide, which works from the world middles of element and viewport, and it repeats both a frame
 * later if the target is not yet in full view.
 */
#include "Game/Tools/UITools.h"

#include "Core/Load/LoadManager.h"
#include "Core/Text/LocalManager.h"
#include "Engine/Render/DrawState.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Tips/CommonTipsType.h"

namespace velmarsk {
namespace {

/// `amount` in `unit`s. Below 100 of them it has one decimal, rounded to even, unless it is an exact multiple.
std::string InUnits(int64_t amount, int64_t unit, char suffix) {
  // Whole units need no decimal: 12,000 gives 12K. From 100 units on the rest is cut off, not
  // rounded, so 999,999 reads 999K and not 1000K.
  if (amount >= 100 * unit || amount % unit == 0) {
    return fmt::format("{}{}", amount / unit, suffix);
  }
  const int64_t tenth = unit / 10;
  // Doubling the rest compares it with half a tenth in whole numbers. 12,350 has 123 tenths and
  // exactly half of one left; 123 is odd, so it becomes 12.4K, while 12,250 stays at 12.2K.
  const int64_t twiceTheRest = amount % tenth * 2;
  int64_t tenths = amount / tenth;
  if (twiceTheRest > tenth || (twiceTheRest == tenth && tenths % 2 == 1)) {
    ++tenths;
  }
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

// Inactive drawables are included, so that parts switched on later match the rest. A null material
// takes the assigned one away again.
void SetMaterialBelow(const GameObject& top, const AssetPtr<Material>& material) {
  for (const Ref<GameObject> child : top.Children()) {
    for (const Ref<Drawable> drawable : child->GetComponentsInChildren<Drawable>(Inactive::Include)) {
      if (drawable.As<Image>() || !drawable.As<Graphic>()) {  // Texts keep their colours.
        drawable->material = material;
      }
    }
  }
}

}  // namespace

void UITools::ShowWarningTip(std::string_view warnTips) {
  UIManager::Instance().OpenUI(UIDataInfo::CommonTips, {warnTips});
}

void UITools::ShowADWarningTip() {
  ShowWarningTip("error_tips_advert_not_load");
}

void UITools::ShowDataErrorTip() {
  ShowWarningTip("error_tips_data_error");
}

void UITools::ShowResWarning(const Action& cancelCallBack, const Action& confirmCallBack) {
  UIManager::Instance().OpenUI(UIDataInfo::CommonTipsPop,
                               {CommonTipsType::Normal, "fight_warnings", "error_tips_Insufficient_resources",
                                KeyId::btn_cancel, "btn_right", cancelCallBack, confirmCallBack});
}

std::string UITools::GetResItemNumShow(int64_t amount) {
  if (amount < 10'000) {
    return std::to_string(amount);
  }
  return amount < 1'000'000 ? InUnits(amount, 1000, 'K') : InUnits(amount, 1'000'000, 'M');
}

std::string UITools::GetEquipQualityAndName(int equipId) {
  const cfg::EquipMain& equip = Tables().TBEquipMain[equipId];
  const cfg::CommonQuality& quality = Tables().TbCommonQuality.Require(QualityGroup::Item, equip.Qual);
  // The name belongs to the item row that the equipment points to, the colour to the quality row.
  return fmt::format("<color=#{}>{}</color> {}", quality.Color, LocalManager::GetText(quality.Name),
                     LocalManager::GetText(Tables().TbItem[equip.Itemid].Name));
}

std::string UITools::GetBuffNum(int buffId, int num, BuffTable buffTable) {
  constexpr int kPerTenThousand = 10000;
  constexpr int kPlain = 1;
  int valueType = 0;
  if (buffTable == BuffTable::EffectBuff) {
    valueType = Tables().TbEffectBuff[buffId].ValueType;
  } else if (buffTable == BuffTable::BattleAttribute) {
    valueType = Tables().TbBattleAttribute[buffId].ValueType;
  }
  // These values count hundredths of a percent, and the fraction is rounded down: 1250 gives 12%,
  // -150 gives -2%.
  if (valueType == kPerTenThousand) {
    return fmt::format("{}%", FloorToInt(static_cast<float>(num) / 100));
  }
  // A value type that is neither of the two gives an empty text.
  return valueType == kPlain ? std::to_string(num) : "";
}

AssetPtr<Sprite> UITools::GetIconSprite(std::string_view path) {
  return LoadManager::Instance().Load<Sprite>(path);
}

void UITools::SetIconSprite(Ref<Image> image, std::string_view path) {
  image->sprite = GetIconSprite(path);
}

void UITools::SetIconSpriteAsync(Ref<Image> image, std::string_view path, ActionOf<const AssetPtr<Sprite>&> callback) {
  auto show = [image, callback = std::move(callback)](const AssetPtr<Sprite>& sprite) {
    image->sprite = sprite;
    callback(sprite);
  };
  LoadManager::Instance().LoadAsync<Sprite>(path, {image, std::move(show)});
}

AssetPtr<Sprite> UITools::GetPropQualitySprite(int quality) {
  const cfg::CommonQuality& row = Tables().TbCommonQuality.Require(QualityGroup::Item, quality);
  return GetIconSprite(fmt::format("{}{}", ResPath::CommonIconPath, row.ImgFrame));
}

void UITools::SetPropQualitySprite(Ref<Image> image, int quality) {
  image->sprite = GetPropQualitySprite(quality);
}

void UITools::DestroyAllChildren(Ref<GameObject> parent) {
  for (const Ref<GameObject> child : parent->Children()) {
    if (child) {
      child->Destroy();
    }
  }
}

void UITools::SetGrey(Ref<GameObject> trans) {
  SetMaterialBelow(*trans, LoadManager::Instance().Load<Material>(ResPath::MATERIAL_IMAGE_GREAY, kCached));
}

void UITools::ResetGrey(Ref<GameObject> trans) {
  SetMaterialBelow(*trans, nullptr);
}

bool UITools::IsUIVisible(Ref<GameObject> rectTransform) {
  // Both corners have to lie on the screen, so a partly visible rectangle fails.
  const Rect onScreen = DrawState::Of(*rectTransform).worldToScreen.Bounds(rectTransform->GetRect().WorldBounds());
  const Rect screen{Vec2(0), kScreenSize};
  return screen.Contains(onScreen.min) && screen.Contains(onScreen.max);
}

Vec2 UITools::ConvertLocalPosToWorldPos(Ref<GameObject> target) {
  // The position and the rectangle's middle are added in the parent's space, so the target must
  // have a parent.
  return target->Parent()->ToWorld(Vec2(target->LocalPosition()) + target->GetRect().Local().Center());
}

void UITools::ScrollToTargetElement(Ref<ScrollView> scrollRect, Ref<GameObject> targetElement) {
  constexpr float kGlideSeconds = 0.5f;
  const Ref<GameObject> viewport = scrollRect->Viewport();
  // Taken into the scroll view's own space, so that the gap can be divided by the sizes below
  // whatever the canvas scale.
  const Vec2 gap = scrollRect->Object().LocalToWorld().Inverse().Vector(ConvertLocalPosToWorldPos(viewport) -
                                                                        ConvertLocalPosToWorldPos(targetElement));
  const Vec2 travel = scrollRect->Content()->GetRect().Size() - viewport->GetRect().Size();
  Vec2 goal = scrollRect->NormalizedPosition();
  for (const Axis axis : {kHorizontal, kVertical}) {
    // Content no larger than the viewport cannot scroll; its axis keeps its position, and a
    // division by zero is avoided.
    if (travel[axis] > 0) {
      // With 1000 of content in a view of 400 the travel is 600; an element 150 below the middle
      // lowers the vertical position by 0.25. Clamping stops the glide at the content's edge.
      goal[axis] = Clamp01(goal[axis] - gap[axis] / travel[axis]);
    }
  }
  const auto get = [scrollRect] { return scrollRect->NormalizedPosition(); };
  const auto set = [scrollRect](Vec2 position) { scrollRect->SetNormalizedPosition(position); };
  Tween::Value(scrollRect, get, set, goal, kGlideSeconds);
}

Task<> UITools::ScrollToTargetMakeSureSetSize(Ref<GameObject> target) {
  const Ref<ScrollView> scrollRect = target->GetComponentInParent<ScrollView>();
  if (!scrollRect) {
    co_return;
  }
  // Must come before the rebuild, so that the fitted height already counts when the scroll goal is
  // worked out.
  if (const Ref<SizeFitter> fitter = target->GetComponentInChildren<SizeFitter>()) {
    fitter->fitHeight = true;
  }
  LayoutDriver::Rebuild(*target);
  ScrollToTargetElement(scrollRect, target);
  if (IsUIVisible(target)) {
    co_return;
  }
  co_await Wait::EndOfFrame();
  // Either object may have been destroyed during the wait.
  if (target && scrollRect) {
    // A page that has only just been switched on is not laid out yet.
    LayoutDriver::Rebuild(scrollRect->Object());
    ScrollToTargetElement(scrollRect, target);
  }
}

}  // namespace velmarsk
