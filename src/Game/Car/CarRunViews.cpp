/*
 * Registers the components of a car run and ties its views to the logic classes that drive them. A
 * type that works alone goes through RegisterComponents, while RegisterView takes a view and its
 * logic as a pair.
 */
#include "Core/View/RegisterView.h"
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SpriteFracture.h"
#include "Engine/Physics/TimedDestroyer.h"
#include "Engine/Render/GroundStrip.h"
#include "Engine/Render/Particles.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Car/CarGameLoop.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/Car/Element/MapElementLogic.h"
#include "Game/Car/Element/NumericalMapElement.h"
#include "Game/Car/Element/SkeletalMapElementLogic.h"
#include "Game/Car/Element/SkeletalMapElementLowBase.h"
#include "Game/Car/Element/SkeletonRagdoll2DWithEffect.h"
#include "Game/Car/Element/SpriteMapElement.h"
#include "Game/Car/Element/SpriteMapElementLow.h"
#include "Game/Car/Element/ZombieBlood.h"
#include "Game/Car/Map/CarFollowCamera.h"
#include "Game/Car/Map/MapBgScrollBase.h"
#include "Game/Car/Map/MapElementSaver.h"
#include "Game/Car/Map/ParallaxBackground.h"
#include "Game/Car/UI/CarUILogic.h"
#include "Game/Car/Weapon/CarSimpleBulletLogic.h"
#include "Game/Car/Weapon/CarSkeletonModel.h"
#include "Game/Common/UIDataExtend.h"

namespace velmarsk {

// A new component or view of the car scene needs its entry here too. The header of each type must
// be included above, since the templates name the classes themselves.
void RegisterCarRunViews() {
  RegisterComponents<CarGameLoop, CarFollowCamera, MapElementSaver, ParallaxBackground, Parallax, CarSkeletonModel>();
  RegisterComponents<GroundStrip>();
  // The first type is the view that sits on the template with its fields, the second the logic
  // that acts on it. DriverCarSystem asks a CarModelBase for exactly this CarModelLogic, and gives
  // up on the car if it gets none.
  RegisterView<CarModelBase, CarModelLogic>();
  RegisterView<MapBgScrollBase, MapBgScrollLogic>();
  RegisterView<CarUIBase, CarUILogic>();
  RegisterComponents<ItemSplitTrigger, ObstaclePart, SkeletalMapElementLowBase, SkeletonRagdoll2DWithEffect>();
  RegisterComponents<ZombieBlood, CarBulletTrigger>();
  RegisterView<MapElementBase, MapElementLogic>();
  RegisterView<NumericalMapElementBase, NumericalMapElementLogic>();
  RegisterView<ObstacleMapElementBase, ObstacleMapElementLogic>();
  RegisterView<SpriteMapElementBase, SpriteMapElementLogic>();
  RegisterView<SpriteBoomMapElementBase, SpriteBoomMapElementLogic>();
  RegisterView<SpriteMapElementLowBase, SpriteMapElementLowLogic>();
  RegisterView<SkeletalMapElementBase, SkeletalMapElementLogic>();
  RegisterView<CarSimpleBulletBase, CarSimpleBulletLogic>();
}

}  // namespace velmarsk
