#pragma once

#include "tessil/Flags.h"
#include "tessil/Geometry.h"
#include "textmodel/letters/PreFontSummary.h"

#include <cstdint>

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CBriefLine;
class CBriefText;

/// The line spacing of a paragraph: read from the host paragraph, and written back by the output with the two
/// extents that the document's line-spacing analysis finds.
struct CBriefParagraphParams {
    /// From baseline to baseline in 1/7200 inch, as the host gives it.
    int exactLineSpacing = 0;
    /// The host's ratio to the font height, in per cent.
    int lineSpacingPercent = 100;
    /// In 1/7200 inch above the first line's baseline and below the last one's; 0 until set.
    int extentAbove = 0;
    int extentBelow = 0;
    bool isExact = false;

    void ReadFromHost(const TextLayout::IParagraph& host);
    void WriteToHost(TextLayout::IParagraph& host) const;
};

enum class BriefParagraphFlag : std::uint32_t {
    RightToLeft = 0x1,
    /// The last line ends with the paragraph mark.
    EndsWithMark = 0x2,
    HasFieldObject = 0x8
};
TSL_DECLARE_FLAGS(BriefParagraphFlag);
using BriefParagraphFlags = Tsl::CFlags<BriefParagraphFlag>;

/// What an analysis marked a paragraph as.
enum class BriefParagraphMark : std::uint32_t { Heading = 0x2 };
TSL_DECLARE_FLAGS(BriefParagraphMark);
using BriefParagraphMarks = Tsl::CFlags<BriefParagraphMark>;

/// A paragraph of a brief text: a run of its lines, with what is derived from them (rectangle in image pixels,
/// character count, flags, the summary of its letters) and its line spacing. The text owns it and makes it
/// again after every split or join; the lines point back to it.
class CBriefParagraph {
public:
    /// Reads the parameters of the host paragraph, which must describe the same lines.
    CBriefParagraph(CBriefText& text, int index, int firstLine, int lineCount, const TextLayout::IParagraph& host);
    /// A part split off `source`, with its parameters.
    CBriefParagraph(const CBriefParagraph& source, int index, int firstLine, int lineCount);
    CBriefParagraph(const CBriefParagraph&) = delete;
    CBriefParagraph& operator=(const CBriefParagraph&) = delete;

    CBriefText& GetText() const { return *text; }
    /// Also the index of its host paragraph.
    int GetIndex() const { return index; }
    int GetFirstLine() const { return firstLine; }
    int GetLineCount() const { return lineCount; }
    int GetLastLine() const { return firstLine + lineCount - 1; }
    CBriefLine& GetLine(int indexInParagraph) const;
    BriefParagraphFlags GetFlags() const { return flags; }
    /// Up to the end of the last line, its mark included.
    int GetFirstChar() const;
    int GetCharCount() const { return charCount; }
    /// In image pixels.
    const Tsl::CRect& GetRect() const { return rect; }
    const CPreFontRecord& GetFontSummary() const { return fontSummary; }
    void SetFontSummary(const CPreFontRecord& summary) { fontSummary = summary; }
    BriefParagraphMarks GetMarks() const { return marks; }
    void SetMark(BriefParagraphMark mark, bool isOn = true) { marks.Set(mark, isOn); }
    const CBriefParagraphParams& GetParams() const { return params; }
    CBriefParagraphParams& GetParams() { return params; }

    /// Recomputes all that is derived from the lines, after they changed.
    void CalcRect();
    /// The rectangle in 1/7200 inch on the image, stretched to the extents around the first and last baselines.
    Tsl::CRect CalcIndentRect() const;
    /// In pixels, on the image or in text coordinates, stretched as CalcIndentRect does.
    Tsl::CRect GetConvertedRect(bool inTextCoordinates) const;

private:
    friend class CBriefText;

    CBriefText* text;
    int index;
    BriefParagraphFlags flags;
    int firstLine;
    int lineCount;
    int charCount = 0;
    Tsl::CRect rect;
    CPreFontRecord fontSummary;
    BriefParagraphMarks marks;
    CBriefParagraphParams params;

    void CheckAgainstHost(const TextLayout::IParagraph& host) const;
    void SummarizeLetters();
};

} // namespace Lumora
