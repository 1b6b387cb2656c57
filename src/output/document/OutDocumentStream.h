#pragma once

#include "tessil/Array.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"
#include "tessil/UnicodeString.h"

#include <string_view>

#include <span>

namespace TextLayout {
class IDocumentFlow;
class IDocumentFrame;
class IDocumentFrameGroup;
class IDocumentSection;
class IDocumentStructure;
class IElementStream;
class IPageElement;
class IPageFootnote;
class IPageFrame;
class IPageFrameGroup;
class IPageSection;
} // namespace TextLayout

namespace Lumora {

class COutDocumentSection;

/// A stream of one page as the host's page structure holds it: the elements that it shows, in order.
struct COutPageStreamPart {
    /// The page's index in the document.
    int pageIndex = 0;
    const TextLayout::IElementStream* stream = nullptr;
    /// The element that the stream's elements are anchored in; null for none.
    TextLayout::IPageElement* anchor = nullptr;
};

/// Content of an output section that the host lays out as one flow: the streams of its pages, in order.
class COutDocumentStream {
public:
    enum class Kind { MainText = 0, Frame = 1, Footnote = 2 };

    COutDocumentStream(COutDocumentSection& section, Kind kind) : section(section), kind(kind) {}
    COutDocumentStream(const COutDocumentStream&) = delete;
    COutDocumentStream& operator=(const COutDocumentStream&) = delete;
    virtual ~COutDocumentStream() = default;

    Kind GetKind() const { return kind; }
    std::span<const COutPageStreamPart> GetItems() const { return items.Span(); }
    virtual void AddItem(const COutPageStreamPart& item);
    /// Links the elements of the items into the flow, in order and each once.
    void WriteItems(TextLayout::IDocumentFlow& flow) const;

protected:
    COutDocumentSection& section;

private:
    Kind kind;
    Tsl::CArray<COutPageStreamPart> items;
};

/// The text that runs through the columns of every page of an output section.
class COutMainTextDocumentStream : public COutDocumentStream {
public:
    explicit COutMainTextDocumentStream(COutDocumentSection& section) : COutDocumentStream(section, Kind::MainText) {}

    /// Adds the columns of a page section, and counts their votes for rules between columns.
    void AddColumns(const COutPageStreamPart& item, const TextLayout::IPageSection& pageSection);
    void Write(TextLayout::IDocumentSection& hostSection) const;

private:
    int separatorVotes = 0;
    int noSeparatorVotes = 0;

    void Vote(bool hasSeparator);
};

/// One frame of a frame group, with its single page frame.
class COutFrameDocumentStream : public COutDocumentStream {
public:
    COutFrameDocumentStream(COutDocumentSection& section, const TextLayout::IPageFrame& pageFrame);

    void Write(TextLayout::IDocumentFrame& frame) const;

private:
    const TextLayout::IPageFrame& pageFrame;
};

/// One footnote, with its parts on one or more pages.
class COutFootnoteDocumentStream : public COutDocumentStream {
public:
    /// `isDetected` tells a footnote of a page analysed in this batch from one that a page kept from an earlier
    /// batch.
    COutFootnoteDocumentStream(COutDocumentSection& section, const TextLayout::IPageFootnote& first,
                               const TextLayout::IPageSection& pageSection, bool isDetected,
                               std::u16string_view referenceName);

    const TextLayout::IPageFootnote& GetFirstPart() const { return first; }
    void Write(TextLayout::IDocumentSection& hostSection, TextLayout::IDocumentStructure& structure) const;

private:
    const TextLayout::IPageFootnote& first;
    const TextLayout::IPageSection& pageSection;
    const bool isDetected;
    const Tsl::CUnicodeString referenceName;
};

/// A group of frames of one page that floats in the text of an output section.
class COutDocumentFrameGroup {
public:
    /// The group must have frames.
    COutDocumentFrameGroup(COutDocumentSection& section, int pageIndex, const TextLayout::IPageFrameGroup& group,
                           TextLayout::IPageElement* anchor);

    void Write(TextLayout::IDocumentSection& hostSection) const;

private:
    COutDocumentSection& section;
    const int pageIndex;
    const TextLayout::IPageFrameGroup& group;
    Tsl::CPointerArray<COutFrameDocumentStream> frames;
};

} // namespace Lumora
