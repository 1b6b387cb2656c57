/*
 * Answers whether a candidate series is a running title by picking one trained classifier and
 * asking for its preferred class. The pass, side and content type in the features give an index
 * into a table that the first question loads and later ones reuse. Names, loading and index
 * arithmetic share one order of models, so a change to one of them must be carried through the
 * others.
 */
#include "runningtitles/series/RtPatternsManager.h"

#include "entry/patterns/ClassifiedParts.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/features/RtFeatures.h"
#include "runningtitles/features/RtSeriesFeatures.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/FileSystem.h"
#include "tessil/MemoryManager.h"
#include "tessil/Registry.h"

#include <filesystem>

namespace Lumora {

namespace {

// The models of the first text-series pair, and the offsets of the other choices from it.
constexpr int PictureOffset = 2;
constexpr int FirstPassOffset = 4;
constexpr int FooterOffset = 1;

// What a series question is about, for the trainer: the lines of the seed, or its picture.
class CSeedParts final : public IClassifiedParts {
public:
    explicit CSeedParts(const CRtHypothesis& seed) : seed(seed) {}

    // The whole seed is one part, so a text of three lines is still one part with three boxes.
    int Count() const override { return 1; }

    void ForEachBox(int part, const CBoxVisitor& visit) const override
    {
        TSL_ASSERT(part == 0);
        const int pageId = seed.GetPage().GetPageValue();
        if (seed.GetContentType() == RtContentType::Picture) {
            visit(pageId, seed.GetRect());
            return;
        }
        for (const Tsl::CRect& line : seed.GetLineRects()) {
            visit(pageId, line);
        }
    }

private:
    const CRtHypothesis& seed;
};

bool HasModelFile()
{
    const Tsl::CUnicodeString path = Tsl::FileSystem::Merge(GetPatternsFolder(), CRtPatternsManager::FileName);
    return std::filesystem::exists(std::filesystem::path(Tsl::ToUtf8(path)));
}

} // namespace

// The position of a name is its model's index, which ModelIndex computes: header before footer,
// text before picture, then the next group of four. Swapping two names would still load, but
// questions would go to the wrong model.
const std::array<std::u16string_view, CRtPatternsManager::ModelCount> CRtPatternsManager::ModelNames = {
    u"IsolatedHeader",           u"IsolatedFooter",          u"SeriesPreTextHeader",   u"SeriesPreTextFooter",
    u"SeriesPrePictureHeader",   u"SeriesPrePictureFooter",  u"SeriesFinalTextHeader", u"SeriesFinalTextFooter",
    u"SeriesFinalPictureHeader", u"SeriesFinalPictureFooter"};

const CRtPatternsManager::CTable& CRtPatternsManager::GetModels()
{
    static const CTable models = [] {
        // The models outlive the batch whose heap may be current on this thread.
        const Tsl::CMemoryManagerSwitcher defaultMemory;
        return LoadModels();
    }();
    return models;
}

CRtPatternsManager::CTable CRtPatternsManager::LoadModels()
{
    // The trainer answers in place of the models that it has not trained yet.
    const bool mayLackModels = CClassifierInterceptor::Current() != nullptr;
    // An existing file is read even when an interceptor is present; only without one does the
    // trainer start from a newly created collection.
    const Tsl::CPtr<IPatternsCollection> collection =
        mayLackModels && !HasModelFile() ? Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName)
                                         : LoadPatternsCollection(FileName);
    const CRtFeatures isolated;
    const CRtSeriesFeatures series;
    CTable models;
    for (int index = 0; index < ModelCount; ++index) {
        // Each model is loaded with a sample of the feature type it will be asked about. The casts
        // give both branches the common base type that the conditional needs.
        const CFeaturesVector& sample = index < FirstSeriesModel ? static_cast<const CFeaturesVector&>(isolated)
                                                                 : static_cast<const CFeaturesVector&>(series);
        models[index].Load(*collection, ModelNames[index], sample, FeaturePrefix);
        TSL_ASSERT(mayLackModels || models[index].HasModel());
    }
    return models;
}

// For example, a footer with content type 1 outside the final pass gives 2 + 4 + 2 + 1 = 9, the
// last model.
int CRtPatternsManager::ModelIndex(bool isFinalPass, bool isHeader, int contentType)
{
    TSL_ASSERT(contentType == static_cast<int>(RtContentType::Text) ||
               contentType == static_cast<int>(RtContentType::Picture));
    return FirstSeriesModel + (isFinalPass ? 0 : FirstPassOffset) + contentType * PictureOffset +
           (isHeader ? 0 : FooterOffset);
}

bool CRtPatternsManager::IsRunningTitle(const CRtSeriesFeatures& features, const CRtHypothesis& seed)
{
    const CPatternsClassifier& model =
        GetModels()[ModelIndex(features.isFinalPass != 0, features.isHeader, features.contentType)];
    // The temporary parts only borrow the seed and live until this full expression ends, so the
    // class is taken within it.
    return model.Classify(features, CSeedParts(seed)).PreferredClass() == PositiveClass;
}

} // namespace Lumora
