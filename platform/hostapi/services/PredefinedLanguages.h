#pragma once

#include "glotta/LanguageId.h"
#include "tessil/Array.h"
#include "tessil/Object.h"
#include "tessil/UnicodeSet.h"

#include <span>
#include <string_view>

namespace DocumentProcessing {

struct CPredefinedLanguage {
    Glotta::LanguageId id = Glotta::UnsetLanguage;
    /// The language's letters and signs, in as many parts as the host tells apart.
    Tsl::CArray<Tsl::CUnicodeSet> alphabets;
};

/// The languages that the host can recognise. Every host registers this class, if only with an empty list.
class IPredefinedLanguages : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"PredefinedLanguages";

    virtual std::span<const CPredefinedLanguage> GetLanguages() const = 0;
};

} // namespace DocumentProcessing
