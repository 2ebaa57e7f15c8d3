/*
 * Tells whether an object of the running scene can be seen, where on the screen, and whether a
 * press there would get to it. Sight rests on VisiblePart, which the searches by path go through
 * as well; touch rests on PointerRouter::Hit, asked at sample points of that part. Nothing is kept
 * between calls, so a point or a list is only good until the scene changes.
 */
#include "drive/Screen.h"

#include "Engine/Base/Parse.h"
#include "Engine/Render/DrawState.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/Text.h"

namespace velmarsk {
namespace {

constexpr float kFaintestAlpha = 0.02f;

/// In the world. An object with no extent of its own counts as a speck at its position.
Rect BoundsOf(const GameObject& object) {
  if (object.HasRect() && !object.GetRect().Local().IsEmpty()) {
    return object.GetRect().WorldBounds();
  }
  const Ref<SpriteRenderer> renderer = object.GetComponent<SpriteRenderer>();
  return renderer ? renderer->Bounds() : object.LocalToWorld().Bounds(Rect::Around({}, Vec2(0.1f)));
}

float ShownAlpha(const Drawable& drawable) {
  return drawable.IsRunning() ? drawable.Alpha() : 0;
}

// Asks `matches` before the visibility, which needs the draw state and the bounds of the object.
// The root itself is never a result.
template <class Matches>
std::vector<Ref<GameObject>> VisibleWhere(Matches matches) {
  std::vector<Ref<GameObject>> found;
  GameObject& root = Scene::Instance().Root();
  root.Walk(Inactive::Skip, [&](GameObject& object) {
    if (&object != &root && matches(object) && Screen::IsVisible(object)) {
      found.emplace_back(object);
    }
    return true;
  });
  return found;
}

}  // namespace

bool Screen::IsVisible(const GameObject& object) {
  return !VisiblePart(object).IsEmpty();
}

std::vector<Ref<GameObject>> Screen::AllVisible() {
  return VisibleWhere([](const GameObject&) { return true; });
}

std::vector<Ref<GameObject>> Screen::VisibleWithin(GameObject& object) {
  std::vector<Ref<GameObject>> found;
  object.Walk(Inactive::Skip, [&](GameObject& one) {
    if (&one != &object && IsVisible(one)) {
      found.emplace_back(one);
    }
    return true;
  });
  return found;
}

std::vector<Ref<GameObject>> Screen::VisibleAt(std::string_view path) {
  const size_t hash = path.find('#');
  // Without a '#', `hash` is npos and substr gives the whole path.
  auto found = VisibleWhere([&](const GameObject& object) { return object.PathEndsWith(path.substr(0, hash)); });
  if (hash == std::string_view::npos) {
    return found;
  }
  const int number = Parse<int>(path.substr(hash + 1));
  // Counts from 1 in the order of the walk: with three matches "#3" gives found[2], while "#0" and
  // "#4" give an empty list, which Single reports as not visible.
  return number >= 1 && number <= std::ssize(found) ? std::vector{found[number - 1]} : std::vector<Ref<GameObject>>();
}

Ref<GameObject> Screen::Single(std::string_view path) {
  const std::vector<Ref<GameObject>> found = VisibleAt(path);
  if (found.empty()) {
    throw Error("{} is not visible", path);
  }
  if (found.size() > 1) {
    throw Error("{} could be {} or {}", path, found[0]->Path(), found[1]->Path());
  }
  return found.front();
}

Rect Screen::VisiblePart(const GameObject& object) {
  const DrawState state = DrawState::Of(object);
  const Ref<Drawable> drawable = object.GetComponent<Drawable>();
  // The object's own alpha counts only when it has no children, since a transparent or stopped
  // panel may still have children that show. A childless image of alpha 0.15 under a tint of 0.1
  // comes to 0.015 and is hidden.
  const float ownAlpha = drawable && object.ChildCount() == 0 ? ShownAlpha(*drawable) : 1;
  if (!object.IsActiveInHierarchy() || state.tint.a * ownAlpha < kFaintestAlpha) {
    return {};
  }
  return state.worldToScreen.Bounds(BoundsOf(object)).Intersection(state.clip);
}

bool Screen::Reaches(const GameObject& object, Vec2 point) {
  // A label is reached through the button that it lies on, and an object of the world through no widget at all.
  const Ref<GameObject> hit = PointerRouter::Hit(point);
  return hit ? hit->IsWithin(object) || object.IsWithin(*hit) : !object.HasRect();
}

std::optional<Vec2> Screen::ReachablePoint(const GameObject& object) {
  const Rect part = VisiblePart(object);
  // Tries up to 25 points: the middle, then the rest of the middle row, then the other rows. The
  // shares 0.05 and 0.95 find an object of which only a strip along a side is free.
  for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
      if (Reaches(object, part.At({x, y}))) {
        return part.At({x, y});
      }
    }
  }
  return std::nullopt;
}

Vec2 Screen::PointToPress(std::string_view path) {
  const Ref<GameObject> object = Single(path);
  if (const std::optional<Vec2> point = ReachablePoint(*object)) {
    return *point;
  }
  // Only the middle is asked for the name of the cover, although every sample point failed.
  const Ref<GameObject> cover = PointerRouter::Hit(VisiblePart(*object).Center());
  throw cover ? Error("{} is covered by {}", path, cover->Path()) : Error("{} does not take the pointer", path);
}

Vec2 Screen::PointOnSight(std::string_view path) {
  return VisiblePart(*Single(path)).Center();
}

std::string Screen::TextOf(GameObject& object) {
  for (const Ref<Text> text : object.GetComponentsInChildren<Text>()) {
    if (text->IsRunning() && IsVisible(text->Object())) {
      return text->PlainText();
    }
  }
  throw Error("{} shows no text", object.Path());
}

std::string Screen::Dump() {
  std::string lines;
  for (const Ref<GameObject> object : AllVisible()) {
    const Ref<Text> text = object->GetComponent<Text>();
    lines += text ? fmt::format("{} \"{}\"\n", object->Path(), text->PlainText()) : object->Path() + '\n';
  }
  return lines;
}

}  // namespace velmarsk
