/*
 * Rates the candidate fonts by what is known of the whole cluster: pitch, serifs, CJK design, PDF
 * font names and writing direction. Assess runs six tests that do not depend on each other, each
 * adding to a vote of its own kind. A test whose evidence is absent returns early and leaves every
 * candidate as it was. Since votes are added rather than set, a second run on the same candidates
 * would count them twice.
 */
#include "fonts/detection/FSFontAssessorByFeatures.h"

#include "fonts/services/FSFontEntry.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

constexpr int Percent = 100;
// The serif share is drawn toward one half, as if so many more letters had been seen at 50 per cent.
constexpr int SerifPriorLetters = 20;
constexpr int SerifPriorPercent = 50;
// A serif share of 100 per cent is worth this much; a face of unknown design gets half of it.
constexpr int SerifVoteNumerator = 150;
constexpr int NeutralSerifVote = 75;
// The share of CJK letters of one design, three times over, in per cent; at most this.
constexpr double CjkStyleWeight = 300;
// Reached when a design holds a third of the cluster's symbols and the opposite side has no
// letters.
constexpr int MaxCjkStyleVote = 100;
// Outweighs the best that a PDF name can bring, which is 200 for the name and 40 for the design.
constexpr int NonPdfFontInPdfRun = -300;
constexpr int ExactPdfName = 200;
constexpr int RelatedPdfName = 150;
// How much the serifs of a PDF font style say, when its name names a family that is known, and when not.
constexpr int KnownPdfDesignWeight = 40;
constexpr int UnknownPdfDesignWeight = 20;
constexpr int HorizontalFontInVerticalText = -2000;

int NearestCapped(double value)
{
    return std::min(static_cast<int>(std::lround(value)), MaxCjkStyleVote);
}

} // namespace

CFSFontAssessorByFeatures::CFSFontAssessorByFeatures(bool isPdfMode, const CFSClusterFontQuery& cluster,
                                                     std::span<CFSFontVariant* const> candidates,
                                                     FontDetectionAttributes detected)
    : isPdfMode(isPdfMode), cluster(cluster), candidates(candidates), detected(detected)
{
}

void CFSFontAssessorByFeatures::Assess() const
{
    AssessMonospace();
    AssessSerifs();
    AssessCjkStyle();
    AssessPdfFontMode();
    AssessPdfName();
    AssessVerticalWriting();
}

void CFSFontAssessorByFeatures::AssessMonospace() const
{
    if (!cluster.IsEuropean()) {
        return;
    }
    const Tsl::rational& probability = cluster.monospaceProbability;
    TSL_ASSERT(probability >= 0 && probability <= 1);
    // A probability of 0.8 gives 80 to fixed-pitch fonts and 20 to all others, so an undecided 0.5
    // favours neither.
    const int percent = (probability * Percent).Round();
    for (CFSFontVariant* candidate : candidates) {
        candidate->Vote(FSFontVote::Monospace) +=
            candidate->font->Has(FSFontFlag::FixedPitch) ? percent : Percent - percent;
    }
}

void CFSFontAssessorByFeatures::AssessSerifs() const
{
    const int count = cluster.serifCount;
    // CJK text is left to AssessCjkStyle. Without judged letters the prior alone would give every
    // font the same 75, so the test is skipped.
    if (!detected.Has(FDA_DetectSerifs) || cluster.IsHieroglyph() || count == 0) {
        return;
    }
    // Few letters move the share only a little: 5 letters, all with serifs, give (500 + 1000) / 25
    // = 60 per cent, not 100.
    const int share =
        (count * cluster.serifPercentage + SerifPriorLetters * SerifPriorPercent) / (count + SerifPriorLetters);
    TSL_ASSERT(share >= 0);
    TSL_ASSERT(share <= Percent);
    // A share of 60 gives serif faces 90 and sans-serif faces the remaining 60. At a share of 50
    // both get 75, the same as a face of unknown design.
    const int vote = share > 0 ? (SerifVoteNumerator * share + Percent / 2) / Percent : 0;
    for (CFSFontVariant* candidate : candidates) {
        const CFSFont& font = *candidate->font;
        int& serifs = candidate->Vote(FSFontVote::Serifs);
        if (font.Has(FSFontFlag::Serif)) {
            serifs += vote;
        } else if (font.Has(FSFontFlag::SansSerif)) {
            serifs += SerifVoteNumerator - vote;
        } else {
            serifs += NeutralSerifVote;
        }
    }
}

