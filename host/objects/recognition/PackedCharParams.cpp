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

CPackedCharParamsList::CPackedCharParamsList(const CPackedCharParamsList& other)
    : items(other.Size() == 0 ? nullptr : std::make_unique<std::deque<CPackedCharParams>>(*other.items))
{
}

CPackedCharParamsList& CPackedCharParamsList::operator=(const CPackedCharParamsList& other)
{
    if (&other != this) {
        *this = CPackedCharParamsList(other);
    }
    return *this;
}

CPackedCharParams& CPackedCharParamsList::InsertAt(int index)
{
    if (items == nullptr) {
        items = std::make_unique<std::deque<CPackedCharParams>>();
    }
    return *items->emplace(items->begin() + index);
}

void CPackedCharParamsList::DeleteAt(int index)
{
    items->erase(items->begin() + index);
    if (items->empty()) {
        items.reset();
    }
}

} // namespace Host
