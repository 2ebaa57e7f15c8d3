#include "Engine/Scene/GameObject.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace velmarsk {
namespace {

/// Emptied lists of the components that a change of activity reached, for the next change to fill.
constinit std::vector<std::vector<Component*>> spareActivityLists;

template <class T>
auto FindOwner(const std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  // From the back: what was added last tends to go first.
  const auto found = std::find_if(owners.rbegin(), owners.rend(), [&](const auto& one) { return one.get() == owned; });
  return std::distance(found, owners.rend()) - 1;
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
  const auto position = owners.begin() + FindOwner(owners, owned);
  std::unique_ptr<T> taken = std::move(*position);
  owners.erase(position);
  return taken;
}

/// What `part` must be multiplied by to give `whole`; `fallback` on an axis where nothing would.
Vec3 Quotient(Vec3 whole, Vec3 part, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (part[axis] != 0) {
      fallback[axis] = whole[axis] / part[axis];
    }
  }
  return fallback;
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
  GameObject& object = Scene::Instance().ParentOrRoot(parent).Adopt(std::make_unique<GameObject>(std::move(name)));
  object.RefreshActivity();
  return object;
}

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::Destroy() {
  if (_dying || !_parent) {
    return;
  }
  _dying = true;
  RefreshActivity();

  // The disable hooks could still move children to safety. What is below now goes too, as does whatever the destroy
  // hooks put there.
  for (std::vector<Component*> doomed = MarkDying(); !doomed.empty(); doomed = MarkDying()) {
    std::ranges::for_each(doomed, &Component::Retire);
  }

  Walk(Inactive::Include, [](GameObject& object) {
    std::ranges::for_each(object._components, [](auto& component) { component->Expire(); });
    object.Expire();
    return true;
  });
  Scene::Instance().FreeLater(Unlink());
}

std::vector<Component*> GameObject::MarkDying() {
  std::vector<Component*> doomed;
  Walk(Inactive::Include, [&](GameObject& object) {
    object._dying = true;
    for (const auto& component : object._components) {
      if (component->_stage != Component::Stage::Destroyed) {
        doomed.push_back(component.get());
      }
    }
    return true;
  });
  return doomed;
}

std::string GameObject::Path() const {
  return _parent && !_parent->_isSceneRoot ? _parent->Path() + '/' + _name : _name;
}

bool GameObject::PathEndsWith(std::string_view tail) const {
  const size_t slash = tail.rfind('/');
  if (tail.substr(slash + 1) != _name) {
    return false;
  }
  return slash == std::string_view::npos || (_parent && _parent->PathEndsWith(tail.substr(0, slash)));
}

void GameObject::SetActive(bool active) {
  _activeSelf = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  const bool active = _activeSelf && !_dying && _parent && _parent->_activeInHierarchy;
  if (active == _activeInHierarchy) {
    return;
  }
  // Every flag is settled before the first hook runs, so hooks see a consistent tree and are free to change it.
  // Shots and effects come and go by the dozen each frame of a battle, so the lists are kept from one change to the
  // next; a hook that changes another object's activity takes a list of its own.
  constexpr size_t kUsualComponents = 16;
  std::vector<Component*> affected;
  if (spareActivityLists.empty()) {
    affected.reserve(kUsualComponents);
  } else {
    affected = std::move(spareActivityLists.back());
    spareActivityLists.pop_back();
  }
  SpreadActivity(active, affected);
  std::ranges::for_each(affected, &Component::CatchUp);
  affected.clear();
  spareActivityLists.push_back(std::move(affected));
}

void GameObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
  const auto listOwn = [&] {
    std::ranges::transform(_components, std::back_inserter(affected), [](auto& one) { return one.get(); });
  };
  _activeInHierarchy = active;
  if (!active) {
    listOwn();
  }
  for (const auto& child : _children) {
    if (child->_activeSelf && !child->_dying) {
      child->SpreadActivity(active, affected);
    }
  }
  if (active) {
    listOwn();
  }
}

