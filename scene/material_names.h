// The properties of materials that the scene sets.
#pragma once

namespace velmora {

inline constexpr char kEmissionColor[] = "_EmissionColor";
inline constexpr char kStealth[] = "_Stealth";    // 1 hidden, 0 shown.
inline constexpr char kShapeEnd[] = "_ShapeEnd";  // 0 hidden, 1 shown.
inline constexpr char kCoverIntensity[] = "_intensity";
inline constexpr char kEjectorColor[] = "_EmissiveColor";
inline constexpr char kEjectorIntensity[] = "_PBREmissiveIntensity";
inline constexpr char kMainTexture[] = "_MainTex";
inline constexpr char kAuraSource[] = "_AuraSourcePosition";
inline constexpr char kAuraMask[] = "_MaskDistance";

}  // namespace velmora
