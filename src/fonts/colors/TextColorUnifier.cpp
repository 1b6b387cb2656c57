/*
 * Brings the colours of text, table cells and letter backgrounds down to ones shared across the
 * document. Each of the three passes goes through Run: colours are clustered page by page, the
 * page clusters are merged into those of the document, and each loaded page is then rewritten with
 * the nearest shared colour. What a page wrote is kept in its private storage, from where it
 * enters later batches as fixed colours when the page is not loaded. The passes must keep their
 * order, because the last one overwrites paragraph colours that the one before it reads.
 */
#include "fonts/colors/TextColorUnifier.h"

#include "entry/document/PagePrivateStorage.h"
#include "fonts/colors/ColorClusters.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "tessil/Sort.h"

#include <algorithm>
#include <functional>

namespace Lumora {

namespace {

using Image::CColor;

// An element without a colour of its own is painted this grey.
constexpr CColor NoOwnElementColor(0x7F, 0x7F, 0x7F);

// The distinct colours that a page wrote, in the form that its storage keeps.
class CWrittenColors {
public:
    // An undefined colour must not get in, because Run asserts on that when it reads the stored
    // values back.
    void Add(CColor color)
    {
        TSL_ASSERT(color != Image::UndefinedColor);
        // The storage holds signed values; Run casts them back to unsigned, which restores the
        // same bits.
        const auto value = static_cast<std::int32_t>(color.Value());
        if (!colors.Has(value)) {
            colors.Add(value);
        }
    }
    // Both this and AsWritten move the array out, so just one of them is to be called, once, after
    // the last Add.
    Tsl::CArray<std::int32_t> Sorted()
    {
        Tsl::QuickSort(colors.Span(), std::less<>());
        return std::move(colors);
    }
    Tsl::CArray<std::int32_t> AsWritten() { return std::move(colors); }

private:
    Tsl::CArray<std::int32_t> colors;
};

// What each unification does with a loaded page: collect its colours, and write them back mapped.
struct CUnification {
    ColorTolerance tolerance;
    // Serves both to read the colours of an unloaded page and to replace those of a loaded one, so
    // a pass finds what the same pass wrote in an earlier batch.
    std::function<Tsl::CArray<std::int32_t>&(CPagePrivateStorage&)> storedColors;
    std::function<void(const CBriefPage&, CColorClusters&)> collect;
    std::function<Tsl::CArray<std::int32_t>(const CBriefPage&, const CColorClusters&)> writeBack;
};

CColorClusters SeededClusters(PageColorKind kind, ColorLevel level, ColorTolerance tolerance)
{
    CColorClusters clusters(kind, level, tolerance);
    clusters.Seed();
    return clusters;
}

PageColorKind ColorKindOf(const CBriefPage& page)
{
    return static_cast<PageColorKind>(page.GetImageKind());
}

void Run(const CBriefLineAllocator& batch, PageColorKind kind, const CUnification& unification)
{
    // Two rounds over the pages are needed: measured clusters keep shifting while colours come in,
    // so no page may be written before MergeDeferred has run on the document.
    CColorClusters document = SeededClusters(kind, ColorLevel::Document, unification.tolerance);
    for (CBriefPage* page : batch.GetPages()) {
        if (!page->IsLoaded()) {
            // What an earlier batch wrote stays: it enters as fixed colours.
            for (const std::int32_t value : unification.storedColors(page->GetHostPageEntry())) {
                const CColor color = CColor::FromValue(static_cast<std::uint32_t>(value));
                TSL_ASSERT(color != Image::UndefinedColor);
                document.AddColor(color, 1, ColorFixity::Fixed);
            }
            continue;
        }
        // Each page is clustered by its own kind, the document by the kind chosen for the whole
        // batch.
        CColorClusters pageClusters = SeededClusters(ColorKindOf(*page), ColorLevel::Page, unification.tolerance);
        unification.collect(*page, pageClusters);
        pageClusters.MergeDeferred();
        document.TakeClusters(pageClusters);
    }
    document.MergeDeferred();
    for (CBriefPage* page : batch.GetPages()) {
        if (page->IsLoaded()) {
            // The list is replaced, not extended, so a page that is written twice keeps just its
            // latest colours. Unloaded pages keep theirs.
            unification.storedColors(page->GetHostPageEntry()) = unification.writeBack(*page, document);
        }
    }
}

// Calls the visitor with every host paragraph of the page's texts, and whether its text is inverted.
void ForEachParagraph(const CBriefPage& page, const std::function<void(TextLayout::IParagraph&, bool)>& visit)
{
    for (const CBriefText* text : page.GetTexts()) {
        TextLayout::IText* hostText = text->GetHostText();
        TSL_ASSERT(hostText != nullptr);
        const bool isInverted = hostText->GetRecognizedText().GetProperties().isInverted;
        for (int index = 0; index < hostText->GetParagraphCount(); ++index) {
            visit(hostText->GetParagraph(index), isInverted);
        }
    }
}

// Writes each run of equal colours, as the function gives them for each position, through one font field; returns
// the colour of each run in turn.
void WriteRuns(TextLayout::IParagraph& paragraph, const std::function<CColor(int)>& colorAt,
               const std::function<void(TextLayout::IFontFormatting&, CColor)>& setColor, TextLayout::FontField field,
               const std::function<CColor(CColor, bool isLast)>& written, CWrittenColors& writtenColors,
               CColor* single = nullptr)
{
    const int length = paragraph.GetLength();
    // Reading a character's recognised parameters copies them, so each is read once.
    Tsl::CArray<CColor> colors(length);
    for (int position = 0; position < length; ++position) {
        colors[position] = colorAt(position);
    }
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    // The mask limits the change to one font field, so the same params object can serve every run
    // without carrying other settings into the text.
    const TextLayout::CCharParamsMask mask{.fontFields = field};
    int runCount = 0;
    // Runs are formed from the mapped colours, before written is applied. Colours A, A, B give the
    // ranges 0 to 2 and 2 to 3, each applied with one call; an empty paragraph gives none and
    // leaves single untouched.
    for (int start = 0; start < length;) {
        const CColor color = colors[start];
        int end = start + 1;
        while (end < length && colors[end] == color) {
            ++end;
        }
        // The last run is the one that reaches the end of the paragraph, which lets the caller
        // treat trailing colour differently.
        const CColor output = written(color, end == length);
        setColor(params->EditFontFormatting(), output);
        paragraph.ApplyCharParams(TextLayout::CTextRange::Between(start, end), *params, mask);
        writtenColors.Add(output);
        ++runCount;
        // Holds only when the first run already reaches the end, that is, when one colour covers
        // the whole paragraph.
        if (single != nullptr && runCount == 1 && end == length) {
            *single = output;
        }
        start = end;
    }
}

void CollectTextColors(const CBriefPage& page, CColorClusters& clusters)
{
    ForEachParagraph(page, [&](TextLayout::IParagraph& paragraph, bool /*isInverted*/) {
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            const auto params = paragraph.GetRecognizedParams(position);
            if (params && params->color != Image::UndefinedColor) {
                const bool isFixed = params->flags.Has(TextLayout::RecognizedCharFlag::FixedColor);
                // Each character weighs 1, so the mean of a cluster leans towards the colour that
                // the most letters have. Measured colours wait until Run calls MergeDeferred on
                // the page.
                clusters.AddColorOrDefer(params->color, 1, isFixed ? ColorFixity::Fixed : ColorFixity::Measured);
            }
        }
    });
}

Tsl::CArray<std::int32_t> WriteTextColors(const CBriefPage& page, const CColorClusters& clusters)
{
    CWrittenColors colors;
    ForEachParagraph(page, [&](TextLayout::IParagraph& paragraph, bool isInverted) {
        const auto colorAt = [&](int position) {
            const auto params = paragraph.GetRecognizedParams(position);
            return params ? clusters.Map(params->color) : Image::UndefinedColor;
        };
        // A letter of no known colour is drawn as text usually is on its background.
        const auto written = [isInverted](CColor color, bool /*isLast*/) {
            return color != Image::UndefinedColor ? color : isInverted ? Image::WhiteColor : Image::BlackColor;
        };
        WriteRuns(
            paragraph, colorAt, [](TextLayout::IFontFormatting& font, CColor color) { font.SetTextColor(color); },
            TextLayout::FontField::TextColor, written, colors);
    });
    return colors.Sorted();
}

void CollectBackgroundColors(const CBriefPage& page, CColorClusters& clusters)
{
    ForEachParagraph(page, [&](TextLayout::IParagraph& paragraph, bool isInverted) {
        // WriteBackgroundColors skips inverted paragraphs in the same way; the two conditions have
        // to agree, or backgrounds would be mapped that were not collected.
        if (isInverted) {
            return;
        }
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            const auto params = paragraph.GetRecognizedParams(position);
            // Every distinct background keeps a cluster of its own.
            if (params && params->backgroundColor.IsRgb()) {
                clusters.AddColor(params->backgroundColor, 1, ColorFixity::Fixed);
            }
        }
    });
}