// Whichever side has fewer letters, the Gothic design or the three others, scores nothing.
void CFSFontAssessorByFeatures::AssessCjkStyle() const
{
    if (!detected.Has(FDA_DetectSerifs) || !cluster.IsHieroglyph()) {
        return;
    }
    const CFSCjkStyleCounts& counts = cluster.cjkStyleCounts;
    const int others = counts.ming + counts.kai + counts.fangSong;
    // What both sides have in common cancels out. With 30 Gothic and 10 Ming letters among 100
    // symbols, the Gothic share is 20 / 30 and its vote 300 * 30 * 2/3 / 100 = 60, while Ming gets
    // 0. Equal sides both get nothing.
    const int common = std::min(counts.gothic, others);
    const double gothicShare = static_cast<double>(counts.gothic - common) / std::max(counts.gothic, 1);
    const double othersShare = static_cast<double>(others - common) / std::max(others, 1);
    const double perSymbol = 1.0 / std::max(cluster.symbolCount, 1);
    // Indexed by the number of the font's CJK style, so the order here must follow that
    // enumeration; a font whose style has the number 0 gets no vote.
    const std::array<int, 5> votes{0, NearestCapped(CjkStyleWeight * counts.gothic * gothicShare * perSymbol),
                                   NearestCapped(CjkStyleWeight * counts.ming * othersShare * perSymbol),
                                   NearestCapped(CjkStyleWeight * counts.kai * othersShare * perSymbol),
                                   NearestCapped(CjkStyleWeight * counts.fangSong * othersShare * perSymbol)};
    for (CFSFontVariant* candidate : candidates) {
        candidate->Vote(FSFontVote::CjkStyle) += votes[static_cast<int>(candidate->font->CjkStyle())];
    }
}

void CFSFontAssessorByFeatures::AssessPdfFontMode() const
{
    if (!isPdfMode) {
        return;
    }
    for (CFSFontVariant* candidate : candidates) {
        // PDF fonts gain nothing here; the others only fall behind them.
        if (!candidate->font->Has(FSFontFlag::PdfFont)) {
            candidate->Vote(FSFontVote::PdfFontMode) += NonPdfFontInPdfRun;
        }
    }
}

void CFSFontAssessorByFeatures::AssessPdfName() const
{
    if (!cluster.dominantPdfStyle) {
        return;
    }
    for (CFSFontVariant* candidate : candidates) {
        candidate->Vote(FSFontVote::PdfFontName) += RatePdfName(*candidate->font, *cluster.dominantPdfStyle);
    }
}

int CFSFontAssessorByFeatures::RatePdfName(const CFSFont& font, const CFSPdfFontNames& style) const
{
    const std::u16string_view name = font.Entry().DisplayName();
    int rating = 0;
    // Names must be equal as a whole, and a font gets one of the two ratings, never their sum.
    if (name == style.familyName) {
        rating = ExactPdfName;
    } else if (name == style.baseFamilyName || name == style.nameWithoutSubset || name == style.unicodeName) {
        rating = RelatedPdfName;
    }
    if (!cluster.IsHieroglyph()) {
        const int pdfSerif = style.isSerif ? 1 : 0;
        const int pdfSans = style.isSansSerif ? 1 : 0;
        const int fontSerif = font.Has(FSFontFlag::Serif) ? 1 : 0;
        const int fontSans = font.Has(FSFontFlag::SansSerif) ? 1 : 0;
        const int weight = style.isRecognized ? KnownPdfDesignWeight : UnknownPdfDesignWeight;
        // Adds the weight when both designs agree, takes it away when one is serif and the other
        // sans-serif, and gives 0 when either is unknown. A recognised serif style costs a
        // sans-serif font 40. A style or font flagged as both cancels out to 0.
        rating += weight * (pdfSerif * fontSerif - pdfSerif * fontSans - pdfSans * fontSerif + pdfSans * fontSans);
    }
    return rating;
}

// A font without vertical metrics loses more than the other tests here could add together, so a
// good name or design cannot make up for it. Fonts that have them get no bonus.
void CFSFontAssessorByFeatures::AssessVerticalWriting() const
{
    if (!cluster.isVertical) {
        return;
    }
    for (CFSFontVariant* candidate : candidates) {
        if (!candidate->font->Has(FSFontFlag::VerticalMetrics)) {
            candidate->Vote(FSFontVote::VerticalWriting) += HorizontalFontInVerticalText;
        }
    }
}

} // namespace Lumora
