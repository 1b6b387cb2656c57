#include "paragraphs/overflow/OverflowedParagraphClassifier.h"

#include "entry/patterns/ClassifiedParts.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "paragraphs/overflow/OverflowedParagraphFeatures.h"
#include "tessil/FileSystem.h"
#include "tessil/MemoryManager.h"
#include "tessil/Registry.h"

#include <filesystem>

namespace Lumora {

namespace {

// The two lines that meet at the break, for the trainer: part 0 ends the first paragraph, part 1 begins the second.
class CBreakParts final : public IClassifiedParts {
public:
    CBreakParts(const CBriefLine* lastLine, const CBriefLine* firstLine) : lines{lastLine, firstLine} {}

    int Count() const override { return 2; }

    void ForEachBox(int part, const CBoxVisitor& visit) const override
    {
        TSL_ASSERT(part == 0 || part == 1);
        if (const CBriefLine* line = lines[part]) {
            visit(line->GetText().GetPage().GetPageValue(), line->GetLetterRect());
        }
    }

private:
    const CBriefLine* lines[2];
};

// The trainer asks before the file exists; anyone else needs the file.
Tsl::CPtr<IPatternsCollection> LoadModelFile()
{
    const Tsl::CUnicodeString path =
        Tsl::FileSystem::Merge(GetPatternsFolder(), COverflowedParagraphClassifier::FileName);
    if (CClassifierInterceptor::Current() != nullptr &&
        !std::filesystem::exists(std::filesystem::path(Tsl::ToUtf8(path)))) {
        return Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName);
    }
    return LoadPatternsCollection(COverflowedParagraphClassifier::FileName);
}

} // namespace

const COverflowedParagraphClassifier& COverflowedParagraphClassifier::Get()
{
    // The model outlives the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    static const COverflowedParagraphClassifier model;
    return model;
}

COverflowedParagraphClassifier::COverflowedParagraphClassifier()
{
    classifier.Load(*LoadModelFile(), ModelName, COverflowedParagraphPairFeatures());
}

bool COverflowedParagraphClassifier::IsContinuation(const COverflowedParagraphPairFeatures& features,
                                                    const CBriefLine* lastLine, const CBriefLine* firstLine) const
{
    const Kelpa::CClassificationResult result = classifier.Classify(features, CBreakParts(lastLine, firstLine));
    return result.PreferredClass() == ContinuationClass;
}

} // namespace Lumora
