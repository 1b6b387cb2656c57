#pragma once

#include "hostapi/morphology/Engine.h"

#include <string>
#include <vector>

namespace Host {

/// Knows the words of the Hunspell dictionaries that are installed. A dictionary is read when
/// a word is first looked up in it.
class CMorphologyEngine : public Morphology::IEngine {
public:
    /// Over the folders of the DICPATH variable and the system's own, which are searched once in a process.
    CMorphologyEngine();
    /// Throws a Tsl::CException when none of the folders has a dictionary of a known language.
    explicit CMorphologyEngine(const std::vector<std::string>& folders);

    /// The dictionary of the language itself, or else the first of another variant of it.
    Tsl::CPtr<Morphology::ILanguageModel> FindModel(Glotta::LanguageId language) const override;

private:
    struct CDictionary {
        Glotta::LanguageId language;
        Tsl::CPtr<Morphology::ILanguageModel> model;
    };

    static std::vector<CDictionary> FindDictionaries(const std::vector<std::string>& folders);
    static const std::vector<CDictionary>& GetInstalledDictionaries();
    explicit CMorphologyEngine(std::vector<CDictionary> available);

    std::vector<CDictionary> dictionaries;
};

} // namespace Host