Tsl::CArray<std::int32_t> WriteBackgroundColors(const CBriefPage& page, const CColorClusters& clusters)
{
    CWrittenColors colors;
    ForEachParagraph(page, [&](TextLayout::IParagraph& paragraph, bool isInverted) {
        if (isInverted) {
            return;
        }
        const auto colorAt = [&](int position) {
            const auto params = paragraph.GetRecognizedParams(position);
            return params ? clusters.Map(params->backgroundColor) : Image::NoColor;
        };
        // An undefined background is none, as is white behind the end of the paragraph.
        const auto written = [](CColor color, bool isLast) {
            // The condition groups as undefined, or else last and white. White that is followed by
            // another colour stays white, while a paragraph that is white throughout is one last
            // run and ends up with NoColor.
            return color == Image::UndefinedColor || (isLast && color == Image::WhiteColor) ? Image::NoColor : color;
        };
        CColor single = Image::UndefinedColor;
        WriteRuns(
            paragraph, colorAt, [](TextLayout::IFontFormatting& font, CColor color) { font.SetBackgroundColor(color); },
            TextLayout::FontField::BackgroundColor, written, colors, &single);
        // The function written does not return an undefined colour, so undefined here means that
        // the paragraph was empty or had several runs, and its own colour stays as it was.
        if (single != Image::UndefinedColor) {
            paragraph.GetParams().backgroundColor = single;
        }
    });
    return colors.Sorted();
}

