/*
 * Declares a paragraph that stores its text beside one record per character and answers questions
 * about formatting, annotations, tabs and links to the recognised text from those records. Short
 * getters and setters are written here, while whatever must keep several members in step is left
 * to the source file. The private helpers carry the shared rules: Insert and MoveCharsTo for the
 * characters, ChangeTraits and ShareTraits for what runs have in common. The text that holds the
 * paragraph is reached through a plain pointer, which it sets itself.
 */
#pragma once

#include "host/objects/text/BookmarkList.h"
#include "host/objects/text/CharTraits.h"
#include "host/objects/text/TabStopList.h"
#include "hostapi/textlayout/Paragraph.h"

namespace Host {

class CText;

/// All that lies on a character is kept in one record beside it, so that no edit can leave any of it behind; the
/// records of a run share most of it. Only bookmarks, which may overlap, are kept as ranges.
class CParagraph : public TextLayout::IParagraph {
public:
    using CTextRange = TextLayout::CTextRange;
    using ICharParams = TextLayout::ICharParams;

    /// The text that holds the paragraph sets itself here, and null when it lets go.
    void SetOwner(CText* text) { owner = text; }
    bool HasBookmark(std::u16string_view name) const { return bookmarks.Has(name); }
    /// The recognised text gained characters at the index, or lost them from there when the change is negative.
    void FollowRecognizedEdit(int index, int change);
    /// Puts back a stored character at the end, which the paragraph mark may not be yet: with its own traits when they
    /// are given and with those of the character before it otherwise.
    void AppendStoredChar(char16_t code, std::optional<CCharTraits> traits, int recognizedIndex, int tabOffset);

    // A view of the stored characters, to be read again after an edit.
    std::u16string_view GetChars() const override { return chars; }
    // Counts the paragraph mark, if there is one.
    int GetLength() const override { return chars.Length(); }
    bool EndsWithMark() const override;
    int GetLineCount() const override;
    Tsl::CArray<CTextRange> GetLineRanges() const override;

    void InsertChar(int position, char16_t code, const ICharParams& charParams) override;
    void InsertTab(int position, int tabOffset, const ICharParams& charParams) override;
    void InsertObject(int position, const TextLayout::CEmbeddedObject& object, const ICharParams& charParams) override;
    IParagraph* InsertParagraphMark(int position, const ICharParams& charParams) override;
    void ReplaceChar(int position, char16_t code) override;
    void DeleteChars(CTextRange range) override;
    IParagraph& SplitAfterLines(int lineCount) override;
    bool JoinWithNext() override;

    const TextLayout::CParagraphParams& GetParams() const override { return params; }
    // Changes made through this reference apply at once, and the paragraph is not told of them.
    TextLayout::CParagraphParams& GetParams() override { return params; }
    TextLayout::IParagraphStyle* GetStyle() const override { return style.Get(); }
    void SetStyle(TextLayout::IParagraphStyle* newStyle) override { style = newStyle; }
    int GetDropCapLength() const override { return dropCapLength; }
    void SetDropCapLength(int length) override;

    void GetCharParams(int position, ICharParams& charParams) const override;
    void SetCharParams(CTextRange range, const ICharParams& charParams) override;
    void ApplyCharParams(CTextRange range, const ICharParams& charParams,
                         const TextLayout::CCharParamsMask& mask) override;
    int FindRunEnd(int position, const TextLayout::CCharParamsMask& mask) const override;

    TextLayout::IRecognizedText& GetRecognizedText() const override;
    int GetRecognizedIndex(int position) const override;
    void SetRecognizedIndex(int position, int index) override;
    std::optional<TextLayout::CRecognizedCharParams> GetRecognizedParams(int position) const override;

    std::span<const TextLayout::CTabStop> GetTabStops() const override { return tabStops.GetAll(); }
    // Adding, setting or deleting a stop leaves the tab offsets in the records as they are. Only
    // ReplaceTabStops, used when paragraphs are joined, converts them.
    void AddTabStop(const TextLayout::CTabStop& stop) override { tabStops.Add(stop); }
    void SetTabStop(int index, const TextLayout::CTabStop& stop) override { tabStops.Set(index, stop); }
    void DeleteTabStop(int index) override { tabStops.Delete(index); }
    int FindTabStop(int tabOffset) const override { return tabStops.Find(tabOffset); }
    // The position must be that of a character, unlike in GetRecognizedIndex, which also takes the
    // paragraph's length. Characters without an offset give NoTabOffset.
    int GetTabOffset(int position) const override { return records[position].tabOffset; }
    void SetTabOffset(int position, int tabOffset) override;

