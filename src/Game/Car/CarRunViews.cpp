#include "Core/View/RegisterView.h"
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/GroundStrip.h"
#include "Engine/Render/Particles.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Car/CarGameLoop.h"
#include "Game/Car/Driver/CarModelLogic.h"
#include "Game/Car/Map/CarFollowCamera.h"
#include "Game/Car/Map/MapBgScrollBase.h"
#include "Game/Car/Map/MapElementSaver.h"
#include "Game/Car/Map/ParallaxBackground.h"
#include "Game/Car/UI/CarUILogic.h"
#include "Game/Car/Weapon/CarSkeletonModel.h"
#include "Game/Common/UIDataExtend.h"

namespace velmarsk {

void RegisterCarRunViews() {
  RegisterComponents<CarGameLoop, CarFollowCamera, MapElementSaver, ParallaxBackground, Parallax, CarSkeletonModel>();
  RegisterComponents<GroundStrip>();
  RegisterView<CarModelBase, CarModelLogic>();
  RegisterView<MapBgScrollBase, MapBgScrollLogic>();
  RegisterView<CarUIBase, CarUILogic>();
}

}  // namespace velmarsk
