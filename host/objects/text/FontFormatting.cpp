/*
 * Reads, writes, copies and compares the values of a font formatting. Some values are kept per
 * font slot, and two helpers settle what the slot All means for them. Work on a chosen set of
 * fields goes through one list that pairs each field flag with its data member, so that copying
 * and comparing agree on what a field covers.
 */
#include "host/objects/text/FontFormatting.h"

namespace Host {

using namespace TextLayout;

namespace {

// Calls `visit` with a pointer to the member of each of the fields.
template<class Visitor>
void ForEachField(FontFields fields, Visitor visit)
{
    // The member is a generic parameter because the fields have different types. A field left out
    // of the list below would be skipped by both copying and comparing, without an error.
    const auto visitIfChosen = [&](FontField field, auto member) {
        if (fields.Has(field)) {
            visit(member);
        }
    };
    visitIfChosen(FontField::Bold, &CFontAttributes::isBold);
    visitIfChosen(FontField::Italic, &CFontAttributes::isItalic);
    visitIfChosen(FontField::Underline, &CFontAttributes::isUnderlined);
    visitIfChosen(FontField::StrikeOut, &CFontAttributes::isStruckOut);
    visitIfChosen(FontField::SmallCapitals, &CFontAttributes::isSmallCapitals);
    visitIfChosen(FontField::Size, &CFontAttributes::size);
    visitIfChosen(FontField::Family, &CFontAttributes::family);
    visitIfChosen(FontField::Scaling, &CFontAttributes::scaling);
    visitIfChosen(FontField::Spacing, &CFontAttributes::spacing);
    visitIfChosen(FontField::TextColor, &CFontAttributes::textColor);
    visitIfChosen(FontField::BackgroundColor, &CFontAttributes::backgroundColor);
}

template<class T>
const T& Read(const CFontAttributes::CPerSlot<T>& values, FontSlot slot)
{
    // All has no value of its own and reads the primary slot, so the result does not tell whether
    // the other slots differ. Any other slot must index one of the three values, or at() throws.
    return values.at(static_cast<std::size_t>(slot == FontSlot::All ? FontSlot::Primary : slot));
}

template<class T>
void Write(CFontAttributes::CPerSlot<T>& values, const T& value, FontSlot slot)
{
    if (slot == FontSlot::All) {
        values.fill(value);
    } else {
        values.at(static_cast<std::size_t>(slot)) = value;
    }
}

} // namespace

void CFontAttributes::CopyFields(const CFontAttributes& source, FontFields fields)
{
    // A field kept per slot is copied with all its slots, as the member is the whole array.
    ForEachField(fields, [&](auto member) { this->*member = source.*member; });
}

bool CFontAttributes::HasSameFields(const CFontAttributes& other, FontFields fields) const
{
    // The visit cannot stop early, but after the first difference the short circuit skips the
    // remaining comparisons. An empty set of fields counts as the same.
    bool isSame = true;
    ForEachField(fields, [&](auto member) { isSame = isSame && this->*member == other.*member; });
    return isSame;
}

const CFontAttributes& CFontFormatting::AttributesOf(const IFontFormatting& formatting)
{
    // Gives a reference to the live value, so later changes of the formatting show through it.
    return Tsl::CheckCast<const CFontFormatting>(formatting).font;
}

bool CFontFormatting::IsBold(FontSlot slot) const
{
    return Read(font.isBold, slot);
}

void CFontFormatting::SetBold(bool isBold, FontSlot slot)
{
    Write(font.isBold, isBold, slot);
}

std::u16string_view CFontFormatting::GetFamilyName(FontSlot slot) const
{
    // The view points into the stored name, so a caller that needs the name after a change of the
    // family must copy it first.
    return Read(font.family, slot)->name;
}

FontClass CFontFormatting::GetFontClass(FontSlot slot) const
{
    return Read(font.family, slot)->fontClass;
}

int CFontFormatting::GetCjkStyle(FontSlot slot) const
{
    return Read(font.family, slot)->cjkStyle;
}

void CFontFormatting::SetFamily(std::u16string_view name, FontClass fontClass, int cjkStyle, FontSlot slot)
{
    // Writers set the family anew for every letter, and it seldom changes.
    const CSharedValue<CFontAttributes::CFamily> old = Read(font.family, slot);
    // For All this compares the primary slot alone. The write below still runs when it matches,
    // and so brings the other slots to the same family.
    const bool isSame = old->name == name && old->fontClass == fontClass && old->cjkStyle == cjkStyle;
    Write(font.family, isSame ? old : CSharedValue(CFontAttributes::CFamily{std::u16string(name), fontClass, cjkStyle}),
          slot);
}

int CFontFormatting::GetSize(FontSlot slot) const
{
    return Read(font.size, slot);
}

void CFontFormatting::SetSize(int size, FontSlot slot)
{
    // With All, one call overwrites the sizes of the three slots, including any set separately
    // before.
    Write(font.size, size, slot);
}

int CFontFormatting::GetScaling(FontSlot slot) const
{
    return Read(font.scaling, slot);
}

void CFontFormatting::SetScaling(int scaling, FontSlot slot)
{
    Write(font.scaling, scaling, slot);
}

int CFontFormatting::GetSpacing(FontSlot slot) const
{
    return Read(font.spacing, slot);
}

void CFontFormatting::SetSpacing(int spacing, FontSlot slot)
{
    Write(font.spacing, spacing, slot);
}

} // namespace Host
