#include "services/sharing/share_pictures.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "foundation/language.h"

namespace velmora {
namespace {

using engine::Picture;

constexpr int kChannels = 4;
constexpr int kShotWidth = 720;
constexpr int kShotHeight = 680;

// The band's middle lies this far up the screen.
constexpr float kBandCentre = 0.55f;

// The pictures carry their words in English and in Chinese. For a reader of traditional Chinese each is drawn
// again with its Chinese in that script, under the same name in this folder.
constexpr std::string_view kTraditionalFolder = "zh_TW/";

// In this file rows count from the bottom.
std::size_t Offset(const Picture& picture, int column, int row) {
  return (static_cast<std::size_t>(picture.Height - 1 - row) * picture.Width + column) * kChannels;
}

Picture ShrinkBand(const Picture& screen) {
  // A window too wide for a band of its whole width gives its middle.
  const float tallest = 2 * (1 - kBandCentre) * screen.Height;
  const int span = std::min(screen.Width, static_cast<int>(tallest * 1080 / 1020));
  const int width = static_cast<int>(span / 1080.0f * 1080);
  const int height = static_cast<int>(span / 1080.0f * 1020);
  const int left = (screen.Width - span) / 2;
  const int half_height = height / 2;
  const int bottom = static_cast<int>(screen.Height * kBandCentre - half_height);
  const float step = width / float{kShotWidth};

  Picture shot{kShotWidth, kShotHeight, std::vector<std::uint8_t>(kShotWidth * kShotHeight * kChannels, 255)};
  for (int row = 0; row < kShotHeight; ++row) {
    const int from_row = std::clamp(bottom + static_cast<int>(step * row), 0, screen.Height - 1);
    for (int column = 0; column < kShotWidth; ++column) {
      const int from_column = std::min(left + static_cast<int>(step * column), screen.Width - 1);
      // The colour only: the shot is opaque.
      std::copy_n(&screen.Pixels[Offset(screen, from_column, from_row)], 3,
                  &shot.Pixels[Offset(shot, column, row)]);
    }
  }
  return shot;
}

// Replaces pixels, without blending. What does not fit is cut off.
void Paste(const Picture& piece, int left, int bottom, Picture& card) {
  const int width = std::min(piece.Width, card.Width - left);
  const int height = std::min(piece.Height, card.Height - bottom);
  for (int row = 0; row < height && width > 0; ++row) {
    std::copy_n(&piece.Pixels[Offset(piece, 0, row)], width * kChannels,
                &card.Pixels[Offset(card, left, bottom + row)]);
  }
}

}  // namespace

// Read past the asset cache, so that the pixels are freed once they are shared.
std::optional<Picture> LoadSharePicture(const std::string& path) {
  const engine::Bundle& bundle = engine::Current().Use<engine::Assets>().Open("resources");
  std::string file = path + ".png";
  if (MultiLanguageCtrl::Instance().Sys_Language() == PlatLanguage::zh_TW) file.insert(0, kTraditionalFolder);
  if (!bundle.Contains(file)) return std::nullopt;
  return Picture::FromPng(bundle.Read(file).Bytes);
}

std::optional<Picture> MakeShareCard(int star, const Picture& screen) {
  std::optional<Picture> card = LoadSharePicture("Share/Share_BG");
  const std::optional<Picture> title = LoadSharePicture("Share/Share_Title_" + std::to_string(star));
  const std::optional<Picture> content = LoadSharePicture("Share/Share_Content_" + std::to_string(star));
  if (!card || !title || !content || screen.Pixels.empty()) return std::nullopt;
  Paste(*title, 25, 116, *card);
  Paste(*content, 0, 1068, *card);
  Paste(ShrinkBand(screen), 0, 358, *card);
  return card;
}

}  // namespace velmora
