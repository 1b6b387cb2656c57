#pragma once

namespace Lumora {

class CFeatureWriter;

/// What the paragraph classifiers know about a run of lines: one line, or a paragraph that is grown from them.
/// Lengths are in pixels and flags are 0 or 1. "Start" and "end" follow the direction of the text.
struct CRawParagraphFeatures {
    float firstLineIndent = 0;
    /// Measured from the least start indent.
    float relativeFirstLineIndent = 0;
    float minStartIndent = 0;
    float maxStartIndent = 0;
    float minEndIndent = 0;
    float maxEndIndent = 0;
    /// How far the lines are from being centred.
    float indentDifference = 0;
    /// For a line, the gap above it; for a paragraph, the mean gap inside it.
    float spaceBetweenLines = 0;
    /// See CalcStrokeHeight.
    float strokeHeight = 0;
    float lineHeight = 0;
    float lastLineEndIndent = 0;
    /// Measured from the least end indent.
    float relativeLastLineEndIndent = 0;
    float firstWordWidth = 0;
    float averageSpaceWidth = 0;

    float lineCount = 0;
    float isFirstInText = 0;
    float isRightToLeft = 0;
    float isArabic = 0;
    float hasIntersectingBlock = 0;
    float hasWrapOnLeft = 0;
    float hasWrapOnRight = 0;
    /// How many lines start, and how many end, where the line above does.
    float equalStartIndentCount = 0;
    float equalEndIndentCount = 0;
    /// The room at the end of the line above, in widths of the first word.
    float roomForFirstWord = 0;

    float startsWithDigit = 0;
    float startsWithCapital = 0;
    float startsWithLetterOrDigit = 0;
    float startsWithDash = 0;
    float startsWithSuperscript = 0;
    float startsWithDropCap = 0;
    float firstWordLength = 0;

    float hasMarker = 0;
    float markerValue = 0;
    float markerComponentCount = 0;
    float isNumberMarker = 0;
    float isLetterMarker = 0;
    float isBulletMarker = 0;
    float isRomanMarker = 0;
    float isAsteriskMarker = 0;

    float endsSentence = 0;
    /// A colon counts too.
    float endsWithSemicolon = 0;
    float endsWithComma = 0;
    float endsWithDash = 0;
    float endsLikeContentsEntry = 0;
    float lastWordLength = 0;

    float wordCount = 0;
    /// 1 when there is an ordinary word.
    float hasWords = 0;
    float boldPart = 0;
    float hasCjk = 0;
    float hasCapitals = 0;
    float digitCount = 0;
    float dotCount = 0;
    float dotInsideWordCount = 0;

    float hasTab = 0;
    float hasPlainTab = 0;
    float hasDottedTab = 0;
    float hasUnderlinedTab = 0;
    float tabCountPerLine = 0;

    /// Adds the features in the order and under the names that the models know, the lengths multiplied by the scale.
    void Write(const CFeatureWriter& features, float lengthScale) const;
    /// Adds the same names with NoFeatureValue, for a line that does not exist.
    static void WriteAbsent(const CFeatureWriter& features);

    /// Makes this the paragraph that goes on with the line.
    void MergeLine(const CRawParagraphFeatures& line);

    friend CRawParagraphFeatures operator-(const CRawParagraphFeatures& left, const CRawParagraphFeatures& right);
};

} // namespace Lumora
