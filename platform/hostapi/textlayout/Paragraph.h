#pragma once

#include "hostapi/document/Document.h"
#include "hostapi/document/Lists.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/EmbeddedObject.h"
#include "hostapi/textlayout/ParagraphParams.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "hostapi/textlayout/SpecialChars.h"
#include "hostapi/textlayout/TabStops.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextRange.h"
#include "tessil/Array.h"
#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <optional>
#include <span>
#include <string_view>

namespace TextLayout {

class IHyperlink;
class IParagraphStyle;
class IRecognizedText;
class IText;

/// The recognised index of a character that is linked to none.
constexpr int NoRecognizedIndex = -1;

/// A name for a run of characters. Bookmarks may overlap, be empty and share a name.
struct CBookmark {
    Tsl::CUnicodeString name;
    CTextRange range;
};

enum class TextMarkKind {
    None,
    /// Both are named after their footnote.
    FootnoteAnchor,
    FootnoteLabel,
    PageNumber,
    PageCount,
    /// Another part of a running title that changes from page to page.
    RunningField,
    ListLabel,
    ContentsPageNumber
};

/// What a run of characters stands for in the document. A character has one mark at most.
struct CTextMark {
    TextMarkKind kind = TextMarkKind::None;
    Tsl::CUnicodeString name;
    CTextRange range;
};

/// Where a character of a paragraph stands in the texts of its page: the text and the index of its paragraph there.
struct CTextPiece {
    IText* text = nullptr;
    int paragraphIndex = 0;
};

/// The place of a paragraph in a list of the older list interface: the instance, the level from 0, and the number of
/// the paragraph at each level up to its own.
struct CListMembership {
    Tsl::CPtr<IListInstance> instance;
    int level = 0;
    Tsl::CArray<int> numbers;

    bool IsListItem() const { return instance != nullptr; }
};

/// A paragraph of a text, which owns it. It is finished once it ends with its paragraph mark; the mark and the line
/// breaks count as characters.
///
/// Parameters, recognised links, tab offsets, objects, marks, hyperlinks and bookmarks stay with their characters
/// through every edit. A new character takes a bookmark, mark or hyperlink only when it goes strictly inside its
/// range. A bad position or range is an internal error and changes nothing. Views are valid until the next edit.
///
/// A paragraph of a document flow shows paragraphs of the pages' texts, and joining it with the next one of the flow
/// joins the two shown paragraphs, which may lie in different texts and on different pages, without changing either
/// text. Each character still tells where it stands.
class IParagraph : public virtual IDocumentElement {
public:
    // Characters and lines

    virtual std::u16string_view GetChars() const = 0;
    virtual int GetLength() const = 0;
    virtual bool EndsWithMark() const = 0;
    int GetLengthWithoutMark() const { return GetLength() - (EndsWithMark() ? 1 : 0); }
    std::u16string_view GetCharsWithoutMark() const { return GetChars().substr(0, GetLengthWithoutMark()); }

    /// One more than there are line breaks.
    virtual int GetLineCount() const = 0;
    /// The lines cover the paragraph; each includes the break or the mark that ends it.
    virtual Tsl::CArray<CTextRange> GetLineRanges() const = 0;

    // Edits. Nothing can be inserted behind the mark, and only joining takes the mark away.

    /// Any character but the paragraph mark.
    virtual void InsertChar(int position, char16_t code, const ICharParams& params) = 0;
    virtual void InsertTab(int position, int tabOffset, const ICharParams& params) = 0;
    virtual void InsertObject(int position, const CEmbeddedObject& object, const ICharParams& params) = 0;
    /// Ends the paragraph at the position. What stood behind becomes the next paragraph, as by SplitAfterLines, and
    /// that is returned; null when this only finished the paragraph. Just before the mark it adds an empty paragraph.
    virtual IParagraph* InsertParagraphMark(int position, const ICharParams& params) = 0;
    /// The new character keeps all that the old one had, except its object and its tab offset.
    virtual void ReplaceChar(int position, char16_t code) = 0;
    /// A bookmark that loses all its characters stays, empty.
    virtual void DeleteChars(CTextRange range) = 0;

    /// Turns the break after that many lines into the mark, and returns the new paragraph that takes the other lines.
    /// Both have the parameters, style and tab stops and their share of each bookmark; the drop capital stays here.
    virtual IParagraph& SplitAfterLines(int lineCount) = 0;
    /// Turns the mark into a line break and takes in the next paragraph with its tab stops; that paragraph leaves the
    /// text, or the flow. False, and no change, when there is no mark or no next paragraph.
    virtual bool JoinWithNext() = 0;

    // The paragraph as a whole

