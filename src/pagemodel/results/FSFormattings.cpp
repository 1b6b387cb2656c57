/*
 * Moves formattings between the host's fonts, the archive and a table of distinct ones. A
 * formatting handles its flags and its own size, and hands each of its three slots to a family,
 * which multiplies sizes and spacings by five on reading and divides them again on writing. The
 * table finds duplicates through the formatting's hash and equality, so that texts can refer to
 * one by index.
 */
#include "pagemodel/results/FSFormattings.h"

#include "hostapi/textlayout/FontFormatting.h"
#include "tessil/Archive.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "tessil/KeyTraits.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr std::uint32_t HashMultiplier = 33;
constexpr int FormattingVersion = 1;
/// The first version that stores the extra attribute.
constexpr int ExtraAttributeVersion = 1;

// The cast holds only while the host numbers its slots 0 to 2 in the order of the families.
TextLayout::FontSlot SlotOf(int slot)
{
    TSL_ASSERT(slot >= 0 && slot < CFSFormatting::FamilyCount);
    return static_cast<TextLayout::FontSlot>(slot);
}

std::uint32_t Bits(int value)
{
    return static_cast<std::uint32_t>(value);
}

} // namespace

// The order of the calls is the layout of the record. The class is checked here because
// WriteToHost casts it to the host's enumeration without a check of its own.
void CFSFontFamilyInfo::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(0);
    archive.Serialize(name);
    archive.SerializeSmallValue(familyClass);
    archive.SerializeSmallValue(familyValue);
    // The class goes to the host as one of its own.
    archive.Check(familyClass >= 0 && familyClass <= UnknownClass);
    archive.Serialize(size);
    archive.Serialize(scaling);
    archive.Serialize(spacing);
}

void CFSFontFamilyInfo::ReadFromHost(const TextLayout::IFontFormatting& font, int slot)
{
    const TextLayout::FontSlot fontSlot = SlotOf(slot);
    name = font.GetFamilyName(fontSlot);
    familyClass = static_cast<int>(font.GetFontClass(fontSlot));
    familyValue = font.GetCjkStyle(fontSlot);
    // A host's text may carry any size or spacing; beyond what five times it can hold, it is held at the limit.
    size = ClampToInt(std::int64_t{HostScale} * font.GetSize(fontSlot));
    scaling = font.GetScaling(fontSlot);
    spacing = ClampToInt(std::int64_t{HostScale} * font.GetSpacing(fontSlot));
}

void CFSFontFamilyInfo::WriteToHost(TextLayout::IFontFormatting& font, int slot) const
{
    const TextLayout::FontSlot fontSlot = SlotOf(slot);
    font.SetFamily(name, static_cast<TextLayout::FontClass>(familyClass), familyValue, fontSlot);
    // Undoes the scale: 1000 goes out as 200. A size that is not a multiple of five is rounded, so
    // it does not come back exactly.
    font.SetSize(static_cast<int>(Tsl::DivideRoundAwayFromZero(size, HostScale)), fontSlot);
    font.SetScaling(scaling, fontSlot);
    font.SetSpacing(static_cast<int>(Tsl::DivideRoundAwayFromZero(spacing, HostScale)), fontSlot);
}

// Ascent, descent, the font flag and the extra attribute keep their defaults, since they are not
// taken from the host's font. The formatting's own size is half of the first family's: a host size
// of 240 gives 1200 there and 600 here. The product is taken in 64 bits because a family size near
// the limit of an int would overflow it.
CFSFormatting CFSFormatting::ReadFromHost(const TextLayout::IFontFormatting& font)
{
    CFSFormatting formatting;
    formatting.formatFlags.Set(FSFormattingFlag::Italic, font.IsItalic());
    formatting.formatFlags.Set(FSFormattingFlag::Bold, font.IsBold(TextLayout::FontSlot::All));
    formatting.formatFlags.Set(FSFormattingFlag::Underline, font.IsUnderlined());
    formatting.formatFlags.Set(FSFormattingFlag::Strikeout, font.IsStruckOut());
    formatting.formatFlags.Set(FSFormattingFlag::SmallCapitals, font.IsSmallCapitals());
    for (int slot = 0; slot < FamilyCount; ++slot) {
        formatting.families[slot].ReadFromHost(font, slot);
    }
    // The family keeps the host's size; only the formatting's own size, which its letter values are made from,
    // is held within the bound.
    formatting.formattingSize =
        BoundedSize(std::int64_t{formatting.families[0].size} * DefaultSize / CFSFontFamilyInfo{}.size);
    return formatting;
}

