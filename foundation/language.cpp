/*
 * Fills one text pack per language from the table and answers look-ups from the pack that is
 * current. A change of language first switches the pack pointer and drops the cached pictures,
 * then runs the handlers, so that their look-ups see the result. Pictures are decoded on first
 * request and shared afterwards.
 */
#include "foundation/language.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "foundation/util.h"

namespace velmora {

void LanguageTextDic::MakeDic(const GameDataTableParser& parser) {
  const auto cell = [&](const std::string& column) {
    const Cell text = parser.GetFieldValue(column);
    if (!text) throw engine::FileError(kFileName, "there is no column " + column);
    return *text;
  };
  const std::string key(cell("keyName"));
  // A row whose key is empty or contains "//" anywhere is skipped before its texts are read or
  // checked.
  if (key.empty() || key.find("//") != key.npos) return;
  // All three packs receive the same keys, so checking one is enough.
  if (CN_content.contains(key)) throw engine::FileError(kFileName, "the key " + key + " stands twice");
  CN_content.emplace(key, Util::ToUnescape(cell("CN_content")));
  TW_content.emplace(key, Util::ToUnescape(cell("TW_content")));
  EN_content.emplace(key, Util::ToUnescape(cell("EN_content")));
}

const std::string& MultiLanguageCtrl::GetText(std::string_view key) const {
  static const std::string kNoText;
  if (const auto found = cur_languageTPack->find(key); found != cur_languageTPack->end())
    return found->second;
  engine::LogError("不存在文本键值：" + std::string(key));
  return kNoText;
}

std::shared_ptr<const engine::Picture> MultiLanguageCtrl::GetImg(std::string_view key) {
  const auto path = cur_languageIPack.find(key);
  if (path == cur_languageIPack.end()) {
    engine::LogError("不存在图片键值：" + std::string(key));
    return nullptr;
  }
  if (const auto loaded = img_sprite_.find(key); loaded != img_sprite_.end()) return loaded->second;
  const engine::Bundle& bundle = engine::Current().Use<engine::Assets>().Open("uipanel");
  // This miss is not remembered, so the next request looks again.
  if (!bundle.Contains(path->second)) return nullptr;
  return img_sprite_[path->first] =
             std::make_shared<engine::Picture>(engine::Picture::FromPng(bundle.Read(path->second).Bytes));
}

void MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage language) {
  sys_language_ = language;
  LoadData();
  // A copy, since a handler may subscribe or unsubscribe.
  for (const Subscriber& subscriber : std::vector(replace_handler_)) {
    // An owner that goes away during the loop is skipped through its handle.
    if (subscriber.Owner) subscriber.Handler();
  }
}

void MultiLanguageCtrl::Subscribe(const engine::Object* owner, DoDelegate handler) {
  replace_handler_.push_back({owner, std::move(handler)});
}

void MultiLanguageCtrl::Unsubscribe(const engine::Object* owner) {
  std::erase_if(replace_handler_, [&](const Subscriber& each) { return !each.Owner || each.Owner == owner; });
}

void MultiLanguageCtrl::LoadData() {
  img_sprite_.clear();
  const LanguageTextDic& table = LanguageTextDic::Instance();
  // On a change from en to ja none of these match: Sys_Language() gives ja while the texts stay
  // English.
  if (sys_language_ == PlatLanguage::zh_CN) cur_languageTPack = &table.CN_content;
  if (sys_language_ == PlatLanguage::zh_TW) cur_languageTPack = &table.TW_content;
  if (sys_language_ == PlatLanguage::en) cur_languageTPack = &table.EN_content;
}

}  // namespace velmora
