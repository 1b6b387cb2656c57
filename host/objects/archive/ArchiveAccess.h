/*
 * Opens the inner fields of blocks, layouts, texts, styles and documents to the page archive. The
 * accessors are static and keep no state; they return references to the fields themselves, so what
 * is written through them changes the object at once, with no setter between. Where one function
 * serves both storing and loading, it needs this: the same reference is read in one direction and
 * filled in the other.
 */
#pragma once

#include "host/objects/blocks/Block.h"
#include "host/objects/blocks/BlockLayout.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/Lists.h"
#include "host/objects/elements/ElementStore.h"
#include "host/objects/recognition/RecognitionVariants.h"
#include "host/objects/recognition/RecognizedText.h"
#include "host/objects/text/BookmarkList.h"
#include "host/objects/text/Paragraph.h"
#include "host/objects/text/ParagraphStyle.h"
#include "host/objects/text/Text.h"

namespace Host {

/// The state of host objects that their interfaces do not show, for the page archive alone: what it must store to
/// give a loaded page the very state that was unloaded.
struct CArchiveAccess {
    using CBookmarkEntry = CBookmarkList::CEntry;
    using CRecognizedLine = CRecognizedText::CLine;
    using CWordReading = CWordRecognitionVariants::CReading;
    using CWordCharDetails = CWordRecognitionVariants::CCharDetails;
    using CStyleRegistration = CStyleCollection::CRegistration;

    // Writable so that a loaded block takes over the identity it was stored with, in place of
    // whatever it got when it was made.
    static DocumentProcessing::CBlockId& IdOf(CBlockState& block) { return block.id; }
    static Tsl::CObjectArray<DocumentProcessing::IBlock>& ChildrenOf(CBlockState& block) { return block.children; }

    // The page index and the block count are the layout's own numbers, so a change here acts on
    // the layout at once.
    static std::uint32_t& PageIndexOf(CBlockLayout& layout) { return layout.pageIndex; }
    static std::uint32_t& BlockCountOf(CBlockLayout& layout) { return layout.blockCount; }
    // Dereferences the pointer, so the layout must have its root by now. The root can be filled
    // but not exchanged for another.
    static CContainerBlock& RootOf(CBlockLayout& layout) { return *layout.root; }

    // CArchivingPageStore moves the whole map out through this overload when it releases a page,
    // which leaves the store without its elements.
    static auto& ElementsOf(CElementStore& store) { return store.elements; }
    static const auto& ElementsOf(const CElementStore& store) { return store.elements; }

    // Hands out the pointer itself, so that a text can be given another recognised text or, as in
    // an emptied shell, none.
    static Tsl::CPtr<CRecognizedText>& RecognizedTextOf(CText& text) { return text.recognizedText; }
    // Dereferences the pointer, so it must not be called for a text that was emptied and holds
    // null.
    static const CRecognizedText& RecognizedTextOf(const CText& text) { return *text.recognizedText; }

    // Read-only, unlike the bookmarks below: the records of a paragraph cannot be replaced through
    // this accessor.
    static const auto& RecordsOf(const CParagraph& paragraph) { return paragraph.records; }
    static Tsl::CArray<CBookmarkEntry>& BookmarksOf(CParagraph& paragraph) { return paragraph.bookmarks.entries; }
    static const Tsl::CArray<CBookmarkEntry>& BookmarksOf(const CParagraph& paragraph)
    {
        return paragraph.bookmarks.entries;
    }

    static Tsl::CUnicodeString& CharsOf(CRecognizedText& text) { return text.chars; }
    static CPackedCharParamsList& ParamsOf(CRecognizedText& text) { return text.charParams; }
    static Tsl::CArray<CRecognizedLine>& LinesOf(CRecognizedText& text) { return text.lines; }
    static const Tsl::CArray<CRecognizedLine>& LinesOf(const CRecognizedText& text) { return text.lines; }

    static Tsl::CArray<Tsl::CPtr<TextLayout::IParagraphStyle>>& StylesOf(CStyleCollection& styles)
    {
        return styles.styles;
    }
    static Tsl::CArray<CStyleRegistration>& RegistrationsOf(CStyleCollection& styles) { return styles.registrations; }
    static int& CreatedCountOf(CStyleCollection& styles) { return styles.createdCount; }

    static DocumentProcessing::PageId& IdOf(CDocumentPage& page) { return page.id; }
    // A document's counter for page identities stands apart from the identities that its pages
    // carry, so setting one leaves the other as it was.
    static DocumentProcessing::PageId& NextPageIdOf(CDocument& document) { return document.nextPageId; }
    static Tsl::CArray<DocumentProcessing::PageId>& ChangedPagesOf(CDocument& document)
    {
        return document.changedPages;
    }
    static Tsl::CObjectArray<TextLayout::IListFormat>& FormatsOf(CListFormats& formats) { return formats.formats; }
    static Tsl::CObjectArray<TextLayout::IListInstance>& InstancesOf(CListFormats& formats)
    {
        return formats.instances;
    }

    static Tsl::CUnicodeString& OnlyTextOf(CWordRecognitionVariants& variants) { return variants.onlyText; }
    // Gives the owner and not the array, so that the array can be put in or taken out as a whole.
    static Tsl::CPtrOwner<Tsl::CArray<CWordReading>>& ReadingsOf(CWordRecognitionVariants& variants)
    {
        return variants.readings;
    }
};

} // namespace Host
