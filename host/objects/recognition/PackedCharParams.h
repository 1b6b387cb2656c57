#pragma once

#include "host/objects/SharedValue.h"
#include "hostapi/textlayout/RecognizedCharParams.h"

namespace Host {

/// The parameters of a recognised character in half their room. It keeps the fields that change from letter to letter
/// or from word to word, and shares the rest, which seldom changes within a line, with its neighbours.
class CPackedCharParams {
public:
    /// Shares what it can with the neighbour, which may be null.
    void Pack(TextLayout::CRecognizedCharParams params, const CPackedCharParams* neighbour);
    TextLayout::CRecognizedCharParams Unpack() const;

    const Tsl::CRect& Rect() const { return own.rect; }

private:
    struct COwnFields {
        Tsl::CPtr<const TextLayout::IWordRecognitionVariants> wordVariants;
        Tsl::CRect rect;
        TextLayout::CRecognizedFontRecord font;
        TextLayout::RecognizedCharFlags flags;
        Image::CColor color;
        int baseline = 0;
        int fontSize = 0;
        char16_t shapedChar = 0;
        std::int16_t wordIndex = 0;
        std::int16_t charIndex = 0;

        void SwapWith(TextLayout::CRecognizedCharParams& params);
    };

    COwnFields own;
    /// Its counterparts of the own fields are blank.
    CSharedValue<TextLayout::CRecognizedCharParams> rest;
};

} // namespace Host
