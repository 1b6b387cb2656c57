/*
 * Builds up to three font lists for a batch from the host's factories and answers queries on them.
 * The constructor wraps each factory in a guard, and BuildList turns the factory's names into
 * entries. The default face's list is built whatever the host supplies, since GetFontList falls
 * back on it. Nothing changes the lists after construction.
 */
#include "fonts/services/FSFontsManager.h"

#include "fonts/services/FontServiceObjects.h"
#include "hostapi/fonts/FontServices.h"
#include "pagemodel/results/FSFormattings.h"

namespace Lumora {

namespace {

// A null factory gives a null guard, and the constructor then leaves that list empty.
Tsl::CPtrOwner<CFSFontFactoryGuard> MakeFactoryGuard(Fonts::IFontFactory* factory, Tsl::IMemoryManager& memoryManager)
{
    if (factory == nullptr) {
        return nullptr;
    }
    return Tsl::MakeOwner<CFSNormalFontFactoryGuard>(Tsl::CPtr(factory), memoryManager);
}

} // namespace

Tsl::CPtrOwner<CFSFontsManager> CFSFontsManager::CreateForBatch(const ILumoraParams& params,
                                                                const ILumoraFontFactories* fontFactories,
                                                                Tsl::IMemoryManager& outerMemoryManager)
{
    const FontDetectionMode mode = params.GetFontDetectionMode();
    if (mode != FontDetectionMode::Full && mode != FontDetectionMode::ExactPdf) {
        // Callers in the other modes get null and must do without a manager.
        return nullptr;
    }
    return Tsl::MakeOwner<CFSFontsManager>(fontFactories, outerMemoryManager);
}

CFSFontsManager::CFSFontsManager(const ILumoraFontFactories* fontFactories, Tsl::IMemoryManager& outerMemoryManager)
{
    if (fontFactories != nullptr) {
        // The guard lives only while its list is built; the faces hold their own host fonts.
        if (const auto normal = MakeFactoryGuard(fontFactories->GetNormalFontFactory(), outerMemoryManager)) {
            BuildList(lists[Normal], *normal);
        }
        if (const auto pdf = MakeFactoryGuard(fontFactories->GetPdfFontFactory(), outerMemoryManager)) {
            BuildList(lists[Pdf], *pdf);
        }
    }
    BuildList(lists[Special], CFSSpecialFontFactoryGuard(outerMemoryManager));
    TSL_ASSERT(!lists[Special].IsEmpty());
}

const CFSFontList& CFSFontsManager::GetFontList(bool isPdf) const
{
    // The fallback is decided by the whole list: a single family missing from a filled list does
    // not bring in the default face.
    const CFSFontList& list = lists[isPdf ? Pdf : Normal];
    if (!list.IsEmpty()) {
        return list;
    }
    TSL_ASSERT(!lists[Special].IsEmpty());
    return lists[Special];
}

// A factory whose families all lack an upright face is taken as it is, rather than left out.
void CFSFontsManager::BuildList(CFSFontList& list, const CFSFontFactoryGuard& factory)
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    factory.GetFontNames(names);
    const auto namesManager =
        CreateFontServiceObject<Fonts::IInternalNamesManager>(Fonts::IInternalNamesManager::ClassName);
    bool isAnyRejected = false;
    for (const Tsl::CUnicodeString& name : names) {
        auto entry = Tsl::MakeOwner<CFSFontEntry>(factory, name, namesManager->GetDisplayName(name));
        // Add moves the entry out only on acceptance; a rejected one is destroyed at the end of
        // this turn of the loop.
        isAnyRejected |= !list.Add(entry, false);
    }
    // Families that are italic only are dropped as soon as one other family was accepted. The
    // second pass starts from an empty list, so no family is entered twice.
    if (!list.Fonts().empty() || !isAnyRejected) {
        return;
    }
    for (const Tsl::CUnicodeString& name : names) {
        auto entry = Tsl::MakeOwner<CFSFontEntry>(factory, name, namesManager->GetDisplayName(name));
        list.Add(entry, true);
    }
}

bool CFSFontsManager::GetFontMetrics(CFSFormatting& formatting) const
{
    const CFSFontFamilyInfo& family = formatting.families[0];
    // When the normal list is empty this searches the default face's list, where a name other than
    // that face's family finds nothing.
    const CFSFontEntry* entry = GetFontList(false).FindEntry(family.name);
    if (entry == nullptr) {
        return false;
    }
    const CFSFont* face = entry->GetFace(formatting.formatFlags.Has(FSFormattingFlag::Bold),
                                         formatting.formatFlags.Has(FSFormattingFlag::Italic));
    if (face == nullptr) {
        return false;
    }
    // A derived face shares the font file of its source, so a bold made from the regular reports
    // the regular's metrics here.
    const Fonts::CFontMetrics metrics = face->FontFile()->GetMetrics();
    // The size serves as the scale: at 1200, which is 12 pt, a reach of 900 per mille gives 1080.
    // The formatting is written only from here on, after both lookups have succeeded.
    formatting.ascent = ScaleFontAscent(metrics, family.size);
    formatting.descent = ScaleFontDescent(metrics, family.size);
    formatting.fontFlag = metrics.traits.Has(Fonts::FontTrait::HasVerticalMetrics) ? 1 : 0;
    return true;
}

} // namespace Lumora
