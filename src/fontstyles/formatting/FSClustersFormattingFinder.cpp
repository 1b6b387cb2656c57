/*
 * Gives every cluster of a batch its formatting: style flags, bold, fonts, sizes, replacement
 * fonts and, if enabled, spacing. Font detection runs twice, for the normal and for the PDF fonts,
 * and each pass works on a temporary font choice per cluster that is copied into the formatting
 * and then released. Clusters are handled in families whose first member, the leader, decides the
 * size. Clusters with a stored record take part in both passes, but their stored families and size
 * are not overwritten by the results.
 */
#include "fontstyles/formatting/FSClustersFormattingFinder.h"

#include "entry/settings/TaskOptions.h"
#include "fonts/bold/FSBoldDetector.h"
#include "fonts/detection/FSFontChoice.h"
#include "fonts/detection/FSFontDetector.h"
#include "fonts/monospace/MonospaceDetector.h"
#include "fonts/services/FSFontsManager.h"
#include "fonts/size/FSFontSizeCalculator.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/formatting/FSFormattingVariants.h"
#include "fontstyles/spacing/FSSpacingDetector.h"
#include "fontstyles/spacing/FSSpacingModelCache.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// The family slots of a formatting that each pass of the font detection writes.
constexpr int NormalSlot = 0;
// The normal pass writes its family to both normal slots, the PDF pass only to the last one.
constexpr int SecondNormalSlot = 1;
constexpr int PdfSlot = 2;

} // namespace

// Takes the given families and makes a family of one out of every cluster they leave over. For
// clusters A, B, C, D and a given family {B, D}, the families are {B, D}, {A}, {C}, and B leads
// both itself and D. A cluster may stand in one family only.
CFSClustersFormattingFinder::CFSClustersFormattingFinder(const ILumoraParams& params,
                                                         const CFSFontsManager& fontsManager,
                                                         CFSClustersStorage& storage,
                                                         std::span<const CFamily> givenFamilies)
    : params(params), fontsManager(fontsManager), storage(storage)
{
    for (const CFamily family : givenFamilies) {
        TSL_ASSERT(!family.empty());
        families.Add(family);
        for (const CFSCluster* member : family) {
            TSL_ASSERT(leaders.Find(member) == nullptr);
            leaders.Set(member, family.front());
        }
    }
    const std::span<CFSCluster* const> clusters = storage.Clusters();
    for (std::size_t index = 0; index < clusters.size(); ++index) {
        if (leaders.Find(clusters[index]) == nullptr) {
            // The span points into the storage's own cluster array, as the given ones point into
            // the caller's, so neither array may change while this object is in use.
            families.Add(clusters.subspan(index, 1));
            leaders.Set(clusters[index], clusters[index]);
        }
    }
}

// The order matters: the formattings must exist before anything is written to them, and spacing
// reads the formattingSize that the normal pass leaves behind. Run works once per storage, since
// InitFormattings expects clusters without a formatting.
void CFSClustersFormattingFinder::Run()
{
    InitFormattings();
    CFSBoldDetector(storage, families.Span()).Detect();
    FindFonts(false);
    FindFonts(true);
    FindReplacementFonts();
    if (IsSpacingEnabled(params)) {
        DetectSpacing();
    }
}

// The enabling option wins over the disabling one; the detection attribute counts only when
// neither is set.
bool CFSClustersFormattingFinder::IsSpacingEnabled(const ILumoraParams& params)
{
    if (TaskOptions::IsSpacingEnabled.Get()) {
        return true;
    }
    return !TaskOptions::IsSpacingDisabled.Get() && params.GetFontDetectionAttributes().Has(FDA_DetectSpacing);
}

const CFSCluster& CFSClustersFormattingFinder::LeaderOf(const CFSCluster& cluster) const
{
    const CFSCluster* const* leader = leaders.Find(&cluster);
    // The constructor entered every cluster, so a miss means that the storage gained a cluster
    // since then.
    TSL_ASSERT(leader != nullptr);
    return **leader;
}

// A cluster of an earlier batch keeps what was found for it; a new one starts from the style of its letters.
void CFSClustersFormattingFinder::InitFormattings() const
{
    for (CFSCluster* cluster : storage.Clusters()) {
        TSL_ASSERT(cluster->formatting == nullptr);
        cluster->formatting = Tsl::MakeOwner<CFSClusterFormatting>();
        CFSFormatting& formatting = cluster->formatting->formatting;
        if (cluster->storedRecord != nullptr) {
            formatting = cluster->storedRecord->formatting;
            continue;
        }
        formatting.formatFlags = {};
        formatting.formatFlags.Set(FSFormattingFlag::Italic, cluster->styleFlags.Has(FSClusterStyleFlag::Italic));
        formatting.formatFlags.Set(FSFormattingFlag::Strikeout, cluster->styleFlags.Has(FSClusterStyleFlag::Strikeout));
        formatting.formatFlags.Set(FSFormattingFlag::SmallCapitals,
                                   cluster->styleFlags.Has(FSClusterStyleFlag::SmallCaps));
    }
}

