/*
 * Builds three sheets for the overlay: a yes-or-no question, a timed interlude and a shared
 * picture. The overlay calls Fill once when a sheet is shown, then Update on the topmost one;
 * Close only marks a sheet, and the overlay removes it afterwards. A question and an interlude
 * report their outcome through the callback given to their Make function, while the picture sheet
 * hands its file to the opener.
 */
#include "platform/desktop/phone/sheets.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "platform/desktop/phone/opener.h"

namespace platform {
namespace {

using namespace engine::ui;

// The button keeps the action, so one that captures a sheet relies on the view and the sheet going
// together.
void Bind(Container& view, std::string_view button, const std::string& title, std::function<void()> action) {
  view.Child<Button>(button).SetTitle(title);
  view.Child(button).OnClick = [action = std::move(action)](Widget&) { action(); };
}

class Question final : public Sheet {
 public:
  Question(std::string key, std::string emblem, std::function<void(bool)> answer)
      : key_(std::move(key)), emblem_(std::move(emblem)), answer_(std::move(answer)) {}

  const char* Layout() const override { return "ui://phone/question"; }

  void Fill(Container& view, const Translator& text) override {
    view.SetIcon(emblem_);
    view.SetTitle(text(key_ + "_Title"));
    view.Child<Text>("body").SetText(text(key_ + "_Body"));
    Bind(view, "btn_Yes", text(key_ + "_Yes"), [this] { Answer(true); });
    Bind(view, "btn_No", text(key_ + "_No"), [this] { Answer(false); });
  }

  // Escape counts as a no.
  void Back() override { Answer(false); }

 private:
  void Answer(bool yes) {
    // Close only sets a flag, so this sheet is still alive while answer_ runs, even if that shows
    // another sheet.
    Close();
    answer_(yes);
  }

  std::string key_;
  std::string emblem_;
  std::function<void(bool)> answer_;
};

// Back is not overridden, so Escape cannot cut the interlude short.
class Interlude final : public Sheet {
 public:
  Interlude(int showing, std::function<void()> ended) : line_(showing % kLines), ended_(std::move(ended)) {}

  const char* Layout() const override { return "ui://phone/interlude"; }

  void Fill(Container& view, const Translator& text) override {
    view.SetTitle(text("tx_Phone_Video_Title"));
    view.Child<Text>("line").SetText(text("tx_Phone_Video_Line_" + std::to_string(line_)));
    view.Child<Text>("speaker").SetText(text("tx_Phone_Video_Speaker"));
    view.Child<Text>("reward").SetText(text("tx_Phone_Video_Reward"));
    count_ = &view.Child<Text>("count");
    progress_ = &view.Child<ProgressBar>("progress");
    // Puts up the full count of 5 at once; it needs count_ and progress_, which are set just
    // above.
    Update(0);
  }

  void Update(float seconds) override {
    played_ += seconds;
    // The overlay does not update a closed sheet, so ended_ runs once.
    if (played_ >= kSeconds) {
      Close();
      return ended_();
    }
    // Rounded up, so the count never shows 0: after 1.2 seconds it reads 4 and the bar stands at
    // 24.
    count_->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - played_))));
    progress_->SetValue(100 * played_ / kSeconds);
  }

 private:
  static constexpr float kSeconds = 5;
  static constexpr int kLines = 6;

  int line_;
  std::function<void()> ended_;
  float played_ = 0;
  Text* count_ = nullptr;
  ProgressBar* progress_ = nullptr;
};

class SharedPicture final : public Sheet {
 public:
  explicit SharedPicture(std::string file) : file_(std::move(file)) {}

  const char* Layout() const override { return "ui://phone/share"; }
  bool SendsGameToBackground() const override { return true; }

  void Fill(Container& view, const Translator& text) override {
    view_ = &view;
    // Translated now, since the translator is not kept for Update.
    done_ = text("tx_Phone_Share_Done");
    view.SetTitle(text("tx_Phone_Share_Title"));
    view.Child<Image>("picture").SetPicture(
        std::make_shared<engine::Picture>(engine::Picture::FromPng(engine::Machine().Disk.Read(file_))));
    view.Child<Text>("note").SetText(text("tx_Phone_Share_Saved"));
    view.Child<Text>("path").SetText(file_);
    Bind(view, "btn_Close", text("tx_Phone_Share_Cancel"), [this] { Close(); });
    Bind(view, "btn_Open", text("tx_Phone_Share_Open"), [this, failure = text("tx_Phone_Share_NoViewer")] {
      // The sheet stays up either way; a program that cannot be started only changes the note.
      if (!OpenFile(file_)) view_->Child<Text>("note").SetText(failure);
      // The viewer is a window too: the rest of the tap that opened it must not open another.
      view_->GetStage().HoldPresses();
    });
  }

  // The way out says which outcome it would lead to.
  void Update(float seconds) override {
    shown_ += seconds;
    view_->Child<ProgressBar>("progress").SetValue(100 * shown_ / kSecondsUntilDone);
    // The button closes the sheet at any moment; only its title changes here.
    if (shown_ >= kSecondsUntilDone) view_->Child<Button>("btn_Close").SetTitle(done_);
  }

  void Back() override { Close(); }

 private:
  // The game takes three seconds away for a share, and starts counting a moment after the sheet does.
  static constexpr float kSecondsUntilDone = 3.3f;

  std::string file_;
  std::string done_;
  Container* view_ = nullptr;
  float shown_ = 0;
};

}  // namespace

std::unique_ptr<Sheet> MakeQuestion(std::string key, std::string emblem, std::function<void(bool)> answer) {
  return std::make_unique<Question>(std::move(key), std::move(emblem), std::move(answer));
}

std::unique_ptr<Sheet> MakeInterlude(int showing, std::function<void()> ended) {
  return std::make_unique<Interlude>(showing, std::move(ended));
}

std::unique_ptr<Sheet> MakeShareSheet(const std::string& picture_file) {
  return std::make_unique<SharedPicture>(picture_file);
}

}  // namespace platform
