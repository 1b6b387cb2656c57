#pragma once

#include "fonts/colors/DynamicRangeCorrector.h"
#include "lumora/LumoraParams.h"

#include <optional>
#include <span>

namespace DocumentProcessing {
class IPage;
}

namespace Lumora {

class CColorClusters;
class IPreOutLine;
class IPreOutText;

PageColorKind GetPageColorKind(const DocumentProcessing::IPage& page);

/// Settles the colours that the recogniser measured letter by letter, so that each text has only a few. It gives every
/// letter its colour and background, every text its background, and the page its own. Where the parameters or the image
/// rule detection out, text is black on nothing, or white on black.
class CTextColorDetector {
public:
    static void Detect(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts,
                       const ILumoraParams& params);

    /// The least squared distance from a defined colour to a letter or digit that was read with confidence;
    /// INT_MAX when the text has none. All of them must have a colour.
    static int GetMinLetterColorDistance(const IPreOutText& text, Image::CColor color);

private:
    const Image::CPageImage& image;
    PageColorKind kind;
    CColorOptions options;
    /// Empty when the colours are to be taken as they were measured.
    std::optional<CDynamicRangeCorrector> rangeCorrector;

    CTextColorDetector(const DocumentProcessing::IPage& page, const ILumoraParams& params);

    bool DetectsBackgrounds() const;
    bool DetectsTextColors() const;
    bool DetectsWordBackgrounds() const;

    void SettleBackground(IPreOutText& text) const;
    void CorrectBackgroundColors(IPreOutText& text) const;
    void DecideBackgroundColors(IPreOutText& text) const;

    void SettleTextColors(IPreOutText& text) const;
    void CorrectTextColors(IPreOutText& text) const;
    void DetectTextColors(IPreOutText& text) const;
    void PaintLine(IPreOutLine& line, const CColorClusters& palette) const;
    void KeepLettersVisible(IPreOutText& text) const;

    void SettleWordBackgrounds(IPreOutText& text) const;
    void CorrectWordBackgroundColors(IPreOutText& text) const;
    void DetectWordBackgroundColors(IPreOutText& text) const;

    void SetPageBackgroundColor(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts) const;
    bool IsLikePaper(Image::CColor color) const;
};

} // namespace Lumora
