#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "Engine/Assets/XmlFile.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// Turns one XML element into a tree of objects outside the scene. Objects and components are made first and fields are
/// set afterwards, so that a field can name any object of the file.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(const XmlFile& xml) : _xml(xml) {}

  /// Throws an Error that names file, line, object and field.
  std::unique_ptr<GameObject> Build(pugi::xml_node element, std::string_view defaultName);

 private:
  /// An attribute to apply once the tree stands.
  struct Assignment {
    pugi::xml_node element;
    pugi::xml_attribute attribute;
    GameObject* object;
    /// Null when the attribute stood on an object's element.
    Component* component;
  };
  struct AddedComponent {
    pugi::xml_node element;
    Component* component;
  };

  std::unique_ptr<GameObject> MakeObject(pugi::xml_node element);
  void Fill(GameObject& object, pugi::xml_node element);
  void ReadComponent(GameObject& object, pugi::xml_node element);
  Component& AddComponent(GameObject& object, const ComponentType& type, pugi::xml_node element);
  void Assign(const Assignment& assignment) const;
  void Complete(const AddedComponent& added) const;

  template <class Work>
  void Blame(pugi::xml_node element, const GameObject& object, std::string_view field, Work work) const;

  const XmlFile& _xml;
  std::unordered_set<const GameObject*> _written;
  std::vector<Assignment> _assignments;
  std::vector<AddedComponent> _added;
};

}  // namespace velmarsk
