#include "entry/page/PageProcessor.h"

#include "entry/settings/DebugOptions.h"
#include "entry/settings/TaskOptions.h"
#include "fonts/bold/BoldAnalyzer.h"
#include "fonts/colors/TextColorDetector.h"
#include "fonts/marks/SmallCapsCorrector.h"
#include "fonts/marks/UnderlineCorrector.h"
#include "fonts/monospace/MonospaceAnalyzer.h"
#include "fonts/pdf/PagePdfFontStyles.h"
#include "fonts/serif/SerifAnalyzer.h"
#include "fonts/size/FontSizeFinder.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/services/PageContext.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "layout/elements/NonTextualPageElementsBuilder.h"
#include "layout/elements/RtlDetector.h"
#include "layout/embedding/CheckmarkFinder.h"
#include "layout/embedding/InlinePicturesProcessor.h"
#include "layout/merging/LayoutCorrector.h"
#include "layout/merging/ListMarkerCorrector.h"
#include "layout/structure/SimplePageStructureBuilder.h"
#include "lists/items/ListItemsClassifier.h"
#include "lumora/LumoraParams.h"
#include "output/corrections/FullwidthBracketCorrector.h"
#include "output/corrections/HyphenationCorrector.h"
#include "output/corrections/TextCorrector.h"
#include "output/corrections/ThaiTextCorrector.h"
#include "output/corrections/bidi/BidiOrderConverter.h"
#include "output/hyperlinks/HyperlinkAnalyzer.h"
#include "paragraphs/LineMarks.h"
#include "paragraphs/extraction/ParagraphExtractor.h"
#include "tabs/alignment/SpaceFormatter.h"
#include "tabs/alignment/TableAlignmentExpert.h"
#include "tabs/fields/EntryFieldsFinder.h"
#include "tabs/stops/TabFinder.h"
#include "tabs/stops/TabLeaderCounter.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// Font styles are numbered by page, so the numbers of an earlier run mean nothing after this one.
void ForgetFontStyles(TextLayout::IRecognizedText& text)
{
    for (int index = 0; index < text.GetLength(); ++index) {
        TextLayout::CRecognizedCharParams charParams = text.GetParams(index);
        charParams.fontStyleIndex = NoStyleIndex;
        text.SetParams(index, charParams);
    }
}

} // namespace

CPageProcessor::CPageProcessor(IPage& page, std::span<IBlock* const> blocks, const ILumoraParams& params,
                               IPageContext* context, CLumoraProgressRange progress)
    : page(page), params(params), context(context), progress(progress), texts(page, blocks)
{
}

void CPageProcessor::Process()
{
    progress.SetProgress(0);
    PrepareElementStore();
    BuildNonTextElements();
    progress.SetProgress(5);
    ResetOtherTexts();
    texts.BuildTextWriters(params);
    progress.SetProgress(10);
    CorrectCharacters();
    CorrectHyphenation();
    FindEntryFields();
    FindCheckmarks();
    CorrectLayout();
    MarkLinesBesideCutOuts(texts.Models());
    ExtractParagraphs();
    CorrectTexts();
    DetectFontStyles();
    ClassifyListItems();
    RecordDropCapitals(texts.Models());
    ProcessTabsAndPictures();
    CTabLeaderCounter::Count(texts.Models());
    progress.SetProgress(80);
    CTextColorDetector::Detect(page, texts.Models(), params);
    progress.SetProgress(90);
    WriteTexts();
    SetTablesDirection();
    DetectHyperlinks();
    BuildPageStructure();
    PassContextText();
    progress.SetProgress(100);
}

void CPageProcessor::PrepareElementStore()
{
    TextLayout::IElementStore& store = page.GetElementStore();
    store.AttachToPage(page);
    store.SetFinalFormatting(false);
}

void CPageProcessor::BuildNonTextElements()
{
    CNonTextualPageElementsBuilder(page, params).BuildFromContainer(TopLevelBlocks());
}

void CPageProcessor::ResetOtherTexts()
{
    texts.CollectOtherTexts();
    for (TextLayout::IRecognizedText* text : texts.OtherTexts()) {
        ForgetFontStyles(*text);
    }
}

void CPageProcessor::CorrectCharacters()
{
    CFullwidthBracketCorrector::Correct(texts.Models());
    CUnderlineCorrector(page, texts.Models()).Correct();
    for (IPreOutText* text : texts.Models()) {
        CSmallCapsCorrector::CorrectWords(*text);
        CThaiTextCorrector::Correct(*text);
        CBidiOrderConverter::Convert(*text);
    }
}

void CPageProcessor::CorrectHyphenation()
{
    if (context == nullptr) {
        return;
    }
    CHyphenationCorrector corrector;
    for (IPreOutText* text : texts.Models()) {
        corrector.Correct(*text);
    }
}

void CPageProcessor::FindEntryFields()
{
    if (!params.HasFlag(QF_DetectEntryFields)) {
        return;
    }
    CEntryFieldsFinder finder(page, texts.Models());
    if (finder.CanSearch()) {
        finder.Find();
        finder.ConvertCheckSquares();
    }
}

