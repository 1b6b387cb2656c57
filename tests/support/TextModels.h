#pragma once

#include "host/objects/Page.h"
#include "tessil/Array.h"
#include "textmodel/objects/PreOutText.h"

#include <span>
#include <string>
#include <vector>

namespace Lumora {

/// The models of all text blocks and table cells of a page, in the order of the blocks, as the builder leaves them:
/// one paragraph each, right-to-left text still in visual order, and no analysis run. It keeps the page alive.
///
///     const CTextModels models(PageFromText({"Preface      7", "Index       98"}));
///     AnalyseSomething(models.Texts());
///     EXPECT_THAT(LinesOf(models[0]), ElementsAre("Preface\t7", "Index\t98"));
class CTextModels {
public:
    explicit CTextModels(Tsl::CPtr<Host::CPage> page);

    Host::CPage& Page() const { return *page; }
    int Size() const { return models.Size(); }
    CPreOutText& operator[](int index) const { return *models[index]; }
    std::span<IPreOutText* const> Texts() const { return texts; }

private:
    Tsl::CPtr<Host::CPage> page;
    Tsl::CObjectArray<CPreOutText> models;
    Tsl::CArray<IPreOutText*> texts;

    void AddBlock(const DocumentProcessing::IBlock& block, const DocumentProcessing::CTableCell* cell);
};

/// The lines in UTF-8, without their breaks.
std::vector<std::string> LinesOf(const IPreOutText& text);
/// The words in UTF-8, with the spaces and tabs between them.
std::vector<std::string> WordsOf(const IPreOutLine& line);

} // namespace Lumora
