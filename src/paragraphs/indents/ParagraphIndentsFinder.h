#pragma once

#include "entry/patterns/PatternsClassifier.h"
#include "hostapi/textlayout/ParagraphParams.h"

namespace Lumora {

class CParagraphIndentFeatures;
struct CParagraphIndentItemStatistics;
class CTextStreamParagraph;

/// Asks trained models which measured indents of a paragraph are none: the gap of a centred paragraph that is only
/// the spread of its lines, or the ragged side of a left- or right-aligned one. The models are read from
/// "Lumora.ParagraphIndents.pat" once for the process and shared by every thread.
class CParagraphIndentsFinder {
public:
    static constexpr std::u16string_view FileName = u"Lumora.ParagraphIndents.pat";
    enum IndentKind { LeftIndent, RightIndent, FirstLineIndent, KindCount };

    /// Sets to 0 the indents that the models drop; a paragraph without lines keeps all three. The statistics are
    /// those of its item.
    static void Find(const CParagraphIndentItemStatistics& statistics, const CTextStreamParagraph& paragraph,
                     TextLayout::ParagraphAlignment alignment, int& firstLineIndent, int& leftIndent, int& rightIndent);

private:
    static constexpr int AlignmentCount = 3;
    static constexpr std::u16string_view ModelNames[AlignmentCount * KindCount] = {
        u"LeftAlignment_IsLeftIndentNull_0.125",   u"LeftAlignment_IsRightIndentNull_0.125",
        u"LeftAlignment_IsFirstLineIndentNull_1.", u"CenterAlignment_IsLeftIndentNull_0.5",
        u"CenterAlignment_IsRightIndentNull_1.",   u"CenterAlignment_IsFirstLineIndentNull_0.125",
        u"RightAlignment_IsLeftIndentNull_0.5",    u"RightAlignment_IsRightIndentNull_0.5",
        u"RightAlignment_IsFirstLineIndentNull_1."};
    // A centred paragraph's first line is judged only when it is set in less than this many line heights.
    static constexpr int MaxJudgedFirstLineInLines = 2;

    /// By alignment and kind: is that indent none.
    struct CModels {
        CPatternsClassifier classifiers[AlignmentCount * KindCount];

        CModels();
        bool IsNull(const CParagraphIndentFeatures& features, const CTextStreamParagraph& paragraph,
                    TextLayout::ParagraphAlignment alignment, IndentKind kind) const;
    };
    static const CModels& GetModels();
};

} // namespace Lumora
