/*
 * Lays values from the settings over the parameters that the host passes in. Apply hands the
 * host's object through untouched while the switch is off; otherwise it clones the object and
 * changes the clone in turn: flag words, colour options, modes and pool size. The tables link the
 * text name of a setting or choice with the flag, field or enum value it stands for. One shared
 * instance holds all the settings.
 */
#include "entry/params/LumoraParamsOverride.h"

#include "entry/params/LumoraParams.h"

namespace Lumora {

namespace {

constexpr std::u16string_view Section = u"Lumora\\LumoraParams_Final";

// Each entry ties a flag to the name of its setting, so a new flag needs an entry here before a
// setting can reach it.
constexpr CAttributesRegistryData<ProcessingFlag>::CNamedAttribute FlagNames[] = {
    {QF_InsertEmptyParagraphsForBigInterlines, u"QF_InsertEmptyParagraphsForBigInterlines"},
    {QF_DetectHyperlinks, u"QF_DetectHyperlinks"},
    {QF_DetectDocumentLinks, u"QF_DetectDocumentLinks"},
    {QF_SaveMemory, u"QF_SaveMemory"},
    {QF_SingleDocumentMode, u"QF_SingleDocumentMode"},
    {QF_NeedDetectLogicalStructure, u"QF_NeedDetectLogicalStructure"},
    {QF_ReextractParagraphsOnDocumentLevel, u"QF_ReextractParagraphsOnDocumentLevel"},
    {QF_DetectRunningTitles, u"QF_DetectRunningTitles"},
    {QF_DetectFootnotes, u"QF_DetectFootnotes"},
    {QF_DetectCaptions, u"QF_DetectCaptions"},
    {QF_DetectColumns, u"QF_DetectColumns"},
    {QF_DetectToc, u"QF_DetectToc"},
    {QF_DetectOverflowingParagraphs, u"QF_DetectOverflowingParagraphs"},
    {QF_DetectLists, u"QF_DetectLists"},
    {QF_DetectHeadlines, u"QF_DetectHeadlines"},
    {QF_ClassifySeparators, u"QF_ClassifySeparators"},
    {QF_StrictPageSizeDetection, u"QF_StrictPageSizeDetection"},
    {QF_DetectEntryFields, u"QF_DetectEntryFields"},
    {QF_DetectPicturesInRunningTitles, u"QF_DetectPicturesInRunningTitles"},
    {QF_SaveWordRecognitionVariantRects, u"QF_SaveWordRecognitionVariantRects"},
    {QF_KeepBlocksOrder, u"QF_KeepBlocksOrder"},
    {QF_PdfEditMode, u"QF_PdfEditMode"},
    {QF_CanSafelyCorrectIndentsInPdfEditMode, u"QF_CanSafelyCorrectIndentsInPdfEditMode"},
    {QF_DetectGarbageBlocks, u"QF_DetectGarbageBlocks"},
};

constexpr CAttributesRegistryData<FontDetectionAttribute>::CNamedAttribute FontAttributeNames[] = {
    {FDA_DetectBold, u"FDA_DetectBold"},
    {FDA_DetectItalic, u"FDA_DetectItalic"},
    {FDA_DetectUnderlineStrikeout, u"FDA_DetectUnderlineStrikeout"},
    {FDA_DetectSubscriptsSuperscripts, u"FDA_DetectSubscriptsSuperscripts"},
    {FDA_DetectSmallCaps, u"FDA_DetectSmallCaps"},
    {FDA_DetectDropcaps, u"FDA_DetectDropcaps"},
    {FDA_DetectSerifs, u"FDA_DetectSerifs"},
    {FDA_DetectScaling, u"FDA_DetectScaling"},
    {FDA_DetectSpacing, u"FDA_DetectSpacing"},
    {FDA_DetectFontSize, u"FDA_DetectFontSize"},
    {FDA_DetectFontFamily, u"FDA_DetectFontFamily"},
};

constexpr CAttributesRegistryData<PageSizeAttribute>::CNamedAttribute PageSizeAttributeNames[] = {
    {PSA_UseInternationalSizes, u"PSA_UseInternationalSizes"},
    {PSA_UseAmericanSizes, u"PSA_UseAmericanSizes"},
};

// The attribute here is a pointer to member instead of a bit, so one loop can read and write every
// listed field. The table both builds the settings and drives OverrideColorOptions; a field left
// out of it would be copied from the scan options to all kinds with no way to override it.
constexpr CAttributesRegistryData<bool CColorOptions::*>::CNamedAttribute ColorOptionNames[] = {
    {&CColorOptions::detectTextColor, u"DetectTextColor"},
    {&CColorOptions::detectBackgroundColor, u"DetectBackgroundColor"},
    {&CColorOptions::allowGrayTextColor, u"AllowGrayTextColor"},
    {&CColorOptions::allowGrayBackgroundColor, u"AllowGrayBackgroundColor"},
    {&CColorOptions::correctDynamicRange, u"CorrectDynamicRange"},
    {&CColorOptions::detectWordBackgroundColor, u"DetectWordBackgroundColor"},
};

// Stands first in each list of modes below. Its number must differ from that of each real mode, or
// choosing that mode would read as keeping the host's value.
constexpr Tsl::CSetupEnumItem DefaultItem{KeepHostValue, u"Default"};

// Keeps the mode as its number; Overridden casts the number back, so a list must be built from the
// same enum as the field it overrides.
template<class Mode>
constexpr Tsl::CSetupEnumItem Item(Mode mode, std::u16string_view name)
{
    return {static_cast<int>(mode), name};
}

constexpr Tsl::CSetupEnumItem ParagraphExtractionModeNames[] = {
    DefaultItem,
    Item(ParagraphExtractionMode::Normal, u"Normal Extraction"),
    Item(ParagraphExtractionMode::Rough, u"Rough Extraction"),
    Item(ParagraphExtractionMode::SingleLineWithSpaceFormatting, u"Space Formatting (Single Line)"),
    Item(ParagraphExtractionMode::SingleLineWithWordSeparationOnly, u"Word Separation Only (Single Line)"),
    Item(ParagraphExtractionMode::NlpNormal, u"NLP Normal Extraction"),
};

constexpr Tsl::CSetupEnumItem FontDetectionModeNames[] = {
    DefaultItem,
    Item(FontDetectionMode::None, u"None"),
    Item(FontDetectionMode::Fast, u"Fast"),
    Item(FontDetectionMode::Full, u"Full"),
    Item(FontDetectionMode::ExactPdf, u"ExactPdf"),
};

constexpr Tsl::CSetupEnumItem MonospaceDetectionModeNames[] = {
    DefaultItem,
    Item(MonospaceDetectionMode::Normal, u"Normal Detection"),
    Item(MonospaceDetectionMode::ForceMonospace, u"Force Monospace"),
    Item(MonospaceDetectionMode::ForceNotMonospace, u"Force Not Monospace"),
};

constexpr Tsl::CSetupEnumItem PageSizeDetectionModeNames[] = {
    DefaultItem,
    Item(PageSizeDetectionMode::ByImageSize, u"By Image Size"),
    Item(PageSizeDetectionMode::Auto, u"Auto"),
    Item(PageSizeDetectionMode::SinglePageSize, u"Single Page Size"),
};

constexpr Tsl::CSetupEnumItem PdfOutlineProcessingModeNames[] = {
    DefaultItem,
    Item(PdfOutlineProcessingMode::Ignore, u"Ignore"),
    Item(PdfOutlineProcessingMode::Smart, u"Smart"),
    Item(PdfOutlineProcessingMode::ExactIfGood, u"Exact if Good"),
    Item(PdfOutlineProcessingMode::ExactIfNotEmpty, u"Exact if not Empty"),
    Item(PdfOutlineProcessingMode::Exact, u"Exact"),
};

// Made when the library is loaded, so that its settings are known before the first page.
[[maybe_unused]] const CLumoraParamsOverride& instance = CLumoraParamsOverride::Instance();

// Turns a setting's number into the field's value, with KeepHostValue as the mark for no override.
// With a host pool size of 32, a setting of 8 gives 8, and KeepHostValue gives 32. For modes the
// cast undoes the one in Item.
template<class Value>
Value Overridden(Value hostValue, const Tsl::CCacheSetup<int>& setting)
{
    const int value = setting.GetValue();
    return value == KeepHostValue ? hostValue : static_cast<Value>(value);
}

} // namespace

// The fallbacks given here change nothing: the switch is off, and the modes and the pool size
// start at KeepHostValue.
CLumoraParamsOverride::CLumoraParamsOverride()
    : replaceParams(Section, u"ReplaceLumoraParams", false),
      flags(Section, FlagNames),
      fontAttributes(Section, FontAttributeNames),
      colorOptions(Section, ColorOptionNames),
      pageSizeAttributes(Section, PageSizeAttributeNames),
      paragraphExtractionMode(Section, u"ParagraphExtractionMode", KeepHostValue, ParagraphExtractionModeNames),
      fontDetectionMode(Section, u"FontDetectionMode", KeepHostValue, FontDetectionModeNames),
      monospaceDetectionMode(Section, u"MonospaceDetectionMode", KeepHostValue, MonospaceDetectionModeNames),
      pageSizeDetectionMode(Section, u"PageSizeDetectionMode", KeepHostValue, PageSizeDetectionModeNames),
      pdfOutlineMode(Section, u"PdfOutlineProcessingMode", KeepHostValue, PdfOutlineProcessingModeNames),
      pagePoolSize(Section, u"PagePoolSize", KeepHostValue)
{
}

const CLumoraParamsOverride& CLumoraParamsOverride::Instance()
{
    // Built once, on the first call, even if several threads arrive together; a caller that runs
    // during static initialization also gets a finished object.
    static const CLumoraParamsOverride instance;
    return instance;
}

// The result may be the very object passed in, which is why it is returned as const. hostParams
// must not be null while the switch is on, since it is dereferenced for the clone.
Tsl::CPtr<const ILumoraParams> CLumoraParamsOverride::Apply(Tsl::CPtr<const ILumoraParams> hostParams) const
{
    if (!replaceParams.GetValue()) {
        return hostParams;
    }
    // The host's object is const, so all changes go to the clone. Each step below starts from the
    // clone's present values, which are the host's until a setting replaces them.
    const Tsl::CPtr<ILumoraParams> params = CloneLumoraParams(*hostParams);
    OverrideFlagWords(*params);
    OverrideColorOptions(*params);
    OverrideModes(*params);
    params->SetPagePoolSize(Overridden(params->GetPagePoolSize(), pagePoolSize));
    return params;
}

void CLumoraParamsOverride::OverrideFlagWords(ILumoraParams& params) const
{
    // The present flags go in twice: as the word to be replaced and as the base for the overrides,
    // so that flags without a setting keep the host's state.
    params.SetFlags(params.GetFlags(), flags.ApplyOverrides(params.GetFlags()));
    params.SetFontDetectionAttributes(fontAttributes.ApplyOverrides(params.GetFontDetectionAttributes()));
    params.SetPageSizeAttributes(pageSizeAttributes.ApplyOverrides(params.GetPageSizeAttributes()));
}

void CLumoraParamsOverride::OverrideColorOptions(ILumoraParams& params) const
{
    // The settings have one set of colour options. It starts from those for scans and then serves every kind of page.
    CColorOptions options = params.GetColorOptions(PageColorKind::Scan);
    // The current value goes along as the fallback, so a field without a setting keeps what the
    // scan options hold.
    for (const auto& [option, name] : ColorOptionNames) {
        options.*option = colorOptions.GetAttributeOverride(option, options.*option);
    }
    // With the default parameters and no colour setting, photo pages thus end up with
    // correctDynamicRange on, because scans have it on.
    for (const PageColorKind kind : AllPageColorKinds) {
        params.SetColorOptions(kind, options);
    }
}

void CLumoraParamsOverride::OverrideModes(ILumoraParams& params) const
{
    // Each mode is read, passed through Overridden and written back, so a setting left at Default
    // writes the same value again.
    params.SetParagraphExtractionMode(Overridden(params.GetParagraphExtractionMode(), paragraphExtractionMode));
    params.SetFontDetectionMode(Overridden(params.GetFontDetectionMode(), fontDetectionMode));
    params.SetMonospaceDetectionMode(Overridden(params.GetMonospaceDetectionMode(), monospaceDetectionMode));
    params.SetPageSizeDetectionMode(Overridden(params.GetPageSizeDetectionMode(), pageSizeDetectionMode));
    params.SetPdfOutlineProcessingMode(Overridden(params.GetPdfOutlineProcessingMode(), pdfOutlineMode));
}

} // namespace Lumora
