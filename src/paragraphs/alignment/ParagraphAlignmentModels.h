#pragma once

#include "entry/patterns/PatternsClassifier.h"
#include "hostapi/textlayout/ParagraphParams.h"

namespace Lumora {

class CParagraphAlignmentFeatures;
class CTextStreamParagraph;

/// The nine models of paragraph alignment: whether a paragraph of several lines, or of one, is left aligned, centred
/// or right aligned, and whether one of each alignment is justified. Built once for the process.
class CParagraphAlignmentModels {
public:
    static constexpr std::u16string_view FileName = u"Lumora.ParagraphAlignment.pat";

    static const CParagraphAlignmentModels& Get();

    /// Asks the models of the line count in the order of the text's direction; the first that says yes decides.
    TextLayout::ParagraphAlignment ClassifyAlignment(const CParagraphAlignmentFeatures& features,
                                                     const CTextStreamParagraph& paragraph, bool isRightToLeft) const;
    bool IsJustified(const CParagraphAlignmentFeatures& features, const CTextStreamParagraph& paragraph,
                     TextLayout::ParagraphAlignment alignment) const;

private:
    enum ModelIndex {
        IsLeft,
        IsCentre,
        IsRight,
        IsLeftJustified,
        IsCentreJustified,
        IsRightJustified,
        IsOneLineLeft,
        IsOneLineCentre,
        IsOneLineRight,
        ModelCount
    };
    static constexpr std::u16string_view ModelNames[ModelCount] = {
        u"Alignment_IsLeft_0.5",         u"Alignment_IsCenter_4.",        u"Alignment_IsRight_0.5",
        u"LeftAlignment_IsJustify_2.",   u"CenterAlignment_IsJustify_4.", u"RightAlignment_IsJustify_0.25",
        u"OneLineAlignment_IsLeft_0.25", u"OneLineAlignment_IsCenter_8.", u"OneLineAlignment_IsRight_4."};

    CPatternsClassifier models[ModelCount];

    CParagraphAlignmentModels();

    bool Says(ModelIndex model, const CParagraphAlignmentFeatures& features,
              const CTextStreamParagraph& paragraph) const;
};

} // namespace Lumora
