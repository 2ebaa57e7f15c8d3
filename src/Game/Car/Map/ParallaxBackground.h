#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Moves up to seven layers of a backdrop at their own share of the camera's pace, each jumping on by its width when
/// the camera has run past it, so that it repeats without end. Layer 0's picture sets the width.
class ParallaxBackground : public Component {
 public:
  /// Of each layer: 1 stays with the camera, 0 stands in the world.
  std::vector<float> Layer_Speed;
  std::vector<Ref<GameObject>> Layer_Objects;

 protected:
  void WhenStarted() override;

 private:
  void LateUpdate() override;

  Ref<GameObject> _camera;
  std::vector<float> startPos;
  std::vector<float> startPosY;
  float boundSizeX = 0;
  float sizeX = 1;

  TEMPLATE_FIELDS(ParallaxBackground, Component, Layer_Speed, Layer_Objects)
};

/// One layer that moves at a share of the camera's pace, from where it started.
class Parallax : public Component {
 public:
  OptionalRef<GameObject> cameraTransform;
  float speed = 0;
  float parallaxFactorY = 0.1f;
  Vec2 offset{0};

 protected:
  void WhenStarted() override;

 private:
  void LateUpdate() override;

  Vec2 startPosition{0};

  TEMPLATE_FIELDS(Parallax, Component, cameraTransform, speed, parallaxFactorY, offset)
};

}  // namespace velmarsk