Ref<GameObject> GameObject::Parent() const {
  return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

void GameObject::SetParent(Ref<GameObject> parent, Keep keep) {
  if (_dying) {
    return;
  }
  GameObject& newParent = Scene::Instance().ParentOrRoot(parent);
  if (&newParent == _parent) {
    return;
  }
  if (!_parent) {
    throw Error("{} is a template: instantiate it instead of moving it", _name);
  }
  if (newParent.IsWithin(*this)) {
    throw Error("cannot put {} inside itself", Path());
  }

  const WorldPlacement before = World();
  newParent.Adopt(Unlink());
  if (keep == Keep::World) {
    SetPosition(Vec3(before.matrix.origin, before.z));
    SetRotation(before.rotation);
    SetLocalScale(Quotient(before.scale, ParentWorld().scale, _localScale));
  }
  RefreshActivity();
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<GameObject> GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Error("{} has no child {}", Path(), index);
  }
  return _children[index].get();
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  std::vector<Ref<GameObject>> children;
  children.reserve(_children.size());
  std::ranges::transform(_children, std::back_inserter(children), [](auto& child) { return child.get(); });
  return children;
}

int GameObject::SiblingIndex() const {
  return _parent ? static_cast<int>(FindOwner(_parent->_children, this)) : 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (_parent) {
    std::unique_ptr<GameObject> self = TakeOut(_parent->_children, this);
    _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()),
                              std::move(self));
  }
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) {
      continue;
    }
    if (const auto found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1))) {
      return found;
    }
  }
  return {};
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
  GameObject& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.MarkMoved();
  if (adopted._rect) {
    adopted._rect->Refresh();
  }
  return adopted;
}

std::unique_ptr<GameObject> GameObject::Unlink() {
  return TakeOut(std::exchange(_parent, nullptr)->_children, this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._object = this;
  attached.WhenAttached();
  return attached;
}

void GameObject::Discard(Component& component) {
  Scene::Instance().FreeLater(TakeOut(_components, &component));
}

// Setting what is already there moves nothing, and leaves the placements below valid: a crowd sets every position
// every frame, most of them to where they were.

void GameObject::SetLocalPosition(Vec3 position) {
  const Vec3 offset = position - Vec3(_anchorPoint, 0);
  if (offset != _offset) {
    _offset = offset;
    MarkMoved();
  }
}

void GameObject::SetLocalRotation(float degrees) {
  if (degrees != _localRotation) {
    _localRotation = degrees;
    MarkMoved();
  }
}

void GameObject::SetLocalScale(Vec3 scale) {
  if (scale != _localScale) {
    _localScale = scale;
    MarkMoved();
  }
}

void GameObject::SetPosition(Vec3 position) {
  if (!_parent || _parent->_isSceneRoot) {
    SetLocalPosition(position);
    return;
  }
  const WorldPlacement& parent = _parent->World();
  // Under a parent scaled to nothing every local position gives the same point, so keep the one we have.
  if (std::isnormal(parent.matrix.Determinant())) {
    SetLocalPosition(Vec3(parent.matrix.Inverse().Point(position), position.z - parent.z));
  }
}

void GameObject::SetRotation(float degrees) {
  const WorldPlacement& parent = ParentWorld();
  const float turn = degrees - parent.rotation;
  SetLocalRotation(parent.scale.x * parent.scale.y < 0 ? -turn : turn);
}

void GameObject::UpdateWorld() const {
  const WorldPlacement& parent = ParentWorld();
  const bool mirrored = parent.scale.x * parent.scale.y < 0;
  _world.matrix = parent.matrix * Affine::From(LocalPosition(), _localRotation, _localScale);
  _world.z = parent.z + _offset.z;
  _world.rotation = parent.rotation + (mirrored ? -_localRotation : _localRotation);
  _world.scale = parent.scale * _localScale;
  ++_world.version;
  _world.stale = false;
}

const GameObject::WorldPlacement& GameObject::ParentWorld() const {
  static const WorldPlacement kOrigin;
  return _parent ? _parent->World() : kOrigin;
}

void GameObject::MarkMoved() {
  // Below a stale object everything is stale already.
  if (!std::exchange(_world.stale, true)) {
    std::ranges::for_each(_children, [](auto& child) { child->MarkMoved(); });
  }
}

RectTransform& GameObject::GetRect() const {
  if (!_rect) {
    throw Error("{} has no rectangle", Path());
  }
  return *_rect;
}

RectTransform& GameObject::EnsureRect() {
  if (!_rect) {
    _rect = std::make_unique<RectTransform>(*this);
    _rect->Refresh();
  }
  return *_rect;
}

}  // namespace velmarsk
