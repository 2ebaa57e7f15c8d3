/*
 * Walks the tree of objects, pairs each running drawable with the state gathered on the way down,
 * sorts the pairs from back to front and lets one Painter draw them into the list.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>

#include "Engine/Base/Guard.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Scene.h"

namespace velmarsk {
namespace {

// The state is taken by value, so what an object enters into it reaches its children but not its
// siblings.
void Collect(const GameObject& object, DrawState state, std::vector<DrawItem>& items) {
  state.Enter(object);
  object.ForEachComponent<Drawable>([&](const Drawable& drawable) {
    if (!drawable.IsRunning()) {
      return;
    }
    DrawItem& item = items.emplace_back(DrawItem{&drawable, state});
    // Set on the item's copy alone, so children do not inherit it. The depth is negated: z 5 sorts
    // as -5, ahead of z 1, and is painted first.
    if (!state.inCanvas) {
      item.state.order = {false, drawable.sortingLayer, drawable.sortingOrder, -object.Position().z};
    }
  });
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const GameObject& child = *object.Child(i); child.IsActiveSelf()) {
      Collect(child, state, items);
    }
  }
}

}  // namespace

std::vector<DrawItem> CollectDrawables() {
  std::vector<DrawItem> items;
  Collect(Scene::Instance().Root(), DrawState::OfWorld(), items);
  // Stable, so that drawables of equal order keep the order of the tree, a parent before its
  // children.
  std::ranges::stable_sort(items, std::less(), [](const DrawItem& item) { return item.state.order; });
  return items;
}

void DrawScene(DrawList& list, glm::ivec2 size) {
  // Must come before the Painter is made, whose constructor reads the size.
  list.size = size;
  list.background = Camera::Main() ? Camera::Main()->background : kBlack;
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();

  Painter painter(list);
  for (const auto& [drawable, state] : CollectDrawables()) {
    if (state.tint.a * drawable->Alpha() > 0) {
      painter.Begin(*drawable, state);
      Guard(drawable->Object().Name(), [&painter, item = drawable] { item->Draw(painter); });
    }
  }
}

}  // namespace velmarsk
