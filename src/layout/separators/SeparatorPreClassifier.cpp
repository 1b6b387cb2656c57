#include "layout/separators/SeparatorClassifier.h"

#include "hostapi/image/Region.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <utility>

namespace Lumora {

using TextLayout::PageElementType;

namespace {

// The host's rectangles of elements and pictures are a little tight round what they hold.
constexpr int ContainerTolerance = 5;
// An underline may hang below the line's letters by a fifth of the line's height, counted from the baseline.
constexpr int UnderlineDropDivisor = 5;
// An underline runs under the line for at least nine tenths of its own length.
constexpr int UnderlineCoverTenths = 9;
constexpr int Tenths = 10;

bool IsUnclassified(const CBriefSeparator& separator)
{
    return separator.separatorClass == SC_None;
}

bool IsLine(const CBriefSeparator& separator)
{
    return separator.orientation != SeparatorOrientation::Box;
}

bool LiesInside(const CBriefSeparator& separator, const Tsl::CRect& container)
{
    const Tsl::CRect& rect = separator.rect;
    switch (separator.orientation) {
    case SeparatorOrientation::Horizontal:
        return container.left <= rect.left && rect.right <= container.right && rect.top <= container.bottom &&
               rect.bottom >= container.top;
    case SeparatorOrientation::Vertical:
        return container.top <= rect.top && rect.bottom <= container.bottom && rect.left <= container.right &&
               rect.right >= container.left;
    case SeparatorOrientation::Box:
        return container.left <= rect.left && container.top <= rect.top && rect.right <= container.right &&
               rect.bottom <= container.bottom;
    }
    TSL_FAIL();
}

// The separator without the ends that may reach beyond the picture that it was drawn in.
Tsl::CRect ShrunkAlongLength(const CBriefSeparator& separator)
{
    if (separator.orientation == SeparatorOrientation::Horizontal) {
        return separator.rect.Inflated(-ContainerTolerance, 0);
    }
    return separator.rect.Inflated(0, -ContainerTolerance);
}

// A fifth of the height, halves upwards.
int UnderlineDrop(int lineHeight)
{
    return (2 * lineHeight + UnderlineDropDivisor) / (2 * UnderlineDropDivisor);
}

void MarkUnderlinesOfLine(CBriefPage& page, const CBriefLine& line)
{
    const Tsl::CRect& rect = line.GetLetterRect();
    const int limit = std::max(rect.bottom, line.GetMeanLetterMeasure() + UnderlineDrop(rect.Height()));
    for (CBriefSeparator* separator : page.GetSeparators()) {
        if (!IsUnclassified(*separator) || separator->orientation != SeparatorOrientation::Horizontal ||
            separator->rect.top > limit || separator->rect.bottom < rect.top) {
            continue;
        }
        const int overlap = std::max(separator->rect.HorizontalOverlap(rect), 0);
        if (Tenths * overlap >= UnderlineCoverTenths * separator->rect.Width()) {
            separator->separatorClass = SC_Underline;
        }
    }
}

} // namespace

void CSeparatorClassifier::ClassifyBatch(CBriefLineAllocator& batch)
{
    for (CBriefPage* page : batch.GetPages()) {
        if (page->IsBuiltFromLoadedPage()) {
            Classify(*page);
        } else {
            TSL_ASSERT(std::as_const(*page).GetSeparators().IsEmpty());
        }
    }
}

void CSeparatorClassifier::Classify(CBriefPage& page)
{
    // Pictures and barcodes go first, so that a rule in a picture that a table overlaps is the picture's.
    for (const CBriefPageElement* element : page.GetElements()) {
        if (element->GetType() == PageElementType::Picture || element->GetType() == PageElementType::Barcode) {
            MarkSeparatorsInside(page, *element, SC_InPicture);
        }
    }
    for (const CBriefPageElement* element : page.GetElements()) {
        if (element->GetType() == PageElementType::Table) {
            MarkSeparatorsInside(page, *element, SC_InTable);
        }
    }
    MarkUnderlines(page);
    MarkSeparatorsInPictures(page);
}

void CSeparatorClassifier::MarkSeparatorsInside(CBriefPage& page, const CBriefPageElement& element,
                                                SeparatorClass separatorClass)
{
    const Tsl::CRect container = element.GetRect().Inflated(ContainerTolerance, ContainerTolerance);
    for (CBriefSeparator* separator : page.GetSeparators()) {
        if (IsUnclassified(*separator) && LiesInside(*separator, container)) {
            separator->separatorClass = separatorClass;
        }
    }
}

void CSeparatorClassifier::MarkUnderlines(CBriefPage& page)
{
    for (const CBriefPageElement* element : page.GetElements()) {
        const CBriefText* text = element->GetText();
        if (element->GetType() != PageElementType::Text || text == nullptr || !text->GetImageToText().IsIdentity()) {
            continue;
        }
        for (const CBriefLine* line : text->GetLines()) {
            MarkUnderlinesOfLine(page, *line);
        }
    }
}

// The raster pictures of the background are not elements; a rule drawn in one is part of the picture.
void CSeparatorClassifier::MarkSeparatorsInPictures(CBriefPage& page)
{
    for (const CBriefBackgroundBlock* background : page.GetBackgroundBlocks()) {
        if (!background->isPicture) {
            continue;
        }
        const Tsl::CRect container =
            background->region->GetBoundingRect().Inflated(ContainerTolerance, ContainerTolerance);
        for (CBriefSeparator* separator : page.GetSeparators()) {
            if (IsUnclassified(*separator) && IsLine(*separator) && container.Contains(separator->rect) &&
                background->region->Contains(ShrunkAlongLength(*separator))) {
                separator->separatorClass = SC_InPicture;
            }
        }
    }
}

} // namespace Lumora
