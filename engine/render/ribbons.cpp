/*
 * Reads lines and trails, and records where a trail's node has been, dropping places as they age.
 */
#include "engine/render/ribbons.h"

#include "engine/assets/template.h"

namespace engine {

void LineRenderer::Read(const Settings& settings) {
  settings.Read("Points", Points);
  settings.Read("Width", Width);
  // This assigns a whole new slot, so a copy made earlier by OwnMaterial is given up.
  if (MaterialPtr material; settings.Read("material", material)) slot_ = material;
}

void TrailRenderer::Read(const Settings& settings) {
  settings.Read("Time", Time);
  settings.Read("WidthMultiplier", WidthMultiplier);
  settings.Read("Segments", segments_);
  settings.Read("material", material_);
}

void TrailRenderer::WhenEnabled() {
  Rostered::WhenEnabled();
  Clear();
}

void TrailRenderer::AfterFrame() {
  if (Time <= 0) return Clear();
  const double now = Current().PlaySeconds();
  // With Time 1 and 8 segments, marks lie at least 0.125 seconds apart, which bounds their number.
  if (!marks_.empty() && now - marks_.back().Moment < Time / static_cast<float>(segments_)) return;
  marks_.push_back({Owner().Position(), now});
  // One mark that has run out is kept, for the tail to fade towards.
  while (marks_.size() > 1 && now - marks_[1].Moment >= Time) marks_.pop_front();
}

}  // namespace engine
