#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"
#include "Game/UI/Task/TaskController.h"

namespace velmarsk {

class ChestBase;
class Image;
class Text;

/// The bar of chests over the sign-in, daily and weekly pages: how far the player has come, and a fixed row of chest
/// slots along it.
class TaskTopChestBase : public ComponentBase {
 public:
  enum BarType { kSignIn = 1, kTaskPoint = 2 };

  /// Shows the chests, which must be as many as the slots, or else the bar stays as it was. A point bar fills by
  /// `total`, a sign-in bar by `progress`; both against the last chest's condition, and shows `total`.
  void Init(int total, const std::vector<ChestData>& chests, const ActionOf<int>& claim, int progress);
  void SetTextTimeDesc(std::string text);

  Ref<Image> Bar;
  /// The slots, left to right.
  std::vector<Ref<ChestBase>> chest;
  Ref<GameObject> NodeTotalDay;
  Ref<Text> TextTotalDay;
  Ref<GameObject> NodeTaskPoint;
  Ref<Text> TextPoint;
  OptionalRef<Text> TextTimeDesc;
  int Type = kSignIn;
  Action InitAction;

  TEMPLATE_FIELDS(TaskTopChestBase, ComponentBase, Bar, chest, NodeTotalDay, TextTotalDay, NodeTaskPoint, TextPoint,
                  TextTimeDesc, Type)
};

/// The bar has nothing to decide: the window fills it.
class TaskTopChest : public LogicOf<TaskTopChestBase> {
 public:
  void OnBase() override {
    _view->InitAction = {this, [] {}};
  }
};

}  // namespace velmarsk