// Takes 64 bits so that the clamping comes before the narrowing; a large product narrowed first
// could wrap into the valid range.
int CFSFormatting::BoundedSize(std::int64_t size)
{
    return static_cast<int>(std::clamp(size, std::int64_t{0}, std::int64_t{MaxSize}));
}

// Formattings that differ only in a family's class or second value share a hash, and equality
// tells them apart. The arithmetic is unsigned, so overflow wraps, and negative spacings convert
// in a defined way.
std::uint32_t CFSFormatting::GetHash() const
{
    std::uint32_t hash = formatFlags.Bits();
    for (const CFSFontFamilyInfo& family : families) {
        const std::uint32_t nameHash = Tsl::CKeyTraits<Tsl::CUnicodeString>::Hash(family.name);
        hash = ((nameHash * HashMultiplier + Bits(family.spacing)) * HashMultiplier + Bits(family.scaling) + hash) *
                   HashMultiplier +
               Bits(family.size);
    }
    return (((Bits(ascent) + hash) * HashMultiplier + Bits(descent) + Bits(formattingSize)) * HashMultiplier +
            fontFlag) *
               HashMultiplier +
           extraAttribute;
}

void CFSFormatting::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(FormattingVersion);
    archive.Serialize(formatFlags);
    for (CFSFontFamilyInfo& family : families) {
        family.Serialize(archive);
    }
    archive.Serialize(formattingSize);
    // Every size is held within the bound where it is made, so a size beyond it is damage to the record.
    archive.Check(formattingSize >= 0 && formattingSize <= MaxSize);
    // This second version mark is part of the stored layout; without it the ascent and what
    // follows would be read out of step.
    archive.SerializeVersion(0);
    archive.Serialize(ascent);
    archive.Serialize(descent);
    archive.Serialize(fontFlag);
    // A record of an earlier version has no such field, and the attribute then keeps the value it
    // had, 0 in a new formatting.
    if (version >= ExtraAttributeVersion) {
        archive.Serialize(extraAttribute);
    }
}

// The host gets its sizes from the families alone; the formatting's own size, ascent, descent,
// font flag and extra attribute are not passed on.
void CFSFormatting::WriteToHost(TextLayout::IFontFormatting& font) const
{
    font.SetItalic(formatFlags.Has(FSFormattingFlag::Italic));
    font.SetBold(formatFlags.Has(FSFormattingFlag::Bold), TextLayout::FontSlot::All);
    font.SetUnderlined(formatFlags.Has(FSFormattingFlag::Underline));
    font.SetStruckOut(formatFlags.Has(FSFormattingFlag::Strikeout));
    font.SetSmallCapitals(formatFlags.Has(FSFormattingFlag::SmallCapitals));
    for (int slot = 0; slot < FamilyCount; ++slot) {
        families[slot].WriteToHost(font, slot);
    }
}

const CFSFormatting& CFSFormattingsTable::Get(int index) const
{
    TSL_ASSERT(formattings.IsValidIndex(index));
    return formattings[index];
}

int CFSFormattingsTable::Add(const CFSFormatting& formatting)
{
    if (const int* found = indexes.Find(formatting)) {
        return *found;
    }
    // The size before the append is the index that the formatting is about to get: the first one
    // is mapped to 0. Appending first would map it to 1.
    indexes.Set(formatting, formattings.Size());
    formattings.Add(formatting);
    return formattings.Size() - 1;
}

} // namespace Lumora
