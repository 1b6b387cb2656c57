#pragma once

#include "entry/Progress.h"
#include "entry/page/PageTexts.h"

namespace DocumentProcessing {
class IPageContext;
}

namespace Lumora {

/// The page operation: builds the models of a page's texts, runs the analyses over them in a fixed order, and writes
/// the results into the host's objects. It lives for one call, and borrows everything it is given.
class CPageProcessor {
public:
    /// The context may be null.
    CPageProcessor(DocumentProcessing::IPage& page, std::span<DocumentProcessing::IBlock* const> blocks,
                   const ILumoraParams& params, DocumentProcessing::IPageContext* context,
                   CLumoraProgressRange progress);

    /// A page is never left half done, so a request to stop is not heeded.
    void Process();

private:
    DocumentProcessing::IPage& page;
    const ILumoraParams& params;
    DocumentProcessing::IPageContext* const context;
    const CLumoraProgressRange progress;
    CPageTexts texts;

    void PrepareElementStore();
    void BuildNonTextElements();
    void ResetOtherTexts();
    void CorrectCharacters();
    void CorrectHyphenation();
    void FindEntryFields();
    void FindCheckmarks();
    void CorrectLayout();
    void ExtractParagraphs();
    void CorrectTexts();
    void DetectFontStyles();
    void ClassifyListItems();
    void ProcessTabsAndPictures();
    void WriteTexts();
    void SetTablesDirection();
    void DetectHyperlinks();
    void BuildPageStructure();
    void PassContextText();

    bool MayCorrectLayout() const;
    void DetectFontAttributes();
    void FormatWithSpaces();
    void PlaceInlinePictures();
    DocumentProcessing::BlockList TopLevelBlocks() const;
};

} // namespace Lumora
