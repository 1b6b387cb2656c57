#pragma once

#include "hostapi/morphology/Engine.h"

#include <memory>
#include <string>

class Hunspell;

namespace Host {

/// One Hunspell dictionary, in whatever encoding it declares.
class CHunspellModel : public Morphology::ILanguageModel {
public:
    /// The files are read on first use.
    CHunspellModel(std::string affixFileName, std::string wordFileName);
    ~CHunspellModel() override;

    bool IsKnownWord(std::u16string_view word) const override;

private:
    std::string affixFile;
    std::string wordFile;
    mutable std::unique_ptr<Hunspell> speller;
};

} // namespace Host
