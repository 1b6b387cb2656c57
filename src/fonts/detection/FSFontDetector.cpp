/*
 * Picks a font family for each family of clusters in phases that must run in order. Setup fills
 * the cluster lists and keeps the leader function, so it has to come before DetectFonts. There
 * each leader gets its candidates and their votes, one assessor then looks at the leaders
 * together, and only after that are the winners read off and copied to the other members. The
 * candidates inside each cluster's font choice carry the votes from one phase to the next.
 */
#include "fonts/detection/FSFontDetector.h"

#include "fonts/CjkScripts.h"
#include "fonts/detection/FSEmbeddedFont.h"
#include "fonts/detection/FSFontAssessorByCoverage.h"
#include "fonts/detection/FSFontAssessorByFeatures.h"
#include "fonts/detection/FSFontAssessorByLetterStep.h"
#include "fonts/detection/FSFontAssessorByLineSpacing.h"
#include "fonts/detection/FSFontAssessorByScripts.h"
#include "fonts/detection/FSFontAssessorByUniformFormatting.h"
#include "fonts/detection/FSFontChoice.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// Missing formatting counts as not bold. The entry may have no face of this weight and slant, so
// callers must be ready for null.
const CFSFont* FaceOfCluster(const CFSFontEntry& entry, const CFSCluster& cluster)
{
    const bool isBold =
        cluster.formatting != nullptr && cluster.formatting->formatting.formatFlags.Has(FSFormattingFlag::Bold);
    return entry.GetFace(isBold, cluster.styleFlags.Has(FSClusterStyleFlag::Italic));
}

// A Japanese text lacks no rare ideograph that a Chinese one would need.
bool IsJapaneseOnly(CjkScripts scripts)
{
    // One symbol in a Chinese language is enough to make this false, however many Japanese ones
    // there are.
    return scripts.Has(CjkScript::Japanese) && !scripts.Has(CjkScript::SimplifiedChinese) &&
           !scripts.Has(CjkScript::TraditionalChinese);
}

std::optional<CFSPdfFontNames> PdfNamesOf(const CFSCluster& cluster)
{
    if (!cluster.IsPdfStyleDominant() || cluster.dominantPdfStyle == nullptr) {
        return std::nullopt;
    }
    const CFSPdfFontStyle& style = *cluster.dominantPdfStyle;
    CFSPdfFontNames names;
    names.isRecognized = style.isRecognized;
    names.familyName = style.familyName;
    names.baseFamilyName = style.baseFamilyName;
    names.nameWithoutSubset = style.baseFontName;
    names.unicodeName = style.unicodeName;
    names.isSerif = (style.styleBits & CFSPdfFontStyle::SerifBit) != 0;
    names.isSansSerif = (style.styleBits & CFSPdfFontStyle::SansSerifBit) != 0;
    return names;
}

} // namespace

CFSFontDetector::CFSFontDetector(const CFSFontsManager& fontsManager, const CFSClustersStorage& storage, bool isPdfMode,
                                 FontDetectionAttributes detected)
    : fontsManager(fontsManager), storage(storage), isPdfMode(isPdfMode), detected(detected)
{
}

// Only appends to the lists, so it must run just once per detector.
void CFSFontDetector::Setup(const CLeaderOf& leaderOf)
{
    this->leaderOf = leaderOf;
    for (CFSCluster* cluster : storage.Clusters()) {
        // The stored record is tested first, so such a cluster is neither given candidates nor
        // handed a leader's family, even when it leads its own.
        if (cluster->storedRecord != nullptr) {
            storedClusters.Add(cluster);
        } else if (&leaderOf(*cluster) == cluster) {
            leaderClusters.Add(cluster);
        } else {
            memberClusters.Add(cluster);
        }
    }
}

void CFSFontDetector::DetectFonts()
{
    for (CFSCluster* cluster : leaderClusters) {
        TSL_ASSERT(cluster->storedRecord == nullptr);
        TSL_ASSERT(cluster->fontChoice != nullptr);
        // An exact match leaves a single candidate, so the lists are searched only without one.
        if (!FindExactFont(*cluster)) {
            TSL_ASSERT(cluster->fontChoice->candidates.IsEmpty());
            AddCandidates(FontList(), *cluster);
            // Empty here means that no entry of the list had a face of the cluster's weight and
            // slant.
            if (cluster->fontChoice->candidates.IsEmpty()) {
                AddCandidates(fontsManager.GetSpecialFontList(), *cluster);
            }
            TSL_ASSERT(!cluster->fontChoice->candidates.IsEmpty());
        }
        AssessCluster(*cluster);
    }
    // Runs once every leader has its candidates, and has to finish before ChooseBest adds the
    // votes up, as votes cast later would change nothing.
    CFSFontAssessorByUniformFormatting(FontList(), storage, leaderClusters.Span(), leaderOf).Assess();
    for (CFSCluster* cluster : leaderClusters) {
        ChooseBest(*cluster->fontChoice);
    }
    CopyLeaderFamilies();
}

