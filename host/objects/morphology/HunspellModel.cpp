#include "host/objects/morphology/HunspellModel.h"

#include "tessil/UnicodeString.h"

#include <hunspell.hxx>
#include <iconv.h>

#include <mutex>
#include <optional>

namespace Host {

namespace {

// A speller changes as it looks words up, and all spellers share a table that Hunspell does not guard.
std::mutex hunspellMutex;

// Nothing when the encoding is unknown or lacks one of the word's letters.
std::optional<std::string> Encode(std::u16string_view word, const std::string& encoding)
{
    std::string utf8 = Tsl::ToUtf8(word);
    if (encoding == "UTF-8") {
        return utf8;
    }
    const iconv_t converter = iconv_open(encoding == "microsoft-cp1251" ? "CP1251" : encoding.c_str(), "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        return std::nullopt;
    }
    const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);

    // Hunspell's other encodings all take one byte for a letter.
    std::string encoded(word.size(), '\0');
    char* input = utf8.data();
    std::size_t inputLeft = utf8.size();
    char* output = encoded.data();
    std::size_t outputLeft = encoded.size();
    if (iconv(converter, &input, &inputLeft, &output, &outputLeft) != 0) {
        return std::nullopt;
    }
    encoded.resize(encoded.size() - outputLeft);
    return encoded;
}

} // namespace

CHunspellModel::CHunspellModel(std::string affixFileName, std::string wordFileName)
    : affixFile(std::move(affixFileName)), wordFile(std::move(wordFileName))
{
}

CHunspellModel::~CHunspellModel()
{
    const std::lock_guard lock(hunspellMutex);
    speller.reset();
}

bool CHunspellModel::IsKnownWord(std::u16string_view word) const
{
    const std::lock_guard lock(hunspellMutex);
    if (!speller) {
        speller = std::make_unique<Hunspell>(affixFile.c_str(), wordFile.c_str());
    }
    const std::optional<std::string> encoded = Encode(word, speller->get_dict_encoding());
    return encoded && !encoded->empty() && speller->spell(*encoded);
}

} // namespace Host
