/*
 * Hands the engine's component types to RegisterComponents in one place, which the application's
 * start-up calls as its last step, after the content is mounted and the random numbers are seeded.
 */
#include "Engine/App/EngineComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SpriteFracture.h"
#include "Engine/Physics/TimedDestroyer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineStrip.h"
#include "Engine/Render/Particles.h"
#include "Engine/Render/SpritePiece.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Trail.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Services/Sandbox/AdPlacard.h"
#include "Engine/Services/Sandbox/StoreSheet.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RecyclingList.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextInput.h"
#include "Engine/UI/Toggle.h"

namespace velmarsk {

// A new engine component needs its header included above and its type in one of these lists; the
// compiler does not notice one that is left out. Not every type has an include of its own name:
// Flipbook, ScreenCanvas and ToggleGroup, for example, come in through the other headers, so an
// include that looks unused may still be needed.
void RegisterEngineComponents() {
  RegisterComponents<Animator, Skeleton, BoneFollower, ClipPlayer, AudioSource>();
  RegisterComponents<Camera, SpriteRenderer, Flipbook, LineStrip, Trail, Particles>();
  RegisterComponents<Canvas, ScreenCanvas, ClipRect, FadeGroup, Image, Text, HitArea>();
  RegisterComponents<Button, Toggle, ToggleGroup, TextInput, Dropdown, ScrollView, RecyclingList>();
  RegisterComponents<Row, Column, Grid, SizeFitter, OutsideLayout>();
  RegisterComponents<RigidBody, CircleCollider, BoxCollider, PolygonCollider, ChainCollider, HingeJoint, WheelJoint>();
  RegisterComponents<TimedDestroyer, SpriteFracture, SpritePiece>();
  RegisterComponents<StoreSheet, AdPlacard>();
  RegisterComponents<Joystick>();
}

}  // namespace velmarsk
