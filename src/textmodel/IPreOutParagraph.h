#pragma once

#include "textmodel/IPreOutLine.h"

namespace Lumora {

/// The host keeps justification apart from the side that lines are aligned to; here it is one choice among the others.
enum class PreOutAlignment { Undecided = 0, Left = 1, Justified = 2, Right = 3, Center = 4 };

/// Why a paragraph starts where it does.
enum class ParagraphFlag : std::uint32_t {
    StartOfText = 0x1,
    /// With either of these, the paragraph may be in another font than the one before it.
    AfterFontChange = 0x2,
    AfterWideGap = 0x4,
    /// The line before it has tabs.
    AfterTabLine = 0x40,
    /// The line before it runs the other way.
    DirectionChange = 0x8000,
    /// The trained classifier found its start.
    Classified = 0x40000
};
TSL_DECLARE_FLAGS(ParagraphFlag);
using ParagraphFlags = Tsl::CFlags<ParagraphFlag>;

/// The large letters that open a paragraph, in image pixels.
struct CDropCapRecord {
    /// 0 for a paragraph without a drop capital.
    int letterCount = 0;
    Tsl::CRect imageRect;
    /// From the bottom of the rectangle down to the baseline of the letters.
    int baselineOffset = 0;

    friend bool operator==(const CDropCapRecord&, const CDropCapRecord&) = default;
};

/// A run of consecutive lines of a recognised text, which owns both it and them. Lengths are in pixels.
class IPreOutParagraph : public virtual Tsl::IObject, public CFlagsOwner<ParagraphFlag> {
public:
    IPreOutText& GetText() { return Owner(); }
    const IPreOutText& GetText() const { return Owner(); }

    CElementRange<IPreOutLine> Lines() { return LineRange(); }
    CElementRange<const IPreOutLine> Lines() const { return LineRange(); }
    virtual int GetLineCount() const = 0;
    /// The index counts from the paragraph's first line.
    IPreOutLine& GetLine(int index) { return Lines()[index]; }
    const IPreOutLine& GetLine(int index) const { return Lines()[index]; }
    /// These two are indexes in the text.
    virtual int GetFirstLineIndex() const = 0;
    virtual int GetLastLineIndex() const = 0;
    /// The text takes the new line, which may belong to no other text, and lets the old one go.
    virtual void ReplaceLine(int index, Tsl::CPtr<IPreOutLine> line) = 0;

    /// Both unite the rectangles of the lines on every call.
    virtual Tsl::CRect ImageRect() const = 0;
    virtual Tsl::CRect TextRect() const = 0;
    /// Something on the left displaces so many of the lines that their starts do not tell the paragraph's indent:
    /// a cut-out of the block, a drop capital or another object.
    virtual bool IsBesideLeftObstacle() const = 0;
    /// The same for cut-outs alone.
    virtual bool IsBesideLeftCutOut() const = 0;

    /// The first line is more likely than not to open a list item.
    bool IsListItem() const
    {
        constexpr float EvenOdds = 0.5F;
        return GetLine(0).GetListItemProbability() > EvenOdds;
    }

    virtual PreOutAlignment GetAlignment() const = 0;
    virtual void SetAlignment(PreOutAlignment alignment) = 0;
    virtual int GetLeftIndent() const = 0;
    virtual void SetLeftIndent(int indent) = 0;
    virtual int GetRightIndent() const = 0;
    virtual void SetRightIndent(int indent) = 0;
    /// Relative to the indent of the other lines.
    virtual int GetFirstLineIndent() const = 0;
    virtual void SetFirstLineIndent(int indent) = 0;
    /// How many empty paragraphs are written after this one, to stand for a wide gap.
    virtual int GetEmptyParagraphsAfter() const = 0;
    virtual void SetEmptyParagraphsAfter(int count) = 0;
    virtual const CDropCapRecord& GetDropCapRecord() const = 0;
    virtual void SetDropCapRecord(const CDropCapRecord& record) = 0;

    virtual bool IsRightToLeft() const = 0;
    /// Also turns the extents of the paragraph's tabs to run the same way.
    virtual void SetRightToLeft(bool isRightToLeft) = 0;
    /// Written mostly in a script that puts no spaces between words.
    virtual bool IsDenseScript() const = 0;
    virtual void SetDenseScript(bool isDense) = 0;

private:
    virtual IPreOutText& Owner() const = 0;
    virtual CElementRange<IPreOutLine> LineRange() const = 0;
};

} // namespace Lumora
