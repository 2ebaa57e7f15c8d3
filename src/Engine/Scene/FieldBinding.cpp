/*
 * Turns the text of a template into objects and method calls, as seen from one object. Names are
 * looked up below that object first and then below each of its ancestors, so the closest match
 * wins, and a tie is an error rather than a guess. Calls splits a list and checks the arguments,
 * while Call resolves each single item.
 */
#include "Engine/Scene/FieldBinding.h"

#include <map>

#include "Engine/Scene/ComponentType.h"

namespace velmarsk {
namespace {

/// The one method of objects themselves, which lets a toggle or a button show a page without any code.
constexpr BindableMethod kSetActive = {
    "SetActive", true, [](Tracked& target, int active) { static_cast<GameObject&>(target).SetActive(active != 0); }};

// Components are asked before the object itself, so a component's own SetActive takes precedence
// over the built-in one.
std::optional<BoundCall> MethodOn(GameObject& object, std::string_view name) {
  for (const Ref<Component> component : object.GetComponents<Component>()) {
    if (const BindableMethod* method = ComponentType::Of(*component).FindMethod(name)) {
      return BoundCall{component, *method};
    }
  }
  return name == kSetActive.name ? std::optional(BoundCall{object, kSetActive}) : std::nullopt;
}

int ParseArgument(std::string_view text) {
  return text == "true" || text == "false" ? Parse<bool>(text) : Parse<int>(text);
}

}  // namespace

template <class Matches>
GameObject* BindScope::NearestBelow(GameObject& top, std::string_view what, Matches matches) const {
  // The file's own objects come first, so that the insides of a nested template never capture a name.
  std::multimap<std::pair<bool, int>, GameObject*> candidates;
  top.Walk(Inactive::Include, [&](GameObject& object) {
    if (matches(object)) {
      // The key sorts by false before true, then by depth: a written object at depth 5 beats one
      // from a nested template at depth 2.
      candidates.emplace(std::pair(!_written.contains(&object), object.Depth()), &object);
    }
    return true;
  });
  if (candidates.empty()) {
    return nullptr;
  }
  const auto nearest = candidates.begin();
  // Only a tie for the best key is ambiguous; matches further down are ignored.
  if (candidates.count(nearest->first) > 1) {
    throw Error("'{}' could be {} or {}", what, nearest->second->Path(), std::next(nearest)->second->Path());
  }
  return nearest->second;
}

GameObject& BindScope::Object(std::string_view reference) const {
  if (reference == ".") {
    return _object;
  }
  const auto matches = [&](const GameObject& object) { return object.PathEndsWith(reference); };
  // Each step up searches a larger tree that includes the previous one. A tie in a smaller tree
  // throws before the wider ones are tried.
  for (Ref<GameObject> top = _object; top; top = top->Parent()) {
    if (GameObject* found = NearestBelow(*top, reference, matches)) {
      return *found;
    }
  }
  throw Error("there is no object '{}'", reference);
}

std::vector<Ref<GameObject>> BindScope::Objects(std::string_view references) const {
  constexpr std::string_view kAllChildren = "/*";
  std::vector<Ref<GameObject>> objects;
  for (std::string_view reference : SplitList(references)) {
    if (reference.ends_with(kAllChildren)) {
      reference.remove_suffix(kAllChildren.size());
      std::ranges::copy(Object(reference).Children(), std::back_inserter(objects));
    } else {
      objects.emplace_back(Object(reference));
    }
  }
  return objects;
}

GameObject* BindScope::ObjectNamedAfter(std::string_view field) const {
  // Unlike Object, this doesn't climb to the parents, and it returns null when nothing matches; a
  // tie still throws.
  return NearestBelow(_object, field, [&](const GameObject& object) { return IsSameName(object.Name(), field); });
}

std::vector<BoundCall> BindScope::Calls(std::string_view text, bool signalPassesValue) const {
  std::vector<BoundCall> calls;
  for (const std::string_view item : SplitList(text)) {
    const BoundCall& call = calls.emplace_back(Call(item));
    if (call.argument && !call.method.takesArgument) {
      throw Error("{} takes no argument", call.method.name);
    }
    // The value can come from the text or from the signal, so a call lacks its argument only when
    // neither supplies one.
    if (call.method.takesArgument && !call.argument && !signalPassesValue) {
      throw Error("{} needs an argument", call.method.name);
    }
  }
  return calls;
}

BoundCall BindScope::Call(std::string_view text) const {
  std::optional<int> argument;
  if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
    // For "Show(12)", `open` is 4 and the size 8, so two characters from index 5 are read and
    // "Show" remains as the name.
    argument = ParseArgument(text.substr(open + 1, text.size() - open - 2));
    text = text.substr(0, open);
  }

  std::optional<BoundCall> call;
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    call = MethodOn(Object(text.substr(0, colon)), text.substr(colon + 1));
  } else {
    // Without an object in the text, the nearest object upwards that has the method is used. A
    // bare SetActive therefore never climbs, as MethodOn finds it on every object.
    for (Ref<GameObject> object = _object; object && !call; object = object->Parent()) {
      call = MethodOn(*object, text);
    }
  }
  if (!call) {
    throw Error("there is no method '{}'", text);
  }
  call->argument = argument;
  return *call;
}

}  // namespace velmarsk
