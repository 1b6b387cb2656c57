/*
 * Makes the objects in which a recogniser's results and settings are passed on: a word around a
 * single variant, and parameters for a list of languages. The order of the languages is kept both
 * in the list and in the joined name.
 */
#include "host/objects/recognition/RecognizerOutput.h"

#include "glotta/Languages.h"

namespace Host {

using namespace DocumentProcessing;

Tsl::CPtr<CRecognizedWord> MakeWord(CWordVariant variant)
{
    // Characters are most of a page's memory, so no spare room is kept for more.
    variant.chars.SetBufferSize(variant.chars.Size());
    auto word = Tsl::MakeObject<CRecognizedWord>();
    word->variants.Add(std::move(variant));
    return word;
}

Tsl::CPtr<CRecognitionParams> MakeRecognitionParams(const Tsl::CArray<Glotta::LanguageId>& languages)
{
    auto params = Tsl::MakeObject<CRecognitionParams>();
    params->languages.SetBufferSize(languages.Size());
    for (const Glotta::LanguageId id : languages) {
        CRecognitionLanguage& language = params->languages.AddNew();
        language.id = id;
        language.name = Glotta::Languages::GetProperties(id).name;
        language.openingMarks = Tsl::CUnicodeSet(u"(\"'«„¡¿");
        // The straight quotes are in both sets, since their shape does not tell which side they
        // stand on.
        language.closingMarks = Tsl::CUnicodeSet(u")\"'».,:;!?");

        // The comma goes between names only, so one language gives just its name and two give
        // "first,second".
        if (!params->languageName.IsEmpty()) {
            params->languageName += u',';
        }
        params->languageName += language.name;
    }
    return params;
}

} // namespace Host
