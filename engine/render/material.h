// A shader with values for its named properties. "ship/hull" is the material `hull` of the file
// materials/ship.xml, and everyone who loads that name shares one object. A material has exactly
// the properties that materials/defaults.xml gives its shader; using any other throws.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

struct Element;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

// When and how a material is drawn.
enum class RenderPass {
  Globe,     // A perfect sphere of the node's scale, behind all that is not inside or beyond it.
  Backdrop,  // Added to the sky and the globes.
  Solid,
  Light,  // Added to the picture; hidden by solids and globes, but hides nothing.
};

class Material : public Object {
 public:
  Material(const Element& defaults, const Element& source, std::string name);
  // A copy under the same name, which changes independently.
  MaterialPtr Clone() const { return MaterialPtr(new Material(*this)); }

  std::string Name;
  std::string Shader;
  RenderPass Pass = RenderPass::Solid;
  bool Opaque = false;  // Whether a globe hides what is behind it.
  std::string Texture;  // The picture "_MainTex".

  bool Has(std::string_view property) const;
  float GetFloat(std::string_view property) const { return GetColor(property).x; }
  void SetFloat(std::string_view property, float value) { SetColor(property, Vec4(value)); }
  // For vectors too.
  const Color& GetColor(std::string_view property) const;
  void SetColor(std::string_view property, const Color& value);

  // A texture's placement is the property "<texture>_Place": scale in x and y, offset in z and w.
  void SetTextureScale(std::string_view texture, Vec2 scale);
  void SetTextureOffset(std::string_view texture, Vec2 offset);

 private:
  Material(const Material& other);
  Vec4& Value(std::string_view property) { return const_cast<Vec4&>(GetColor(property)); }

  std::map<std::string, Vec4, std::less<>> properties_;
};

template <>
MaterialPtr LoadAsset<Material>(const std::string& bundle, const std::string& name);

// A renderer's use of a material: shared at first, its own copy once it asks for one.
class MaterialSlot {
 public:
  MaterialSlot(MaterialPtr shared = nullptr) : material_(std::move(shared)) {}

  const MaterialPtr& InUse() const { return material_; }
  // Throws when the slot is empty.
  const MaterialPtr& Own();

 private:
  MaterialPtr material_;
  bool owned_ = false;
};

}  // namespace engine
