#pragma once

#include "glotta/LanguageId.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Geometry.h"
#include "tessil/Map.h"

#include <cstdint>

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CBriefParagraph;
class CBriefText;
struct CFSFormatting;
struct CBriefTab;

enum class BriefLineFlag : std::uint32_t {
    /// The line opens a paragraph that begins with a drop capital. It is never a later line of its paragraph.
    DropCapStart = 0x1,
    /// The line stands beside the drop capital of its paragraph.
    BesideDropCap = 0x2,
    RightToLeft = 0x4,
    /// The text stands upright on the image, so the line's rectangles are in text coordinates already.
    UprightRect = 0x10,
    /// A line break or the paragraph mark ends the line; it is not counted among the letters.
    EndsWithMark = 0x40,
    /// The line holds an entry field or a check box.
    HasFieldObject = 0x80,
    /// The line goes on from the line of the recognition result before it, so the two were recognised as one.
    ContinuesRecognizedLine = 0x100,
    /// Some recognised line under the line has rectangles from a PDF text layer.
    HasGlyphRects = 0x200
};
TSL_DECLARE_FLAGS(BriefLineFlag);
using BriefLineFlags = Tsl::CFlags<BriefLineFlag>;

/// A text line of a brief text: a range of its letters with flags, rectangles in image pixels and a few measures.
/// Its memory comes from the batch's line blocks (CBriefLineAllocator); the text owns it and destroys it.
class CBriefLine {
public:
    /// The range of the line in the text's characters, and where the line stands in the recognised text.
    struct CSource {
        int lineIndex = 0;
        int firstLetter = 0;
        int letterCount = 0;
        /// Of the host paragraph the line belongs to.
        const TextLayout::IParagraph* hostParagraph = nullptr;
        int indexInParagraph = 0;
        /// The first letter of the line in the host paragraph.
        int paragraphOffset = 0;
        bool continuesRecognizedLine = false;
        Glotta::LanguageId language = Glotta::UnsetLanguage;
    };

    /// Reads what it needs of the host paragraph at once. The owner's tab records must be complete up to this line.
    CBriefLine(CBriefText& owner, const CSource& source);
    CBriefLine(const CBriefLine&) = delete;
    CBriefLine& operator=(const CBriefLine&) = delete;

    /// Memory from the registered line blocks of the batch.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    CBriefText& GetText() const { return *owner; }
    int GetIndex() const { return index; }
    /// Null until the text has built its paragraphs.
    CBriefParagraph* GetParagraph() const { return paragraph; }
    BriefLineFlags GetFlags() const { return flags; }
    bool Has(BriefLineFlag flag) const { return flags.Has(flag); }
    int GetFirstLetter() const { return firstLetter; }
    /// Without the mark that may end the line.
    int GetLetterCount() const { return letterCount; }
    /// With the mark, which has a letter slot of its own.
    int GetSlotCount() const { return letterCount + (Has(BriefLineFlag::EndsWithMark) ? 1 : 0); }
    const Tsl::CRect& GetLetterRect() const { return letterRect; }
    /// The letter rectangle in the upright coordinates of the line's text, in pixels.
    Tsl::CRect GetUprightLetterRect() const;
    /// The same in 1/7200 inch.
    Tsl::CRect GetUprightLetterRect7200() const;
    /// The letter rectangle with those of the recognised lines that hold the letters.
    const Tsl::CRect& GetExtendedRect() const { return extendedRect; }
    /// The mean baseline of the letters, in text coordinates; 0 when no letter was measured.
    int GetMeanLetterMeasure() const { return meanLetterMeasure; }
    /// Read from the line's bookmark; 0 without one.
    float GetListProbability() const { return listProbability; }
    void SetListProbability(float probability) { listProbability = probability; }
    const Tsl::CHashTable<Glotta::LanguageId>& GetLanguages() const { return languages; }
    void AddLanguage(Glotta::LanguageId language) { languages.Add(language); }
    /// One bit for each leader kind of the line's tabs.
    std::uint32_t GetTabKinds() const { return tabKinds; }
    int GetTabCount() const { return tabCount; }
    /// In pixels, in the order of the spaces.
    const Tsl::CArray<int>& GetSpaceWidths() const { return spaceWidths; }

    /// The number of leading characters of a drop-capital line; 0 for any other line.
    int GetMarkedPrefixLength() const;
    /// The formatting of letter `slot` of the line, or null; see GetSlotCount.
    const CFSFormatting* GetLetterFormatting(int slot) const;
    /// Where the run of formatting that holds letter `slot` ends in the line; a marked prefix ends a run too.
    int GetFormattingRunEnd(int slot) const;
    /// The owner's tab records of this line, in their order.
    void CollectTabs(Tsl::CArray<CBriefTab>& tabs) const;

private:
    friend class CBriefText;
    friend class CBriefParagraph;

    CBriefText* owner;
    int index;
    CBriefParagraph* paragraph = nullptr;
    BriefLineFlags flags;
    int firstLetter;
    int letterCount;
    Tsl::CRect letterRect;
    Tsl::CRect extendedRect;
    int meanLetterMeasure = 0;
    float listProbability = 0;
    Tsl::CHashTable<Glotta::LanguageId> languages;
    std::uint32_t tabKinds = 0;
    int tabCount = 0;
    Tsl::CArray<int> spaceWidths;

    void ReadParagraphFlags(const CSource& source);
    void CountTabs();
    void FindFieldObject(const CSource& source);
    void ReadListProbability(const CSource& source);
    void MeasureLetters(const CSource& source);
    void ExtendByRecognizedLines(const CSource& source);
    void CheckSlot(int slot) const;
};

} // namespace Lumora
