/*
 * Gives the lobby car's parts separate colour setters, since body and wheels are separate graphics
 * that must be tinted together to look like one shape.
 */
#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Base/Color.h"

namespace velmarsk {

class Image;
class Skeleton;

/// The picture of a car in the lobby.
class CarUIModelBase : public ComponentBase {
 public:
  void SetSkeletonGraphicColor(Color color) const;
  void SetLeftWheelImageColor(Color color) const;
  void SetRightWheelImageColor(Color color) const;

  // Active while the car is locked.
  Ref<GameObject> lockNode;
  Ref<Image> leftWheelImage;
  Ref<Image> rightWheelImage;
  Ref<Skeleton> skeletonGraphic;

  TEMPLATE_FIELDS(CarUIModelBase, ComponentBase, lockNode, leftWheelImage, rightWheelImage, skeletonGraphic)
};

}  // namespace velmarsk
