#pragma once

#include "hostapi/services/PredefinedLanguages.h"

namespace Host {

/// This host has no recogniser of its own and so no alphabets; the library then goes by its own tables alone.
class CPredefinedLanguages final : public DocumentProcessing::IPredefinedLanguages {
public:
    std::span<const DocumentProcessing::CPredefinedLanguage> GetLanguages() const override { return {}; }
};

} // namespace Host
