// Every text the player sees is looked up by its key in the current language, which is simplified
// Chinese until it is changed. A text, once handed out, stays valid for as long as the game runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/picture.h"
#include "foundation/action.h"
#include "foundation/singleton.h"
#include "foundation/tables/models.h"

namespace velmora {

// Only the first three have texts.
enum class PlatLanguage { zh_CN, zh_TW, en, ja, th, ko, none };

struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using TextPack = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

// The texts of all languages. A key that stands twice, or a missing column, fails the load.
struct LanguageTextDic : AbstractDic<LanguageTextDic> {
  static constexpr const char* kFileName = "LanguageTextDic.data";
  void MakeDic(const GameDataTableParser& parser);

  TextPack CN_content, TW_content, EN_content;
};

class MultiLanguageCtrl : public T_SingleTonBase<MultiLanguageCtrl> {
 public:
  using DoDelegate = Action;

  MultiLanguageCtrl() { LoadData(); }

  // A missing key is logged and gives the empty text.
  const std::string& GetText(std::string_view key) const;
  // A missing key is logged and gives null; so does, silently, a path that holds no picture.
  std::shared_ptr<const engine::Picture> GetImg(std::string_view key);

  PlatLanguage Sys_Language() const { return sys_language_; }
  // A language without texts keeps the texts of the one before.
  void ChangeLanguagePack(PlatLanguage language);

  // The handler runs after every change of language, until its owner unsubscribes or is gone.
  void Subscribe(const engine::Object* owner, DoDelegate handler);
  void Unsubscribe(const engine::Object* owner);

  const TextPack* cur_languageTPack = nullptr;  // The current language's texts.
  // From picture key to the path of a PNG in the UI bundle. The game's own pictures go by "url_" texts.
  TextPack cur_languageIPack;

 private:
  struct Subscriber {
    engine::Handle<const engine::Object> Owner;
    DoDelegate Handler;
  };

  void LoadData();

  PlatLanguage sys_language_ = PlatLanguage::zh_CN;
  std::map<std::string, std::shared_ptr<const engine::Picture>, std::less<>> img_sprite_;
  std::vector<Subscriber> replace_handler_;
};

}  // namespace velmora
