#pragma once

#include "hostapi/blocks/TextBlock.h"
#include "hostapi/image/Region.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/objects/PreOutLine.h"
#include "textmodel/objects/PreOutParagraph.h"

namespace Lumora {

/// What a text keeps about the block or the table cell that it was recognised in.
struct CPreOutTextOrigin {
    /// For a cell, these two are those of its table. The region is never null.
    DocumentProcessing::CBlockId identity{};
    Tsl::CPtr<const Image::IRegion> region{};
    DocumentProcessing::TextBlockRole role = DocumentProcessing::TextBlockRole::Unassigned;
    Tsl::CPtr<const DocumentProcessing::CRecognitionParams> recognitionParams{};
    Image::CColor backgroundColor = Image::NoColor;
    /// Both or neither.
    const DocumentProcessing::CTableCell* hostCell = nullptr;
    TextLayout::ITextTableCell* hostTableCell = nullptr;
};

class CPreOutText final : public IPreOutText {
public:
    /// A text without lines. Its orientation is that of the host text at this moment.
    CPreOutText(TextLayout::IRecognizedText& hostText, DocumentProcessing::IPage& page, CPreOutTextOrigin origin);
    CPreOutText(const CPreOutText&) = delete;
    CPreOutText& operator=(const CPreOutText&) = delete;

    /// These three take a line that belongs to no other text, and leave the paragraphs and the host text alone.
    void AddLine(Tsl::CPtr<CPreOutLine> line) { InsertLine(lines.Size(), std::move(line)); }
    void InsertLine(int lineIndex, Tsl::CPtr<CPreOutLine> line);
    void ReplaceLine(int lineIndex, Tsl::CPtr<CPreOutLine> line);
    CPreOutLine& LineAt(int lineIndex) { return static_cast<CPreOutLine&>(*lines[lineIndex]); }
    const CPreOutLine& LineAt(int lineIndex) const { return static_cast<const CPreOutLine&>(*lines[lineIndex]); }

    /// These three change the host text and shift the host indexes to match; the letters are left to the caller.
    void InsertHostChar(char16_t code, const TextLayout::CRecognizedCharParams& params, int hostIndex);
    void CopyHostChars(const TextLayout::IRecognizedText& source, int sourceStart, int count, int hostIndex);
    void DeleteHostChar(int hostIndex);
    /// The new character counts as inserted, and loses the readings and the measures of the old.
    void ReplaceHostChar(char16_t code, char16_t shapedChar, int hostIndex);
    /// Moves every host index that is not below the given one.
    void ShiftHostIndices(int from, int delta);

    int FindParagraphOfLine(int lineIndex) const override;

    const Tsl::CRect& ImageRect() const override { return imageRect; }
    const Tsl::CRect& TextRect() const override { return textRect; }
    void RecalcRects() override;
    const CCoordsConverter& GetImageToTextConverter() const override { return imageToText; }
    const CCoordsConverter& GetTextToImageConverter() const override { return textToImage; }
    const DocumentProcessing::CTextOrientation& GetOrientation() const override;

    DocumentProcessing::IPage& GetPage() const override { return page; }
    int GetResolution() const override;
    Tsl::CSize GetImageSize() const override { return imageSize; }
    Tsl::CSize GetUprightImageSize() const override { return imageToText.ConvertSize(imageSize); }

    const DocumentProcessing::CBlockId& GetIdentity() const override { return origin.identity; }
    const Image::IRegion& GetRegion() const override { return *origin.region; }
    void SetRegion(Tsl::CPtr<const Image::IRegion> region) override { origin.region = std::move(region); }
    DocumentProcessing::TextBlockRole GetBlockRole() const override { return origin.role; }
    const DocumentProcessing::CRecognitionParams& GetRecognitionParams() const override;
    bool IsCursiveHandwriting() const override;
    bool IsInverted() const override;
    Image::CColor GetBackgroundColor() const override { return origin.backgroundColor; }
    void SetBackgroundColor(Image::CColor color) override { origin.backgroundColor = color; }

    const DocumentProcessing::CTableCell* GetHostCell() const override { return origin.hostCell; }
    TextLayout::ITextTableCell* GetHostTableCell() const override { return origin.hostTableCell; }
    TextLayout::IRecognizedText& GetHostText() override { return hostText; }
    const TextLayout::IRecognizedText& GetHostText() const override { return hostText; }

    void CreateSingleParagraph() override;
    void SplitParagraph(int paragraphIndex, int lineIndex, ParagraphFlags flags) override;
    IPreOutLine& InsertEmptyLine(int lineIndex, EmptyLinePlace place, int baseline) override;
    void MergeLine(int lineIndex, const IPreOutLine& other, LineSide side) override;
    void Append(IPreOutText& other) override;

private:
    TextLayout::IRecognizedText& hostText;
    DocumentProcessing::IPage& page;
    CPreOutTextOrigin origin;
    const Tsl::CSize imageSize;
    const CCoordsConverter imageToText;
    const CCoordsConverter textToImage;

    /// These hold the model's own classes only.
    Tsl::CObjectArray<IPreOutLine> lines;
    Tsl::CObjectArray<IPreOutParagraph> paragraphs;
    Tsl::CRect imageRect;
    Tsl::CRect textRect;

    CPreOutParagraph& ParagraphAt(int index) { return static_cast<CPreOutParagraph&>(*paragraphs[index]); }
    void Adopt(CPreOutLine& line);
    void AddLineToParagraphs(int lineIndex);
    int ChooseHostPosition(int lineIndex, EmptyLinePlace place) const;
    TextLayout::CRecognizedCharParams MakeLineBreakParams(int hostIndex, int baseline) const;

    CElementRange<IPreOutLine> LineRange() const override { return CElementRange<IPreOutLine>(lines.Span()); }
    CElementRange<IPreOutParagraph> ParagraphRange() const override
    {
        return CElementRange<IPreOutParagraph>(paragraphs.Span());
    }
};

} // namespace Lumora
