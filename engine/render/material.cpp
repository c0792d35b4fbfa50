/*
 * Turns material files into tables of shared materials and looks materials up in them by full
 * name. A lookup takes the file from the part of the name before the slash, and each material is
 * built from its shader's defaults and then its own element. That build fixes the set of
 * properties; the setters only change values that exist. A renderer that wants private changes
 * goes through its slot, which swaps the shared material for a clone.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

#include "engine/assets/element.h"

namespace engine {
namespace {

constexpr std::string_view kTexture = "_MainTex";

// The position in kNames becomes the enum value, so both must keep the same order: "Solid" is at
// index 2, as is RenderPass::Solid.
RenderPass ReadPass(const Element& source) {
  constexpr std::array kNames{"Globe", "Backdrop", "Solid", "Light"};
  const auto name = std::ranges::find(kNames, source.Require<std::string>("Pass"));
  if (name == kNames.end()) source.Fail("there is no such Pass");
  return static_cast<RenderPass>(name - kNames.begin());
}

// All the materials of one file.
struct MaterialFile {
  explicit MaterialFile(const AssetFile& file) {
    const auto defaults = LoadAsset<const Element>(file.BundleName, "materials/defaults.xml");
    const auto start = file.Name.find('/') + 1;
    // "materials/ship.xml" gives "ship/", so its material "hull" is kept as "ship/hull", the very
    // name that LoadAsset looks up.
    const std::string prefix = file.Name.substr(start, file.Name.rfind('.') - start) + "/";
    for (const Element root(file); const Element& source : root.Children) {
      const auto shader = std::ranges::find(defaults->Children, source.Tag, &Element::Tag);
      if (shader == defaults->Children.end()) source.Fail("there is no shader " + source.Tag);
      const std::string name = prefix + source.Require<std::string>("name");
      if (!Materials.emplace(name, std::make_shared<Material>(*shader, source, name)).second) {
        source.Fail(name + " stands twice");
      }
    }
  }

  std::map<std::string, MaterialPtr> Materials;
};

}  // namespace

Material::Material(const Element& defaults, const Element& source, std::string name)
    : Name(std::move(name)), Shader(source.Tag) {
  // The defaults come first, so that whatever the source also gives replaces them.
  for (const Element* element : {&defaults, &source}) {
    if (element->Find("Pass")) Pass = ReadPass(*element);
    element->Read("Opaque", Opaque);
    element->Read(kTexture, Texture);
    for (const auto& [key, text] : element->Attributes) {
      if (key == "name" || key == "Pass" || key == "Opaque" || key == kTexture) continue;
      if (!defaults.Find(key)) source.Fail(Shader + " has no property " + key);
      Vec4& value = properties_[key];
      // Text that is no Vec4 may still be a pair: "2 3" becomes (2, 3, 0, 0).
      if (Vec2 pair; !ParseValue(text, value) && element->Read(key, pair)) value = {pair, 0, 0};
    }
  }
}

// The base starts fresh instead of being copied, so the clone is an Object of its own.
Material::Material(const Material& other)
    : Object(),
      Name(other.Name),
      Shader(other.Shader),
      Pass(other.Pass),
      Opaque(other.Opaque),
      Texture(other.Texture),
      properties_(other.properties_) {}

bool Material::Has(std::string_view property) const {
  // The texture lives outside properties_, so GetColor throws for it even when this answers true.
  return property == kTexture ? !Texture.empty() : properties_.contains(property);
}

const Color& Material::GetColor(std::string_view property) const {
  const auto found = properties_.find(property);
  if (found == properties_.end()) throw AssetError(Name + " has no property " + std::string(property));
  return found->second;
}

void Material::SetColor(std::string_view property, const Color& value) { Value(property) = value; }

void Material::SetTextureScale(std::string_view texture, Vec2 scale) {
  Vec4& place = Value(std::string(texture) + "_Place");
  place = {scale, place.z, place.w};
}

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
  Vec4& place = Value(std::string(texture) + "_Place");
  place = {place.x, place.y, offset};
}

template <>
MaterialPtr LoadAsset<Material>(const std::string& bundle, const std::string& name) {
  const auto file = LoadAsset<MaterialFile>(bundle, "materials/" + name.substr(0, name.find('/')) + ".xml");
  const auto found = file->Materials.find(name);
  if (found == file->Materials.end()) throw AssetError("there is no material " + name);
  return found->second;
}

const MaterialPtr& MaterialSlot::Own() {
  if (!material_) throw AssetError("a renderer has no material");
  // Only the first call clones; later calls return the same copy, with the changes made to it.
  if (!owned_) material_ = material_->Clone();
  owned_ = true;
  return material_;
}

}  // namespace engine
