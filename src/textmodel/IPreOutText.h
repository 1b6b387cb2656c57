#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/blocks/Orientation.h"
#include "tessil/Array.h"
#include "textmodel/CoordsConverter.h"
#include "textmodel/IPreOutParagraph.h"

namespace Image {
class IRegion;
}
namespace DocumentProcessing {
class IPage;
struct CRecognitionParams;
struct CTableCell;
enum class TextBlockRole;
} // namespace DocumentProcessing
namespace TextLayout {
class IRecognizedText;
class ITextTableCell;
} // namespace TextLayout

namespace Lumora {

/// Next to which neighbour the break of a new, empty line goes in the host text. It matters only where the host text
/// has other lines between the two.
enum class EmptyLinePlace { AfterPreviousLine, BeforeNextLine };

/// The recognised text of one text block or table cell: lines of words and letters, grouped into paragraphs. Every
/// analysis of a page reads and edits it, on one thread, before it is written out to the host.
///
/// Geometry is in pixels and comes twice: on the image, and in the upright frame of the text, where lines run from
/// left to right and follow each other downwards. The host's page, text and cells must outlive the model.
class IPreOutText : public virtual Tsl::IObject {
public:
    CElementRange<IPreOutLine> Lines() { return LineRange(); }
    CElementRange<const IPreOutLine> Lines() const { return LineRange(); }
    int GetLineCount() const { return Lines().Size(); }
    IPreOutLine& GetLine(int index) { return Lines()[index]; }
    const IPreOutLine& GetLine(int index) const { return Lines()[index]; }
    /// The index of a line, or Tsl::NotFound.
    int FindLine(const IPreOutLine& line) const { return Lines().IndexOf(line); }

    /// They cover the lines in order and without gaps.
    CElementRange<IPreOutParagraph> Paragraphs() { return ParagraphRange(); }
    CElementRange<const IPreOutParagraph> Paragraphs() const { return ParagraphRange(); }
    int GetParagraphCount() const { return Paragraphs().Size(); }
    IPreOutParagraph& GetParagraph(int index) { return Paragraphs()[index]; }
    const IPreOutParagraph& GetParagraph(int index) const { return Paragraphs()[index]; }
    /// The index of the paragraph that holds a line, or Tsl::NotFound.
    virtual int FindParagraphOfLine(int lineIndex) const = 0;
    const IPreOutParagraph& GetParagraphOfLine(int lineIndex) const
    {
        return GetParagraph(FindParagraphOfLine(lineIndex));
    }

    /// The union of the lines as of the last RecalcRects.
    virtual const Tsl::CRect& ImageRect() const = 0;
    virtual const Tsl::CRect& TextRect() const = 0;
    virtual void RecalcRects() = 0;
    virtual const CCoordsConverter& GetImageToTextConverter() const = 0;
    virtual const CCoordsConverter& GetTextToImageConverter() const = 0;
    virtual const DocumentProcessing::CTextOrientation& GetOrientation() const = 0;
    bool IsVerticalWriting() const
    {
        return GetOrientation().direction == DocumentProcessing::WritingDirection::Vertical;
    }

    virtual DocumentProcessing::IPage& GetPage() const = 0;
    /// In dots per inch.
    virtual int GetResolution() const = 0;
    /// The size of the page image, as it is and as it lies in the upright frame.
    virtual Tsl::CSize GetImageSize() const = 0;
    virtual Tsl::CSize GetUprightImageSize() const = 0;

    /// The identity and the image region of the block; for a cell, those of its table.
    virtual const DocumentProcessing::CBlockId& GetIdentity() const = 0;
    virtual const Image::IRegion& GetRegion() const = 0;
    virtual void SetRegion(Tsl::CPtr<const Image::IRegion> region) = 0;
    /// Unassigned for a cell.
    virtual DocumentProcessing::TextBlockRole GetBlockRole() const = 0;
    virtual const DocumentProcessing::CRecognitionParams& GetRecognitionParams() const = 0;
    virtual bool IsCursiveHandwriting() const = 0;
    /// Light text on a dark background.
    virtual bool IsInverted() const = 0;
    /// Image::NoColor for a text that stands on the paper.
    virtual Image::CColor GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(Image::CColor color) = 0;

    bool IsTableCell() const { return GetHostCell() != nullptr; }
    /// The cell of the table block and that of the document's table; both are null for the text of a plain block.
    virtual const DocumentProcessing::CTableCell* GetHostCell() const = 0;
    virtual TextLayout::ITextTableCell* GetHostTableCell() const = 0;

    /// What the letters' host indexes point into. Characters are inserted and deleted only through the model.
    virtual TextLayout::IRecognizedText& GetHostText() = 0;
    virtual const TextLayout::IRecognizedText& GetHostText() const = 0;

    /// For a text that has lines but no paragraph yet.
    virtual void CreateSingleParagraph() = 0;
    /// Starts a new paragraph at a line of the text that lies in the given one, after its first. The new paragraph
    /// has the given flags, no drop capital, and otherwise the attributes of the old.
    virtual void SplitParagraph(int paragraphIndex, int lineIndex, ParagraphFlags flags) = 0;
    /// Inserts a line that holds a line break alone. Inside a paragraph or after the last, it joins that paragraph;
    /// in front of one, it makes a paragraph of its own. The text's rectangles stay.
    virtual IPreOutLine& InsertEmptyLine(int lineIndex, EmptyLinePlace place, int baseline) = 0;
    /// Copies a line of another text to one side of a line of this text, whose region grows to cover it.
    virtual void MergeLine(int lineIndex, const IPreOutLine& other, LineSide side) = 0;
    /// Takes over the lines, paragraphs, host characters and region of another text. That one still lists the lines,
    /// but they belong to this text now: it can be read, and must not be edited or appended again.
    virtual void Append(IPreOutText& other) = 0;

private:
    virtual CElementRange<IPreOutLine> LineRange() const = 0;
    virtual CElementRange<IPreOutParagraph> ParagraphRange() const = 0;
};

/// Moves the cells of the last table among the texts into the group, last cell first, and tells whether there was one.
/// Calling it until it says no visits every table and leaves the texts of plain blocks.
bool CollectTrailingSameTextItems(Tsl::CArray<IPreOutText*>& texts, Tsl::CArray<IPreOutText*>& group);

} // namespace Lumora