bool HasElementColor(CColor color)
{
    // The special values are not RGB, and the grey stands for the absence of a colour, so neither
    // may enter the clusters.
    return color.IsRgb() && color != NoOwnElementColor;
}

Tsl::CRect LettersRect(const TextLayout::IParagraph& paragraph, TextLayout::CTextRange range)
{
    Tsl::CRect rect;
    for (int position = range.start; position < range.start + range.length; ++position) {
        if (const auto params = paragraph.GetRecognizedParams(position); params && !params->rect.IsEmpty()) {
            // The first usable rectangle replaces the empty start value instead of being joined to
            // it. The result stays empty when no character in the range has a rectangle.
            rect = rect.IsEmpty() ? params->rect : rect | params->rect;
        }
    }
    return rect;
}

// The paragraph stands on a background of the page, a tinted block or a picture, whose colour is not its own.
bool IsOnPageBackground(const CBriefPage& page, const TextLayout::IParagraph& paragraph)
{
    const Tsl::CRect rect = LettersRect(paragraph, {0, paragraph.GetLength()});
    // Without a letter rectangle there is no position to compare, so the paragraph's colour is
    // taken as its own.
    if (rect.IsEmpty()) {
        return false;
    }
    const auto isInside = [&](const Image::IRegion& region) {
        if (!region.Contains(rect)) {
            return false;
        }
        const Tsl::CArray<TextLayout::CTextRange> lines = paragraph.GetLineRanges();
        return std::ranges::any_of(lines, [&](TextLayout::CTextRange line) {
            const Tsl::CRect lineRect = LettersRect(paragraph, line);
            return !lineRect.IsEmpty() && region.Contains(lineRect);
        });
    };
    for (const CBriefBackgroundBlock* block : page.GetBackgroundBlocks()) {
        if (block->region != nullptr && isInside(*block->region)) {
            return true;
        }
    }
    return std::ranges::any_of(page.GetElements(), [&](const CBriefPageElement* element) {
        return element->GetType() == TextLayout::PageElementType::Picture && isInside(element->GetRegion());
    });
}

