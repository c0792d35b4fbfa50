/*
 * Moves a panel's component between two owners: the stage while it shows, off_stage_ while it is
 * hidden. CMP points to it in both cases. The destructor hides the panel first, so that the
 * component goes with it.
 */
#include "foundation/panel_base.h"

#include "engine/ui/main_stage.h"

namespace velmora {

namespace ui = engine::ui;

PanelBase::PanelBase() = default;

PanelBase::~PanelBase() { HidePanel(); }

void PanelBase::ShowPanel(const std::string& package_name, const std::string& panel_name) {
  ui::Stage& stage = ui::TheStage();
  const bool first_show = !CMP;
  if (first_show) {
    if (stage.GetPackage().Name() != package_name) throw ui::LayoutError(package_name + " is not loaded");
    off_stage_ = stage.Create("ui://" + panel_name);
    CMP = off_stage_->AsContainer();
  }
  // Sized before it draws itself, because its lists are measured as they are filled.
  FitScreen();
  if (first_show) {
    Init();
  } else {
    ResetPanel();
  }
  // Empty when the panel is already showing, so a repeated show only fits and resets it.
  if (off_stage_) stage.Root().Add(std::move(off_stage_));
}

void PanelBase::HidePanel() {
  if (CMP && CMP->Parent()) off_stage_ = CMP->Parent()->Remove(*CMP);
}

void PanelBase::FitScreen() {
  if (!CMP) return;
  constexpr float kDesignRatio = 16.f / 9;
  constexpr float kTallRatio = 2;
  constexpr ui::Length kCameraBand{95};  // Very tall screens have a camera set into their top edge.

  const engine::Vec2 screen = ui::TheStage().ScreenSize();
  const float ratio = screen.y / screen.x;
  for (const ui::Axis axis : ui::kAxes) {
    ui::Span span;
    // A 1536 by 2048 screen has ratio 1.33, so the panel keeps its design size, centred; at 1080
    // by 2400, ratio 2.22, its top starts 95 lower.
    if (ratio < kDesignRatio)
      span = {.Centre = ui::Length{0, 0.5f}, .Size = ui::Length{ui::TheStage().DesignSize()[axis]}};
    if (ratio > kTallRatio && axis == ui::kVertical) span.Start = kCameraBand;
    CMP->SetSpan(axis, span);
  }
}

}  // namespace velmora
