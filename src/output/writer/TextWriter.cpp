/*
 * Links the host's text of one block or cell with the model that the analyses edit. Construction
 * sets the region and shape of the host text, resets its recognised text and then builds the model
 * on it. Later the letters' parameters and the paragraphs are written from the model as it stands
 * at that moment, so the analyses have to be done with it by then.
 */
#include "output/writer/TextWriter.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/Units.h"
#include "layout/elements/GarbageBlocksFilter.h"
#include "lumora/LumoraParams.h"
#include "output/writer/ParagraphWriter.h"
#include "output/writer/RecognizedParamsWriter.h"
#include "textmodel/builder/PreOutTextBuilder.h"
#include "util/Units.h"

namespace Lumora {

using namespace DocumentProcessing;

namespace {

constexpr int RegionMarginPoints = 4;
// Multiplied before it is divided, as 4 / 72 would be 0 in integers; at 7200 units to the inch the
// margin is 400.
constexpr int RegionMarginUnits = RegionMarginPoints * TextLayout::UnitsPerInch / PointsPerInch;

Tsl::CRect GetRecognizedTextBounds(const CRecognitionResult& result)
{
    Tsl::CRect bounds;
    for (const CRecognizedLine& line : result.lines) {
        for (const auto& word : line.words) {
            // Only the first variant of each word counts. Without characters the result stays
            // empty, which BuildElementRegion tests for.
            for (const CRecognizedChar& character : word->FirstVariant().chars) {
                bounds |= character.rect;
            }
        }
    }
    return bounds;
}

// The block's region, and a margin around its characters even where they stick out of it.
Tsl::CPtr<Image::IRegion> BuildElementRegion(const ITextBlock& block, int resolution)
{
    Tsl::CRect bounds = GetRecognizedTextBounds(block.GetRecognitionResult());
    for (const CInset& inset : block.GetInsets()) {
        bounds |= GetRecognizedTextBounds(inset.result);
    }
    // The block's own region must not change, so the margin is added to a copy.
    Tsl::CPtr<Image::IRegion> region = block.GetRegion().Copy();
    // Inflating empty bounds would add a patch where there is no text.
    if (!bounds.IsEmpty()) {
        const int margin = TextLayout::UnitsToPixels(RegionMarginUnits, resolution);
        region->Add(bounds.Inflated(margin, margin));
    }
    return region;
}

void PrepareRecognizedText(TextLayout::IRecognizedText& text, const ITextBlock& block, const ILumoraParams& params)
{
    // Read before Clear and set again after it, so that properties not assigned here carry over,
    // such as the garbage score when its flag is off.
    TextLayout::CRecognizedTextProperties properties = text.GetProperties();
    properties.isInverted = block.GetProperties().background == TextBackground::Inverted;
    properties.orientation = block.GetProperties().orientation;
    properties.printType = block.GetRecognitionResult().printType;
    if (params.HasFlag(QF_DetectGarbageBlocks)) {
        properties.garbageScore = CGarbageBlocksFilter::GetGarbageScore(block.GetRecognitionResult());
    }
    text.Clear();
    text.SetProperties(properties);
}

} // namespace

CTextWriter::CTextWriter(IPage& page, const ITextBlock& block, const CTableCell* cell, const ILumoraParams& params)
    : params(params)
{
    TSL_ASSERT(page.IsValid());
    hostText = page.GetElementStore().FindText(block.GetId());
    TSL_ASSERT(hostText);

    // A cell keeps exactly its region, without the margin that a block of its own gets.
    const Tsl::CPtr<Image::IRegion> region =
        cell != nullptr ? block.GetRegion().Copy() : BuildElementRegion(block, page.GetResolution());
    hostText->SetRegion(*region);
    hostText->SetShape(*region);

    // Must come before the builder, which works with the same recognised text.
    PrepareRecognizedText(hostText->GetRecognizedText(), block, params);
    model = CPreOutTextBuilder(page, block, cell, hostText->GetRecognizedText(), params).Build();
}

// Defined here because the header only declares the model's type, which is complete in this place.
CTextWriter::~CTextWriter() = default;

void CTextWriter::WriteRecognizedCharParams() const
{
    for (IPreOutLine& line : model->Lines()) {
        WriteRecognizedParams(line);
    }
}

void CTextWriter::WriteParagraphs()
{
    hostText->Clear();
    // These pointers lead to the paragraphs just cleared, so both have to be emptied together.
    writtenParagraphs.DeleteAll();

    CParagraphWriter writer(*model, *hostText, params);
    if (model->GetParagraphCount() == 0) {
        // Not recorded in writtenParagraphs, whose entries match the model's paragraphs one to
        // one.
        writer.WriteEmptyParagraph();
    }
    for (int index = 0; index < model->GetParagraphCount(); ++index) {
        writtenParagraphs.Add(&writer.WriteParagraph(index));
    }
}

} // namespace Lumora