void CollectElementColors(const CBriefPage& page, CColorClusters& clusters)
{
    for (const CBriefText* text : page.GetTexts()) {
        TextLayout::IText& hostText = *text->GetHostText();
        for (int index = 0; index < hostText.GetParagraphCount(); ++index) {
            const TextLayout::IParagraph& paragraph = hostText.GetParagraph(index);
            const CColor color = paragraph.GetParams().backgroundColor;
            // In this pass paragraph colours only influence the clusters; WriteElementColors
            // changes table cells alone.
            if (HasElementColor(color) && !IsOnPageBackground(page, paragraph)) {
                clusters.AddColorOrDefer(color, 1, ColorFixity::Measured);
            }
        }
        // Of the elements, only table cells have a colour of their own here.
        if (const TextLayout::ITextTableCell* cell = text->GetElement().GetHostTableCell()) {
            if (HasElementColor(cell->GetBackgroundColor())) {
                // A cell weighs as much as it has paragraphs, so 5 for five of them, and one
                // without any still weighs 1, because a cluster requires a weight of at least 1.
                clusters.AddColorOrDefer(cell->GetBackgroundColor(), std::max(hostText.GetParagraphCount(), 1),
                                         ColorFixity::Measured);
            }
        }
    }
}

Tsl::CArray<std::int32_t> WriteElementColors(const CBriefPage& page, const CColorClusters& clusters)
{
    CWrittenColors colors;
    for (const CBriefText* text : page.GetTexts()) {
        TextLayout::ITextTableCell* cell = text->GetElement().GetHostTableCell();
        // Text outside a table has no cell to write to. A cell in the placeholder grey keeps it
        // and adds nothing to the stored list.
        if (cell == nullptr || cell->GetBackgroundColor() == NoOwnElementColor) {
            continue;
        }
        const bool isInverted = text->GetHostText()->GetRecognizedText().GetProperties().isInverted;
        CColor color = clusters.Map(cell->GetBackgroundColor());
        // Map leaves an undefined colour undefined, so it is replaced before it is written: black
        // behind inverted text, none otherwise. CWrittenColors would assert on it.
        if (color == Image::UndefinedColor) {
            color = isInverted ? Image::BlackColor : Image::NoColor;
        }
        cell->SetBackgroundColor(color);
        colors.Add(color);
    }
    return colors.AsWritten();
}

Tsl::CArray<std::int32_t>& StoredTextColors(CPagePrivateStorage& storage)
{
    return storage.textColors;
}

Tsl::CArray<std::int32_t>& StoredElementColors(CPagePrivateStorage& storage)
{
    return storage.elementColors;
}

Tsl::CArray<std::int32_t>& StoredBackgroundColors(CPagePrivateStorage& storage)
{
    return storage.backgroundColors;
}

} // namespace

void CTextColorUnifier::Unify(const CBriefLineAllocator& batch)
{
    const PageColorKind kind = GetBatchColorKind(batch);
    // Element colours go before background colours: CollectElementColors reads the background
    // colour of each paragraph, and WriteBackgroundColors overwrites it where one colour covers
    // the paragraph.
    UnifyTextColors(batch, kind);
    UnifyElementColors(batch, kind);
    UnifyBackgroundColors(batch, kind);
}

PageColorKind CTextColorUnifier::GetBatchColorKind(const CBriefLineAllocator& batch)
{
    const auto pages = batch.GetPages();
    const auto hasKind = [&](PageColorKind kind) {
        return std::ranges::any_of(pages, [kind](const CBriefPage* page) { return ColorKindOf(*page) == kind; });
    };
    // The kinds are tried from photo over scan to synthetic, so one photo among nine scans makes
    // the batch a photo; a batch without pages counts as synthetic.
    if (hasKind(PageColorKind::Photo)) {
        return PageColorKind::Photo;
    }
    return hasKind(PageColorKind::Scan) ? PageColorKind::Scan : PageColorKind::Synthetic;
}

void CTextColorUnifier::UnifyTextColors(const CBriefLineAllocator& batch, PageColorKind kind)
{
    Run(batch, kind, {ColorTolerance::Wide, StoredTextColors, CollectTextColors, WriteTextColors});
}

void CTextColorUnifier::UnifyElementColors(const CBriefLineAllocator& batch, PageColorKind kind)
{
    // The tolerance is narrow because a cell background is an area, whose colour is measured
    // better than that of thin strokes.
    Run(batch, kind, {ColorTolerance::Narrow, StoredElementColors, CollectElementColors, WriteElementColors});
}

void CTextColorUnifier::UnifyBackgroundColors(const CBriefLineAllocator& batch, PageColorKind kind)
{
    Run(batch, kind, {ColorTolerance::Wide, StoredBackgroundColors, CollectBackgroundColors, WriteBackgroundColors});
}

} // namespace Lumora
