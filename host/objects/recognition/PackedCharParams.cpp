#include "host/objects/recognition/PackedCharParams.h"

namespace Host {

using TextLayout::CRecognizedCharParams;

void CPackedCharParams::COwnFields::SwapWith(CRecognizedCharParams& params)
{
    std::swap(wordVariants, params.wordVariants);
    std::swap(rect, params.rect);
    std::swap(font, params.font);
    std::swap(flags, params.flags);
    std::swap(color, params.color);
    std::swap(baseline, params.baseline);
    std::swap(fontSize, params.fontSize);
    std::swap(shapedChar, params.shapedChar);
    std::swap(wordIndex, params.wordIndex);
    std::swap(charIndex, params.charIndex);
}

void CPackedCharParams::Pack(CRecognizedCharParams params, const CPackedCharParams* neighbour)
{
    own = {};
    own.SwapWith(params);
    if (neighbour != nullptr && *neighbour->rest == params) {
        rest = neighbour->rest;
    } else if (*rest != params) {
        rest = CSharedValue(std::move(params));
    }
}

CRecognizedCharParams CPackedCharParams::Unpack() const
{
    CRecognizedCharParams params = *rest;
    COwnFields(own).SwapWith(params);
    return params;
}

} // namespace Host
