/*
 * Decides whether texts and the space between their regions allow a merge, and carries a finished
 * merge over to the host while recording which block was absorbed.
 */
#include "layout/merging/BlockMerging.h"

#include "glotta/Languages.h"
#include "hostapi/Page.h"
#include "hostapi/textlayout/ElementStore.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/ImageRegions.h"

#include <algorithm>

namespace Lumora {

namespace {

bool IsRtlOrCjkLetter(const IPreOutLetter& letter)
{
    const Glotta::LanguageId language = letter.GetLanguage();
    return Glotta::Languages::IsArabicFarsiOrHebrew(language) || letter.Has(LetterFlag::RightToLeft) ||
           Glotta::Languages::IsCjk(language) || IsCjkCharacter(letter.GetChar());
}

} // namespace

bool IsRtlOrCjkText(const IPreOutText& text)
{
    return std::ranges::any_of(text.Lines(), [](const IPreOutLine& line) {
        // The last letter of the line, its break, is left out so that its language or flags cannot
        // decide for the text.
        const auto lettersWithoutBreak = line.Letters().Slice(0, line.GetLetterCount() - 1);
        return std::ranges::any_of(lettersWithoutBreak, IsRtlOrCjkLetter);
    });
}

bool IsUprightLeftToRightText(const IPreOutText& text)
{
    return text.GetOrientation().direction == DocumentProcessing::WritingDirection::Horizontal &&
           text.GetImageToTextConverter().IsIdentity() && !IsRtlOrCjkText(text);
}

bool IsGapObstructed(const Image::IRegion& first, const Image::IRegion& second,
                     const Tsl::CObjectArray<const Image::IRegion>& obstacles)
{
    // Regions spanning x 0 to 100 and 110 to 200 at equal height leave the strip from 100 to 110.
    // Where the heights differ, the space above or below the shorter one counts too.
    const Tsl::CPtr<Image::IRegion> gap = CreateImageRegion(first.GetBoundingRect() | second.GetBoundingRect());
    gap->Subtract(first);
    gap->Subtract(second);
    return std::ranges::any_of(obstacles, [&gap](const auto& obstacle) { return obstacle->Intersects(*gap); });
}

void CAbsorbedBlocks::Absorb(const IPreOutText& target, const IPreOutText& source, BlockMerge merge)
{
    // This looks up the source's page element, so the element may be removed only afterwards. The
    // set answers Has, the array keeps the order of the merges.
    MergeHostTextBlocks(target, source, merge);
    set.Add(source.GetIdentity());
    ids.Add(source.GetIdentity());
    source.GetPage().GetElementStore().RemoveElement(source.GetIdentity());
}

bool CAbsorbedBlocks::Has(const IPreOutText& text) const
{
    return set.Has(text.GetIdentity());
}

} // namespace Lumora
