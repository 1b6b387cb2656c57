#pragma once

#include "hostapi/recognition/RecognizedChar.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <cstdint>

namespace DocumentProcessing {

enum class WordVariantFlag : std::uint32_t {
    NoSpaceAfter = 0x2,
    UncertainSpaceAfter = 0x4,
    /// The first letter is a capital beyond doubt.
    SureCapital = 0x10,
    RightToLeft = 0x20,
    /// The sign at the end of the word looks much like the other one.
    PeriodMayBeComma = 0x40,
    CommaMayBePeriod = 0x80,
    /// The word's digits are of the height of small letters.
    OldStyleDigits = 0x100,
    /// The word has a capital wherever it stands in a sentence.
    ProperName = 0x800,
    /// The word is a tab, and its characters are the leader.
    Tab = 0x1000,
    /// The word's background does not reach over the space on that side.
    BackgroundStarts = 0x2000,
    BackgroundEnds = 0x4000
};
TSL_DECLARE_FLAGS(WordVariantFlag);
using WordVariantFlags = Tsl::CFlags<WordVariantFlag>;

/// The pattern by which a word was read.
enum class WordModel : std::uint8_t { DictionaryWord, UnlistedWord, Number, Other };

/// How much a reading looks like text.
enum class WordStatus : std::uint8_t { Unknown, Garbage, Poor, Doubtful, Good };

/// One reading of a word.
struct CWordVariant {
    WordVariantFlags flags;
    WordModel model = WordModel::UnlistedWord;
    WordStatus status = WordStatus::Good;
    /// In pixels, in the upright coordinates of the block's text.
    int baseline = 0;
    Tsl::CUnicodeString languageName;
    /// From left to right, in right-to-left words too.
    Tsl::CArray<CRecognizedChar> chars;
};

/// A word with its readings, the chosen one first. It does not change once it is in a line.
struct CRecognizedWord : virtual Tsl::IObject {
    /// Most words have one, which needs no allocation of its own.
    Tsl::CFastArray<CWordVariant, 1> variants;

    const CWordVariant& FirstVariant() const { return variants.First(); }
};

} // namespace DocumentProcessing
