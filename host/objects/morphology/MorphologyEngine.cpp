/*
 * Finds the Hunspell dictionaries in a list of folders and picks a model by language. A dictionary
 * counts when its .dic file is named by a known language code and has an .aff file beside it. The
 * order of the folders, then of the sorted file names, decides between several for one language,
 * as FindModel takes the first. The constructors end in the private one, which refuses an empty
 * list.
 */
#include "host/objects/morphology/MorphologyEngine.h"

#include "glotta/Languages.h"
#include "host/objects/morphology/HunspellModel.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace Host {

namespace {

std::vector<std::string> ListInstalledFolders()
{
    std::vector<std::string> folders;
    if (const char* searchPath = std::getenv("DICPATH")) {
        std::istringstream stream(searchPath);
        // A DICPATH of a:b gives a, b and then the two system folders, so a dictionary found there
        // wins over a system one for the same language.
        for (std::string folder; std::getline(stream, folder, ':');) {
            folders.push_back(folder);
        }
    }
    folders.emplace_back("/usr/local/share/hunspell");
    folders.emplace_back("/usr/share/hunspell");
    return folders;
}

// Sorted, so that the choice among them does not depend on the file system. A missing folder has none.
std::vector<std::filesystem::path> ListWordFiles(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".dic") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// Copies the list kept for the process, but the pointers in it lead to the same models, so engines
// share the dictionaries already read.
CMorphologyEngine::CMorphologyEngine() : CMorphologyEngine(GetInstalledDictionaries()) {}

CMorphologyEngine::CMorphologyEngine(const std::vector<std::string>& folders)
    : CMorphologyEngine(FindDictionaries(folders))
{
}

CMorphologyEngine::CMorphologyEngine(std::vector<CDictionary> available) : dictionaries(std::move(available))
{
    if (dictionaries.empty()) {
        throw Tsl::CException("no Hunspell dictionary is installed");
    }
}

Tsl::CPtr<Morphology::ILanguageModel> CMorphologyEngine::FindModel(Glotta::LanguageId language) const
{
    Tsl::CPtr<Morphology::ILanguageModel> variantModel;
    for (const CDictionary& dictionary : dictionaries) {
        if (dictionary.language == language) {
            return dictionary.model;
        }
        // Only the first variant is kept, and the search goes on because the language itself may
        // come later: a variant at place 0 gives way to an exact match at place 3.
        if (!variantModel && Glotta::Languages::IsVariantOf(language, dictionary.language)) {
            variantModel = dictionary.model;
        }
    }
    // Null when neither the language nor a variant was found.
    return variantModel;
}

std::vector<CMorphologyEngine::CDictionary> CMorphologyEngine::FindDictionaries(const std::vector<std::string>& folders)
{
    std::vector<CDictionary> found;
    for (const std::string& folder : folders) {
        for (const std::filesystem::path& wordFile : ListWordFiles(folder)) {
            const auto language = Glotta::Languages::FindByCode(wordFile.stem().string());
            const auto affixFile = std::filesystem::path(wordFile).replace_extension(".aff");
            std::error_code error;
            if (language && std::filesystem::exists(affixFile, error)) {
                found.push_back({*language, Tsl::MakeObject<CHunspellModel>(affixFile.string(), wordFile.string())});
            }
        }
    }
    return found;
}

// The library makes an engine for every page, and reading a dictionary takes longer than analysing one.
const std::vector<CMorphologyEngine::CDictionary>& CMorphologyEngine::GetInstalledDictionaries()
{
    // Filled once, on the first call, even when several threads call together. Dictionaries
    // installed later do not enter this list while the process runs.
    static const std::vector<CDictionary> installed = FindDictionaries(ListInstalledFolders());
    return installed;
}

} // namespace Host
