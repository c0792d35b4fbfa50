/*
 * Looks up the node's name or the key set by code in the current language and hands the result to
 * the target, which Refesh has already checked.
 */
#include "foundation/replacers.h"

#include "engine/core/format.h"
#include "foundation/util.h"

namespace velmora {

void TextReplace::doRefesh() { m_target->Get().SetText(Util::ToLanguageText(Owner().Name)); }

void ImgReplace::doRefesh() { m_target->Get().SetPicture(Util::ToLanguageImg(Owner().Name)); }

void CodeTextReplace::doRefesh() {
  const std::string& text = Util::ToLanguageText(cur_keyName);
  const std::vector<engine::FormatArg> arguments(arr_Params.begin(), arr_Params.end());
  // Without arguments the text goes in as it is, unformatted.
  m_target->Get().SetText(arguments.empty() ? text : engine::FormatList(text, arguments));
}

void CodeImgReplace::doRefesh() { m_target->Get().SetPicture(Util::ToLanguageImg(cur_keyName)); }

}  // namespace velmora
