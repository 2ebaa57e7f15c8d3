/*
 * Turns a branch of a skeleton into physics bodies and writes their motion back into its bones.
 * Apply walks the rig from the starting bone, stopping at the stop bones, gives each bone it
 * visits a body with colliders and hinges it to its parent's body. LateUpdate then blends the
 * bodies' placement with the clip's pose, by `mix`, and overrides the bones with the result.
 * `boneTable` links the two sides: Apply fills it, the update reads it, and Remove empties it and
 * lets Apply run again.
 */
#include "Game/Car/Element/SkeletonRagdoll2DWithEffect.h"

#include <algorithm>
#include <cctype>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Routines.h"
#include "Engine/Base/Time.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Particles.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Car/Element/ZombieBlood.h"

namespace velmarsk {
namespace {

constexpr std::string_view kRootName = "RagdollRoot";

/// Each ragdoll gets a group of its own, so that its limbs pass through each other but not through another's.
int NextCollisionGroup() {
  static int group = 0;
  return ++group;
}

/// From -180 to 180.
float Wrapped(float degrees) {
  // 190 becomes -170 and -190 becomes 170. Exactly 180 comes out as -180.
  return degrees - 360 * std::floor((degrees + 180) / 360);
}

bool IsRagdollBox(std::string_view name) {
  std::string lower(name);
  // The character is taken as unsigned because `std::tolower` is undefined for negative values
  // other than EOF.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("ragdoll") != std::string::npos;
}

// Eases in and out: 0, 0.5 and 1 map to themselves, while 0.25 gives about 0.16.
float SmoothStep(float t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

void SkeletonRagdoll2DWithEffect::WhenStarted() {
  if (!skeleton) {
    skeleton = Object().GetComponentInChildren<Skeleton>(Inactive::Include);
  }
  if (!skeleton) {
    Log::Error("the ragdoll of {} is not compatible: it needs a Skeleton on or below its object", Object().Path());
    return;
  }
  if (applyOnStart) {
    StartRoutine(ApplyNextFrame());
  }
}

Task<> SkeletonRagdoll2DWithEffect::ApplyNextFrame() {
  co_await Wait::Frame();
  Apply();
}

void SkeletonRagdoll2DWithEffect::Apply() {
  // A second call does nothing until Remove has run, so the bodies are never built twice over.
  if (_isActive || !skeleton) {
    return;
  }
  const Rig& rig = skeleton->GetRig();
  _isActive = true;
  // At 1 the bones follow the bodies entirely, at 0 the clip.
  mix = 1;
  const std::optional<int> start = rig.FindBone(startingBoneName);
  if (!start) {
    Log::Warning("the ragdoll of {} has no bone '{}' and starts from the root", Object().Path(), startingBoneName);
  }
  StartingBone = start.value_or(0);
  RecursivelyCreateBoneProxies(StartingBone);
  // Happens when the starting bone is itself a stop bone. The ragdoll counts as active but has no
  // bodies, and `RootRigidbody` is not set.
  if (boneTable.empty()) {
    return;
  }

  RootRigidbody = boneTable.at(StartingBone)->GetComponent<RigidBody>();
  // A pinned start bone is not moved by forces, and the other limbs hang from it.
  RootRigidbody->SetKind(pinStartBone ? RigidBody::Kind::Kinematic : RigidBody::Kind::Dynamic);
  RootRigidbody->SetMass(rootMass);

  const int group = NextCollisionGroup();
  RootRigidbody->collisionGroup = group;
  for (const auto& [bone, body] : boneTable) {
    if (bone == StartingBone) {
      continue;
    }
    // The lookup cannot fail: a bone is reached only through its parent, so the parent has a body
    // too.
    const Ref<RigidBody> parentBody = boneTable.at(rig.bones[bone].parent)->GetComponent<RigidBody>();
    const Ref<RigidBody> rigidBody = body->GetComponent<RigidBody>();
    // Relies on parents being visited first, so that the parent's mass is final by now. With a
    // root of 5 and a factor of 0.5, its children weigh 2.5 and theirs 1.25.
    rigidBody->SetMass(parentBody->Mass() * massFalloffFactor);
    rigidBody->collisionGroup = group;
    // The anchor is the bone's own joint, where its body's origin stands.
    const Ref<HingeJoint> hinge = body->AddComponent<HingeJoint>();
    hinge->connectedBody = parentBody;
    hinge->useLimits = true;
    hinge->lowerAngle = -rotationLimit;
    hinge->upperAngle = rotationLimit;
    hinge->breakForce = kBreakForce;
    // The loop skips the starting bone, so the blood comes from the other limbs.
    if (bloodParticleSystemGO) {
      const Ref<GameObject> blood = Instantiate(Ref<GameObject>(*bloodParticleSystemGO), body);
      blood->SetLocalPosition(Vec3(0));
      blood->SetActive(true);
      const Ref<ZombieBlood> bleeding = body->AddComponent<ZombieBlood>();
      bleeding->bloodPS = blood->GetComponentInChildren<Particles>();
      bleeding->Bleed();
    }
  }

  ragdollRoot = GameObject::Create(std::string(kRootName), Ref<GameObject>(Object()));
  const int parent = rig.bones[StartingBone].parent;
  const GameObject& figure = skeleton->Object();
  if (parent == Rig::kNoParent) {
    ragdollRoot->SetPosition(figure.Position());
    // A rotation cannot express mirroring, so a figure mirrored in x is represented by a half
    // turn.
    ragdollRoot->SetRotation(figure.WorldScale().x < 0 ? 180 : 0);
  } else {
    const Affine parentToWorld = skeleton->BoneToWorld(parent);
    ragdollRoot->SetPosition(Vec3(parentToWorld.origin, figure.Position().z));
    ragdollRoot->SetRotation(AngleOf(parentToWorld.x));
  }
  // Kept for EstimatedSkeletonPosition, which subtracts it from wherever the root body has gone.
  rootOffset = Vec2(RootRigidbody->Object().Position() - Object().Position());
}

void SkeletonRagdoll2DWithEffect::RecursivelyCreateBoneProxies(int bone) {
  const Rig& rig = skeleton->GetRig();
  const Rig::Bone& data = rig.bones[bone];
  // Cuts off the whole branch: neither this bone nor those below it get a body, so they are not
  // overridden and keep their clip pose relative to their parent.
  if (std::ranges::find(stopBoneNames, data.name) != stopBoneNames.end()) {
    return;
  }
  const Affine toWorld = skeleton->BoneToWorld(bone);
  const Ref<GameObject> body = GameObject::Create("Bone_" + data.name, Ref<GameObject>(Object()));
  body->SetLayer(colliderLayer);
  body->SetPosition(Vec3(toWorld.origin, skeleton->Object().Position().z));
  body->SetRotation(AngleOf(toWorld.x));
  boneTable[bone] = body;
  // A negative determinant means that the bone is mirrored in the world. The body's angle cannot
  // hold that, so it is remembered here for the old way of computing angles.
  boneFlipTable[bone] = {toWorld.Determinant() < 0, false};
  // The x axis carries the bone's scale: a length of 2 at a scale of 0.5 makes a collider 1 long.
  AddBoneColliders(*body, bone, data.length * glm::length(toWorld.x));
  if (!body->GetComponent<RigidBody>()) {
    body->AddComponent<RigidBody>()->SetGravityScale(gravityScale);
  }
  // The rig lists parents before children, so the search can start just after this bone.
  for (int child = bone + 1; child < std::ssize(rig.bones); ++child) {
    if (rig.bones[child].parent == bone) {
      RecursivelyCreateBoneProxies(child);
    }
  }
}

void SkeletonRagdoll2DWithEffect::AddBoneColliders(GameObject& body, int bone, float length) const {
  // The figure's own outlines for the limb, where it has them.
  const Affine boneToBody = body.LocalToWorld().Inverse() * skeleton->BoneToWorld(bone);
  bool outlined = false;
  for (const Rig::Box& box : skeleton->GetRig().boxes) {
    if (box.bone != bone || !IsRagdollBox(box.name)) {
      continue;
    }
    std::vector<Vec2> points;
    std::ranges::transform(box.points, std::back_inserter(points), [&](Vec2 point) { return boneToBody.Point(point); });
    body.AddComponent<PolygonCollider>()->SetPoints(std::move(points));
    outlined = true;
  }
  if (outlined) {
    return;
  }
  if (length > 0) {
    const Ref<BoxCollider> box = body.AddComponent<BoxCollider>();
    box->SetDimensions({length, thickness});
    // The body's origin is the bone's joint, so the box is moved by half its length to reach from
    // the joint to the tip. A bone without length gets a circle as wide as `thickness` instead.
    box->SetOffset({length / 2, 0});
  } else {
    body.AddComponent<CircleCollider>()->SetRadius(thickness * 0.5f);
  }
}

void SkeletonRagdoll2DWithEffect::LateUpdate() {
  if (_isActive) {
    UpdateSkeletalSkeleton();
  }
}

void SkeletonRagdoll2DWithEffect::UpdateSkeletalSkeleton() {
  if (!skeleton) {
    return;
  }
  const Rig& rig = skeleton->GetRig();
  // Bones come after their parents, so each is written in a parent that has been written already.
  for (const auto& [bone, body] : boneTable) {
    if (!body) {
      continue;
    }
    const int parent = rig.bones[bone].parent;
    const Affine parentToWorld = parent == Rig::kNoParent ? skeleton->RigToWorld() : skeleton->BoneToWorld(parent);
    const Affine worldToParent = parentToWorld.Inverse();
    // The clip's pose, not the overridden one, is the other end of the blend; otherwise each frame
    // would blend onto the result of the last.
    const BonePose clip = skeleton->ClipPose(bone);
    const Vec2 position = worldToParent.Point(Vec2(body->Position()));
    // Converting a direction instead of subtracting angles takes a mirrored parent into account.
    float angle = AngleOf(worldToParent.Vector(DirectionOf(body->Rotation())));
    if (oldRagdollBehaviour) {
      const BoneFlipEntry flip = boneFlipTable[bone];
      const float parentAngle = AngleOf(parentToWorld.x);
      // Subtracting angles ignores mirroring, so the sign is turned when exactly one of the flips
      // is set.
      angle = (flip.flipX != flip.flipY ? -1.0f : 1.0f) * Wrapped(body->Rotation() - parentAngle);
    }
    // Starting from the clip keeps whatever else the pose holds; the bodies drive position and
    // rotation.
    BonePose pose = clip;
    pose.position = glm::mix(clip.position, position, mix);
    // Wrapping the difference turns the bone the short way round: from 170 to -170 the difference
    // is 20, so a `mix` of 0.5 gives 180 and not 0.
    pose.rotation = clip.rotation + Wrapped(angle - clip.rotation) * mix;
    skeleton->OverrideBone(bone, pose);
  }
}

void SkeletonRagdoll2DWithEffect::Remove() {
  _isActive = false;
  for (const auto& [bone, body] : boneTable) {
    if (body) {
      body->Destroy();
    }
    if (skeleton) {
      // Without this the bones would stay frozen in their last ragdoll pose. It has to happen
      // before the table is cleared, as the table tells which bones were overridden.
      skeleton->OverrideBone(bone, std::nullopt);
    }
  }
  if (ragdollRoot) {
    ragdollRoot->Destroy();
  }
  boneTable.clear();
  boneFlipTable.clear();
  RootRigidbody = {};
}

void SkeletonRagdoll2DWithEffect::SmoothMix(float target, float duration) {
  // Two blends at once would both write `mix`. The new one starts from the value reached so far,
  // so there is no jump.
  Routines::Stop(_blend);
  _blend = StartRoutine(BlendMix(mix, target, duration));
}

Task<> SkeletonRagdoll2DWithEffect::BlendMix(float from, float target, float duration) {
  // A duration of zero or less skips the loop, and with it the division, and the target is set at
  // once.
  for (float time = 0; time < duration; time += Time::Delta()) {
    mix = glm::mix(from, target, SmoothStep(time / duration));
    co_await Wait::Frame();
  }
  // The last step of the loop falls short of the end, so the exact target is written here.
  mix = target;
}

void SkeletonRagdoll2DWithEffect::SetSkeletonPosition(Vec3 position) {
  if (!_isActive) {
    Log::Warning("Can't call SetSkeletonPosition while Ragdoll is not active!");
    return;
  }
  GameObject& figure = skeleton->Object();
  const Vec3 offset = position - figure.Position();
  figure.SetPosition(position);
  for (const auto& [bone, body] : boneTable) {
    if (body) {
      body->SetPosition(body->Position() + offset);
    }
  }
  // Writes the bones now instead of waiting for the next LateUpdate.
  UpdateSkeletalSkeleton();
}

RigidBody* SkeletonRagdoll2DWithEffect::GetRigidBody(std::string_view boneName) const {
  if (!skeleton) {
    return nullptr;
  }
  const std::optional<int> bone = skeleton->GetRig().FindBone(boneName);
  const auto found = bone ? boneTable.find(*bone) : boneTable.end();
  // Null when the rig has no such bone, when the bone lies outside the ragdoll, and after Remove.
  return found != boneTable.end() && found->second ? found->second->GetComponent<RigidBody>().Get() : nullptr;
}

std::vector<Ref<RigidBody>> SkeletonRagdoll2DWithEffect::RigidBodyArray() const {
  std::vector<Ref<RigidBody>> bodies;
  for (const auto& [bone, body] : boneTable) {
    if (body) {
      bodies.push_back(body->GetComponent<RigidBody>());
    }
  }
  return bodies;
}

Vec3 SkeletonRagdoll2DWithEffect::EstimatedSkeletonPosition() const {
  // The offset dates from Apply and is not turned with the root: with an offset of (0, 0.5), a
  // root at (3, 0.7) gives (3, 0.2). Without a root body the object's own position is returned.
  return RootRigidbody ? RootRigidbody->Object().Position() - Vec3(rootOffset, 0) : Object().Position();
}

}  // namespace velmarsk
