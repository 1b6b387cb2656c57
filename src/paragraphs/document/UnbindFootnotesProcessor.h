#pragma once

#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/UnicodeString.h"

#include <optional>

namespace TextLayout {
class ICharParams;
class IPageFootnote;
class IPageSection;
class IPageStructure;
class IParagraph;
class IText;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefText;

/// Where an anchor of a footnote stands in the text, or where one is to go.
struct CFootnoteAnchorPlace {
    TextLayout::IParagraph* paragraph = nullptr;
    CBriefText* text = nullptr;
    int paragraphIndex = -1;
    int position = -1;
    int length = 0;
};

/// Makes every footnote written on a loaded page reachable from the page's text: a footnote whose anchor was not
/// found gets its mark inserted next to the anchor of a neighbouring footnote, or at the end of its column when no
/// footnote of the page has an anchor, and marked as its anchor. The page model's texts take the same characters.
class CUnbindFootnotesProcessor {
public:
    explicit CUnbindFootnotesProcessor(const CBriefLineAllocator& batch);

    void Process();

private:
    /// Host texts, table cells' among them, with the page model's texts of them.
    using CTextMap = Tsl::CMap<const TextLayout::IText*, CBriefText*>;
    struct CFootnoteEntry {
        TextLayout::IPageFootnote* footnote = nullptr;
        const TextLayout::IPageSection* section = nullptr;
    };

    const CBriefLineAllocator& batch;
    TextLayout::IPageStructure* hostPage = nullptr;
    const CTextMap* textMap = nullptr;
    Tsl::CMap<const TextLayout::IPageFootnote*, Tsl::CArray<CFootnoteAnchorPlace>> anchors;

    void ProcessPage(const CBriefPage& page, const CTextMap& map);
    void CollectAnchors();
    void CollectTextAnchors(TextLayout::IText& text, CBriefText& briefText);
    Tsl::CArray<CFootnoteEntry> CollectFootnotes() const;
    const CFootnoteAnchorPlace* FindAnchor(const TextLayout::IPageFootnote& footnote) const;
    void AppendMarkAfterAnchor(CFootnoteAnchorPlace& place, TextLayout::IPageFootnote& footnote);
    void InsertMarkBeforeAnchor(CFootnoteAnchorPlace& place, TextLayout::IPageFootnote& footnote);
    void AddAnchorAtColumnEnd(const CFootnoteEntry& entry);
    CFootnoteAnchorPlace FindAnchorPlace(const TextLayout::IPageSection& section, int column) const;
    void InsertFootnoteMark(CFootnoteAnchorPlace& place, const TextLayout::ICharParams& params,
                            TextLayout::IPageFootnote& footnote, const Tsl::CUnicodeString& text);
    /// The name that the footnote's anchors bear; a footnote known by none is given one.
    Tsl::CUnicodeString GetFootnoteName(TextLayout::IPageFootnote& footnote) const;
    static void InsertChar(const CFootnoteAnchorPlace& place, int position, char16_t code,
                           const TextLayout::ICharParams& params);
};

/// The text of a footnote's own mark, its digits alone where it has any; "*" for a footnote without a mark, and
/// nothing for one that goes on from the page before.
std::optional<Tsl::CUnicodeString> GetFootnoteMarkText(const TextLayout::IPageFootnote& footnote);

} // namespace Lumora
