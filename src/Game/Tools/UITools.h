#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/View/ComponentBase.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {

class Image;
class ScrollView;
class Sprite;

enum class BuffTable { BattleAttribute = 0, EffectBuff = 1 };

/// Small helpers that the screens of all features share.
namespace UITools {

// Tips and dialogs

/// Shows the text of a key for a moment. A tip asked for while another shows is dropped.
void ShowWarningTip(std::string_view warnTips);
void ShowADWarningTip();
void ShowDataErrorTip();
/// The dialog for something that the player cannot pay for.
void ShowResWarning(const Action& cancelCallBack, const Action& confirmCallBack);

// Texts

/// 9999, 10K, 12.3K, 999K, 1.5M, 100M.
std::string GetResItemNumShow(int64_t amount);
/// The quality in its colour, and then the name.
std::string GetEquipQualityAndName(int equipId);
/// A whole percentage or a plain number, as the buff's row says.
std::string GetBuffNum(int buffId, int num, BuffTable buffTable);

// Pictures

AssetPtr<Sprite> GetIconSprite(std::string_view path);
void SetIconSprite(Ref<Image> image, std::string_view path);
void SetIconSpriteAsync(Ref<Image> image, std::string_view path, ActionOf<const AssetPtr<Sprite>&> callback = nullptr);
/// The frame of an item of this quality.
AssetPtr<Sprite> GetPropQualitySprite(int quality);
void SetPropQualitySprite(Ref<Image> image, int quality);

// Objects

void DestroyAllChildren(Ref<GameObject> parent);
/// These two change what is below `trans`, not `trans` itself.
void SetGrey(Ref<GameObject> trans);
void ResetGrey(Ref<GameObject> trans);
/// Whether the whole rectangle is on the screen.
bool IsUIVisible(Ref<GameObject> rectTransform);
/// The world position of the rectangle's middle.
Vec2 ConvertLocalPosToWorldPos(Ref<GameObject> target);
/// Glides until the element is as near the middle of the view as it can get.
void ScrollToTargetElement(Ref<ScrollView> scrollRect, Ref<GameObject> targetElement);
/// Lays the target out and scrolls the view around it, if there is one, to show it.
Task<> ScrollToTargetMakeSureSetSize(Ref<GameObject> target);

// Views and their logics. A view has its logic only once it has woken, so an inactive copy gives an empty one.

/// Empty also when there is no such view, or it has another logic.
template <class TLogic>
Ref<TLogic> GetComponentLogic(Ref<GameObject> go, bool inChild = false) {
  using View = typename TLogic::ViewType;
  if (!go) {
    return {};
  }
  const Ref<View> view = inChild ? go->GetComponentInChildren<View>() : go->GetComponent<View>();
  return view ? view->template UILogic<TLogic>() : nullptr;
}

template <class TLogic>
Ref<TLogic> GetComponentLogic(Ref<ComponentBase> go, bool inChild = false) {
  if (!go) {
    return {};
  }
  return inChild ? GetComponentLogic<TLogic>(Ref<GameObject>(go->Object()), true) : go->UILogic<TLogic>();
}

/// `source` is a template, an object or a view.
template <class TLogic, class Source>
Ref<TLogic> CreateComponentLogic(const Source& source, Ref<GameObject> parent = {}) {
  return GetComponentLogic<TLogic>(Instantiate(source, parent));
}

/// Shows the first `maxNum` views of the list, copying `source` beside itself for those that are missing, and hides the
/// rest. Returns the logics of those shown.
template <class TLogic, class TBase>
std::vector<Ref<TLogic>> GetOrCreateLogic4Template(std::vector<Ref<TBase>>& viewList, Ref<TBase> source, int maxNum) {
  std::vector<Ref<TLogic>> logics;
  viewList.resize(std::max<ptrdiff_t>(std::ssize(viewList), maxNum));
  for (Ref<TBase>& view : viewList) {
    const bool isShown = std::ssize(logics) < maxNum;
    if (isShown && !view) {
      view = Instantiate(source, source->Object().Parent());
      view->Object().SetLocalScale(1);
      view->Object().SetLocalPosition(Vec3(0));
    }
    if (view) {
      view->Object().SetActive(isShown);
    }
    if (isShown) {
      logics.push_back(GetComponentLogic<TLogic>(view));
    }
  }
  return logics;
}

}  // namespace UITools
}  // namespace velmarsk
