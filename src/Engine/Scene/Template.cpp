/*
 * Parses a template's file once into a tree outside the scene, and makes live copies of such a
 * tree, or of an existing object, through the same Cloner call.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/Cloner.h"
#include "Engine/Scene/TemplateBuilder.h"

namespace velmarsk {

Template::Template(const AssetFile& file) : Asset(file.path) {
  const XmlFile xml(file);
  // The template's own name serves when the root element gives none.
  _root = TemplateBuilder(xml).Build(xml.Root(), Name());
}

Ref<GameObject> Instantiate(const AssetPtr<Template>& source, Ref<GameObject> parent) {
  if (!source) {
    throw Error("there is no template to instantiate");
  }
  return Cloner::CopyIntoScene(source->Root(), parent);
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent) {
  return Cloner::CopyIntoScene(*original, parent);
}

}  // namespace velmarsk
