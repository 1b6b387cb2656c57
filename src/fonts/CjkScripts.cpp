/*
 * Maps a language id to at most one script flag by testing three regions first and whole language
 * families after them.
 */
#include "fonts/CjkScripts.h"

#include "glotta/Languages.h"

namespace Lumora {

CjkScripts GetCjkScriptFlagOfLanguage(Glotta::LanguageId language)
{
    namespace Languages = Glotta::Languages;
    // These regions come first because the general Chinese test below gives the simplified flag to
    // whatever variant reaches it.
    if (language == Languages::ChineseTaiwan || language == Languages::ChineseHongKong ||
        language == Languages::ChineseMacau) {
        return CjkScript::TraditionalChinese;
    }
    if (Languages::IsVariantOf(language, Languages::Chinese)) {
        return CjkScript::SimplifiedChinese;
    }
    if (Languages::IsVariantOf(language, Languages::Japanese)) {
        return CjkScript::Japanese;
    }
    if (Languages::IsVariantOf(language, Languages::Korean)) {
        return CjkScript::Korean;
    }
    return {};
}

} // namespace Lumora
