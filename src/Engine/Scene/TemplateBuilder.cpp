/*
 * Builds a tree of objects from XML in passes. MakeObject and Fill recurse through the elements,
 * create objects and components, and note most attributes as assignments. Build then hands out
 * rectangles, applies the assignments in the order noted, and completes the components that were
 * added. The notes are never cleared, so each tree needs a builder of its own.
 */
#include "Engine/Scene/TemplateBuilder.h"

#include <algorithm>

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/ObjectAttribute.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Theme.h"

namespace velmarsk {
namespace {

void SetField(Component& component, std::string_view name, std::string_view text, const BindScope& scope) {
  const ComponentType& type = ComponentType::Of(component);
  const ComponentType::Field* field = type.FindField(name);
  if (!field) {
    throw Error("{} has no such field", type.Name());
  }
  field->read(component, text, scope);
}

// The first component that has the field wins. To reach the same field of a later one, the
// attribute has to stand on that component's own element.
Component& ComponentWithField(const GameObject& object, std::string_view field) {
  for (const Ref<Component> component : object.GetComponents<Component>()) {
    if (ComponentType::Of(*component).FindField(field)) {
      return *component;
    }
  }
  throw Error("no component of {} has such a field", object.Name());
}

}  // namespace

// Runs the work and rethrows an Error with the element's position, the object's path and the
// field's name put to it. Other exceptions pass unchanged.
template <class Work>
void TemplateBuilder::Blame(pugi::xml_node element, const GameObject& object, std::string_view field, Work work) const {
  try {
    work();
  } catch (const Error& error) {
    throw _xml.ErrorAt(element, fmt::format("{}: field '{}': {}", object.Path(), field, error.what()));
  }
}

std::unique_ptr<GameObject> TemplateBuilder::Build(pugi::xml_node element, std::string_view defaultName) {
  std::unique_ptr<GameObject> root = MakeObject(element);
  root->SetName(_xml.Get(element, "name", std::string(defaultName)));
  Fill(*root, element);

  // Whatever hangs in a rectangle has one too.
  root->Walk(Inactive::Include, [](GameObject& object) {
    // Relies on the walk reaching parents before children: a rectangle given to one object then
    // spreads down its whole branch in a single pass.
    if (object.Parent() && object.Parent()->HasRect()) {
      object.EnsureRect();
    }
    return true;
  });
  for (const Assignment& assignment : _assignments) {
    Blame(assignment.element, *assignment.object, assignment.attribute.name(), [&] { Assign(assignment); });
  }
  // Comes after all assignments, so that each field is completed with its final value. Components
  // copied from a style or a nested template are not in this list; the builder that made them has
  // completed them.
  for (const AddedComponent& added : _added) {
    Complete(added);
  }
  return root;
}

// Tries the element's name as "Use", then as a component, then as a plain object, and last as a
// style. A style that shares a name with one of the earlier kinds is therefore never reached.
std::unique_ptr<GameObject> TemplateBuilder::MakeObject(pugi::xml_node element) {
  const std::string_view kind = element.name();
  if (kind == "Use") {
    const auto nested = _xml.Require<AssetPtr<Template>>(element, "template");
    return nested ? Cloner::Copy(nested->Root()) : throw _xml.ErrorAt(element, "<Use> names no template");
  }

  auto object = std::make_unique<GameObject>("");
  if (const ComponentType* type = ComponentType::Named(kind)) {
    AddComponent(*object, *type, element);
  } else if (kind != "Object" && kind != "Scene") {
    const GameObject* style = Theme::FindStyle(kind);
    object = style ? Cloner::Copy(*style)
                   : throw _xml.ErrorAt(element, fmt::format("<{}> is neither a component nor a style", kind));
  }
  return object;
}

void TemplateBuilder::Fill(GameObject& object, pugi::xml_node element) {
  // Marks objects that have an element of their own in this file. Those that came along inside a
  // copied style or template are left out, and BindScope is given the difference.
  _written.insert(&object);
  // These apply at once, in the order of the table and not of the file, before any child exists.
  for (const ObjectAttribute& known : ObjectAttribute::All()) {
    if (const pugi::xml_attribute attribute = element.attribute(known.name)) {
      Blame(element, object, known.name, [&] { known.apply(object, attribute.value()); });
    }
  }
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    // On a Use element "template" has already been read by MakeObject; on others it counts as an
    // ordinary field.
    const bool namesNested = name == "template" && element.name() == std::string_view("Use");
    if (name != "name" && !namesNested && !ObjectAttribute::Named(name)) {
      _assignments.push_back({element, attribute, &object, nullptr});
    }
  }

