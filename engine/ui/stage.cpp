/*
 * Owns the widget tree, the pop-ups and the lists of things in motion, and drives them frame by
 * frame. Update advances the clock, pointer, transitions and awake widgets, then lays out what
 * they changed; Paint lays out again if needed and records the root, then the pop-ups over it. The
 * lists hold handles that may have gone null, so each use checks them.
 */
#include "engine/ui/stage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/atlas.h"
#include "engine/ui/builder.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {

Stage::Stage()
    : fonts_(std::make_unique<Fonts>([this](std::string_view name) {
        return package_ ? package_->FontFamily(name) : std::string(name);
      })),
      pointer_(std::make_unique<Pointer>(*this)),
      root_(std::make_unique<Container>(*this)) {}

Stage::~Stage() = default;

const Package& Stage::GetPackage() const {
  if (!package_) throw LayoutError("the stage has no package");
  return *package_;
}

std::unique_ptr<Container> Stage::Create(std::string_view url) { return Builder(*this).Build(url); }

void Stage::SetDesignSize(Vec2 size) {
  design_size_ = size;
  Fit();
}

void Stage::SetScreenSize(Vec2 pixels) {
  // At least one pixel each way, so the scale that Size divides by cannot become zero.
  pixels = glm::max(pixels, Vec2{1});
  if (pixels == screen_size_) return;
  screen_size_ = pixels;
  Fit();
}

void Stage::Fit() {
  const Vec2 scales = screen_size_ / design_size_;
  // The tighter side decides. A design of 1080 by 1920 on a screen of 1080 by 2400 gives scales 1
  // and 1.25, so 1 is used and Size is 1080 by 2400.
  scale_ = std::min(scales.x, scales.y);
  root_->InvalidateLayout();
  for (const Handle<Widget>& pop_up : pop_ups_) {
    if (pop_up) pop_up->InvalidateLayout();
  }
}

void Stage::SetDefaultFont(std::string_view name) {
  if (fonts_->SetDefault(name)) FontsChanged();
}

void Stage::SetScript(std::string_view language) {
  if (fonts_->SetScript(language)) FontsChanged();
}

void Stage::FontsChanged() {
  // Text may now measure differently anywhere in the tree, so every descendant is marked and not
  // just the root.
  root_->ForEachDescendant([](Widget& widget) { widget.dirty_ = true; });
  root_->InvalidateLayout();
}

void Stage::ShowPopUp(Widget& window) {
  // Removing it first means that showing a pop-up again brings it to the top without listing it
  // twice.
  std::erase(pop_ups_, &window);
  pop_ups_.emplace_back(&window);
  window.popped_up_ = true;
  window.SetVisible(true);
  window.InvalidateLayout();
}

void Stage::HidePopUp(Widget& window) {
  std::erase(pop_ups_, &window);
  window.SetVisible(false);
  // Cleared last, so that whatever runs on hiding still finds it marked as a pop-up.
  window.popped_up_ = false;
}

Widget* Stage::TopPopUp() {
  const auto top = std::find_if(pop_ups_.rbegin(), pop_ups_.rend(),
                                [](const Handle<Widget>& pop_up) { return pop_up && pop_up->IsVisible(); });
  return top == pop_ups_.rend() ? nullptr : top->Get();
}

void Stage::Wake(Widget& widget) {
  if (widget.awake_) return;
  // Keeps the widget from being listed twice; StepWidgets clears the mark and drops the widget
  // once its Step answers false.
  widget.awake_ = true;
  awake_.emplace_back(&widget);
}

void Stage::Run(Transition& transition) {
  if (transition.listed_) return;
  transition.listed_ = true;
  running_.emplace_back(&transition);
}

void Stage::Update(float seconds) {
  time_ += seconds;
  if (held_updates_ > 0) --held_updates_;
  pointer_->Step(seconds);
  StepTransitions(seconds);
  StepWidgets(seconds);
  DropHiddenFocus();
  Layout();
}

void Stage::StepTransitions(float seconds) {
  // By index, and only those already here: a hook may start others.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (Transition* transition = running_[i].Get(); transition && transition->playing_)
      transition->Advance(seconds);
  }
  std::erase_if(running_, [](const Handle<Transition>& transition) {
    // Unlists the ones that have stopped, so that Run can add them again. One restarted during the
    // loop is still playing and stays.
    if (transition) transition->listed_ = transition->playing_;
    return !transition || !transition->listed_;
  });
}

void Stage::StepWidgets(float seconds) {
  std::erase_if(awake_, [seconds](const Handle<Widget>& widget) {
    if (widget) widget->awake_ = widget->Step(seconds);
    return !widget || !widget->awake_;
  });
}

void Stage::Layout() {
  // Code that runs inside a pass may ask for a layout, as Spotlight::Targets does; it returns here
  // instead of starting a pass within a pass.
  if (laying_out_) return;
  LayoutTree(*root_);
  for (std::size_t i = 0; i < pop_ups_.size(); ++i) {
    if (pop_ups_[i]) LayoutTree(*pop_ups_[i]);
  }
}

void Stage::LayoutTree(Widget& top) {
  // Renderers change widgets in the middle of a pass, so one more may be needed.
  constexpr int kMostPasses = 4;
  laying_out_ = true;
  // Stops as soon as a pass leaves the top clean. If it is still dirty after the last one, the
  // next Layout carries on.
  for (int pass = 0; pass < kMostPasses && top.dirty_; ++pass)
    Guarded([&] { top.Layout({Vec2{0}, Size()}); });
  laying_out_ = false;
}

const DrawList& Stage::Paint() {
  Layout();
  return Record(screen_size_, scale_, [this](Painter& painter) {
    root_->Draw(painter);
    for (const Handle<Widget>& pop_up : pop_ups_) {
      if (pop_up) pop_up->Draw(painter);
    }
  });
}

const DrawList& Stage::Paint(Widget& widget, float scale) {
  // Calls the widget's Paint directly, without a layout pass first. The size is rounded to whole
  // pixels: 100.4 units at scale 2 make 201.
  return Record(glm::round(widget.Size() * scale), scale, [&](Painter& painter) { widget.Paint(painter); });
}

// Both Paints record into the one frame_, so painting a single widget replaces the stage's last
// frame.
const DrawList& Stage::Record(Vec2 pixels, float scale, const std::function<void(Painter&)>& draw) {
  if (!atlas_) atlas_ = std::make_unique<Atlas>();
  // A frame that fills the atlas is drawn again on an empty one, and if that is not enough, a larger one.
  for (int attempt = 0;; ++attempt) {
    Painter painter(frame_, *atlas_, *fonts_, pixels, scale);
    draw(painter);
    // Returns when everything fitted, or when MakeRoom can do no more, in which case the frame is
    // used as it is. Only attempts after the first ask for a larger atlas.
    if (!atlas_->HasOverflowed() || !atlas_->MakeRoom(attempt > 0)) return frame_;
  }
}

}  // namespace engine::ui