    virtual const CParagraphParams& GetParams() const = 0;
    virtual CParagraphParams& GetParams() = 0;
    /// May be null.
    virtual IParagraphStyle* GetStyle() const = 0;
    virtual void SetStyle(IParagraphStyle* style) = 0;
    /// The number of characters at the start that are drawn as a drop capital.
    virtual int GetDropCapLength() const = 0;
    virtual void SetDropCapLength(int length) = 0;

    // Character parameters

    /// Fills `params`. At the paragraph's length they are those of the last character, or new ones if there is none.
    virtual void GetCharParams(int position, ICharParams& params) const = 0;
    virtual void SetCharParams(CTextRange range, const ICharParams& params) = 0;
    /// Changes only what the mask names. Font fields apply only if `params` has a font formatting; a character that
    /// lacks one first gets it as by ICharParams::EditFontFormatting, or, under CharField::FontFormatting, a copy.
    virtual void ApplyCharParams(CTextRange range, const ICharParams& params, const CCharParamsMask& mask) = 0;
    /// The first later position that differs from this one in something that the mask names, or else the length.
    virtual int FindRunEnd(int position, const CCharParamsMask& mask) const = 0;

    // Links to the recognised text

    /// What the recognised indexes refer to: the recognised text of the paragraph's text.
    virtual IRecognizedText& GetRecognizedText() const = 0;
    /// NoRecognizedIndex for a character without a link, and at the paragraph's length.
    virtual int GetRecognizedIndex(int position) const = 0;
    virtual void SetRecognizedIndex(int position, int index) = 0;
    /// Nothing where there is no recognised index.
    virtual std::optional<CRecognizedCharParams> GetRecognizedParams(int position) const = 0;

    // Tabs

    virtual std::span<const CTabStop> GetTabStops() const = 0;
    /// The stop goes before the first one with a larger position, or replaces the one at its own position.
    virtual void AddTabStop(const CTabStop& stop) = 0;
    /// The stop keeps its index, whatever its new position.
    virtual void SetTabStop(int index, const CTabStop& stop) = 0;
    virtual void DeleteTabStop(int index) = 0;
    /// The index of the nearest stop beyond a tab's offset, or Tsl::NotFound.
    virtual int FindTabStop(int tabOffset) const = 0;
    /// Where the text before a tab ends, measured as the stops are; NoTabOffset for any other character.
    virtual int GetTabOffset(int position) const = 0;
    virtual void SetTabOffset(int position, int tabOffset) = 0;

    // What lies on the characters

    /// Null unless the character was inserted as an object.
    virtual const CEmbeddedObject* GetObject(int position) const = 0;

    // Where the characters stand. At the paragraph's length these tell of the last character.

    virtual DocumentProcessing::PageId GetPageId(int position) const = 0;
    /// The column of the page's section that the character's text was written into.
    virtual int GetColumn(int position) const = 0;
    virtual CTextPiece GetTextPiece(int position) const = 0;
    /// The recognised text that the character's recognised index refers to.
    virtual IRecognizedText& GetRecognizedTextAt(int position) const = 0;
    /// The role of the text that the paragraph's first character belongs to.
    virtual TextRole GetTextRole() const = 0;

    // Lists

    virtual const CListMembership& GetListMembership() const = 0;
    virtual void SetListMembership(const CListMembership& membership) = 0;
    /// The host keeps a special paragraph apart from the ordinary text, as it does one that it inserted itself.
    virtual bool IsSpecial() const = 0;
    virtual void SetSpecial(bool isSpecial) = 0;

    /// Null when the character leads nowhere.
    virtual IHyperlink* GetHyperlink(int position) const = 0;
    /// All the adjoining characters that have the hyperlink of this one; empty when it has none.
    virtual CTextRange GetHyperlinkRange(int position) const = 0;
    /// Replaces the hyperlinks of the range; null removes them.
    virtual void SetHyperlink(CTextRange range, IHyperlink* hyperlink) = 0;

    /// The mark's range is all the adjoining characters with its kind and name; empty for TextMarkKind::None.
    virtual CTextMark GetTextMark(int position) const = 0;
    /// Replaces the marks of the range; TextMarkKind::None removes them.
    virtual void SetTextMark(CTextRange range, TextMarkKind kind, std::u16string_view name) = 0;

    /// In the order in which they were added.
    virtual int GetBookmarkCount() const = 0;
    virtual const CBookmark& GetBookmark(int index) const = 0;
    /// The first bookmark with such a name that covers the position or, being empty, stands at it; or null.
    virtual const CBookmark* FindBookmarkAt(int position, std::u16string_view namePrefix) const = 0;
    virtual void AddBookmark(std::u16string_view name, CTextRange range) = 0;
    /// Deletes every bookmark of exactly this name.
    virtual void DeleteBookmarks(std::u16string_view name) = 0;
};

} // namespace TextLayout
