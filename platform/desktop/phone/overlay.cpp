#include "platform/desktop/phone/overlay.h"

#include <algorithm>
#include <utility>

#include "engine/ui/main_stage.h"

namespace platform {

void Overlay::Show(std::unique_ptr<Sheet> sheet, const Translator& text) {
  engine::ui::Stage& game_stage = engine::ui::TheStage();
  if (!stage_) {
    stage_ = std::make_unique<engine::ui::Stage>();
    stage_->SetPackage(game_stage.SharePackage());
  }
  stage_->SetScript(text("tx_Phone_Script"));
  stage_->SetScreenSize(engine::Machine().Screen.Size());
  stage_->OnSound = game_stage.OnSound;
  stage_->SoundVolume = game_stage.SoundVolume;
  // The game will not hear the release of a finger that is down.
  game_stage.CancelPress();

  std::unique_ptr<engine::ui::Container> view = stage_->Create(sheet->Layout());
  sheet->Fill(*view, text);
  pile_.push_back({std::move(sheet), view.get()});
  stage_->Root().Add(std::move(view));
  // Like any window, a sheet that comes or goes takes the rest of the tap that brought or ended it.
  stage_->HoldPresses();
}

bool Overlay::SendsGameToBackground() const {
  return std::ranges::any_of(pile_, [](const Layer& layer) { return layer.Shown->SendsGameToBackground(); });
}

void Overlay::Feed(const engine::InputEvent& event) {
  if (!IsUp() || pile_.back().Shown->IsClosed()) return;
  if (event.Kind == engine::InputEvent::Type::KeyDown && event.Pressed == engine::Key::Escape) {
    pile_.back().Shown->Back();
  } else {
    stage_->Feed(event);
  }
}

void Overlay::Update(float seconds) {
  if (!IsUp()) return;
  Layer& top = pile_.back();
  if (!top.Shown->IsClosed()) top.Shown->Update(seconds);
  if (top.Shown->IsClosed()) {
    stage_->Root().Remove(*top.View);
    pile_.pop_back();
    (IsUp() ? *stage_ : engine::ui::TheStage()).HoldPresses();
  }
  stage_->SetScreenSize(engine::Machine().Screen.Size());
  stage_->Update(seconds);
}

}  // namespace platform
