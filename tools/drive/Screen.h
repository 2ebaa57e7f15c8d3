#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/GameObject.h"

/// What a player would see and could reach. A path is the tail of an object's path of names; "Cell/Claim#2" is the
/// second visible object that "Cell/Claim" matches.
namespace velmarsk::Screen {

/// Active, not faded out or scaled to nothing, and at least partly on the screen and inside its clipping.
bool IsVisible(const GameObject& object);
std::vector<Ref<GameObject>> AllVisible();
/// The visible objects below this one.
std::vector<Ref<GameObject>> VisibleWithin(GameObject& object);
std::vector<Ref<GameObject>> VisibleAt(std::string_view path);
/// Throws unless exactly one visible object matches.
Ref<GameObject> Single(std::string_view path);

/// Where on the screen the object is seen; empty when it is not.
Rect VisiblePart(const GameObject& object);
/// Whether a press at this point of the screen goes to the object, or to a part of it.
bool Reaches(const GameObject& object, Vec2 point);
/// A point at which a press reaches the object, as near its middle as can be; none if it is covered all over.
std::optional<Vec2> ReachablePoint(const GameObject& object);
/// Like ReachablePoint of Single, but throws an error that names the cover.
Vec2 PointToPress(std::string_view path);
/// The middle of where the object is seen, whatever lies over it there: a finger on a creature of the battlefield.
Vec2 PointOnSight(std::string_view path);

/// The first visible text on or below the object, as it is read. Throws when there is none.
std::string TextOf(GameObject& object);

/// The path of every visible object, and its text if it has one, a line each.
std::string Dump();

}  // namespace velmarsk::Screen
