#pragma once

#include "layout/output/OutPageStreamItem.h"
#include "pagemodel/results/RunningTitle.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"
#include "tessil/UnicodeString.h"

namespace Image {
class IRegion;
}
namespace TextLayout {
class IElementStream;
class IPageFootnote;
class IPageSection;
class IPageStructure;
class IPageFrame;
class IPageContainer;
class IRunningTitleContainer;
struct CFrameLook;
} // namespace TextLayout

namespace Lumora {

class CLumoraColumn;
class IFootNoteResult;
class COutPageStructure;
class CPageElementPrimaryResult;

/// The kind of host stream that holds a text; garbage and artefacts share one.
enum class OutStreamType { Column = 0, Footnote = 1, Frame = 2, RunningTitle = 3, Caption = 4, Garbage = 7 };

/// An ordered run of page elements that the host lays out as one flow. Its rectangles unite its items'. It is
/// written into one host stream, once. The page's output structure or section owns it.
class COutPageStream {
public:
    explicit COutPageStream(COutPageStructure& structure) : structure(structure) {}
    COutPageStream(const COutPageStream&) = delete;
    COutPageStream& operator=(const COutPageStream&) = delete;
    virtual ~COutPageStream();

    /// Makes the stream's rectangles cover the item, which it need not hold.
    virtual void AddItem(const COutPageStreamItem& item);
    virtual Tsl::CUnicodeString GetDebugDescription() const { return {}; }
    virtual OutStreamType GetStreamType() const = 0;

    /// The element must have a host element.
    void AddElement(CBriefPageElement& element);
    std::span<COutPageStreamItem* const> GetItems() const { return items.Span(); }
    COutPageStructure& GetStructure() const { return structure; }
    /// Null until the stream is written.
    TextLayout::IElementStream* GetHostStream() const { return hostStream; }
    /// In image pixels, and in 1/7200 inch.
    const Tsl::CRect& GetRect() const { return rect; }
    const Tsl::CRect& GetRect7200() const { return rect7200; }

    /// Writes the items into the host stream; texts whose shapes are not bounded get empty bounds {0, 0}.
    void WriteItems(int left, int right, TextLayout::IElementStream& stream);

protected:
    Tsl::CRect rect;
    Tsl::CRect rect7200;

    /// For a stream read back from the host.
    void SetHostStream(TextLayout::IElementStream& stream) { hostStream = &stream; }

private:
    Tsl::CPointerArray<COutPageStreamItem> items;
    TextLayout::IElementStream* hostStream = nullptr;
    COutPageStructure& structure;

    void FitTextShape(int left, int right, const COutPageStreamItem& item) const;
    /// Hands the captions of a picture or a table to its host element, each with its place and its shape.
    static void WriteCaptions(const COutPageStreamItem& item);
    /// A text element with paragraphs that stands upright, whose shape follows the bounds of its stream.
    static bool IsPlainText(const COutPageStreamItem& item);
};

/// A column of a section. Its bounds are in 1/7200 inch from the left of the page's content.
class COutPageColumn : public COutPageStream {
public:
    static constexpr int NoBound = -1;

    COutPageColumn(CLumoraColumn& source, int index, COutPageStructure& structure);
    /// A column of a section that an earlier batch wrote.
    COutPageColumn(COutPageStructure& structure, int index, int columnCount, int leftBound, int rightBound,
                   bool hasSeparators, TextLayout::IElementStream& hostStream);

    void AddItem(const COutPageStreamItem& item) override;
    Tsl::CUnicodeString GetDebugDescription() const override;
    OutStreamType GetStreamType() const override { return OutStreamType::Column; }

    /// Null when read from the host.
    CLumoraColumn* GetSource() const { return source; }
    int GetIndex() const { return index; }
    int GetColumnCount() const { return columnCount; }
    int GetLeftBound() const { return leftBound; }
    int GetRightBound() const { return rightBound; }
    bool HasLeftSeparator() const { return hasLeftSeparator; }
    bool HasRightSeparator() const { return hasRightSeparator; }

private:
    // A one-line paragraph of large letters that nearly fills a single column, such as a title, may stand out of it.
    static constexpr int WideParagraphTolerance = 50;
    static constexpr int LargeLetterRatioTenths = 13;
    static constexpr int Tenths = 10;
    static constexpr int WideningDivisor = 100;

    CLumoraColumn* source;
    int index;
    int columnCount;
    int leftBound = NoBound;
    int rightBound = NoBound;
    bool hasLeftSeparator;
    bool hasRightSeparator;

