#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/RectTransform.h"

namespace velmarsk {

/// Which placement an object keeps when it changes its parent.
enum class Keep { Local, World };

/// Whether a search looks into objects that are switched off. It always looks at the object it starts from.
enum class Inactive { Skip, Include };

/// A named node of the scene: it has a place, children and components. Its parent owns it; everyone else holds a Ref.
class GameObject final : public Tracked {
 public:
  /// A new empty object, at the top level of the scene unless it is given a parent.
  static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});

  /// An object outside the scene, which never wakes. Templates are made of these.
  explicit GameObject(std::string name);
  ~GameObject() override;

  /// Runs the hooks of this object and all below it and unlinks it, now. Its memory lasts to the end of the frame.
  void Destroy();
  /// Lets a top-level object survive scene loads.
  void KeepAcrossScenes() { _keptAcrossScenes = true; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top level down to this object, joined by "/".
  std::string Path() const;
  /// Whether the path ends in the whole names of `tail`.
  bool PathEndsWith(std::string_view tail) const;

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy. Later siblings are drawn on top.

  /// Empty at the top level.
  Ref<GameObject> Parent() const;
  /// Makes this the last child of `parent`; no parent means the top level, and a destroyed one throws.
  void SetParent(Ref<GameObject> parent, Keep keep = Keep::Local);
  /// True for the object itself too.
  bool IsWithin(const GameObject& ancestor) const;
  /// The number of objects above this one.
  int Depth() const { return Parent() ? _parent->Depth() + 1 : 0; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<GameObject> Child(int index) const;
  /// A snapshot, so the walk may add, move or destroy children.
  std::vector<Ref<GameObject>> Children() const;
  int SiblingIndex() const;
  /// An index past either end means that end.
  void SetSiblingIndex(int index);
  /// The object at a path of child names such as "Top/Gold/Icon", active or not; empty when there is none.
  Ref<GameObject> Find(std::string_view path) const;

  /// Calls `visit(GameObject&)` for this object and then those below it, depth first, until it returns false.
  /// `visit` must leave the hierarchy alone.
  template <class Visit>
  bool Walk(Inactive inactive, Visit&& visit);

  // Components. `T` may be a base class or an interface.

  /// On an active object the new component has woken by the time this returns.
  template <std::derived_from<Component> T>
  Ref<T> AddComponent();
  template <std::derived_from<Component> T>
  Ref<T> GetOrAddComponent();
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  /// Calls `visit(T&)` for each, without making a list. `visit` must not add or destroy components.
  template <class T, class Visit>
  void ForEachComponent(Visit visit) const;
  /// The first on this object or below it, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip);
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip);
  /// The nearest on this object or above it.
  template <class T>
  Ref<T> GetComponentInParent() const;

  // Placement. The Vec2 setters leave z alone. Rotation is about z, in degrees.

  Vec3 LocalPosition() const { return _offset + Vec3(_anchorPoint, 0); }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _offset.z)); }
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const {
    const WorldPlacement& world = World();
    return {world.matrix.origin, world.z};
  }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  float Rotation() const { return World().rotation; }
  void SetRotation(float degrees);
  /// The product of the scales down to this object; exact unless a rotation lies under an uneven scale.
  Vec3 WorldScale() const { return World().scale; }
  Vec2 Right() const { return DirectionOf(Rotation()); }
  Vec2 Up() const { return DirectionOf(Rotation() + 90); }

  const Affine& LocalToWorld() const { return World().matrix; }
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }
  /// Changes whenever the world placement may have, which makes "has it moved?" cheap to ask.
  uint32_t PlacementVersion() const { return World().version; }

  /// Objects of the user interface have an anchored rectangle. GetRect throws for one that has none.
  bool HasRect() const { return _rect != nullptr; }
  RectTransform& GetRect() const;
  RectTransform& EnsureRect();

 private:
  friend class Cloner;
  friend class Component;
  friend class RectTransform;
  friend class Scene;
  friend class TemplateBuilder;

  struct WorldPlacement {
    Affine matrix;
    float z = 0;
    float rotation = 0;
    Vec3 scale{1};
    uint32_t version = 0;
    bool stale = true;
  };

  // These link and unlink without running any hook; RefreshActivity does that afterwards.
  GameObject& Adopt(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> Unlink();
  Component& Attach(std::unique_ptr<Component> component);
  void Discard(Component& component);

  void RefreshActivity();
  void SpreadActivity(bool active, std::vector<Component*>& affected);
  /// Marks this object and all below it, and returns their components that have not retired yet.
  std::vector<Component*> MarkDying();

  /// Asked for far more often than anything moves, so only the working out is out of line.
  const WorldPlacement& World() const {
    if (_world.stale) {
      UpdateWorld();
    }
    return _world;
  }
  void UpdateWorld() const;
  const WorldPlacement& ParentWorld() const;
  void MarkMoved();

  std::string _name;
  std::string _tag;
  Layer _layer;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _keptAcrossScenes = false;
  bool _isSceneRoot = false;
  bool _dying = false;

  GameObject* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::unique_ptr<RectTransform> _rect;

  /// The local position is `_offset` from `_anchorPoint`, which is zero without a rectangle.
  Vec3 _offset{0};
  Vec2 _anchorPoint{0};
  float _localRotation = 0;
  Vec3 _localScale{1};
  mutable WorldPlacement _world;
};

template <class Visit>
bool GameObject::Walk(Inactive inactive, Visit&& visit) {
  if (!visit(*this)) {
    return false;
  }
  for (const auto& child : _children) {
    if ((child->_activeSelf || inactive == Inactive::Include) && !child->Walk(inactive, visit)) {
      return false;
    }
  }
  return true;
}

template <std::derived_from<Component> T>
Ref<T> GameObject::AddComponent() {
  Component& component = Attach(std::make_unique<T>());
  component.CatchUp();
  return static_cast<T&>(component);
}

template <std::derived_from<Component> T>
Ref<T> GameObject::GetOrAddComponent() {
  const Ref<T> existing = GetComponent<T>();
  return existing ? existing : AddComponent<T>();
}

template <class T>
Ref<T> GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      return {match, component.get()};
    }
  }
  return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
  std::vector<Ref<T>> matches;
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      matches.emplace_back(match, component.get());
    }
  }
  return matches;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit visit) const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      visit(*match);
    }
  }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(Inactive inactive) {
  Ref<T> match;
  Walk(inactive, [&](GameObject& object) {
    match = object.GetComponent<T>();
    return !match;
  });
  return match;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(Inactive inactive) {
  std::vector<Ref<T>> matches;
  Walk(inactive, [&](GameObject& object) {
    const std::vector<Ref<T>> own = object.GetComponents<T>();
    matches.insert(matches.end(), own.begin(), own.end());
    return true;
  });
  return matches;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object; object = object->_parent) {
    if (const Ref<T> match = object->GetComponent<T>()) {
      return match;
    }
  }
  return {};
}

}  // namespace velmarsk
