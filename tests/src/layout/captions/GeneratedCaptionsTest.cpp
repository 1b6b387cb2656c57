#include "entry/params/LumoraParams.h"
#include "host/ocr/HostPageBuilder.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/AnalyseThrough.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace Lumora {
namespace {

constexpr int DocumentCount = 60;

struct CCounts {
    int found = 0;
    int truth = 0;
    int both = 0;

    void Add(bool isFound, bool isTrue)
    {
        found += isFound ? 1 : 0;
        truth += isTrue ? 1 : 0;
        both += isFound && isTrue ? 1 : 0;
    }
    double Precision() const { return found == 0 ? 1 : static_cast<double>(both) / found; }
    double Recall() const { return truth == 0 ? 1 : static_cast<double>(both) / truth; }
};

int LetterCount(const CBriefLineAllocator& batch)
{
    int letters = 0;
    for (const CBriefPage* page : batch.GetPages()) {
        for (const CBriefText* text : page->GetTexts()) {
            letters += text->GetLetterCount();
        }
    }
    return letters;
}

// Lines of captions, by the roles that the generator gave their paragraphs, in documents with figures and tables;
// and the lines of generated text that were taken for garbage, of which only ornaments should be.
TEST(GeneratedDocuments, FindTheCaptionLinesWithoutLosingText)
{
    CCounts captions;
    CCounts garbage;
    for (int seed = 0; seed < DocumentCount; ++seed) {
        const Typeset::CDocument generated = Typeset::GenerateDocument(seed, {.pageCount = 2});
        CDrawnDocument drawn;
        for (std::size_t i = 0; i < generated.pages.size(); ++i) {
            drawn.pages.push_back(
                Host::BuildHostPage(Typeset::Recognize(generated.pages[i].print), static_cast<int>(i)));
        }
        const int lettersBefore = LetterCount(AnalyseThrough(DocumentStep::RightToLeft, drawn));
        const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::GarbageBlocks, drawn);
        const CBriefLineAllocator& batch = analysed;
        EXPECT_EQ(LetterCount(batch), lettersBefore) << "seed " << seed;
        for (const CBriefPage* page : batch.GetPages()) {
            const Typeset::CPageTruth truth(generated, page->GetPageIndex());
            for (const CBriefText* text : page->GetTexts()) {
                const ElementRole role = text->GetElement().GetLayout().role;
                for (const CBriefLine* line : text->GetLines()) {
                    const std::optional<Typeset::CLineTruth> lineTruth = truth.At(line->GetLetterRect());
                    if (!lineTruth.has_value()) {
                        continue;
                    }
                    captions.Add(role == ElementRole::Caption, lineTruth->paragraph->role == Typeset::Role::Caption);
                    garbage.Add(role == ElementRole::Garbage, lineTruth->paragraph->role == Typeset::Role::Ornament);
                }
            }
        }
    }
    std::printf("captions: precision %.3f recall %.3f of %d lines; garbage: %d lines found, %d of them ornaments\n",
                captions.Precision(), captions.Recall(), captions.truth, garbage.found, garbage.both);
    EXPECT_GT(captions.truth, 0);
    // At the sizes of the fonts that the document's font styles find, the rules also take about one line in ten that
    // is no caption: a heading or body line in the main font just above or below a picture or table.
    EXPECT_GE(captions.Precision(), 0.85);
    EXPECT_GE(captions.Recall(), 0.65);
}

} // namespace
} // namespace Lumora
