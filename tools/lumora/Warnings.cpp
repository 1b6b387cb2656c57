/*
 * Finds what would spoil a page's result and which settings cannot be used. Report either prints a
 * warning as one line or, when strict, throws it as an error. FindPageShortcomings only gathers
 * reasons and leaves the reporting to its caller, while ReportUnusableSettings reports each
 * setting itself.
 */
#include "tools/lumora/Warnings.h"

#include "glotta/Languages.h"
#include "host/objects/morphology/MorphologyEngine.h"
#include "host/ocr/HocrReader.h"
#include "tessil/SettingsStore.h"
#include "tools/lumora/Messages.h"

#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

namespace Runner {

namespace {

namespace Languages = Glotta::Languages;

// Read as the host reads them, where a code that is not known stands for English.
std::set<Glotta::LanguageId> ListLanguages(const Host::CHocrPage& page)
{
    // A set, so that a language gives one reason however many words of the page are in it.
    std::set<Glotta::LanguageId> languages;
    for (const Host::CHocrBlock& block : page.blocks) {
        for (const Host::CHocrLine& line : block.lines) {
            for (const Host::CHocrWord& word : line.words) {
                languages.insert(Languages::FindByCode(word.language).value_or(Languages::English));
            }
        }
    }
    return languages;
}

bool HasDictionary(Glotta::LanguageId language)
{
    try {
        // Made on the first call and shared by all threads. If making it throws, it stays unmade
        // and the next call tries again.
        static const Host::CMorphologyEngine installed;
        return installed.FindModel(language) != nullptr;
    } catch (const Tsl::CInternalError&) {
        // This handler stands first, so that an internal error is not taken for a lack of
        // dictionaries.
        throw;
    } catch (const Tsl::CException&) {
        return false; // None at all.
    }
}

// Chinese and Japanese break lines between any two characters, and need no hyphens.
bool Hyphenates(Glotta::LanguageId language)
{
    return !Languages::IsCjk(language);
}

} // namespace

void CWarnings::Report(const std::string& subject, const std::string& reason) const
{
    if (isStrict) {
        throw std::runtime_error(subject + ": " + reason);
    }
    const std::scoped_lock lock(mutex);
    // The line break is added after the cleaning, which would turn it into '?'.
    console.errors << "lumora: warning: " << WithoutControls(subject + ": " + reason) << '\n';
}

std::vector<std::string> FindPageShortcomings(const Host::CHocrFile& file, int index)
{
    std::vector<std::string> reasons;
    const Host::CHocrPage& page = file.Page(index);
    if (!file.FindImage(index)) {
        const std::string lack = page.imageName.empty() ? "the page names no image" : page.imageName + " is missing";
        reasons.push_back(lack + ", so fonts, bold and colours come out wrong");
    }
    for (const Glotta::LanguageId language : ListLanguages(page)) {
        // Asking about hyphens first spares Chinese and Japanese a warning about a dictionary they
        // do not need.
        if (Hyphenates(language) && !HasDictionary(language)) {
            const std::string name = Tsl::ToUtf8(Languages::GetProperties(language).name);
            reasons.push_back("no dictionary is installed for " + name + ", so its hyphens stay");
        }
    }
    return reasons;
}

void ReportUnusableSettings(const CWarnings& warnings)
{
    for (const auto& [origin, reason] : Tsl::FindUnusableSettings()) {
        warnings.Report(Tsl::ToUtf8(origin.file), "line " + std::to_string(origin.line) + ": " + Tsl::ToUtf8(reason));
    }
}

} // namespace Runner
