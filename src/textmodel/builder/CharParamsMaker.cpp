/*
 * Builds the parameters stored with each character of the host text, from the first variant of
 * recognised words or, for a space or line break, from what stands around it. One record,
 * `params`, serves all calls: SetWordParams fills what the characters of a word share and links
 * their variants, then the Fill methods overwrite the rest and return a reference to that same
 * record. So a result holds only until the next call, and order matters. A space is derived from
 * the character filled just before it, and a line break from the end of the host text as it stands
 * at that moment.
 */
#include "textmodel/builder/CharParamsMaker.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "tessil/Registry.h"
#include "textmodel/IPreOutText.h"
#include "util/ArabicJoining.h"

#include <algorithm>

namespace Lumora {

using DocumentProcessing::CRecognizedChar;
using DocumentProcessing::CWordVariant;
using DocumentProcessing::WordVariantFlag;
using TextLayout::RecognizedCharFlag;
using TextLayout::RecognizedCharFlags;
using TextLayout::TabLeader;

namespace {

constexpr RecognizedCharFlags WordStartFlags{RecognizedCharFlag::WordStart, RecognizedCharFlag::WordVariantsStart,
                                             RecognizedCharFlag::RecognizedWordStart};
// These describe a shape on the image, which an inserted character does not have.
constexpr RecognizedCharFlags GlyphFlags{RecognizedCharFlag::SharedRect, RecognizedCharFlag::Rotated,
                                         RecognizedCharFlag::Combined};
// Each quality has a flag for yes and another for no. They are replaced as a group, since copying
// only some could leave a character both Bold and NotBold.
constexpr RecognizedCharFlags WeightAndSlantFlags{RecognizedCharFlag::Bold, RecognizedCharFlag::NotBold,
                                                  RecognizedCharFlag::Italic, RecognizedCharFlag::NotItalic};
// The library sets these, whatever the recogniser says.
constexpr RecognizedCharFlags OwnFlags =
    WordStartFlags |
    RecognizedCharFlags{RecognizedCharFlag::SharedRect, RecognizedCharFlag::FixedColor, RecognizedCharFlag::Inset};

bool HasTextLayerColor(const CRecognizedChar& character)
{
    return character.pdfRun && character.pdfRun->color != Image::UndefinedColor;
}

RecognizedCharFlags FlagsOf(const CRecognizedChar& character)
{
    // FixedColor is decided anew by the colour of the PDF run. The other flags removed here come
    // back only through the callers, from commonFlags or from the character's place in its word.
    RecognizedCharFlags flags = character.flags.Without(OwnFlags);
    flags.Set(RecognizedCharFlag::FixedColor, HasTextLayerColor(character));
    return flags;
}

Image::CColor BackgroundOf(const CRecognizedChar& character)
{
    return character.backgroundColor == Image::UndefinedColor ? Image::NoColor : character.backgroundColor;
}

Image::CColor BackgroundBetween(const CWordVariant& left, const CWordVariant& right)
{
    if (!right.flags.Has(WordVariantFlag::BackgroundStarts)) {
        return BackgroundOf(right.chars.Last());
    }
    // A background that starts with the right word does not reach into the gap, so only the left
    // word can lend its own. If that one ends there too, the space has none.
    return left.flags.Has(WordVariantFlag::BackgroundEnds) ? Image::NoColor : BackgroundOf(left.chars.Last());
}

char16_t ShapedCharAt(const CWordVariant& word, int index)
{
    // Outside the word there is a space, so the first and last characters are shaped without a
    // neighbour on that side.
    const auto codeAt = [&](int i) { return word.chars.IsValidIndex(i) ? word.chars[i].code : SpaceChar; };
    // The characters are stored from left to right, and shaped in the order in which they are read.
    const int step = word.flags.Has(WordVariantFlag::RightToLeft) ? -1 : 1;
    // The arguments are the characters read before, at and after the index. In a right-to-left
    // word of three, index 2 is read first: step is -1, index 3 gives a space as the one before,
    // and index 1 is the one after.
    return ShapeCharacter(codeAt(index - step), codeAt(index), codeAt(index + step));
}

int InkArea(const DocumentProcessing::CStrokeMeasures& strokes)
{
    // The area measured at the chosen threshold is preferred. With no threshold, or none among the
    // levels that equals it, the exact area stands in.
    if (strokes.threshold != DocumentProcessing::NoThreshold) {
        for (const DocumentProcessing::CLevelMeasures& level : strokes.levels) {
            if (level.threshold == strokes.threshold) {
                return level.inkArea;
            }
        }
    }
    return strokes.exactInkArea;
}

TextLayout::CRecognizedFontRecord MakeFontRecord(const CRecognizedChar& character, CLetterBinding binding)
{
    const DocumentProcessing::CStrokeMeasures& strokes = character.strokes;
    TSL_ASSERT(static_cast<int>(strokes.cjkStyle) < DocumentProcessing::CjkStyleCount);
    return {.inkArea = InkArea(strokes),
            .serifMeasure = strokes.serifMeasure,
            .cjkStyle = strokes.cjkStyle,
            .binding = binding.Code()};
}

TabLeader LeaderOf(char16_t character)
{
    constexpr char16_t Bullet = u'\u2022';
    switch (character) {
    case SpaceChar:
        return TabLeader::None;
    case Bullet:
        return TabLeader::MiddleDots;
    case u'-':
        return TabLeader::Hyphens;
    case u'_':
        return TabLeader::Underscores;
    default:
        return TabLeader::Dots;
    }
}

} // namespace

CCharParamsMaker::CCharParamsMaker(const IPreOutText& text, CVariantsPolicy policy, RecognizedCharFlags commonFlags)
    : text(text), policy(policy), commonFlags(commonFlags)
{
}

// Must precede the Fill calls for the word's characters, which keep these values and look up the
// variants linked here.
void CCharParamsMaker::SetWordParams(const CWordRecord& record)
{
    const CWordVariant& word = GetFirstVariant(record);
    params.languageName = word.languageName;
    params.baseline = word.baseline;
    // FillCharParams leaves the tab alone, so without this reset the word after a tab would
    // inherit its leader.
    params.tab = {};
    params.lineIndex = record.lineIndex;
    params.wordIndex = static_cast<std::int16_t>(record.wordIndex);
    params.lineId = record.lineId;
    params.wordVariants = MakeWordVariants(*record.word);
}

const CCharParamsMaker::CParams& CCharParamsMaker::FillCharParams(const CWordRecord& record, int charIndex)
{
    const CWordVariant& word = GetFirstVariant(record);
    const CRecognizedChar& character = word.chars[charIndex];
    TSL_ASSERT(!character.rect.IsEmpty());

    params.flags = FlagsOf(character) | commonFlags;
    // Comes after commonFlags are added, so that the character's index alone decides all three
    // flags.
    params.flags.Set(WordStartFlags, charIndex == 0);
    params.shapedChar = ShapedCharAt(word, charIndex);
    params.language = character.language;
    params.rect = character.rect;
    params.color = HasTextLayerColor(character) ? character.pdfRun->color : character.color;
    params.backgroundColor = BackgroundOf(character);
    // Needs shapedChar, which is therefore set further up.
    params.font = MakeFontRecord(character, CalcLetterBinding(character, params.shapedChar, word.flags));
    params.charIndex = static_cast<std::int16_t>(charIndex);
    params.pdfRun = character.pdfRun;
    params.charVariants = FindCharacterVariants(character);
    params.charVariantIndex = params.charVariants ? character.variantIndex : -1;
    return params;
}

const CCharParamsMaker::CParams& CCharParamsMaker::FillTabParams(const CWordRecord& record)
{
    const CWordVariant& word = GetFirstVariant(record);
    FillCharParams(record, 0);
    // The whole word becomes one character, described by its first: five periods give Dots and a
    // count of 5, a single space gives None and a count of 1.
    params.tab = {.leader = LeaderOf(word.chars.First().code),
                  .leaderCount = static_cast<std::int16_t>(word.chars.Size()),
                  .stopPosition = text.GetImageToTextConverter().ConvertRect(params.rect).right};
    return params;
}

// The record must still hold the last character of the word, whose rectangle and flags are read
// here and whose language and colour the space keeps.
const CCharParamsMaker::CParams& CCharParamsMaker::FillSpaceParams(const CWordRecord& record, const CWordRecord& next)
{
    const CWordVariant& word = GetFirstVariant(record);
    const CWordVariant& nextWord = GetFirstVariant(next);
    const CRecognizedChar& nextChar = nextWord.chars.First();

    // Found before the flags are narrowed, because SpaceRect reads EdgeLetter of the character
    // before the space from them.
    params.rect = SpaceRect(nextChar);
    // A space keeps only what both neighbours share: between a Bold and a NotBold character it has
    // neither flag.
    params.flags = (params.flags & FlagsOf(nextChar)) | commonFlags;
    params.flags.Set(RecognizedCharFlag::Uncertain, word.flags.Has(WordVariantFlag::UncertainSpaceAfter));
    params.backgroundColor = BackgroundBetween(word, nextWord);
    // One past the word's last character: after five characters, 0 to 4, the space gets 5.
    params.charIndex = static_cast<std::int16_t>(word.chars.Size());
    // Has to follow the intersection of flags, which could drop Inserted again.
    MarkAsInserted(SpaceChar);
    return params;
}

const CCharParamsMaker::CParams& CCharParamsMaker::FillLineBreakParams()
{
    params.rect = {};
    params.flags.Clear(RecognizedCharFlag::EdgeLetter);
    params.wordIndex = -1;
    params.charIndex = -1;
    params.lineId = -1;
    MarkAsInserted(LineFeedChar);

    // The characters before the break must already be in the host text. While that is empty, the
    // break keeps the language, colours and weight left in the record.
    if (const TextLayout::IRecognizedText& hostText = text.GetHostText(); hostText.GetLength() > 0) {
        const CParams last = hostText.GetParams(hostText.GetLength() - 1);
        params.language = last.language;
        params.languageName = last.languageName;
        params.color = last.color;
        params.backgroundColor = last.backgroundColor;
        params.flags = params.flags.Without(WeightAndSlantFlags) | (last.flags & WeightAndSlantFlags);
    }
    return params;
}

Tsl::CPtr<const TextLayout::IWordRecognitionVariants>
CCharParamsMaker::MakeWordVariants(const DocumentProcessing::CRecognizedWord& word)
{
    using TextLayout::IWordRecognitionVariants;
    const auto variants = Tsl::CreateObject<IWordRecognitionVariants>(IWordRecognitionVariants::ClassName);
    // The links serve one word at a time; FillCharParams searches them until the next
    // SetWordParams.
    variantLinks.DeleteAll();
    if (policy.keepsAllVariants) {
        for (const CWordVariant& variant : word.variants) {
            LinkCharacterVariants(variant);
        }
        // The links are passed in, so every variant has to be linked first.
        variants->InitFromAllVariants(word, variantLinks, policy.rects);
    } else {
        LinkCharacterVariants(word.FirstVariant());
        variants->InitFromFirstVariant(word);
    }
    return variants;
}

void CCharParamsMaker::LinkCharacterVariants(const CWordVariant& variant)
{
    using TextLayout::ITextCharacterVariants;
    for (const CRecognizedChar& character : variant.chars) {
        // Characters with the same source share one object, even across variants of the word, so a
        // source is linked once.
        if (character.variantsSource && FindCharacterVariants(character) == nullptr) {
            const auto variants = Tsl::CreateObject<ITextCharacterVariants>(ITextCharacterVariants::ClassName);
            variants->Init(*character.variantsSource);
            variantLinks.Add({character.variantsSource.Get(), variants});
        }
    }
}

const TextLayout::ITextCharacterVariants*
CCharParamsMaker::FindCharacterVariants(const CRecognizedChar& character) const
{
    for (const TextLayout::CCharacterVariantsLink& link : variantLinks) {
        if (character.variantsSource == link.source) {
            return link.variants.Get();
        }
    }
    // Also the result for a character without a source, as no link has a null one.
    return nullptr;
}

// In image pixels: the gap up to the next character, a pixel short of both sides but never empty.
Tsl::CRect CCharParamsMaker::SpaceRect(const CRecognizedChar& nextChar) const
{
    TSL_ASSERT(!nextChar.rect.IsEmpty());
    // Measured in the upright frame, where the gap lies between a right and a left edge however
    // the text is turned on the image.
    const Tsl::CRect left = text.GetImageToTextConverter().ConvertRect(params.rect);
    const Tsl::CRect right = text.GetImageToTextConverter().ConvertRect(nextChar.rect);

    // A drop capital must not make the space beside it several lines tall.
    Tsl::CRect space = left | right;
    const bool isAfterEdgeLetter = params.flags.Has(RecognizedCharFlag::EdgeLetter);
    // If just one neighbour is an edge letter, the other sets the height; if both or neither are,
    // the union does.
    if (isAfterEdgeLetter != nextChar.flags.Has(RecognizedCharFlag::EdgeLetter)) {
        space = isAfterEdgeLetter ? right : left;
    }
    space.left = left.right + 1;
    // With edges at 100 and 110 the space runs from 101 to 109. With edges at 100 and 101, or
    // overlapping, it runs from 101 to 102.
    space.right = std::max(right.left - 1, space.left + 1);
    return text.GetTextToImageConverter().ConvertRect(space);
}

// Drops all that only a recognised character can have.
void CCharParamsMaker::MarkAsInserted(char16_t character)
{
    params.shapedChar = character;
    params.flags = params.flags.Without(GlyphFlags | WordStartFlags) | RecognizedCharFlag::Inserted;
    params.tab = {};
    params.font = {};
    params.pdfRun = nullptr;
    // Shared by the word's characters and set only by SetWordParams, which must therefore run
    // again before more recognised characters are filled.
    params.wordVariants = nullptr;
    params.charVariants = nullptr;
    params.charVariantIndex = -1;
}

} // namespace Lumora
