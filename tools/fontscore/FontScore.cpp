/*
 * Scores the library's font detection on one printed page whose true styles are known. The page is
 * recognised, built into a host page and processed. The fonts in the output are then gathered from
 * texts and tables into one map keyed by each letter's box on the image. That box is the only link
 * between truth and output, so both sides must use image coordinates. The middle letter of each
 * printed word is looked up in the map, and the words found are added up into one score.
 */
#include "tools/fontscore/FontScore.h"

#include "host/fonts/FontFamilies.h"
#include "host/objects/Page.h"
#include "host/ocr/HostPageBuilder.h"
#include "host/ocr/UprightFrame.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Map.h"
#include "tessil/Registry.h"
#include "tools/typeset/page/Recognition.h"

#include <cmath>

namespace FontScore {

using namespace DocumentProcessing;
using namespace TextLayout;

namespace {

// Sizes in the output are divided by this, so 210 is read as 10.5 points.
constexpr double TwentiethsPerPoint = 20;

struct CFoundFont {
    // In points.
    double size = 0;
    bool isBold = false;
    FontClass fontClass = FontClass::Unknown;
};

// By the letter's box on the image.
using CFoundFonts = Tsl::CMap<Tsl::CRect, CFoundFont>;

// Letters without recognition data or font formatting are left out of the map, so a word whose
// middle letter is one of them is not counted at all, rather than counted as wrong.
void ReadFonts(const IParagraph& paragraph, CFoundFonts& fonts)
{
    // One object serves the whole paragraph and is filled again at each position, so its values
    // must be taken before the next step.
    const auto params = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    for (int position = 0; position < paragraph.GetLength(); position++) {
        paragraph.GetCharParams(position, *params);
        const auto recognized = paragraph.GetRecognizedParams(position);
        const IFontFormatting* font = params->GetFontFormatting();
        if (recognized && font != nullptr) {
            fonts.Set(recognized->rect, {font->GetSize(FontSlot::All) / TwentiethsPerPoint, font->IsBold(FontSlot::All),
                                         font->GetFontClass(FontSlot::All)});
        }
    }
}

// The text is found through the block's identifier, not in the block itself. A table has its
// cells' blocks read by recursion, and a block that is neither adds nothing.
void ReadFonts(const IBlock& block, const IElementStore& store, CFoundFonts& fonts)
{
    if (const IText* text = store.FindText(block.GetId())) {
        for (int i = 0; i < text->GetParagraphCount(); i++) {
            ReadFonts(text->GetParagraph(i), fonts);
        }
    } else if (const auto* table = dynamic_cast<const ITableBlock*>(&block)) {
        for (const CTableCell& cell : table->GetCells()) {
            if (cell.block != nullptr) {
                ReadFonts(*cell.block, store, fonts);
            }
        }
    }
}

// Each count is 0 or 1, so that sums of scores are counts of words. For a bold serif word of 10
// points found as regular serif of 10.5, size, pitch and serifs count as right, weight does not,
// and the word enters boldWordCount but not foundBoldCount.
CScore ScoreWord(const Typeset::CTextStyle& truth, const CFoundFont& found)
{
    const Host::FontClass trueClass = Host::FindFontFamily(truth.family)->fontClass;
    const bool isProportional = trueClass != Host::FontClass::Monospaced;
    // A monospaced face gets SansSerif here too, which has no effect because serifCount also asks
    // for a proportional face. A found class of Unknown passes for proportional in pitchCount but
    // never matches in serifCount.
    const FontClass expectedClass = trueClass == Host::FontClass::Serif ? FontClass::Serif : FontClass::SansSerif;
    return {.wordCount = 1,
            .sizeCount = std::abs(found.size - truth.size) <= 1,
            .weightCount = found.isBold == truth.isBold,
            .pitchCount = (found.fontClass != FontClass::Monospace) == isProportional,
            .proportionalWordCount = isProportional,
            .serifCount = isProportional && found.fontClass == expectedClass,
            .boldWordCount = truth.isBold,
            .foundBoldCount = truth.isBold && found.isBold};
}

} // namespace

// A count added to CScore must be added here as well, or the totals will lack it.
CScore& CScore::operator+=(const CScore& other)
{
    wordCount += other.wordCount;
    sizeCount += other.sizeCount;
    weightCount += other.weightCount;
    pitchCount += other.pitchCount;
    proportionalWordCount += other.proportionalWordCount;
    serifCount += other.serifCount;
    boldWordCount += other.boldWordCount;
    foundBoldCount += other.foundBoldCount;
    return *this;
}

CScore ScorePage(const Host::CLibrary& library, const Typeset::CPrintedPage& page, double minSize)
{
    // Processing changes the host page in place, so the fonts can be read from it only after
    // ProcessPage.
    const Tsl::CPtr<Host::CPage> hostPage = Host::BuildHostPage(Typeset::Recognize(page));
    const Tsl::CPtr<Lumora::ILumoraParams> params = library.CreateParams();
    params->SetFontDetectionMode(Lumora::FontDetectionMode::Fast);
    library.ProcessPage(*hostPage, *params);

    CFoundFonts fonts;
    for (const IBlock* block : hostPage->ListBlocks()) {
        ReadFonts(*block, hostPage->GetElementStore(), fonts);
    }

    CScore score;
    for (const Typeset::CPrintedText* text : page.Texts()) {
        // Letter boxes are relative to the direction of their text, so each text needs its own
        // frame to turn them into the image boxes that key the map.
        const Host::CUprightFrame frame(text->top, page.size);
        for (const Typeset::CPrintedLine& line : text->lines) {
            for (const Typeset::CPrintedWord& word : line.words) {
                // The dots of a leader and what the recogniser missed are not in the output.
                const Typeset::CPrintedLetter& letter = word.letters[word.letters.size() / 2];
                const CFoundFont* found = fonts.Find(frame.ToImage(letter.Box()));
                if (found != nullptr && letter.style.size >= minSize) {
                    score += ScoreWord(letter.style, *found);
                }
            }
        }
    }
    return score;
}

} // namespace FontScore
