#pragma once

#include "Game/Fight/View/BaseAnimator.h"

namespace velmarsk {

class Flipbook;

/// The body of a frame-animated enemy: a running strip and a dying one.
class EnemyAnimatorModel : public BaseAnimator {
 public:
  /// Shows the dying strip or the running one, activating its object when needed.
  virtual void ShowDieOrAlive(bool isDie);
  /// On every strip.
  void SetSortLayer(std::string_view layerName) override;
  void SetSortOrder(int order) override;

  Ref<Flipbook> runMesh;
  Ref<Flipbook> dieMesh;

  TEMPLATE_FIELDS(EnemyAnimatorModel, BaseAnimator, runMesh, dieMesh)
};

/// With an attacking strip, which shows until the next ShowDieOrAlive.
class EnemyAnimatorModel2 : public EnemyAnimatorModel {
 public:
  /// Hides the attacking strip first.
  void ShowDieOrAlive(bool isDie) override;
  void SetSortLayer(std::string_view layerName) override;
  void SetSortOrder(int order) override;

  Ref<Flipbook> attMesh;

 protected:
  /// The running strip starts from its first frame.
  void WhenWoken() override;

  TEMPLATE_FIELDS(EnemyAnimatorModel2, EnemyAnimatorModel, attMesh)
};

}  // namespace velmarsk
