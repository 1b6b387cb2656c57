/*
 * Builds a line of a brief text from its host paragraph and later answers questions about its
 * letters, tabs and formatting. The constructor's helpers read the host paragraph through the
 * source, where positions are offsets in the paragraph; the later queries use the owner's arrays,
 * where positions count from the start of the text. The owner must therefore hold the line's
 * characters and tabs before the line is constructed.
 */
#include "pagemodel/BriefLine.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <variant>

namespace Lumora {

namespace {

/// The page operation leaves each line's probability of opening a list item in a bookmark of this name, followed
/// by the number.
constexpr std::u16string_view ListProbabilityBookmark = u"ListProbabilityBookmark";
/// In a line longer than this, a letter outside the body of the line does not count for its measures.
constexpr int ShortestLineWithoutEdgeLetters = 3;

bool IsLineEndMark(char16_t code)
{
    return code == TextLayout::LineSeparatorChar || code == TextLayout::LineFeedChar;
}

bool IsFieldObject(const TextLayout::CEmbeddedObject& object)
{
    return std::holds_alternative<TextLayout::CEntryFieldObject>(object) ||
           std::holds_alternative<TextLayout::CCheckBoxObject>(object);
}

} // namespace

void* CBriefLine::operator new(std::size_t size)
{
    return CBriefLineAllocator::GetCurrentLineBlocks().Alloc(size);
}

// Both operators ask for the current line blocks at the moment of the call, so a line has to be
// deleted while the blocks it came from are current.
void CBriefLine::operator delete(void* block) noexcept
{
    CBriefLineAllocator::GetCurrentLineBlocks().Free(block);
}

CBriefLine::CBriefLine(CBriefText& owner, const CSource& source)
    : owner(&owner), index(source.lineIndex), firstLetter(source.firstLetter), letterCount(source.letterCount)
{
    languages.Add(source.language);
    // The mark leaves letterCount but stays in source.letterCount, which the helpers below loop
    // over: ten characters ending in a separator give a letterCount of 9. The test for an empty
    // line keeps the index from falling before its first letter.
    if (letterCount > 0 && IsLineEndMark(owner.GetChars()[firstLetter + letterCount - 1])) {
        --letterCount;
        flags.Set(BriefLineFlag::EndsWithMark);
    }
    TSL_ASSERT(letterCount >= 0);
    flags.Set(BriefLineFlag::ContinuesRecognizedLine, source.continuesRecognizedLine);
    TSL_ASSERT(source.hostParagraph != nullptr);
    ReadParagraphFlags(source);
    CountTabs();
    FindFieldObject(source);
    ReadListProbability(source);
    MeasureLetters(source);
    // Must follow MeasureLetters, as the extended rectangle starts from letterRect.
    ExtendByRecognizedLines(source);
}

Tsl::CRect CBriefLine::GetUprightLetterRect() const
{
    // The flag was set at construction if the image-to-text transformation is the identity, so the
    // rectangle can be returned as it is.
    return Has(BriefLineFlag::UprightRect) ? letterRect : owner->GetImageToText().ConvertRect(letterRect);
}

Tsl::CRect CBriefLine::GetUprightLetterRect7200() const
{
    return ScaleRectTo7200(GetUprightLetterRect(), owner->GetPage().GetResolution());
}

void CBriefLine::ReadParagraphFlags(const CSource& source)
{
    const TextLayout::IParagraph& paragraph = *source.hostParagraph;
    if (paragraph.GetDropCapLength() > 0) {
        flags.Set(BriefLineFlag::DropCapStart, source.indexInParagraph == 0);
        flags.Set(BriefLineFlag::BesideDropCap, source.indexInParagraph < paragraph.GetParams().dropCap.lineCount);
    }
    flags.Set(BriefLineFlag::RightToLeft, paragraph.GetParams().isRightToLeft);
    flags.Set(BriefLineFlag::UprightRect, owner->GetImageToText().IsIdentity());
}

void CBriefLine::CountTabs()
{
    const Tsl::CArray<CBriefTab>& tabs = owner->GetTabs();
    // Walks back from the end and stops at the first tab of an earlier line, which relies on the
    // tabs being in line order.
    for (int tab = tabs.Size() - 1; tab >= 0 && tabs[tab].lineIndex >= index; --tab) {
        if (tabs[tab].lineIndex == index) {
            // One bit for each kind of leader: a leader of value 2 sets bit 4, and repeated kinds
            // change only the count.
            tabKinds |= 1U << static_cast<unsigned>(tabs[tab].stop.leader);
            ++tabCount;
        }
    }
}

void CBriefLine::FindFieldObject(const CSource& source)
{
    for (int position = source.paragraphOffset; position < source.paragraphOffset + source.letterCount; ++position) {
        const TextLayout::CEmbeddedObject* object = source.hostParagraph->GetObject(position);
        if (object != nullptr && IsFieldObject(*object)) {
            flags.Set(BriefLineFlag::HasFieldObject);
            return;
        }
    }
}

void CBriefLine::ReadListProbability(const CSource& source)
{
    const TextLayout::CBookmark* bookmark =
        source.hostParagraph->FindBookmarkAt(source.paragraphOffset, ListProbabilityBookmark);
    if (bookmark == nullptr || !bookmark->name.StartsWith(ListProbabilityBookmark)) {
        return;
    }
    // The number is what follows the prefix in the name: an ending of 0.75 gives 0.75, and one
    // that does not parse gives 0. Without a matching bookmark the member is left untouched.
    const std::optional<double> value = Tsl::ParseDouble(bookmark->name.View().substr(ListProbabilityBookmark.size()));
    listProbability = value.has_value() ? static_cast<float>(*value) : 0;
}

void CBriefLine::MeasureLetters(const CSource& source)
{
    const TextLayout::IParagraph& paragraph = *source.hostParagraph;
    const TextLayout::IRecognizedText& recognized = paragraph.GetRecognizedText();
    // The count includes a line end mark, so two letters and a mark already make a line that skips
    // its edge letters.
    const bool skipsEdgeLetters = source.letterCount >= ShortestLineWithoutEdgeLetters;
    std::int64_t measureSum = 0;
    int measured = 0;
    for (int position = source.paragraphOffset; position < source.paragraphOffset + source.letterCount; ++position) {
        const int recognizedIndex = paragraph.GetRecognizedIndex(position);
        if (recognizedIndex == TextLayout::NoRecognizedIndex) {
            // Characters without recognition data have no rectangle or baseline, so they affect
            // neither the union nor the mean.
            continue;
        }
        const TextLayout::CRecognizedCharParams params = recognized.GetParams(recognizedIndex);
        if (skipsEdgeLetters && params.flags.Has(DocumentProcessing::RecognizedCharFlag::EdgeLetter)) {
            continue;
        }
        letterRect |= params.rect;
        if (paragraph.GetChars()[position] == u' ') {
            spaceWidths.Add(params.rect.Width());
        }
        measureSum += params.baseline;
        ++measured;
    }
    // This is the mean baseline, rounded towards zero: 100, 101 and 101 give 100. If no letter was
    // measured it is 0, which also avoids a division by zero.
    meanLetterMeasure = measured == 0 ? 0 : static_cast<int>(measureSum / measured);
}

// Joins letterRect with the full rectangles of the recognized lines that the letters come from.
// Edge letters count here, although MeasureLetters may skip them.
void CBriefLine::ExtendByRecognizedLines(const CSource& source)
{
    const TextLayout::IParagraph& paragraph = *source.hostParagraph;
    const TextLayout::IRecognizedText& recognized = paragraph.GetRecognizedText();
    extendedRect = letterRect;
    int lastLine = -1;
    for (int position = source.paragraphOffset; position < source.paragraphOffset + source.letterCount; ++position) {
        const int recognizedIndex = paragraph.GetRecognizedIndex(position);
        if (recognizedIndex == TextLayout::NoRecognizedIndex) {
            continue;
        }
        if (lastLine != -1) {
            const TextLayout::CRecognizedTextLine& last = recognized.GetLine(lastLine);
            // Neighbouring letters often share a recognized line, so a new search is made only
            // when the index leaves the last one. A line with start 40 and length 10 covers 40 to
            // 49.
            if (recognizedIndex >= last.start && recognizedIndex < last.start + last.length) {
                continue;
            }
        }
        lastLine = recognized.FindLine(recognizedIndex);
        const TextLayout::CRecognizedTextLine& line = recognized.GetLine(lastLine);
        extendedRect |= line.rect;
        if (line.hasGlyphRects) {
            flags.Set(BriefLineFlag::HasGlyphRects);
        }
    }
}

// The length comes from the owner's first leading-characters entry for this line; it is 0 when
// there is none or the line does not open with a drop cap.
int CBriefLine::GetMarkedPrefixLength() const
{
    if (!Has(BriefLineFlag::DropCapStart)) {
        return 0;
    }
    for (const CBriefLeadingChars& leading : owner->GetLeadingChars()) {
        if (leading.firstLine == index) {
            return leading.charCount;
        }
    }
    return 0;
}

void CBriefLine::CheckSlot(int slot) const
{
    TSL_ASSERT(slot >= 0 && slot < GetSlotCount());
}

const CFSFormatting* CBriefLine::GetLetterFormatting(int slot) const
{
    CheckSlot(slot);
    // Slots count from the line's first letter, while the runs cover the whole text.
    const int formatting = owner->GetFormattingRuns()[firstLetter + slot];
    if (formatting == CBriefText::NoFormatting) {
        return nullptr;
    }
    return &owner->GetPage().GetOwner().GetFormattingsTable().Get(formatting);
}

// Returns the exclusive end, in slots, of the stretch with one formatting, cut at the end of the
// line and of the marked prefix. With firstLetter 100, a run over 90 to 109 and slot 5, the result
// is 10, or 8 if a marked prefix of 8 letters ends first. It is greater than the slot, so a caller
// stepping from end to end moves on.
int CBriefLine::GetFormattingRunEnd(int slot) const
{
    CheckSlot(slot);
    int end = GetSlotCount();
    const int prefixLength = GetMarkedPrefixLength();
    if (Has(BriefLineFlag::DropCapStart) && slot < prefixLength) {
        end = std::min(end, prefixLength);
    }
    const Tsl::CRleArray<int>& runs = owner->GetFormattingRuns();
    const auto [runIndex, runStart] = runs.FindRun(firstLetter + slot);
    const int runEnd = runStart + runs.Runs()[runIndex].length;
    const int result = std::min(end, runEnd - firstLetter);
    TSL_ASSERT(result > slot);
    return result;
}

void CBriefLine::CollectTabs(Tsl::CArray<CBriefTab>& tabs) const
{
    // Emptied even when the line has no tabs, so nothing from an earlier call stays in the
    // caller's array.
    tabs.DeleteAll();
    if (tabCount <= 0) {
        return;
    }
    for (const CBriefTab& tab : owner->GetTabs()) {
        if (tab.lineIndex == index) {
            tabs.Add(tab);
        }
    }
}

} // namespace Lumora
