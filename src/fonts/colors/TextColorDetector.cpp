/*
 * Turns noisy colour measurements into a few settled colours for the letters, the texts and the
 * page. Detect takes each text through a fixed order, text background, letter colours, then letter
 * backgrounds, because later steps read what earlier ones wrote. Colours go through an optional
 * range correction, are grouped within each word, and are then mapped to a palette built from all
 * words of the text. Where the options or the colour depth rule detection out, a text gets
 * defaults instead.
 */
#include "fonts/colors/TextColorDetector.h"

#include "fonts/colors/ColorClusters.h"
#include "fonts/colors/ColorComparison.h"
#include "hostapi/Page.h"
#include "hostapi/textlayout/PageStructure.h"
#include "textmodel/Traversal.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <climits>

namespace Lumora {

using Image::CColor;
using Image::ColorDepth;
using Image::NoColor;
using Image::UndefinedColor;

namespace {

// Letters cannot be read on a background that is nearer to them than this.
constexpr int MinLegibleDistanceSquared = 4000;
// A background that is nearer to the paper than this is the paper.
constexpr int MinTintDistanceSquared = 256;

CColor DefaultTextColor(const IPreOutText& text)
{
    return text.IsInverted() ? Image::WhiteColor : Image::BlackColor;
}

CColor DefaultBackgroundColor(const IPreOutText& text)
{
    return text.IsInverted() ? Image::BlackColor : NoColor;
}

bool IsDetectable(ColorDepth depth, bool allowsGray)
{
    return depth == ColorDepth::Color || (depth == ColorDepth::Gray && allowsGray);
}

bool HasColor(const IPreOutLetter& letter)
{
    return letter.GetColor() != UndefinedColor;
}

ColorFixity FixityOf(const IPreOutLetter& letter)
{
    return letter.HasSureColor() ? ColorFixity::Fixed : ColorFixity::Measured;
}

struct CInk {
    CColor color;
    ColorCertainty certainty = ColorCertainty::Guessed;
};

// Gives each letter the ink for its colour. One without a colour follows the letter before it, or at the start the
// first that has one. False, with nothing changed, when none has.
template<class ChooseInk>
bool Repaint(CElementRange<IPreOutLetter> letters, ChooseInk chooseInk)
{
    const auto firstColored = std::ranges::find_if(letters, HasColor);
    if (firstColored == letters.end()) {
        return false;
    }
    // The ink carries over from letter to letter: with colours none, A, none, B the letters get
    // the inks of A, A, A and B.
    CInk ink = chooseInk(firstColored->GetColor());
    for (IPreOutLetter& letter : letters) {
        if (HasColor(letter)) {
            ink = chooseInk(letter.GetColor());
        }
        letter.SetColor(ink.color, ink.certainty);
    }
    return true;
}

void SmoothTextColors(IPreOutWord& word, CColorClusters& wordColors)
{
    for (const IPreOutLetter& letter : word.Letters()) {
        if (HasColor(letter)) {
            wordColors.AddColor(letter.GetColor(), 1, FixityOf(letter));
        }
    }
    // All letters must be in the clusters before the first is mapped, because the colour of a
    // measured cluster is a mean that moves as it takes in more. The certainty is left at Guessed
    // until PaintLine decides it again.
    Repaint(word.Letters(), [&](CColor color) { return CInk{wordColors.Map(color)}; });
}

void SmoothBackgrounds(IPreOutWord& word, CColorClusters& wordColors)
{
    for (const IPreOutLetter& letter : word.Letters()) {
        if (letter.GetBackgroundColor().IsRgb()) {
            wordColors.AddColor(letter.GetBackgroundColor(), 1, FixityOf(letter));
        }
    }
    for (IPreOutLetter& letter : word.Letters()) {
        letter.SetBackgroundColor(wordColors.Map(letter.GetBackgroundColor()));
    }
}

// Evens out each word on its own first, since the letters of a word vary more than its mean does from other words'.
CColorClusters BuildPalette(IPreOutText& text, PageColorKind kind, void (*smoothWord)(IPreOutWord&, CColorClusters&))
{
    CColorClusters palette(kind, ColorLevel::TextBlock, ColorTolerance::Wide);
    palette.Seed();
    ForEachWord(text.Lines(), [&](IPreOutWord& word) {
        CColorClusters wordColors(kind, ColorLevel::Word, ColorTolerance::Wide);
        // This also rewrites the letters of the word, so the caller afterwards maps colours that
        // are already evened out per word.
        smoothWord(word, wordColors);
        palette.TakeClusters(wordColors);
    });
    // The measured clusters of the words are held back until here, so the palette is not ready for
    // mapping any earlier.
    palette.MergeDeferred();
    return palette;
}

bool HidesLetters(CColor background, const IPreOutText& text)
{
    // Against black letters, a background of (36, 36, 36) is at 3 * 1296 = 3888 and hides them,
    // while (37, 37, 37) is at 4107 and does not. A text without a letter that counts has distance
    // INT_MAX, so nothing hides it.
    return CTextColorDetector::GetMinLetterColorDistance(text, background) < MinLegibleDistanceSquared;
}

} // namespace

PageColorKind GetPageColorKind(const DocumentProcessing::IPage& page)
{
    if (page.IsPhoto()) {
        return PageColorKind::Photo;
    }
    return page.IsSynthetic() ? PageColorKind::Synthetic : PageColorKind::Scan;
}

void CTextColorDetector::Detect(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts,
                                const ILumoraParams& params)
{
    const CTextColorDetector detector(page, params);
    for (IPreOutText* text : texts) {
        // The text background goes first because KeepLettersVisible, at the end of the second
        // step, compares it with the final letter colours and may replace it.
        detector.SettleBackground(*text);
        detector.SettleTextColors(*text);
        detector.SettleWordBackgrounds(*text);
    }
    // The page background needs a colour image, so a grey one leaves it alone even where grey
    // backgrounds are allowed. It waits for all texts, since it reads the settled background of an
    // inverted one.
    if (detector.options.detectBackgroundColor && detector.image.depth == ColorDepth::Color) {
        detector.SetPageBackgroundColor(page, texts);
    }
}

int CTextColorDetector::GetMinLetterColorDistance(const IPreOutText& text, CColor color)
{
    TSL_ASSERT(color != UndefinedColor);
    int distance = INT_MAX;
    ForEachLetter(text.Lines(), [&](const IPreOutLetter& letter) {
        // Each letter that passes this test must have a colour by now, since ColorDistanceSquared
        // asserts it; KeepLettersVisible therefore runs after every line has been painted.
        if (IsLetterOrDigit(letter.GetChar()) && !letter.IsCorrected()) {
            distance = std::min(distance, ColorDistanceSquared(letter.GetColor(), color));
        }
    });
    return distance;
}

CTextColorDetector::CTextColorDetector(const DocumentProcessing::IPage& page, const ILumoraParams& params)
    : image(page.GetImage()), kind(GetPageColorKind(page)), options(params.GetColorOptions(kind))
{
    const bool detectsAnything = DetectsBackgrounds() || DetectsTextColors() || DetectsWordBackgrounds();
    // Members are initialised in the order of their declaration, so image and options are ready
    // for the Detects functions. The corrector may be built only for a known range, as its
    // constructor asserts.
    if (detectsAnything && options.correctDynamicRange && image.dynamicRange.IsKnown()) {
        rangeCorrector.emplace(image.dynamicRange);
    }
}

bool CTextColorDetector::DetectsBackgrounds() const
{
    return options.detectBackgroundColor && IsDetectable(image.depth, options.allowGrayBackgroundColor);
}

bool CTextColorDetector::DetectsTextColors() const
{
    return options.detectTextColor && IsDetectable(image.depth, options.allowGrayTextColor);
}

bool CTextColorDetector::DetectsWordBackgrounds() const
{
    return options.detectWordBackgroundColor && IsDetectable(image.depth, options.allowGrayBackgroundColor);
}

void CTextColorDetector::SettleBackground(IPreOutText& text) const
{
    if (!DetectsBackgrounds()) {
        text.SetBackgroundColor(DefaultBackgroundColor(text));
        return;
    }
    if (rangeCorrector) {
        CorrectBackgroundColors(text);
    }
    if (text.IsInverted()) {
        DecideBackgroundColors(text);
    }
}

void CTextColorDetector::CorrectBackgroundColors(IPreOutText& text) const
{
    if ((text.IsInverted() || text.IsTableCell()) && text.GetBackgroundColor() != UndefinedColor) {
        text.SetBackgroundColor(rangeCorrector->Correct(text.GetBackgroundColor()));
    }
}

void CTextColorDetector::DecideBackgroundColors(IPreOutText& text) const
{
    CColor color = text.GetBackgroundColor();
    // A background that is unknown, or grey where grey is not allowed, becomes black behind the
    // light text. The paper test comes after, so even that black turns into NoColor on paper that
    // is itself nearly black.
    if (color == UndefinedColor || (!options.allowGrayBackgroundColor && IsGrayColor(color))) {
        color = Image::BlackColor;
    }
    text.SetBackgroundColor(IsLikePaper(color) ? NoColor : color);
}

void CTextColorDetector::SettleTextColors(IPreOutText& text) const
{
    if (!DetectsTextColors()) {
        ForEachLetter(text.Lines(), [color = DefaultTextColor(text)](IPreOutLetter& letter) {
            letter.SetColor(color, ColorCertainty::Guessed);
        });
        return;
    }
    if (rangeCorrector) {
        CorrectTextColors(text);
    }
    DetectTextColors(text);
    KeepLettersVisible(text);
}

void CTextColorDetector::CorrectTextColors(IPreOutText& text) const
{
    ForEachLetter(text.Lines(), [this](IPreOutLetter& letter) {
        if (HasColor(letter) && !letter.HasSureColor()) {
            letter.SetColor(rangeCorrector->Correct(letter.GetColor()), ColorCertainty::Guessed);
        }
    });
}

void CTextColorDetector::DetectTextColors(IPreOutText& text) const
{
    const CColorClusters palette = BuildPalette(text, kind, SmoothTextColors);
    // Painting goes by line rather than by word, so that a word without a single measured colour,
    // which SmoothTextColors left untouched, can take over the ink of its neighbours on the line.
    for (IPreOutLine& line : text.Lines()) {
        PaintLine(line, palette);
    }
}

void CTextColorDetector::PaintLine(IPreOutLine& line, const CColorClusters& palette) const
{
    const CColor defaultColor = DefaultTextColor(line.GetText());
    const auto chooseInk = [&](CColor measured) {
        const CColor color = palette.Map(measured);
        // The grey test runs on the mapped colour, not the measured one, so letters of one cluster
        // get the same verdict. A refused grey becomes the default colour and counts as sure.
        if (!options.allowGrayTextColor && IsGrayColor(color)) {
            return CInk{defaultColor, ColorCertainty::Sure};
        }
        return CInk{color, palette.HasFixedColor(color) ? ColorCertainty::Sure : ColorCertainty::Guessed};
    };
    if (Repaint(line.Letters(), chooseInk)) {
        return;
    }
    for (IPreOutLetter& letter : line.Letters()) {
        letter.SetColor(defaultColor, ColorCertainty::Guessed);
    }
}

void CTextColorDetector::KeepLettersVisible(IPreOutText& text) const
{
    if (text.GetBackgroundColor() == UndefinedColor || !HidesLetters(text.GetBackgroundColor(), text)) {
        return;
    }
    // Paper is tried first; where it is undefined or would hide the letters too, the default is
    // black behind inverted text and none otherwise.
    const bool isPaperUsable = image.paperColor != UndefinedColor && !HidesLetters(image.paperColor, text);
    text.SetBackgroundColor(isPaperUsable ? image.paperColor : DefaultBackgroundColor(text));
}

void CTextColorDetector::SettleWordBackgrounds(IPreOutText& text) const
{
    if (!DetectsWordBackgrounds()) {
        ForEachLetter(text.Lines(), [](IPreOutLetter& letter) { letter.SetBackgroundColor(NoColor); });
        return;
    }
    if (rangeCorrector) {
        CorrectWordBackgroundColors(text);
    }
    if (!text.IsInverted()) {
        DetectWordBackgroundColors(text);
    }
}

void CTextColorDetector::CorrectWordBackgroundColors(IPreOutText& text) const
{
    ForEachLetter(text.Lines(), [this](IPreOutLetter& letter) {
        if (letter.GetBackgroundColor().IsRgb()) {
            letter.SetBackgroundColor(rangeCorrector->Correct(letter.GetBackgroundColor()));
        }
    });
}

void CTextColorDetector::DetectWordBackgroundColors(IPreOutText& text) const
{
    const CColorClusters palette = BuildPalette(text, kind, SmoothBackgrounds);
    ForEachLetter(text.Lines(),
                  [&](IPreOutLetter& letter) { letter.SetBackgroundColor(palette.Map(letter.GetBackgroundColor())); });
}

void CTextColorDetector::SetPageBackgroundColor(DocumentProcessing::IPage& page,
                                                std::span<IPreOutText* const> texts) const
{
    // Grey paper is white paper that came out dim, unless the image is exact or light text was printed on it.
    const auto inverted = std::ranges::find_if(texts, &IPreOutText::IsInverted);
    // DecideBackgroundColors turns a paper-like background into NoColor, which counts as white.
    // When that hides white letters on darker paper, KeepLettersVisible puts the paper colour
    // back, and this test then succeeds. Only the first inverted text is looked at.
    const bool carriesLightText = inverted != texts.end() && IsLikePaper((*inverted)->GetBackgroundColor());
    const bool isPlainPaper = kind != PageColorKind::Synthetic && image.paperColor != UndefinedColor &&
                              IsGrayColor(image.paperColor) && !carriesLightText;
    page.GetStructure().SetBackgroundColor(isPlainPaper ? NoColor : image.paperColor);
}

bool CTextColorDetector::IsLikePaper(CColor color) const
{
    // The undefined checks come first because ColorDistanceSquared asserts against such colours. A
    // difference of 9 in each channel gives 243 and still passes for paper; 10 gives 300 and does
    // not.
    return color != UndefinedColor && image.paperColor != UndefinedColor &&
           ColorDistanceSquared(color, image.paperColor) < MinTintDistanceSquared;
}

} // namespace Lumora