  for (const pugi::xml_node inner : element.children()) {
    if (inner.type() != pugi::node_element) {
      throw _xml.ErrorAt(element, fmt::format("{}: stray text '{}'", object.Path(), Trim(inner.value())));
    }
    // The name decides what an element means. With one, an element of a component type becomes a
    // child object that carries such a component; without one, it adds or adjusts a component of
    // this object.
    if (const pugi::xml_attribute name = inner.attribute("name")) {
      // Adopted and named before it is filled, so that errors from within report where it hangs.
      GameObject& child = object.Adopt(MakeObject(inner));
      child.SetName(name.value());
      Fill(child, inner);
    } else {
      ReadComponent(object, inner);
    }
  }
}

void TemplateBuilder::ReadComponent(GameObject& object, pugi::xml_node element) {
  const ComponentType* type = ComponentType::Named(element.name());
  if (!type || element.first_child()) {
    throw _xml.ErrorAt(
        element, fmt::format("{}: <{}> is not a component; an object needs a name", object.Path(), element.name()));
  }

  // An element for a component that came with the object's style or template adjusts that one.
  const auto inherited = std::ranges::find_if(object._components, [&](const auto& component) {
    // Components in `_added` do not count as inherited. On a plain object two elements of one type
    // thus make two components, while on a copy that brought one along both elements adjust that
    // one.
    return &ComponentType::Of(*component) == type &&
           std::ranges::count(_added, component.get(), &AddedComponent::component) == 0;
  });
  Component& component = inherited != object._components.end() ? **inherited : AddComponent(object, *type, element);
  for (const pugi::xml_attribute attribute : element.attributes()) {
    _assignments.push_back({element, attribute, &object, &component});
  }
}

Component& TemplateBuilder::AddComponent(GameObject& object, const ComponentType& type, pugi::xml_node element) {
  Component& component = object.Attach(type.Create());
  // The entry makes Complete run for the component, and keeps ReadComponent from taking it for an
  // inherited one.
  _added.push_back({element, &component});
  return component;
}

void TemplateBuilder::Assign(const Assignment& assignment) const {
  const BindScope scope(*assignment.object, _written);
  const std::string_view text = assignment.attribute.value();
  std::string name = assignment.attribute.name();
  if (assignment.component) {
    SetField(*assignment.component, name, text, scope);
    return;
  }

  // "Label.text" reaches into the object's style or template.
  GameObject* target = assignment.object;
  // The last dot parts the field from the path. "Panel.Label.text" has it at 11, so the scope
  // looks up "Panel/Label" and the name left is "text". Replacing dots by slashes keeps the
  // length, so the index still holds.
  if (const size_t dot = name.rfind('.'); dot != std::string::npos) {
    std::ranges::replace(name, '.', '/');
    target = &scope.Object(name.substr(0, dot));
    // Whatever the scope finds must lie within this object; a dotted name cannot change another
    // branch.
    if (!target->IsWithin(*assignment.object)) {
      throw Error("there is no object '{}' below", name.substr(0, dot));
    }
    name.erase(0, dot + 1);
  }
  // An attribute of the object hides a component's field of the same name, which can still be set
  // from the component's own element.
  if (const ObjectAttribute* attribute = ObjectAttribute::Named(name)) {
    attribute->apply(*target, text);
  } else {
    SetField(ComponentWithField(*target, name), name, text, scope);
  }
}

void TemplateBuilder::Complete(const AddedComponent& added) const {
  GameObject& object = added.component->Object();
  // Goes through all fields of the type, including those that no attribute has set.
  for (const ComponentType::Field& field : ComponentType::Of(*added.component).Fields()) {
    Blame(added.element, object, field.name, [&] { field.complete(*added.component, BindScope(object, _written)); });
  }
}

}  // namespace velmarsk
