#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "lists/markers/EnumerationMarker.h"
#include "lists/markers/EnumerationParserType.h"

#include <optional>

namespace Lumora {

/// What the list-item model knows about a line. Lengths are in heights of the line. A feature without a value, and a
/// side on which nothing was found, reach the model as NoFeatureValue.
struct CListItemFeatures final : CFeaturesVector {
    struct CPage {
        int pictureCount = 0;
        int textCount = 0;
        int tableCount = 0;
        std::optional<float> lineCountPerText;
        int exclamationMarkCount = 0;
        int questionMarkCount = 0;
    };

    struct CParagraph {
        bool isRightToLeft = false;
        int lineCount = 0;
        int dropCapLetterCount = 0;
        std::optional<bool> endsWithSemicolon;
    };

    /// The sides of the line on which blocks of one kind lie close by.
    struct CSides {
        bool left = false;
        bool top = false;
        bool right = false;
        bool bottom = false;
    };

    /// The characters before the first white space. There are no values when the line starts with one.
    struct CLeadingWord {
        std::optional<bool> startsWithDash;
        std::optional<bool> startsWithSmallLetter;
        std::optional<bool> startsWithLetterOrDigit;
        std::optional<float> letterOrDigitShare;
        std::optional<float> letterShare;
        std::optional<float> capitalsPerSmallLetter;
    };

    struct CCharacters {
        int digitCount = 0;
        int dashCount = 0;
        int commaCount = 0;
        int dotCount = 0;
        int quoteCount = 0;
        int exclamationMarkCount = 0;
        int questionMarkCount = 0;
        int bracketCount = 0;
        bool startsWithI = false;
        bool startsWithQuote = false;
        /// Of the very last character, which in a finished line is the break; the model is trained that way.
        bool endsWithDigit = false;
    };

    CPage page;
    int textLineCount = 0;
    CParagraph paragraph;
    int indexInParagraph = 0;
    float startIndent = 0;
    float endIndent = 0;
    CSides pictures;
    CSides tables;

    /// These four go by the words of the text model, among which a space is one.
    int wordCount = 0;
    std::optional<int> firstWordLength;
    std::optional<bool> startsWithSuperscript;
    std::optional<float> firstLetterWidth;

    CLeadingWord leadingWord;
    bool isSecondWordDash = false;
    bool isDialogue = false;
    CCharacters characters;
    /// What each of LineMarkerTypes reads at the start of the line.
    std::array<std::optional<CEnumerationMarker>, LineMarkerTypes.size()> markers;

    bool HasMarker() const;
    void WriteFeatures(const CFeatureWriter& features) const override;
};

} // namespace Lumora
