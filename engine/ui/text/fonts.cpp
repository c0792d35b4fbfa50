/*
 * Finds font files with fontconfig, shapes characters with HarfBuzz and renders glyphs with
 * FreeType. Find opens a face at its first request and returns its index in faces_; Has, Shape and
 * Rasterise expect such an index. Faces are only appended, so an index stays valid as long as the
 * object lives. SetDefault and SetScript raise the version, by which a text learns that its layout
 * is out of date.
 */
#include "engine/ui/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>

#include <stdexcept>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine::ui {
namespace {

// Makes a deleter type out of a C release function, so that unique_ptr can own the libraries'
// handles. It is not called for null.
template <auto kRelease>
struct Releaser {
  void operator()(auto* resource) const { kRelease(resource); }
};

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

struct FontFile {
  std::string Path;
  int Index = 0;
};

FontFile Locate(const std::string& family, bool bold) {
  const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // FcFontMatch expects a pattern that has been through both substitutions, the configured rules
  // and then the defaults.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(nullptr, wanted.get(), &result));
  FcChar8* path = nullptr;
  // Fontconfig answers an unknown family with the nearest font it has, so this throws when there
  // is no font file to offer at all, not when the family is missing.
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error("no font is installed for " + family);
  }
  // The path belongs to the found pattern, which is freed on return, so it is copied here.
  FontFile file{reinterpret_cast<const char*>(path)};
  // A collection holds several faces in one file. Index stays 0 if the pattern names none.
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.Index);
  return file;
}

// Blending happens on the screen's own scale of brightness, which would make light type on dark look thin.
std::uint8_t Thicken(std::uint8_t coverage) {
  // The lift is greatest in the middle and nothing at the ends: 0 and 255 stay, 128 becomes 128 +
  // 128 * 127 / 640 = 153. The sum does not exceed 255.
  return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 640);
}

}  // namespace

struct Fonts::Face {
  std::string Name;
  bool Bold = false;
  FontFile File;
  Owned<hb_font_t, hb_font_destroy> Shaper;
  float UnitsPerEm = 1;
  Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
  FT_Face Outlines = nullptr;  // Belongs to Library.

  void OpenOutlines() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) Library.reset(library);
    // A failed start leaves Library empty, so this one test catches both failures.
    if (!Library || FT_New_Face(library, File.Path.c_str(), File.Index, &Outlines) != 0) {
      throw std::runtime_error("cannot read the font " + File.Path);
    }
  }
};

Fonts::Fonts(FamilyOf family_of) : family_of_(std::move(family_of)) {}
// Defined here because destroying a unique_ptr to Face needs the complete type.
Fonts::~Fonts() = default;

bool Fonts::SetDefault(std::string_view name) {
  if (default_name_ == name) return false;
  default_name_ = name;
  ++version_;
  return true;
}

bool Fonts::SetScript(std::string_view language) {
  if (script_ == language) return false;
  script_ = language;
  ++version_;
  return true;
}

int Fonts::Find(std::string_view name, bool bold) {
  // The default's name is filled in before the search, so a face is stored under its real name and
  // a later default gets its own entry.
  if (name.empty()) name = default_name_;
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i]->Name == name && faces_[i]->Bold == bold) return static_cast<int>(i);
  }
  auto face = std::make_unique<Face>();
  face->Name = name;
  face->Bold = bold;
  // Locate may throw, which leaves faces_ as it was.
  face->File = Locate(family_of_(name), bold);
  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both local
  // owners may let go at the end.
  const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(face->File.Path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), face->File.Index));
  face->Shaper.reset(hb_font_create(tables.get()));
  face->UnitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
  faces_.push_back(std::move(face));
  return static_cast<int>(faces_.size()) - 1;
}

bool Fonts::Has(int face, char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(faces_[face]->Shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> Fonts::Shape(int face, std::u32string_view text, std::size_t first, std::size_t end,
                                      bool chinese) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // The whole text is passed along with the range, so shaping sees the neighbouring characters and
  // clusters index the whole text: a range from 3 to 5 yields clusters 3 and 4.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(first),
                      static_cast<int>(end - first));
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), chinese ? HB_SCRIPT_HAN : HB_SCRIPT_LATIN);
  hb_buffer_set_language(buffer.get(), hb_language_from_string(chinese ? script_.c_str() : "en", -1));
  // Without ligatures every letter can be spaced out, and can have the caret before it.
  const hb_feature_t no_ligatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                  HB_FEATURE_GLOBAL_END};
  hb_shape(faces_[face]->Shaper.get(), buffer.get(), &no_ligatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  const float em = faces_[face]->UnitsPerEm;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // Dividing by the em makes measures independent of size: 500 units of 1000 become 0.5. The
    // vertical offset changes sign because fonts count upwards and the screen downwards.
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                 Vec2(places[i].x_offset, -places[i].y_offset) / em};
  }
  return glyphs;
}

Bitmap Fonts::Rasterise(int face, std::uint32_t glyph, float pixel_size, float shift) {
  constexpr float kPerPixel = 64;
  if (!faces_[face]->Outlines) faces_[face]->OpenOutlines();
  const FT_Face outlines = faces_[face]->Outlines;
  // FreeType counts in 64ths of a point, and at 72 dpi a point is a pixel, so 20 pixels are passed
  // as 1280.
  if (FT_Set_Char_Size(outlines, 0, std::lround(pixel_size * kPerPixel), 72, 72) != 0 ||
      FT_Load_Glyph(outlines, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_GlyphSlot slot = outlines->glyph;
  // The shift must reach the outline before it is rendered; 0.25 of a pixel moves it by 16 units.
  FT_Outline_Translate(&slot->outline, std::lround(shift * kPerPixel), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};

  Bitmap bitmap{
      glm::ivec2(slot->bitmap.width, slot->bitmap.rows), Vec2(slot->bitmap_left, -slot->bitmap_top), {}};
  for (int y = 0; y < bitmap.Size.y; ++y) {
    // Rows lie pitch bytes apart, which can be more than the width. The slot is reused by the next
    // glyph, so the pixels are copied out.
    const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
    for (int x = 0; x < bitmap.Size.x; ++x) bitmap.Pixels.push_back(Thicken(row[x]));
  }
  return bitmap;
}

}  // namespace engine::ui
