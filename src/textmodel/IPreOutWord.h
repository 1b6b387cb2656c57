#pragma once

#include "hostapi/textlayout/TabStops.h"
#include "textmodel/ElementRange.h"
#include "textmodel/IPreOutLetter.h"
#include "textmodel/WordObjectInfo.h"

#include <optional>

namespace Tsl {
class CUnicodeSet;
}

namespace Lumora {

/// The font size of a word until it is found.
constexpr int NoFontSize = -1;

/// A space, a tab and an object are words of one letter. The exception is an entry field made of several underscores.
enum class WordKind : std::uint8_t { Space = 0, Tab = 1, Ordinary = 2, Object = 3 };

enum class WordFlag : std::uint32_t {
    /// The last letter is HyphenationMarkChar.
    EndsWithHyphenMark = 0x4,
    FirstInLine = 0x100,
    LastInLine = 0x200,
    /// The last word of one of the recognised lines that its line was joined from.
    LastInFragment = 0x400,
    /// The recogniser says so, and no space is inserted there.
    NoSpaceAfter = 0x800,
    Monospace = 0x100000,
    Serif = 0x200000
};
TSL_DECLARE_FLAGS(WordFlag);
using WordFlags = Tsl::CFlags<WordFlag>;

/// A run of consecutive letters of a line, which owns both it and them. Lengths are in pixels.
class IPreOutWord : public virtual Tsl::IObject, public CFlagsOwner<WordFlag> {
public:
    /// Takes everything but the other word's line and its place in it.
    virtual void CopyFrom(const IPreOutWord& other) = 0;

    IPreOutLine& GetLine() { return Owner(); }
    const IPreOutLine& GetLine() const { return Owner(); }

    virtual WordKind GetKind() const = 0;
    /// The letters stay as they are.
    virtual void SetKind(WordKind kind) = 0;
    bool IsOrdinary() const { return GetKind() == WordKind::Ordinary; }
    bool IsSpace() const { return GetKind() == WordKind::Space; }
    bool IsTab() const { return GetKind() == WordKind::Tab; }
    bool IsSpaceOrTab() const { return IsSpace() || IsTab(); }
    bool IsObject() const { return GetKind() == WordKind::Object; }
    /// Only an ordinary word may be asked, and its letters must agree.
    virtual bool IsInsetWord() const = 0;

    CElementRange<IPreOutLetter> Letters() { return LetterRange(); }
    CElementRange<const IPreOutLetter> Letters() const { return LetterRange(); }
    virtual int GetLetterCount() const = 0;
    IPreOutLetter& GetLetter(int index) { return Letters()[index]; }
    const IPreOutLetter& GetLetter(int index) const { return Letters()[index]; }
    IPreOutLetter& GetFirstLetter() { return Letters().First(); }
    const IPreOutLetter& GetFirstLetter() const { return Letters().First(); }
    IPreOutLetter& GetLastLetter() { return Letters().Last(); }
    const IPreOutLetter& GetLastLetter() const { return Letters().Last(); }
    /// These two are indexes in the line; the end lies just past the last letter.
    virtual int GetFirstLetterIndex() const = 0;
    virtual int GetEndLetterIndex() const = 0;

    virtual Tsl::CUnicodeString GetString() const = 0;
    bool HasCharInSet(const Tsl::CUnicodeSet& set) const { return HasCharInSetInRange(0, GetLetterCount(), set); }
    /// Looks at the word's letters from the first index up to, but not including, the second.
    virtual bool HasCharInSetInRange(int from, int to, const Tsl::CUnicodeSet& set) const = 0;
    virtual void SetLettersLanguageName(std::u16string_view name) = 0;
    virtual void SetLettersBold(bool isBold) = 0;

    virtual const Tsl::CRect& ImageRect() const = 0;
    /// The same box in the upright frame of the text.
    virtual const Tsl::CRect& TextRect() const = 0;
    /// Finds both rectangles and the baseline anew from the letters.
    virtual void CalcRects(const CCoordsConverter& imageToText) = 0;
    /// In the upright frame, or NoBaseline.
    virtual int GetBaseline() const = 0;
    virtual void SetBaseline(int baseline) = 0;
    /// May be NoXHeight.
    virtual int GetXHeight() const = 0;
    virtual void SetXHeight(int xHeight) = 0;
    /// In tenths of a point, or NoFontSize.
    virtual int GetFontSize() const = 0;
    virtual void SetFontSize(int size) = 0;

    /// The extent and the alignment are for tabs only. The extent is in the upright frame and in reading order, so
    /// that a tab of right-to-left text starts at its right edge.
    virtual int GetTabStart() const = 0;
    virtual int GetTabEnd() const = 0;
    virtual void SetTabExtent(int start, int end) = 0;
    virtual TextLayout::TabAlignment GetTabAlignment() const = 0;
    virtual void SetTabAlignment(TextLayout::TabAlignment alignment) = 0;
    /// Any word may be asked for its leader.
    virtual TextLayout::TabLeader GetLeaderKind() const = 0;
    virtual void SetLeaderKind(TextLayout::TabLeader leader) = 0;
    bool IsTabWithoutLeader() const { return IsTab() && GetLeaderKind() == TextLayout::TabLeader::None; }
    /// The number of characters that a tab stands for: those of its leader as recognised, later its width in letters.
    virtual int GetLeaderCount() const = 0;
    virtual void SetLeaderCount(int count) = 0;

    virtual bool HasObjectRecord() const = 0;
    /// An internal error when there is none.
    virtual CWordObjectInfo& GetObjectRecord() = 0;
    virtual const CWordObjectInfo& GetObjectRecord() const = 0;
    virtual void SetObjectRecord(const std::optional<CWordObjectInfo>& record) = 0;

private:
    virtual IPreOutLine& Owner() const = 0;
    virtual CElementRange<IPreOutLetter> LetterRange() const = 0;
};

} // namespace Lumora
