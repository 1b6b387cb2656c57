#pragma once

#include "hostapi/document/FootnoteGroups.h"
#include "pagemodel/results/FootNoteContent.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/Guid.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

class CBriefLine;
class CBriefPage;
class CFootNote;
class CFootNoteAnchorHypothesis;
class CLumoraColumn;

/// A place in the text elements of a column: the element's index in the column, the paragraph's index in that
/// element's text, the line's index within that paragraph, and the line's ordinal counted from the start of the
/// footnote region.
struct CFootNoteTextPosition {
    int element = 0;
    int paragraph = 0;
    int line = 0;
    int ordinal = 0;

    /// Of a position that has not been set.
    static constexpr CFootNoteTextPosition Unset() { return {-1, -1, -1, -1}; }
    friend bool operator==(const CFootNoteTextPosition&, const CFootNoteTextPosition&) = default;
};

/// A run of footnote body lines in one column, from its start up to, but not including, its end: one body, or a
/// piece of one. The marker that opens the body takes the first `markerLength` characters; when it stands apart in
/// a short line of its own, the body bears no mark. The footnote finder owns the parts; footnotes keep only the
/// lines that they cover.
struct CFootNoteContentPart {
    const CBriefPage* page = nullptr;
    CLumoraColumn* column = nullptr;
    CFootNoteTextPosition start;
    CFootNoteTextPosition end = CFootNoteTextPosition::Unset();
    /// -1 for a body without a number.
    int value = -1;
    /// Of the anchor parser that read the marker; -1 for a part that no parser read.
    int parserIndex = -1;
    int grammar = -1;
    int markerLength = 0;
    /// It has been taken on as the continuation of a body of the page before.
    bool isUsed = false;
    /// The host marked the region as footnote text.
    bool isExplicit = false;
    /// A footnote rule stands above the region.
    bool hasSeparator = false;
    bool isMarkerApart = false;
    /// In image pixels: the column's sides, from the first line's top down to the line before the end.
    Tsl::CRect rect;

    /// The lines from the start to the end; -1 while the end is not set.
    int LineCount() const { return end.ordinal < 0 ? -1 : end.ordinal - start.ordinal; }
};

/// What the footnote finder decided about one footnote: its number, the anchors that refer to it and its body parts,
/// in reading order, the first being the one that starts the body. It borrows all of them.
struct CFootNoteCandidate {
    int value = -1;
    Tsl::CArray<const CFootNoteAnchorHypothesis*> anchors;
    Tsl::CArray<const CFootNoteContentPart*> parts;
};

/// The footnotes numbered by one series of anchors. The document results own the groups.
class CFootNoteGroup {
public:
    /// The kind is the index of the anchor parser whose markers number the group.
    CFootNoteGroup(int numberingKind, bool isContinuous, std::span<const CFootNoteCandidate> candidates);
    /// Without footnotes yet, for footnotes read back from their stored form.
    CFootNoteGroup(int numberingKind, bool isContinuous);
    CFootNoteGroup(const CFootNoteGroup&) = delete;
    CFootNoteGroup& operator=(const CFootNoteGroup&) = delete;
    ~CFootNoteGroup();

    int GetNumberingKind() const { return numberingKind; }
    bool IsContinuous() const { return isContinuous; }
    /// By value, ascending.
    std::span<CFootNote* const> GetFootNotes() const { return footNotes.Span(); }
    Tsl::CArray<CFootNote*> FindByValue(int value) const { return byValue.GetAll(value); }

    /// Null until the results are stored.
    TextLayout::IFootnoteGroup* GetHostGroup() const { return hostGroup.Get(); }
    void SetHostGroup(Tsl::CPtr<TextLayout::IFootnoteGroup> group);

    /// Appends a footnote of its stored identity; its value must not be below the last one's.
    CFootNote& AddStoredFootNote(int value, const Tsl::CGuid& id);

private:
    int numberingKind;
    bool isContinuous;
    Tsl::CPointerArray<CFootNote> footNotes;
    Tsl::CMap<int, CFootNote*> byValue;
    Tsl::CPtr<TextLayout::IFootnoteGroup> hostGroup;
};

/// One footnote: the anchors in the running text and the body at the foot of one page or of several.
class CFootNote final : public IFootNoteResult {
public:
    /// A reference mark in the running text.
    struct CAnchor {
        CFootNote* owner = nullptr;
        CBriefLine* line = nullptr;
        /// In characters of the line.
        int start = 0;
        int length = 0;
    };

    /// Consecutive lines of one footnote text. Only the first record of a body part has a mark length.
    class CContent final : public IFootNoteContent {
    public:
        CContent(CFootNote& owner, CBriefLine& firstLine, int lineCount, int markLength, bool isMarkerApart);

        CFootNote& GetOwner() const { return *owner; }
        CBriefLine& GetFirstLine() const { return *firstLine; }
        int GetLineCount() const { return lineCount; }
        int GetMarkLength() const { return markLength; }
        bool IsMarkerApart() const { return isMarkerApart; }

        const IFootNoteResult& GetFootNote() const override { return *owner; }
        const CBriefPage& GetPage() const override;
        /// Holds once the footnote elements have been split so that each record covers a text whole.
        CBriefPageElement& GetFirstContentBlock() const override;

    private:
        CFootNote* owner;
        CBriefLine* firstLine;
        int lineCount;
        int markLength;
        bool isMarkerApart;
    };

    CFootNote(CFootNoteGroup& owner, int value);
    CFootNote(CFootNoteGroup& owner, int value, const Tsl::CGuid& id);

    CFootNoteGroup& GetOwner() const { return *owner; }
    std::span<CAnchor* const> GetAnchors() const { return anchors.Span(); }
    std::span<CContent* const> GetContentRecords() const { return contents.Span(); }
    /// -1 for a footnote without a number.
    int GetValue() const { return value; }

    void AddAnchor(const CFootNoteAnchorHypothesis* hypothesis);
    void AddContent(const CFootNoteContentPart& part);
    /// The same records as they were stored; the lines must hold them.
    void AddAnchorRecord(CBriefLine& line, int start, int length);
    void AddContentRecord(CBriefLine& firstLine, int lineCount, int markLength, bool isMarkerApart);
    /// Marks the anchors and the start of the body in the host paragraphs of the loaded pages, and makes the body's
    /// texts footnote texts.
    void WriteToText() const;

    std::span<const IFootNoteContent* const> GetContents() const override { return contentViews.Span(); }
    std::u16string_view GetName() const override { return name.View(); }
    const Tsl::CGuid& GetId() const override { return id; }
    int GetNumber() const override { return value; }
    TextLayout::IFootnoteGroup* GetHostGroup() const override { return owner->GetHostGroup(); }

private:
    CFootNoteGroup* owner;
    Tsl::CPointerArray<CAnchor> anchors;
    Tsl::CPointerArray<CContent> contents;
    int value;
    Tsl::CGuid id;
    Tsl::CUnicodeString name;
    // The same records, as the page output reads them.
    Tsl::CArray<const IFootNoteContent*> contentViews;
};

} // namespace Lumora
