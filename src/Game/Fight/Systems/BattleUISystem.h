#pragma once

#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/IFightSystem.h"

namespace velmarsk {

class BattleMain;
class GameObject;

/// The battle's road to its screen: it puts the battle screen on the screen canvas, forwards the flashes and the
/// weapon's reach to it, and places the floating numbers on the canvas in the world.
class BattleUISystem : public IFightSystem {
 public:
  static constexpr std::string_view kMainUIPath = "Prefab/UI/Battle/BattleMain";
  static constexpr std::string_view kJoystickPath = "Prefab/UI/Battle/Joystick";
  static constexpr std::string_view kFightTipPath = "Prefab/Fight/Element/DamageTipElement";

  /// `screenCanvas`'s first child holds the battle screen; `worldCanvas` the numbers.
  BattleUISystem(FightManager& manager, Ref<GameObject> screenCanvas, Ref<GameObject> worldCanvas);

  void Initialize() override;
  void Release() override {}

  void LoadMainUI();
  /// A stick of its own on the screen layer. The battle screen carries its own, so the battle does not call this.
  void LoadJoystick();
  /// A floating number of a FightConst::FightTipType at a world point.
  void ShowFightTips(int number, int type, Vec3 position);
  void FlashScreen(float duration, float maxAlpha);
  void FlashScreenRound(float duration);
  void ShowWeaponRange(int range);
  void ShowEndTest() {}

  /// Empty until the screen is loaded, and once it is gone.
  Ref<BattleMain> MainUI() const { return _battleMainUI; }

 private:
  /// From the pool of that path, or a new copy of the template; parented to `parent` in place.
  static Ref<GameObject> Take(std::string_view path, Ref<GameObject> parent);

  Ref<GameObject> _uiLayerTransform;
  Ref<GameObject> _uiWorldSpaceCanvasNode;
  Ref<BattleMain> _battleMainUI;
};

}  // namespace velmarsk