void CPageProcessor::FindCheckmarks()
{
    CCheckmarkFinder(page, texts.Models()).Find();
}

bool CPageProcessor::MayCorrectLayout() const
{
    if (params.HasFlag(QF_KeepBlocksOrder) || DebugOptions::DisableLayoutCorrection.GetValue() ||
        !page.GetLayout().AllowsCorrection()) {
        return false;
    }
    const PageKind kind = page.GetKind();
    return kind != PageKind::Form && kind != PageKind::Spreadsheet && kind != PageKind::Slide;
}

void CPageProcessor::CorrectLayout()
{
    if (!MayCorrectLayout()) {
        return;
    }
    texts.RemoveBlocks(CListMarkerCorrector(page, texts.Models()).Correct());
    texts.RemoveBlocks(CLayoutCorrector(page, texts.Models()).CorrectLinesFragments());
}

void CPageProcessor::ExtractParagraphs()
{
    const ParagraphExtractionMode mode = TaskOptions::UseNlpParagraphExtraction.Get()
                                             ? ParagraphExtractionMode::NlpNormal
                                             : params.GetParagraphExtractionMode();
    // The trained classifiers look at the fonts of the lines.
    if (mode == ParagraphExtractionMode::Normal || mode == ParagraphExtractionMode::NlpNormal) {
        DetectFontAttributes();
    }
    CParagraphExtractor(mode).Extract(texts.Models());
}

void CPageProcessor::CorrectTexts()
{
    for (IPreOutText* text : texts.Models()) {
        CTextCorrector::Correct(*text);
        CTextCorrector::MarkLineLanguages(*text);
    }
}

void CPageProcessor::DetectFontAttributes()
{
    CMonospaceAnalyzer::Analyze(texts.Models());
    CSerifAnalyzer::Analyze(texts.Models());
    CFontSizeFinder::FindPageFontSizes(texts.Models(), page.GetResolution());
    CBoldAnalyzer::Analyze(texts.Models(), page.GetResolution(),
                           page.IsPhoto() ? ImageSource::Photo : ImageSource::Scan);
}

void CPageProcessor::DetectFontStyles()
{
    switch (params.GetFontDetectionMode()) {
    case FontDetectionMode::None:
    case FontDetectionMode::Fast:
        DetectFontAttributes();
        return;
    case FontDetectionMode::Full:
    case FontDetectionMode::ExactPdf:
        StorePagePdfFontStyles(page, texts.Models(), texts.OtherTexts());
        CFontSizeFinder::FindPageFontSizes(texts.Models(), page.GetResolution());
        return;
    }
    TSL_FAIL();
}

void CPageProcessor::ClassifyListItems()
{
    if (params.HasFlag(QF_DetectLists)) {
        CListItemsClassifier::ClassifyPage(texts.Models(), TopLevelBlocks());
    }
}

void CPageProcessor::ProcessTabsAndPictures()
{
    switch (params.GetParagraphExtractionMode()) {
    case ParagraphExtractionMode::Normal:
    case ParagraphExtractionMode::NlpNormal:
        CTabFinder::Find(texts.Models());
        CTableAlignmentExpert::Process(texts.Models());
        PlaceInlinePictures();
        return;
    case ParagraphExtractionMode::Rough:
        CTabFinder::Find(texts.Models());
        PlaceInlinePictures();
        return;
    case ParagraphExtractionMode::SingleLineWithSpaceFormatting:
        FormatWithSpaces();
        return;
    case ParagraphExtractionMode::SingleLineWithWordSeparationOnly:
        return;
    }
    TSL_FAIL();
}

void CPageProcessor::FormatWithSpaces()
{
    const bool fillsGaps = params.HasFlag(QF_InsertEmptyParagraphsForBigInterlines);
    CSpaceFormatter::Process(texts.Models(), fillsGaps ? BigInterlines::InsertEmptyParagraphs : BigInterlines::Ignore);
}

void CPageProcessor::PlaceInlinePictures()
{
    CInlinePicturesProcessor::ProcessBlockTree(texts.Models(), TopLevelBlocks());
}

void CPageProcessor::WriteTexts()
{
    for (CTextWriter* writer : texts.Writers()) {
        writer->WriteRecognizedCharParams();
        writer->WriteParagraphs();
    }
    CNonTextualPageElementsBuilder(page, params).AddBlockElements(texts.Models());
}

void CPageProcessor::SetTablesDirection()
{
    CRtlDetector::MarkTables(page, texts.Blocks());
}

void CPageProcessor::DetectHyperlinks()
{
    CHyperlinkAnalyzer(page, texts.Writers()).Analyze(params, context);
}

void CPageProcessor::BuildPageStructure()
{
    CSimplePageStructureBuilder(page).Run();
}

void CPageProcessor::PassContextText()
{
    if (const auto label = context != nullptr ? context->GetPageLabel() : std::nullopt) {
        page.GetStructure().SetPageLabel(*label);
    }
}

BlockList CPageProcessor::TopLevelBlocks() const
{
    return page.GetLayout().GetRoot().GetChildren();
}

} // namespace Lumora