    DocumentProcessing::PageId GetPageId(int position) const override;
    int GetColumn(int position) const override;
    TextLayout::CTextPiece GetTextPiece(int position) const override;
    TextLayout::IRecognizedText& GetRecognizedTextAt(int position) const override;
    TextLayout::TextRole GetTextRole() const override;

    const TextLayout::CListMembership& GetListMembership() const override { return listMembership; }
    void SetListMembership(const TextLayout::CListMembership& membership) override { listMembership = membership; }
    bool IsSpecial() const override { return isSpecial; }
    void SetSpecial(bool special) override { isSpecial = special; }

    const TextLayout::CEmbeddedObject* GetObject(int position) const override;

    TextLayout::IHyperlink* GetHyperlink(int position) const override
    {
        // Null where no hyperlink lies on the character.
        return AnnotationsAt(position).hyperlink.Get();
    }
    CTextRange GetHyperlinkRange(int position) const override;
    void SetHyperlink(CTextRange range, TextLayout::IHyperlink* hyperlink) override;

    TextLayout::CTextMark GetTextMark(int position) const override;
    void SetTextMark(CTextRange range, TextLayout::TextMarkKind kind, std::u16string_view name) override;

    int GetBookmarkCount() const override { return bookmarks.GetCount(); }
    const TextLayout::CBookmark& GetBookmark(int index) const override { return bookmarks.Get(index); }
    const TextLayout::CBookmark* FindBookmarkAt(int position, std::u16string_view namePrefix) const override;
    void AddBookmark(std::u16string_view name, CTextRange range) override;
    void DeleteBookmarks(std::u16string_view name) override { bookmarks.Delete(name); }

private:
    // Gets at the members directly, so it too has to keep one record for each character.
    friend struct CArchiveAccess;

    using CSharedTraits = CSharedValue<CCharTraits>;

    // The traits are shared by the characters of a run, while the index and the tab offset belong
    // to the single character. Keeping those two outside the traits lets a run stay shared
    // although each of its characters has another index.
    struct CCharRecord {
        CSharedTraits traits;
        int recognizedIndex = TextLayout::NoRecognizedIndex;
        int tabOffset = TextLayout::NoTabOffset;
    };

    // Not owned, and null while no text holds the paragraph.
    CText* owner = nullptr;
    // A paragraph mark can only be the last of these; the editing methods assert or arrange it so.
    Tsl::CUnicodeString chars;
    /// One for each character.
    Tsl::CArray<CCharRecord> records;
    // Positions in these ranges count characters, so each insertion, deletion or transfer has to
    // be passed on to the list.
    CBookmarkList bookmarks;
    // The tab offsets in the records are understood against this list, so the two must change
    // together when paragraphs are joined.
    CTabStopList tabStops;
    TextLayout::CParagraphParams params;
    Tsl::CPtr<TextLayout::IParagraphStyle> style;
    // Counted from the start of the paragraph, 0 for no drop cap. It never exceeds the length,
    // since deletions and splits cut it down.
    int dropCapLength = 0;
    TextLayout::CListMembership listMembership;
    bool isSpecial = false;

    CText& GetOwner() const;
    void CheckRange(CTextRange range) const;
    // The reference leads into shared traits and must not be used after they are replaced.
    const CCharAnnotations& AnnotationsAt(int position) const { return records[position].traits->annotations; }
    // This template and ChangeTraits are defined in the source file, so they can be used only
    // there.
    template<class Member>
    CTextRange FindRunAround(int position, Member CCharAnnotations::*member) const;

    // Looks only at records before the position, so it can be called before the character's own
    // record exists.
    CSharedTraits ShareTraits(int position, CCharTraits traits) const;
    template<class Change>
    void ChangeTraits(CTextRange range, Change change);

    CCharAnnotations GetAnnotationsAcross(int position) const;
    // The returned record may be moved by the next insertion or deletion, so it is to be used at
    // once.
    CCharRecord& Insert(int position, char16_t code, const ICharParams& charParams,
                        std::optional<TextLayout::CEmbeddedObject> object = std::nullopt);
    void DropSpareRoom();
    // Requires an owner, which makes the new paragraph and places it after this one.
    CParagraph& SplitAt(int position);
    // The target must be another paragraph, as the moved characters are deleted here afterwards.
    void MoveCharsTo(int position, CParagraph& target);
    void ReplaceTabStops(const CTabStopList& newStops);
};

} // namespace Host
