/*
 * Splits a character's parameters into fields of its own and a rest that several characters can
 * share. Pack makes the split and looks for a rest to reuse; Unpack and UnpackInto copy the rest
 * and lay the own fields over it. The list keeps packed items in a deque, which is made on the
 * first insertion and dropped when the last item goes.
 */
#include "host/objects/recognition/PackedCharParams.h"

namespace Host {

using TextLayout::CRecognizedCharParams;

// Has to name the same fields as CopyTo, and HaveSameRest the remaining ones. If a field were in
// neither, a character could silently get its neighbour's value for it.
void CPackedCharParams::COwnFields::CopyFrom(const CRecognizedCharParams& params)
{
    wordVariants = params.wordVariants;
    rect = params.rect;
    font = params.font;
    flags = params.flags;
    color = params.color;
    baseline = params.baseline;
    fontSize = params.fontSize;
    shapedChar = params.shapedChar;
    wordIndex = params.wordIndex;
    charIndex = params.charIndex;
}

void CPackedCharParams::COwnFields::CopyTo(CRecognizedCharParams& params) const
{
    params.wordVariants = wordVariants;
    params.rect = rect;
    params.font = font;
    params.flags = flags;
    params.color = color;
    params.baseline = baseline;
    params.fontSize = fontSize;
    params.shapedChar = shapedChar;
    params.wordIndex = wordIndex;
    params.charIndex = charIndex;
}

bool CPackedCharParams::HaveSameRest(const CRecognizedCharParams& one, const CRecognizedCharParams& other)
{
    return one.language == other.language && one.languageName == other.languageName &&
           one.backgroundColor == other.backgroundColor && one.tab == other.tab &&
           one.fontStyleIndex == other.fontStyleIndex && one.pdfStyleIndex == other.pdfStyleIndex &&
           one.lineIndex == other.lineIndex && one.lineId == other.lineId &&
           one.charVariantIndex == other.charVariantIndex && one.charVariants == other.charVariants &&
           one.pdfRun == other.pdfRun;
}

void CPackedCharParams::Pack(const CRecognizedCharParams& params, const CPackedCharParams* neighbour)
{
    own.CopyFrom(params);
    // The neighbour comes first, so that a run of like characters shares one object. Failing that,
    // the present rest stays if it still fits.
    if (neighbour != nullptr && HaveSameRest(*neighbour->rest, params)) {
        rest = neighbour->rest;
    } else if (!HaveSameRest(*rest, params)) {
        CRecognizedCharParams value = params;
        // Puts the own fields back to their defaults in the value to be shared, so that it does
        // not hold on to this character's word variants.
        COwnFields().CopyTo(value);
        rest = CSharedValue(std::move(value));
    }
}

CRecognizedCharParams CPackedCharParams::Unpack() const
{
    CRecognizedCharParams params = *rest;
    own.CopyTo(params);
    return params;
}

void CPackedCharParams::UnpackInto(std::optional<CRecognizedCharParams>& params) const
{
    own.CopyTo(params.emplace(*rest));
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
    // The index may equal the size, to append. Inserting in the middle of a deque invalidates
    // references to its items obtained earlier.
    return *items->emplace(items->begin() + index);
}

void CPackedCharParamsList::DeleteAt(int index)
{
    items->erase(items->begin() + index);
    // An empty list goes back to the null pointer, the state from which InsertAt makes a new
    // deque.
    if (items->empty()) {
        items.reset();
    }
}

} // namespace Host
