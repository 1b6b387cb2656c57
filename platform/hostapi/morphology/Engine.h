#pragma once

#include "glotta/LanguageId.h"
#include "tessil/Object.h"

#include <string_view>

namespace Morphology {

/// The words of one language in all their forms. It may be asked from several threads at once.
class ILanguageModel : public virtual Tsl::IObject {
public:
    virtual bool IsKnownWord(std::u16string_view word) const = 0;
};

/// A host need not have one: creating it then throws a Tsl::CException.
class IEngine : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"MorphologyEngine.5";

    /// Null when the language is not supported.
    virtual Tsl::CPtr<ILanguageModel> FindModel(Glotta::LanguageId language) const = 0;
};

} // namespace Morphology
