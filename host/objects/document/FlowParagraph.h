#pragma once

#include "hostapi/textlayout/Paragraph.h"
#include "tessil/Array.h"

#include <string>

namespace Host {

class CDocumentFlow;
class CFlowItem;

/// A paragraph of a document flow: one paragraph of a page's text, or several that the flow joined, which may lie in
/// different texts and on different pages. The texts keep their own paragraphs; this one shows them as one, with the
/// marks between them read as line breaks, and passes every edit to the paragraph whose characters it concerns.
/// Paragraph-wide values (parameters, drop capital, tab stops, list, text role) are those of the first.
class CFlowParagraph final : public TextLayout::IParagraph {
public:
    using CTextRange = TextLayout::CTextRange;
    using ICharParams = TextLayout::ICharParams;

    CFlowParagraph(CDocumentFlow& owner, Tsl::CPtr<TextLayout::IParagraph> first);

    /// The item that shows it, which the flow sets.
    void SetItem(const CFlowItem* flowItem) { item = flowItem; }
    void Absorb(const CFlowParagraph& next);
    std::span<const Tsl::CPtr<TextLayout::IParagraph>> GetPieces() const { return pieces.Span(); }

    std::u16string_view GetChars() const override;
    int GetLength() const override;
    bool EndsWithMark() const override { return pieces.Last()->EndsWithMark(); }
    int GetLineCount() const override;
    Tsl::CArray<CTextRange> GetLineRanges() const override;

    void InsertChar(int position, char16_t code, const ICharParams& params) override;
    void InsertTab(int position, int tabOffset, const ICharParams& params) override;
    void InsertObject(int position, const TextLayout::CEmbeddedObject& object, const ICharParams& params) override;
    IParagraph* InsertParagraphMark(int position, const ICharParams& params) override;
    void ReplaceChar(int position, char16_t code) override;
    void DeleteChars(CTextRange range) override;
    IParagraph& SplitAfterLines(int lineCount) override;
    bool JoinWithNext() override;

    const TextLayout::CParagraphParams& GetParams() const override { return First().GetParams(); }
    TextLayout::CParagraphParams& GetParams() override { return First().GetParams(); }
    TextLayout::IParagraphStyle* GetStyle() const override { return First().GetStyle(); }
    void SetStyle(TextLayout::IParagraphStyle* style) override;
    int GetDropCapLength() const override { return First().GetDropCapLength(); }
    void SetDropCapLength(int length) override { First().SetDropCapLength(length); }

    void GetCharParams(int position, ICharParams& params) const override;
    void SetCharParams(CTextRange range, const ICharParams& params) override;
    void ApplyCharParams(CTextRange range, const ICharParams& params, const TextLayout::CCharParamsMask& mask) override;
    int FindRunEnd(int position, const TextLayout::CCharParamsMask& mask) const override;

    TextLayout::IRecognizedText& GetRecognizedText() const override { return First().GetRecognizedText(); }
    int GetRecognizedIndex(int position) const override;
    void SetRecognizedIndex(int position, int index) override;
    std::optional<TextLayout::CRecognizedCharParams> GetRecognizedParams(int position) const override;

    std::span<const TextLayout::CTabStop> GetTabStops() const override { return First().GetTabStops(); }
    void AddTabStop(const TextLayout::CTabStop& stop) override { First().AddTabStop(stop); }
    void SetTabStop(int index, const TextLayout::CTabStop& stop) override { First().SetTabStop(index, stop); }
    void DeleteTabStop(int index) override { First().DeleteTabStop(index); }
    int FindTabStop(int tabOffset) const override { return First().FindTabStop(tabOffset); }
    int GetTabOffset(int position) const override;
    void SetTabOffset(int position, int tabOffset) override;

    DocumentProcessing::PageId GetPageId(int position) const override;
    int GetColumn(int position) const override;
    TextLayout::CTextPiece GetTextPiece(int position) const override;
    TextLayout::IRecognizedText& GetRecognizedTextAt(int position) const override;
    TextLayout::TextRole GetTextRole() const override { return First().GetTextRole(); }

    const TextLayout::CListMembership& GetListMembership() const override { return First().GetListMembership(); }
    void SetListMembership(const TextLayout::CListMembership& membership) override;
    bool IsSpecial() const override { return First().IsSpecial(); }
    void SetSpecial(bool isSpecial) override { First().SetSpecial(isSpecial); }

    const TextLayout::CEmbeddedObject* GetObject(int position) const override;
    TextLayout::IHyperlink* GetHyperlink(int position) const override;
    CTextRange GetHyperlinkRange(int position) const override;
    void SetHyperlink(CTextRange range, TextLayout::IHyperlink* hyperlink) override;
    TextLayout::CTextMark GetTextMark(int position) const override;
    void SetTextMark(CTextRange range, TextLayout::TextMarkKind kind, std::u16string_view name) override;

    int GetBookmarkCount() const override;
    const TextLayout::CBookmark& GetBookmark(int index) const override;
    const TextLayout::CBookmark* FindBookmarkAt(int position, std::u16string_view namePrefix) const override;
    void AddBookmark(std::u16string_view name, CTextRange range) override;
    void DeleteBookmarks(std::u16string_view name) override;

private:
    /// A position of the flow paragraph within one of its pieces.
    struct CPlace {
        int piece = 0;
        int offset = 0;
    };

    CDocumentFlow& flow;
    const CFlowItem* item = nullptr;
    Tsl::CObjectArray<TextLayout::IParagraph> pieces;
    mutable std::u16string chars;
    mutable Tsl::CArray<TextLayout::CBookmark> bookmarks;
    IParagraph& First() const { return *pieces[0]; }
    int StartOf(int piece) const;
    /// A position between two pieces is the first of the later one; the length is the end of the last.
    CPlace Locate(int position) const;
    /// The parts of the range in each piece, with the pieces' own positions. None may take a mark between pieces.
    template<class Action>
    void ForEachPart(CTextRange range, Action action) const;
    bool AreRunsApartAt(int piece, const TextLayout::CCharParamsMask& mask) const;
    void CollectBookmarks() const;
};

} // namespace Host
