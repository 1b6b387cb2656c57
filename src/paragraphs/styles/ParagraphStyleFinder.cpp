#include "paragraphs/styles/ParagraphStyleFinder.h"

#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "paragraphs/styles/ParagraphStylesPrivateInfoStorage.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr int BodyKind = static_cast<int>(TextLayout::ParagraphStyleKind::Body);
constexpr int OtherTextKind = static_cast<int>(TextLayout::ParagraphStyleKind::OtherText);

} // namespace

CParagraphStyleFinder::CParagraphStyleFinder(const CBriefLineAllocator& batch,
                                             CParagraphStylesPrivateInfoStorage& storage)
    : batch(batch), storage(storage), collection(batch.GetDocumentStructure().GetStyles())
{
}

void CParagraphStyleFinder::FindStyles()
{
    CollectStoredStyles();
    CollectParagraphs();
    FoldSmallBodyStyles();
    MarkDefaultStyles();
    WriteStyles();
}

// A style that the host document no longer has is forgotten.
void CParagraphStyleFinder::CollectStoredStyles()
{
    for (const CParagraphStylePrivateInfo* record : storage.Records()) {
        if (TextLayout::IParagraphStyle* hostStyle = collection.FindStyle(record->id)) {
            styles.Add(Tsl::MakeOwner<CLumoraParagraphStyle>(*record, *hostStyle, formattings));
        }
    }
}

void CParagraphStyleFinder::CollectParagraphs()
{
    for (const CBriefPage* page : batch.GetPages()) {
        if (!page->IsLoaded()) {
            continue;
        }
        // The texts of the page's elements; those of table cells keep the styles that they have.
        for (const CBriefPageElement* element : page->GetElements()) {
            TextLayout::IText* hostText = element->GetText() != nullptr ? element->GetText()->GetHostText() : nullptr;
            if (hostText == nullptr) {
                continue;
            }
            for (int index = 0; index < hostText->GetParagraphCount(); ++index) {
                TextLayout::IParagraph& paragraph = hostText->GetParagraph(index);
                // What no analysis gave a style is body text.
                if (paragraph.GetStyle() == nullptr) {
                    paragraph.SetStyle(&collection.GetDefaultStyle());
                }
                styles.Add(Tsl::MakeOwner<CLumoraParagraphStyle>(paragraph, formattings));
                MergeIntoExisting(styles.Size() - 1, &CLumoraParagraphStyle::CanMerge);
            }
        }
    }
}

template<class Takes>
void CParagraphStyleFinder::MergeIntoExisting(int index, Takes takes)
{
    const CLumoraParagraphStyle& added = *styles[index];
    for (int other = styles.Size() - 1; other >= 0; --other) {
        if (other == index || !takes(*styles[other], added)) {
            continue;
        }
        styles[other]->Merge(added);
        styles.DeleteAt(index);
        const int receiver = other > index ? other - 1 : other;
        Tsl::CPtrOwner<CLumoraParagraphStyle> moved = styles.DetachAt(receiver);
        styles.Add(std::move(moved));
        return;
    }
}

// Many small body styles are the noise of the font analysis: all but the large ones become one style of other text.
void CParagraphStyleFinder::FoldSmallBodyStyles()
{
    Tsl::CArray<CLumoraParagraphStyle*> body;
    for (CLumoraParagraphStyle* style : styles) {
        if (style->GetKind() == BodyKind) {
            body.Add(style);
        }
    }
    if (body.Size() < MinFoldedBodyStyles) {
        return;
    }
    Tsl::QuickSort(body, [](const CLumoraParagraphStyle* first, const CLumoraParagraphStyle* second) {
        return first->GetLineCount() > second->GetLineCount();
    });
    int kept = 0;
    for (int second = MinFoldedBodyStyles - 1; second > 0 && kept == 0; --second) {
        if (body[second - 1]->GetLineCount() > FoldDropRatio * body[second]->GetLineCount()) {
            kept = second;
        }
    }
    if (kept == 0) {
        Tsl::QuickSort(body, [](const CLumoraParagraphStyle* first, const CLumoraParagraphStyle* second) {
            return first->GetCharCount() > second->GetCharCount();
        });
        kept = 1;
    }
    if (body.Size() - kept < MinSmallBodyStyles) {
        return;
    }
    for (int index = kept; index < body.Size(); ++index) {
        if (body[index]->GetHostStyle() != nullptr) {
            continue;
        }
        body[index]->SetKind(OtherTextKind, TextLayout::IParagraphStyle::NoLevel);
        MergeIntoExisting(IndexOf(*body[index]),
                          [](const CLumoraParagraphStyle& existing, const CLumoraParagraphStyle& added) {
                              return existing.GetKey() == added.GetKey();
                          });
    }
}

int CParagraphStyleFinder::IndexOf(const CLumoraParagraphStyle& style) const
{
    for (int index = 0; index < styles.Size(); ++index) {
        if (styles[index] == &style) {
            return index;
        }
    }
    TSL_FAIL();
    return Tsl::NotFound;
}

// The sort does not keep the order of equals, so sorted styles are left as they are: the default marks go to the
// styles that come first, and they must stay first when the styles are written.
void CParagraphStyleFinder::SortByCharCount()
{
    const auto isLarger = [](const CLumoraParagraphStyle* first, const CLumoraParagraphStyle* second) {
        return first->GetCharCount() > second->GetCharCount();
    };
    if (!std::is_sorted(styles.begin(), styles.end(), isLarger)) {
        Tsl::QuickSort(styles, isLarger);
    }
}

// The largest style of each kind and level is the one that the host gives to new text of that kind.
void CParagraphStyleFinder::MarkDefaultStyles()
{
    SortByCharCount();
    Tsl::CHashTable<int> marked;
    for (CLumoraParagraphStyle* style : styles) {
        const CLumoraParagraphStyle::CKey& key = style->GetKey();
        if (marked.Add(key.kind * KindHashFactor + key.level)) {
            style->SetDefault();
        }
    }
}

// Folded small styles take the look of the default body style when that was written before.
void CParagraphStyleFinder::WriteStyles()
{
    SortByCharCount();
    storage.DeleteAll();
    Tsl::CArray<TextLayout::IParagraphStyle*> written;
    const CLumoraParagraphStyle* body = nullptr;
    for (const CLumoraParagraphStyle* style : styles) {
        if (body == nullptr && style->GetKind() == BodyKind && style->IsDefault()) {
            body = style;
        }
    }
    for (CLumoraParagraphStyle* style : styles) {
        const CLumoraParagraphStyle* base = nullptr;
        if (style->GetKind() == OtherTextKind && body != nullptr && body->GetHostStyle() != nullptr &&
            body->GetKey().isRightToLeft == style->GetKey().isRightToLeft &&
            body->GetKey().isSpecial == style->GetKey().isSpecial) {
            base = body;
        }
        TSL_ASSERT(base != style);
        style->WriteToHost(collection, base);
        style->AssignToParagraphs();
        storage.Add(style->MakeRecord());
        written.Add(style->GetHostStyle());
    }
    collection.SetFinalStyles(written.Span());
}

} // namespace Lumora
