/*
 * Tests a formatting record with one font family per host slot: its defaults, its exchange with
 * host font formatting, its hash and equality, its table and its stored form. Sizes and spacings
 * are held at five times the host value, and a read gives formattingSize as half the held size of
 * the first family, kept within 0 to MaxSize. The host slots Primary, Secondary and Pdf correspond
 * to families 0, 1 and 2. BoldTimes supplies a filled record for the tests of writing, comparing
 * and storing.
 */
#include "pagemodel/results/FSFormattings.h"

#include "host/objects/HostClasses.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "tessil/Archive.h"
#include "tessil/Registry.h"
#include "tests/support/Errors.h"

#include <gtest/gtest.h>

#include <climits>

namespace Lumora {
namespace {

using TextLayout::FontClass;
using TextLayout::FontSlot;
using TextLayout::IFontFormatting;

// The host classes are registered first, because the object is then created by its class name.
Tsl::CPtr<TextLayout::ICharParams> MakeParams()
{
    Host::RegisterHostClasses();
    return Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
}

CFSFormatting BoldTimes()
{
    CFSFormatting formatting;
    formatting.formatFlags = FSFormattingFlag::Bold | FSFormattingFlag::Strikeout;
    formatting.families[0] = {u"Times", 0, 0, 1200, 900, 15};
    formatting.families[2] = {u"Pdf Times", 0, 3, 1205, 1000, 0};
    formatting.formattingSize = 600;
    formatting.ascent = 410;
    formatting.descent = -90;
    formatting.fontFlag = 1;
    formatting.extraAttribute = 7;
    return formatting;
}

TEST(FSFormatting, ANewFormattingIsArialOfTenPoints)
{
    const CFSFormatting formatting;
    EXPECT_EQ(formatting.families[0].name, Tsl::CUnicodeString(u"Arial"));
    EXPECT_EQ(formatting.families[0].familyClass, 1);
    EXPECT_EQ(formatting.families[1].familyClass, CFSFontFamilyInfo::UnknownClass);
    EXPECT_TRUE(formatting.families[1].name.IsEmpty());
    EXPECT_EQ(formatting.formattingSize, 500);
}

TEST(FSFormatting, HoldsAHostSizeTooLargeForFiveTimesItAtTheLimit)
{
    const Tsl::CPtr<TextLayout::ICharParams> params = MakeParams();
    IFontFormatting* font = &params->EditFontFormatting();
    font->SetSize(63753581, FontSlot::All);
    font->SetSpacing(-500000000, FontSlot::Primary);
    const CFSFormatting read = CFSFormatting::ReadFromHost(*font);
    // 63753581 * 5 = 318767905 still fits an int and is kept, while half of it is over MaxSize and
    // is cut down. The spacing, -500000000 * 5, is below INT_MIN and stops there.
    EXPECT_EQ(read.families[0].size, 318767905);
    EXPECT_EQ(read.families[0].spacing, INT_MIN);
    EXPECT_EQ(read.formattingSize, CFSFormatting::MaxSize);
    font->SetSize(500000000, FontSlot::All);
    EXPECT_EQ(CFSFormatting::ReadFromHost(*font).families[0].size, INT_MAX);
    font->SetSize(-500000000, FontSlot::All);
    EXPECT_EQ(CFSFormatting::ReadFromHost(*font).formattingSize, 0);
    // 400000 * 5 / 2 = 1000000 is far from the limits of an int, and still comes out as MaxSize.
    font->SetSize(400000, FontSlot::All);
    EXPECT_EQ(CFSFormatting::ReadFromHost(*font).formattingSize, CFSFormatting::MaxSize);
}

TEST(FSFormatting, HostValuesAreHeldAtFiveTimesAndWrittenBackRounded)
{
    const Tsl::CPtr<TextLayout::ICharParams> params = MakeParams();
    IFontFormatting* font = &params->EditFontFormatting();
    font->SetSize(200, FontSlot::All);
    font->SetSpacing(3, FontSlot::Primary);
    font->SetFamily(u"Courier", FontClass::Monospace, 2, FontSlot::Secondary);
    font->SetItalic(true);
    font->SetSmallCapitals(true);
    const CFSFormatting read = CFSFormatting::ReadFromHost(*font);
    // 200 * 5 = 1000 is the held size and 1000 / 2 = 500 the formatting size; the spacing is 3 * 5
    // = 15.
    EXPECT_EQ(read.families[0].size, 1000);
    EXPECT_EQ(read.families[0].spacing, 15);
    EXPECT_EQ(read.families[1].name, Tsl::CUnicodeString(u"Courier"));
    EXPECT_EQ(read.families[1].familyClass, 2);
    EXPECT_EQ(read.families[1].familyValue, 2);
    EXPECT_EQ(read.formattingSize, 500);
    EXPECT_EQ(read.formatFlags, FSFormattingFlag::Italic | FSFormattingFlag::SmallCapitals);

    CFSFormatting written = BoldTimes();
    written.families[1].size = 1003;   // 200.6 to the host
    written.families[1].spacing = -13; // -2.6
    const Tsl::CPtr<TextLayout::ICharParams> targetParams = MakeParams();
    IFontFormatting* target = &targetParams->EditFontFormatting();
    written.WriteToHost(*target);
    EXPECT_TRUE(target->IsBold(FontSlot::All));
    EXPECT_TRUE(target->IsStruckOut());
    EXPECT_FALSE(target->IsItalic());
    EXPECT_EQ(target->GetSize(FontSlot::Primary), 240);
    // 1003 / 5 = 200.6 and -13 / 5 = -2.6 go to the nearest whole number on both sides of zero;
    // cutting off the fraction would give 200 and -2.
    EXPECT_EQ(target->GetSize(FontSlot::Secondary), 201);
    EXPECT_EQ(target->GetSpacing(FontSlot::Secondary), -3);
    EXPECT_EQ(target->GetSpacing(FontSlot::Primary), 3);
    EXPECT_EQ(target->GetScaling(FontSlot::Primary), 900);
    EXPECT_EQ(target->GetFamilyName(FontSlot::Pdf), u"Pdf Times");
    EXPECT_EQ(target->GetCjkStyle(FontSlot::Pdf), 3);
    const CFSFormatting back = CFSFormatting::ReadFromHost(*target);
    // Family 0 survives the round trip because 1200 and 15 divide by 5. Family 1 would not: 1003
    // is written as 201, which reads back as 1005.
    EXPECT_EQ(back.families[0], written.families[0]);
}

TEST(FSFormatting, ClassAndSecondValueAreNotHashedButCompared)
{
    CFSFormatting other = BoldTimes();
    other.families[0].familyClass = 2;
    other.families[0].familyValue = 5;
    // Equal records still have equal hashes, which is what a hash lookup needs; records that
    // differ in just these two fields share a hash and are told apart by the comparison.
    EXPECT_EQ(other.GetHash(), BoldTimes().GetHash());
    EXPECT_FALSE(other == BoldTimes());
    CFSFormatting larger = BoldTimes();
    ++larger.families[1].size;
    EXPECT_NE(larger.GetHash(), BoldTimes().GetHash());
}

TEST(FSFormattingsTable, EqualFormattingsShareAnIndexAndNewOnesAppend)
{
    CFSFormattingsTable table;
    EXPECT_EQ(table.Add(CFSFormatting()), 0);
    EXPECT_EQ(table.Add(BoldTimes()), 1);
    CFSFormatting other = BoldTimes();
    other.extraAttribute = 8;
    // A difference in extraAttribute alone makes a new entry, while the known record added next
    // gives its old index and leaves the count at 3.
    EXPECT_EQ(table.Add(other), 2);
    EXPECT_EQ(table.Add(BoldTimes()), 1);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Get(2), other);
    EXPECT_THROW(table.Get(-1), Tsl::CInternalError);
    EXPECT_THROW(table.Get(3), Tsl::CInternalError);
}

TEST(FSFormatting, ArchiveKeepsEveryFieldAndVersionZeroKeepsTheExtraAttribute)
{
    CFSFormatting loaded;
    Tsl::LoadFromMemory(Tsl::StoreToMemory(BoldTimes()), loaded);
    EXPECT_EQ(loaded, BoldTimes());

    // Version 0 ends before extraAttribute, so a current record is turned into an old one by
    // setting the version byte and cutting the last four bytes. The 7 of BoldTimes goes with them,
    // and the loaded record has 0.
    Tsl::CMemoryFile file = Tsl::StoreToMemory(BoldTimes());
    file.bytes[0] = 0; // the record's version
    file.bytes.SetSize(file.bytes.Size() - static_cast<int>(sizeof(std::uint32_t)));
    CFSFormatting old;
    Tsl::LoadFromMemory(file, old);
    EXPECT_EQ(old.extraAttribute, 0U);
    EXPECT_EQ(old.families[2], BoldTimes().families[2]);

    const int length = Tsl::StoreToMemory(BoldTimes()).bytes.Size();
    // One cut falls close to the start and the other takes just the last byte; neither may pass as
    // a complete record.
    for (const int cut : {3, length - 1}) {
        Tsl::CMemoryFile damaged = Tsl::StoreToMemory(BoldTimes());
        damaged.bytes.SetSize(cut);
        EXPECT_THAT([&] { Tsl::LoadFromMemory(damaged, loaded); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
    }
}

// The letter values of a formatting are products of its size, so a stored size beyond the bound that every size
// is held within is refused rather than analysed.
TEST(FSFormatting, AStoredSizeBeyondTheBoundIsRefused)
{
    for (const int size : {CFSFormatting::MaxSize + 1, 536'871'412, -1, INT_MIN}) {
        CFSFormatting formatting = BoldTimes();
        formatting.formattingSize = size;
        CFSFormatting loaded;
        EXPECT_THAT([&] { Tsl::LoadFromMemory(Tsl::StoreToMemory(formatting), loaded); },
                    TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE))
            << size;
    }
    // 0 and MaxSize themselves are accepted, so the range includes both its ends.
    for (const int size : {CFSFormatting::MaxSize, 0}) {
        CFSFormatting formatting = BoldTimes();
        formatting.formattingSize = size;
        CFSFormatting loaded;
        Tsl::LoadFromMemory(Tsl::StoreToMemory(formatting), loaded);
        EXPECT_EQ(loaded, formatting) << size;
    }
}

} // namespace
} // namespace Lumora