    void SetBounds();
    bool HasWideTitle() const;
    void Widen();
};

class COutPageFrameGroup;

/// One member of a frame group, with the border and background that the frame gives it. Its region is in 1/7200
/// inch from the group's top left corner.
class COutPageFrame : public COutPageStream {
public:
    COutPageFrame(COutPageStructure& structure, const Image::IRegion& groupRegion, CPageElementPrimaryResult& binding);
    /// A frame that an earlier batch wrote.
    COutPageFrame(COutPageStructure& structure, const TextLayout::IPageFrame& hostFrame);
    ~COutPageFrame() override;

    OutStreamType GetStreamType() const override { return OutStreamType::Frame; }
    /// Null when read from the host.
    CPageElementPrimaryResult* GetBinding() const { return binding; }
    const Image::IRegion& GetRegion() const { return *region; }

private:
    CPageElementPrimaryResult* binding;
    Tsl::CPtr<Image::IRegion> region;
};

/// The part of a footnote that lies on the page, tied to the column that holds it, if any.
class COutPageFootNote : public COutPageStream {
public:
    /// `column` may be null.
    COutPageFootNote(COutPageStructure& structure, const IFootNoteResult& footnote, COutPageColumn* column);
    /// A footnote of a page that an earlier batch wrote.
    COutPageFootNote(COutPageStructure& structure, TextLayout::IPageFootnote& hostFootnote,
                     Tsl::CUnicodeString referenceName, COutPageColumn* column);
    ~COutPageFootNote() override;

    OutStreamType GetStreamType() const override { return OutStreamType::Footnote; }
    /// Null when read from the host.
    const IFootNoteResult* GetFootNote() const { return footnote; }
    TextLayout::IPageFootnote* GetHostFootnote() const { return hostFootnote; }
    const Tsl::CUnicodeString& GetReferenceName() const { return referenceName; }
    COutPageColumn* GetColumn() const { return column; }
    bool ContinuesPrevious() const { return continuesPrevious; }
    bool IsContinued() const { return isContinued; }

    void WriteToHost(TextLayout::IPageSection& section, TextLayout::IPageStructure& pageInfo);

private:
    const IFootNoteResult* footnote;
    TextLayout::IPageFootnote* hostFootnote = nullptr;
    Tsl::CUnicodeString referenceName;
    COutPageColumn* column;
    bool continuesPrevious = false;
    bool isContinued = false;

    Tsl::CRect CalcBounds() const;
};

/// The running titles of a page: its header elements, then its footer elements.
class COutPageRunningTitle : public COutPageStream {
public:
    COutPageRunningTitle(COutPageStructure& structure, const CRunningTitle& titles);
    /// The header and the footer of a page that an earlier batch wrote; either may be null.
    COutPageRunningTitle(COutPageStructure& structure, TextLayout::IRunningTitleContainer* header,
                         TextLayout::IRunningTitleContainer* footer);
    ~COutPageRunningTitle() override;

    OutStreamType GetStreamType() const override { return OutStreamType::RunningTitle; }
    int GetHeaderItemCount() const { return headerItemCount; }
    int GetFooterItemCount() const { return footerItemCount; }
    /// Only when read from the host.
    TextLayout::IRunningTitleContainer* GetHostHeader() const { return hostHeader.Get(); }
    TextLayout::IRunningTitleContainer* GetHostFooter() const { return hostFooter.Get(); }

private:
    int headerItemCount = 0;
    int footerItemCount = 0;
    Tsl::CPtr<TextLayout::IRunningTitleContainer> hostHeader;
    Tsl::CPtr<TextLayout::IRunningTitleContainer> hostFooter;
};

/// A single element left out of the structure: garbage, or an artefact. Its region is in 1/7200 inch from the top
/// left corner of the page's content, and never empty.
class COutPageLooseElement : public COutPageStream {
public:
    COutPageLooseElement(CBriefPageElement& element, COutPageStructure& structure);
    /// A container of artefacts that an earlier batch wrote.
    COutPageLooseElement(COutPageStructure& structure, TextLayout::IPageContainer& container);
    ~COutPageLooseElement() override;

    OutStreamType GetStreamType() const override { return OutStreamType::Garbage; }
    const Image::IRegion& GetRegion() const { return *region; }

private:
    Tsl::CPtr<Image::IRegion> region;
};

using COutPageGarbage = COutPageLooseElement;
using COutPageArtefact = COutPageLooseElement;

} // namespace Lumora
