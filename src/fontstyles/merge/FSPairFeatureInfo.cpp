/*
 * Holds the one table that ties each feature of a cluster pair to its position, its name for the
 * models and the value it has until measured. The position is the link between the users of the
 * table: the calculator writes a value by index, and the patterns manager hands the names to the
 * models in the same order. GetPairFeatureInfo gives a single entry, while DefaultPairFeatures
 * gives the whole starting set, built from the same entries. Nothing here changes at run time, so
 * both can be called from any thread.
 */
#include "fontstyles/merge/FSPairFeatureInfo.h"

#include "tessil/Errors.h"

namespace Lumora {

namespace {

// Short names for the two kinds, so that an entry of the table fits on one line. The kind does not
// change the storage: both sorts of feature lie in the same array.
constexpr FSPairFeatureKind Numeric = FSPairFeatureKind::Numeric;
// The calculator writes a truth value as 1 or 0. The entries of this kind all have the default 0,
// so one that was not set reads the same as false.
constexpr FSPairFeatureKind Boolean = FSPairFeatureKind::Boolean;

// The models read the features by these names, so no name may change without training them again. A feature that
// cannot be measured keeps its default. The two members of a pair (_N, _P) take the same measured value but start
// apart, so that a model tells a missing measure from any measured one.
constexpr CFSPairFeatureInfo PairFeatures[] = {
    {u"FSCPF_Statistics_Length1", 0, Numeric},
    {u"FSCPF_Statistics_Length2", 0, Numeric},
    {u"FSCPF_Statistics_LengthMin", 0, Numeric},
    {u"FSCPF_Statistics_LengthRatio", 0, Numeric},
    {u"FSCPF_Statistics_MeanHeightInPixels", 0, Numeric},
    {u"FSCPF_Statistics_SureAlphaNumericCount1", 0, Numeric},
    {u"FSCPF_Statistics_SureAlphaNumericRate1", 0, Numeric},
    {u"FSCPF_Statistics_SureAlphaNumericCount2", 0, Numeric},
    {u"FSCPF_Statistics_SureAlphaNumericRate2", 0, Numeric},
    {u"FSCPF_Statistics_UpperCaseLetterCount1", 0, Numeric},
    {u"FSCPF_Statistics_UpperCaseLetterCount2", 0, Numeric},
    {u"FSCPF_Statistics_LowerCaseLetterCount1", 0, Numeric},
    {u"FSCPF_Statistics_LowerCaseLetterCount2", 0, Numeric},
    {u"FSCPF_Attributes_IsDropCap", 0, Boolean},
    {u"FSCPF_Attributes_IsStrikeout", 0, Boolean},
    {u"FSCPF_Attributes_IsColumnsBased", 0, Boolean},
    {u"FSCPF_Attributes_IsItalic1", 0, Boolean},
    {u"FSCPF_Attributes_IsItalic2", 0, Boolean},
    {u"FSCPF_Attributes_IsSmallcaps1", 0, Boolean},
    {u"FSCPF_Attributes_IsSmallCaps2", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsUndefined", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsEuropean", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsArmenian", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsHebrew", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsGeorgian", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsThai", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsArabic", 0, Boolean},
    {u"FSCPF_Attributes_WritingIsHieroglyph", 0, Boolean},
    {u"FSCPF_Digits_DigitsRatio1", 0, Numeric},
    {u"FSCPF_Digits_DigitsRatio2", 0, Numeric},
    {u"FSCPF_Digits_AmbiguousDigitsRatio1", 0, Numeric},
    {u"FSCPF_Digits_AmbiguousDigitsRatio2", 0, Numeric},
    {u"FSCPF_Digits_EnglishDigitsRatio1", 0, Numeric},
    {u"FSCPF_Digits_EnglishDigitsRatio2", 0, Numeric},
    {u"FSCPF_Pages_PagesDistance", 0, Numeric},
    {u"FSCPF_CommonSymbols_CommonLength", 0, Numeric},
    {u"FSCPF_CommonSymbols_CommonLengthRatio", 0, Numeric},
    {u"FSCPF_CommonSymbols_CommonCodesCount", 0, Numeric},
    {u"FSCPF_CommonSymbols_MeanBlackAreaDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_MeanBlackAreaDiff_P", 2, Numeric},
    {u"FSCPF_CommonSymbols_SizeDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_SizeDiff_P", 2, Numeric},
    {u"FSCPF_CommonSymbols_DeviationDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_DeviationDiff_P", 2, Numeric},
    {u"FSCPF_CommonSymbols_VerticalDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_VerticalDiff_P", 2, Numeric},
    {u"FSCPF_CommonSymbols_LinearDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_LinearDiff_P", 2, Numeric},
    {u"FSCPF_CommonSymbols_BlackDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_BlackDiff_P", 2, Numeric},
    {u"FSCPF_CommonSymbols_AllDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_AllDiff_P", 2, Numeric},
    {u"FSCPF_CommonSymbols_AllWithCorrectedBlackDiff_N", -1, Numeric},
    {u"FSCPF_CommonSymbols_AllWithCorrectedBlackDiff_P", 2, Numeric},
    {u"FSCPF_Height_SureStatistics_AbsWeight", 0, Numeric},
    {u"FSCPF_Height_SureStatistics_RelWeight", 0, Numeric},
    {u"FSCPF_Height_HeightRatioDiff_AbsWeight", 0, Numeric},
    {u"FSCPF_Height_HeightRatioDiff_RelWeight", 0, Numeric},
    {u"FSCPF_Height_HeightRatioDiff_N", -1, Numeric},
    {u"FSCPF_Height_HeightRatioDiff_P", 2, Numeric},
    {u"FSCPF_Thickness_IntegralThicknessRatio_AbsWeight", 0, Numeric},
    {u"FSCPF_Thickness_IntegralThicknessRatio_RelWeight", 0, Numeric},
    {u"FSCPF_Thickness_IntegralThicknessRatio_N", -3, Numeric},
    {u"FSCPF_Thickness_IntegralThicknessRatio_P", 3, Numeric},
    {u"FSCPF_Thickness_IntegralThicknessRatioAbs_N", -3, Numeric},
    {u"FSCPF_Thickness_IntegralThicknessRatioAbs_P", 3, Numeric},
    {u"FSCPF_Thickness_CommonThicknessRatio_AbsWeight", 0, Numeric},
    {u"FSCPF_Thickness_CommonThicknessRatio_RelWeight", 0, Numeric},
    {u"FSCPF_Thickness_CommonThicknessRatio_N", -3, Numeric},
    {u"FSCPF_Thickness_CommonThicknessRatio_P", 3, Numeric},
    {u"FSCPF_Thickness_CommonThicknessRatioAbs_N", -3, Numeric},
    {u"FSCPF_Thickness_CommonThicknessRatioAbs_P", 3, Numeric},
    {u"FSCPF_Binarization_ThresholdDiffAbsolute", 0, Numeric},
    {u"FSCPF_Binarization_BlackAreaDelta", 0, Numeric},
    {u"FSCPF_Binarization_ThresholdDiffNormalized", 0, Numeric},
    {u"FSCPF_Binarization_ThresholdDiffNormalizedAbs", 0, Numeric},
    {u"FSCPF_Relations_InlineContact", 0, Numeric},
    {u"FSCPF_Relations_CommonInlineContact", 0, Numeric},
    {u"FSCPF_Relations_InlineContactOnLeft", 0, Numeric},
    {u"FSCPF_Relations_InlineContactOnRight", 0, Numeric},
    {u"FSCPF_Relations_InterlineContact", 0, Numeric},
    {u"FSCPF_Relations_CommonLine", 0, Numeric},
    {u"FSCPF_Relations_CommonParagraph", 0, Numeric},
    {u"FSCPF_Relations_CommonBlock", 0, Numeric},
    {u"FSCPF_Relations_CommonTableRow", 0, Numeric},
    {u"FSCPF_Relations_CommonTableHeaderRow", 0, Numeric},
    {u"FSCPF_Relations_CommonTableColumn", 0, Numeric},
    {u"FSCPF_Relations_CommonTableColumnWithoutHeader", 0, Numeric},
    {u"FSCPF_ParagraphDominant_HasParagraphDominantRelations", 0, Numeric},
    {u"FSCPF_ParagraphDominant_ToParagraphDominant1To2", 0, Numeric},
    {u"FSCPF_ParagraphDominant_ToParagraphDominant2To1", 0, Numeric},
    {u"FSCPF_ParagraphDominant_ToParagraphDominantSum", 0, Numeric},
    {u"FSCPF_ParagraphDominant_CommonParagraphDominant", 1, Numeric},
    {u"FSCPF_ParagraphDominant_IsParagraphDominant1", 0, Numeric},
    {u"FSCPF_ParagraphDominant_IsParagraphDominant2", 0, Numeric},
    {u"FSCPF_Structure_HasStructureRelations", 0, Boolean},
    {u"FSCPF_Structure_ToPageDominant1To2", 0, Numeric},
    {u"FSCPF_Structure_ToPageDominant2To1", 0, Numeric},
    {u"FSCPF_Structure_ToPageDominantSum", 0, Numeric},
    {u"FSCPF_Structure_CommonPageDominant", 1, Numeric},
    {u"FSCPF_Structure_IsPageDominant1", 0, Numeric},
    {u"FSCPF_Structure_IsPageDominant2", 0, Numeric},
    {u"FSCPF_Structure_PageNumberInHeader", 0, Numeric},
    {u"FSCPF_Structure_PageNumberInFooter", 0, Numeric},
    {u"FSCPF_Structure_Footer", 0, Numeric},
    {u"FSCPF_Structure_Header", 0, Numeric},
    {u"FSCPF_Family_HasFamilyRelations", 0, Boolean},
    {u"FSCPF_Family_CommonItalicParent", 0, Numeric},
    {u"FSCPF_Family_HasItalicParent1", 0, Numeric},
    {u"FSCPF_Family_HasItalicParent2", 0, Numeric},
    {u"FSCPF_Family_CommonSmallcapsParent", 0, Numeric},
    {u"FSCPF_Family_HasSmallcapsParent1", 0, Numeric},
    {u"FSCPF_Family_HasSmallcapsParent2", 0, Numeric},
    {u"FSCPF_Family_CommonBoldParent", 0, Numeric},
    {u"FSCPF_Family_HasBoldParent1", 0, Numeric},
    {u"FSCPF_Family_HasBoldParent2", 0, Numeric},
    {u"FSCPF_ContextWriting_IsUndefined", 0, Boolean},
    {u"FSCPF_ContextWriting_IsEuropean", 0, Boolean},
    {u"FSCPF_ContextWriting_IsArmenian", 0, Boolean},
    {u"FSCPF_ContextWriting_IsHebrew", 0, Boolean},
    {u"FSCPF_ContextWriting_IsGeorgian", 0, Boolean},
    {u"FSCPF_ContextWriting_IsThai", 0, Boolean},
    {u"FSCPF_ContextWriting_IsArabic", 0, Boolean},
    {u"FSCPF_ContextWriting_IsHieroglyph", 0, Boolean},
};
// The length of the table comes from its entries, so one added or removed without changing the
// count stops the build here. Had the array been declared with the count, a forgotten entry would
// be filled with zeros and an empty name instead. The check sees only the number: two entries that
// change places still pass, though values written by index would then reach the models under each
// other's names.
static_assert(std::size(PairFeatures) == FSPairFeatureCount);

} // namespace

// The reference is to the static table and stays valid for the whole run, as does the text of the
// name, which is a literal. It can be kept without a copy.
const CFSPairFeatureInfo& GetPairFeatureInfo(int index)
{
    // Valid indexes run from 0 to FSPairFeatureCount - 1; the count itself is already past the end
    // of the table.
    TSL_ASSERT(index >= 0 && index < FSPairFeatureCount);
    return PairFeatures[index];
}

// Zeros would not do as a starting set. The HeightRatioDiff pair starts at -1 and 2: a measured
// 0.3 makes both 0.3, while an unmeasured pair stays apart. From zeros, a missing measure would
// look like a measured difference of 0. The two features of a common dominant start at 1 for their
// part, not at 0.
const CFSPairFeatures& DefaultPairFeatures()
{
    // Computed by the compiler from the table, so there is no order of initialisation to mind and
    // no work at the first call. A default edited in the table arrives here by itself.
    static constexpr CFSPairFeatures Defaults = [] {
        CFSPairFeatures features{};
        for (int index = 0; index < FSPairFeatureCount; ++index) {
            // Every element is overwritten, as the assertion on the table's size guarantees an
            // entry for each index; the zeros set above only satisfy the rule that a constant must
            // be initialised.
            features[index] = PairFeatures[index].defaultValue;
        }
        return features;
    }();
    // All callers share this one constant set; whoever wants to fill in measures needs a copy of
    // it.
    return Defaults;
}

} // namespace Lumora
