/*
 * Reads both settings from the XML root, passing each field's default as the fallback for its
 * attribute.
 */
#include "Engine/Render/Material.h"

#include "Engine/Assets/XmlFile.h"

namespace velmarsk {

Material::Material(const AssetFile& file) : Asset(file.path) {
  const XmlFile xml(file);
  xml.AllowOnly(xml.Root(), {"grey", "blend"});
  grey = xml.Get(xml.Root(), "grey", grey);
  blend = xml.Get(xml.Root(), "blend", blend);
}

}  // namespace velmarsk
