// Checks the UI package against everything that refers to it: its own layouts, the code, the tables and the
// texts.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/ui/main_stage.h"
#include "engine/ui/text/code_points.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/widgets.h"
#include "foundation/language.h"
#include "foundation/tables/story_tables.h"
#include "foundation/ui_manager.h"
#include "screen/panel_game_main.h"
#include "tests/support/game_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;
using testing::IsEmpty;

// Every complete "ui://" id written in the files below a folder of the repository.
std::set<std::string> IdsWrittenIn(const std::string& folder) {
  std::set<std::string> ids;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string text = (std::stringstream() << std::ifstream(entry.path()).rdbuf()).str();
    for (auto at = text.find("ui://"); at != text.npos; at = text.find("ui://", at + 1)) {
      // An id ends before the first quote, comma, angle bracket, backquote, space or line end.
      // Where none follows, find_first_of gives npos, and substr then stops at the end of the
      // text.
      const std::string id = text.substr(at, text.find_first_of("\",<` \r\n", at) - at);
      if (!id.ends_with('/') && !id.ends_with('_')) ids.insert(id);
    }
  }
  return ids;
}

class InterfaceContent : public GameTest {
 protected:
  // Opening the game looks up every name that the main panel needs.
  InterfaceContent() { Open(); }

  // Answers the ids themselves and not just whether there are any, so that a failed check prints
  // each one.
  std::vector<std::string> Missing(const std::set<std::string>& ids) {
    std::vector<std::string> missing;
    for (const std::string& id : ids) {
      if (!ui::TheStage().GetPackage().Has(id)) missing.push_back(id);
    }
    return missing;
  }
};

// Builds each component without the panel around it, so a layout that throws is named by its own
// url and the loop still goes on to the rest.
TEST_F(InterfaceContent, EveryRowAndPageCanBeBuiltByItself) {
  int built = 0;
  for (const std::string& url : ui::TheStage().GetPackage().ComponentUrls()) {
    if (!url.starts_with("ui://row/") && !url.starts_with("ui://chat/") && !url.starts_with("ui://page/"))
      continue;
    if (url == "ui://row/ware") continue;  // Only a base for the three kinds of ware.
    EXPECT_NO_THROW(ui::TheStage().Create(url)) << url;
    ++built;
  }
  // If the list were empty or the prefixes no longer matched, nothing would be built and nothing
  // could fail; the count catches that.
  EXPECT_GT(built, 20);
}

TEST_F(InterfaceContent, ThePackageHasEveryIdThatIsWrittenAnywhere) {
  for (const char* folder :
       {"screen", "state", "story", "services", "platform", "data/tables", "data/text", "data/ui"}) {
    EXPECT_THAT(Missing(IdsWrittenIn(folder)), IsEmpty()) << folder;
  }
}

TEST_F(InterfaceContent, ThePackageHasEveryTemplatePortraitAndColourOfTheChat) {
  std::set<std::string> ids;
  for (const ChatItemData& row : ChatItemDataDBModel::Instance().GetList()) {
    ids.insert({row.ResURL, row.IconURL, row.BarURL});
  }
  // A row that lacks one of the three adds an empty string, which is no id.
  ids.erase("");
  // Stops here if the table came out empty, since an empty set has nothing missing and would pass.
  ASSERT_THAT(ids, testing::Contains("ui://chat/say"));
  EXPECT_THAT(Missing(ids), IsEmpty());
}

TEST_F(InterfaceContent, EveryCaptionFitsItsBoxInEveryLanguage) {
  // The cast is unchecked: it relies on the main panel being the current one once the game is
  // open.
  auto& panel = static_cast<Panel_GameMain&>(*UIManager::Instance().CurPanel);
  for (const PlatLanguage language : {PlatLanguage::zh_CN, PlatLanguage::zh_TW, PlatLanguage::en}) {
    MultiLanguageCtrl::Instance().ChangeLanguagePack(language);
    panel.ChangeLG();
    int checked = 0;
    panel.CMP->ForEachDescendant([&](ui::Widget& widget) {
      auto* text = dynamic_cast<ui::Text*>(&widget);
      if (!text || text->GetText().empty()) return;
      EXPECT_FALSE(text->Overflows()) << text->Path() << ": " << text->GetText();
      ++checked;
    });
    // Without a least count, a walk that found no captions would pass.
    EXPECT_GT(checked, 150);
  }
}

// In its regular and its bold face, since any text may be set in bold.
TEST_F(InterfaceContent, TheFontHasEveryCharacterOfEveryText) {
  ui::Fonts& fonts = ui::TheStage().GetFonts();
  const LanguageTextDic& texts = LanguageTextDic::Instance();
  for (const bool bold : {false, true}) {
    const int face = fonts.Find("Zpix", bold);
    std::vector<std::string> lacking;
    for (const TextPack* pack : {&texts.CN_content, &texts.TW_content, &texts.EN_content}) {
      ASSERT_FALSE(pack->empty());
      for (const auto& [key, text] : *pack) {
        // Goes by code points, not bytes: a Chinese character that takes three bytes in UTF-8 is
        // looked up once.
        for (const char32_t character : ui::ToCodePoints(text)) {
          // A line break is laid out and not drawn, so it needs no glyph.
          if (character != U'\n' && !fonts.Has(face, character))
            lacking.push_back(key + ": " + ui::ToUtf8({&character, 1}));
        }
      }
    }
    EXPECT_THAT(lacking, IsEmpty()) << (bold ? "bold" : "regular");
  }
}

}  // namespace
}  // namespace velmora
