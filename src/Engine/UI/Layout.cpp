/*
 * Runs the layout drivers below a root in order of depth. Drivers join a shared list when first
 * enabled and stay on it while disabled, so Rebuild skips those that are null or not running.
 */
#include "Engine/UI/Layout.h"

#include <map>

#include "Engine/Base/Guard.h"
#include "Engine/Scene/Scene.h"

namespace velmarsk {
namespace {

struct Drivers {
  std::vector<Ref<LayoutDriver>> listed;
};

}  // namespace

void LayoutDriver::Rebuild(const GameObject& root) {
  std::multimap<int, LayoutDriver*> byDepth;
  for (const Ref<LayoutDriver> driver : Registry::Get<Drivers>().listed) {
    if (driver && driver->IsRunning() && driver->Object().IsWithin(root)) {
      byDepth.emplace(driver->Object().Depth(), driver.Get());
    }
  }
  // Heights come second because they can depend on widths: a Grid without a fixed column count
  // derives its rows from its width.
  for (const Axis axis : {kHorizontal, kVertical}) {
    // Deepest first, since a parent's preferred size is summed from sizes its children must
    // already have.
    for (auto deepest = byDepth.rbegin(); deepest != byDepth.rend(); ++deepest) {
      deepest->second->SizeSelf(axis);
    }
    for (const auto& [depth, driver] : byDepth) {
      driver->PlaceChildren(axis);
    }
  }
}

void LayoutDriver::RebuildAll() {
  std::erase(Registry::Get<Drivers>().listed, nullptr);
  Guard("layout", [] { Rebuild(Scene::Instance().Root()); });
}

void LayoutDriver::WhenAttached() {
  Object().EnsureRect();
}

void LayoutDriver::WhenEnabled() {
  // The flag is not cleared on disable, so enabling again adds no duplicate.
  if (!std::exchange(_listed, true)) {
    Registry::Get<Drivers>().listed.emplace_back(this);
  }
}

void SizeFitter::SizeSelf(Axis axis) {
  const Ref<LayoutContent> content = Object().GetComponent<LayoutContent>();
  if (content && (axis == kHorizontal ? fitWidth : fitHeight)) {
    Vec2 size = Object().GetRect().Size();
    size[axis] = content->PreferredSize(axis) + extra[axis];
    Object().GetRect().SetSize(size);
  }
}

}  // namespace velmarsk