// The face that a dominant PDF style names is taken alone, by its family or else by its base family.
bool CFSFontDetector::FindExactFont(CFSCluster& cluster) const
{
    const std::optional<CFSPdfFontNames> names = PdfNamesOf(cluster);
    if (!names || !names->isRecognized) {
        return false;
    }
    const bool isVertical = cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    const CFSFont* byBaseFamily = nullptr;
    const CFSFont* exact = nullptr;
    for (const CFSFontEntry* entry : FontList().Entries()) {
        const CFSFont* face = FaceOfCluster(*entry, cluster);
        // FontList() may have fallen back to the special list, so the face's own flag is checked
        // against the pass. Vertical text also needs a face with vertical metrics.
        if (face == nullptr || face->Has(FSFontFlag::PdfFont) != isPdfMode ||
            (isVertical && !face->Has(FSFontFlag::VerticalMetrics))) {
            continue;
        }
        if (entry->DisplayName() == names->familyName) {
            exact = face;
            break;
        }
        // A base family match is only remembered, as an exact one may follow. With the family
        // "Arial Narrow" and the base "Arial", an entry "Arial" is kept, yet a later "Arial
        // Narrow" still wins.
        if (byBaseFamily == nullptr && entry->DisplayName() == names->baseFamilyName) {
            byBaseFamily = face;
        }
    }
    const CFSFont* chosen = exact != nullptr ? exact : byBaseFamily;
    if (chosen == nullptr) {
        return false;
    }
    TSL_ASSERT(cluster.fontChoice->candidates.IsEmpty());
    CFSFontVariant& candidate = cluster.fontChoice->candidates.AddNew();
    candidate.font = chosen;
    candidate.CalcScale(cluster);
    return true;
}

void CFSFontDetector::AddCandidates(const CFSFontList& list, CFSCluster& cluster) const
{
    for (const CFSFontEntry* entry : list.Entries()) {
        if (const CFSFont* face = FaceOfCluster(*entry, cluster)) {
            CFSFontVariant& candidate = cluster.fontChoice->candidates.AddNew();
            // CalcScale reads the glyph heights through this pointer, so it has to be set first.
            candidate.font = face;
            candidate.CalcScale(cluster);
        }
    }
}

// The assessments vote here in turn: features, missing glyphs, scripts with design, line spacing, the shapes of
// European letters and the letter step.
void CFSFontDetector::AssessCluster(CFSCluster& cluster) const
{
    TSL_ASSERT(cluster.storedRecord == nullptr);
    const CFSClusterFontQuery query = MakeFontQuery(cluster);
    // The span has a fixed length: a candidate added after this would get no votes.
    const std::span<CFSFontVariant* const> candidates = cluster.fontChoice->candidates.Span();
    CFSFontAssessorByFeatures(isPdfMode, query, candidates, detected).Assess();
    const CFSFontAssessorByCoverage coverage(query);
    for (CFSFontVariant* candidate : candidates) {
        coverage.Assess(*candidate);
    }
    const CFSFontAssessorByScripts scripts(query);
    scripts.AssessScripts(candidates);
    for (CFSFontVariant* candidate : candidates) {
        scripts.AssessDesign(*candidate);
    }
    // Where an assessor is skipped, its counter stays at 0 for all candidates alike, so the
    // comparison between them remains even.
    if (!query.isVertical && !query.IsHieroglyph()) {
        CFSFontAssessorByLineSpacing(cluster).Assess(candidates);
    }
    if (query.writing == FSClusterWriting::European) {
        CFSEmbeddedFont(cluster).Assess(candidates);
    }
    CFSFontAssessorByLetterStep(cluster).Assess(candidates);
}

void CFSFontDetector::ChooseBest(CFSFontChoice& choice)
{
    // Only the order of the sums matters: with -30 and -10 the second wins, so a cluster with
    // candidates gets a family even when all the sums are negative.
    const CFSFontVariant* best = FindCandidateWithMostVotes(choice);
    TSL_ASSERT(best != nullptr);
    choice.family.name = best->font->FamilyName();
    choice.family.familyClass = static_cast<int>(best->font->FontClass());
    choice.family.familyValue = static_cast<int>(best->font->CjkStyle());
    choice.family.scaling = best->horizontalScale;
}

void CFSFontDetector::CopyLeaderFamilies() const
{
    for (CFSCluster* cluster : memberClusters) {
        const CFSFontChoice& leader = *leaderOf(*cluster).fontChoice;
        TSL_ASSERT(!leader.family.name.IsEmpty());
        CFSFontFamilyInfo& family = cluster->fontChoice->family;
        // The fields are copied one by one, which leaves the member its own family size.
        family.name = leader.family.name;
        family.familyClass = leader.family.familyClass;
        family.familyValue = leader.family.familyValue;
        family.scaling = leader.family.scaling;
    }
}

CFSClusterFontQuery CFSFontDetector::MakeFontQuery(const CFSCluster& cluster)
{
    CFSClusterFontQuery query;
    query.writing = static_cast<FSClusterWriting>(cluster.writing);
    query.isSmallCaps = cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps);
    query.isVertical = cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    CjkScripts scripts;
    for (const CFSTextRange& range : cluster.ranges) {
        // The end is exclusive: a range from 3 to 5 gives the symbols 3 and 4.
        for (int index = range.begin; index < range.end; ++index) {
            const CFSSymbol& symbol = range.line->symbols[index];
            query.characters.Add(symbol.code);
            // A symbol without a language still adds its character but says nothing about the
            // scripts.
            if (symbol.language != CFSSymbol::NoLanguage) {
                scripts |= GetCjkScriptFlagOfLanguage(static_cast<Glotta::LanguageId>(symbol.language));
            }
        }
    }
    query.scriptMask = scripts.Bits();
    query.pageScripts = cluster.GetPagesCjkScripts();
    query.isJapaneseOnly = query.IsHieroglyph() && IsJapaneseOnly(scripts);
    // A cluster without a font choice is allowed here, and the query then keeps its initial
    // probability.
    if (cluster.fontChoice != nullptr) {
        query.monospaceProbability = cluster.fontChoice->monospaceProbability;
    }
    // The recogniser's serif measure of each letter is what the cluster's weighted confidence averages.
    query.serifCount = cluster.integralFeatures.weightedConfidence.weight;
    query.serifPercentage = cluster.integralFeatures.weightedConfidence.value;
    query.symbolCount = cluster.symbolCount;
    query.dominantPdfStyle = PdfNamesOf(cluster);
    return query;
}

} // namespace Lumora