// One pass over all clusters. The detector fills the choices, sizing needs the font it found, and
// writing needs the size, so the steps cannot trade places.
void CFSClustersFormattingFinder::FindFonts(bool isPdf)
{
    CreateChoices(isPdf);
    CFSFontDetector detector(fontsManager, storage, isPdf, params.GetFontDetectionAttributes());
    detector.Setup([this](const CFSCluster& cluster) -> const CFSCluster& { return LeaderOf(cluster); });
    detector.DetectFonts();
    FindSizes(isPdf);
    WriteChoices(isPdf);
    ReleaseChoices();
}

void CFSClustersFormattingFinder::CreateChoices(bool isPdf)
{
    for (CFSCluster* cluster : storage.Clusters()) {
        TSL_ASSERT(cluster->fontChoice == nullptr);
        cluster->fontChoice = CFSCluster::CFontChoiceOwner(new CFSFontChoice, &CFSFontChoice::Delete);
        CFSFontChoice& choice = *cluster->fontChoice;
        if (cluster->storedRecord != nullptr) {
            // A stored cluster enters the pass with the family found for it earlier, taken from
            // the slot that belongs to this pass.
            choice.family = cluster->storedRecord->formatting.families[isPdf ? PdfSlot : NormalSlot];
        } else {
            // The pitch of a cluster's letters is the same for the normal and the PDF fonts.
            const Tsl::rational* judged = monospaceProbabilities.Find(cluster);
            // The first pass judges the cluster and keeps the result; the second finds it here and
            // does not run the detector again.
            if (judged == nullptr) {
                judged = &monospaceProbabilities.Set(
                    cluster, CMonospaceDetector(*cluster, params.GetMonospaceDetectionMode()).Detect());
            }
            choice.monospaceProbability = *judged;
        }
    }
}

void CFSClustersFormattingFinder::FindSizes(bool isPdf) const
{
    for (const CFamily family : families) {
        SizeFamily(family, isPdf);
    }
}

// A family is set in one size, that of its leader; the members of earlier batches keep theirs.
void CFSClustersFormattingFinder::SizeFamily(CFamily family, bool isPdf) const
{
    const CFSCluster& leader = *family.front();
    int familySize = 0;
    int formattingSize = 0;
    if (leader.storedRecord != nullptr) {
        // The stored leader's choice was never sized here: its size is the one that it was stored with.
        familySize = leader.fontChoice->family.size;
        formattingSize = leader.storedRecord->formatting.formattingSize;
    } else {
        // The size depends on the font, so the leader's candidate with the most votes is measured
        // together with the scaling in its choice.
        const CFSFontVariant* candidate = FindCandidateWithMostVotes(*leader.fontChoice);
        TSL_ASSERT(candidate != nullptr);
        CFSFontSizeCalculator calculator(leader, *candidate->font, leader.fontChoice->family.scaling,
                                         fontsManager.GetFontList(isPdf));
        calculator.Calculate();
        familySize = calculator.Size();
        formattingSize = CFSFormatting::BoundedSize(calculator.XHeight());
    }
    for (CFSCluster* member : family) {
        CFSFontChoice& choice = *member->fontChoice;
        // If a new leader comes out at 11, its new members get 11, while a member stored with 12
        // stays at 12.
        if (member->storedRecord == nullptr) {
            choice.family.size = familySize;
            choice.formattingSize = formattingSize;
        }
        // Set for stored members as well, since their size is settled too.
        choice.sizeDecided = true;
    }
}

void CFSClustersFormattingFinder::WriteChoices(bool isPdf) const
{
    for (CFSCluster* cluster : storage.Clusters()) {
        // The formatting was copied whole from the record in InitFormattings, so there is nothing
        // to write back.
        if (cluster->storedRecord != nullptr) {
            continue;
        }
        const CFSFontChoice& choice = *cluster->fontChoice;
        CFSFormatting& formatting = cluster->formatting->formatting;
        if (isPdf) {
            formatting.families[PdfSlot] = choice.family;
        } else {
            formatting.families[NormalSlot] = choice.family;
            formatting.families[SecondNormalSlot] = choice.family;
            // Taken from the normal pass alone; the value that the PDF pass works out is dropped
            // with its choice.
            formatting.formattingSize = choice.formattingSize;
        }
    }
}

// Must end each pass, because CreateChoices expects clusters without a choice when the next one
// begins.
void CFSClustersFormattingFinder::ReleaseChoices() const
{
    for (CFSCluster* cluster : storage.Clusters()) {
        TSL_ASSERT(cluster->fontChoice != nullptr);
        cluster->fontChoice.reset();
    }
}

// Covers stored clusters too, and comes after both passes, when the families of all slots are in
// place.
void CFSClustersFormattingFinder::FindReplacementFonts() const
{
    for (CFSCluster* cluster : storage.Clusters()) {
        CFSFormattingVariants::AddReplacementFonts(fontsManager, *cluster);
    }
}

void CFSClustersFormattingFinder::DetectSpacing() const
{
    for (CFSCluster* cluster : storage.Clusters()) {
        TSL_ASSERT(cluster->formatting != nullptr);
        // For a new cluster this is the size from the normal pass, for a stored one the size in
        // its record.
        CFSSpacingDetector(fontsManager, storage, *cluster, cluster->formatting->formatting.formattingSize,
                           CFSSpacingModelCache::Get())
            .Detect();
    }
}

} // namespace Lumora
