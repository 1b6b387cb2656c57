#pragma once

#include "host/objects/Page.h"
#include "host/objects/archive/DocumentObjects.h"
#include "host/objects/archive/SharedObjects.h"
#include "host/objects/text/CharParams.h"
#include "host/objects/text/CharTraits.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/RecognitionVariants.h"

#include <map>
#include <memory>

namespace Host {

class CBlockLayout;
class CElementStore;
class CPageStructure;
class CPackedCharParams;
class CParagraph;
class CRecognizedText;
class CText;

/// Stores a page into an archive, or loads one from it. One archiver serves one page, since the numbers of shared
/// objects count from the page's start. Every check of stored data comes before the host object that it guards is
/// touched, so a damaged archive gives "ERR_BAD_ARCHIVE" rather than an internal error.
class CPageArchiver {
public:
    using CElements = std::map<DocumentProcessing::CBlockId, Tsl::CPtr<TextLayout::IPageElement>>;

    /// Without the document's objects, a page can refer to the styles of its own store alone, and to no list.
    explicit CPageArchiver(Tsl::CArchive& archive, CDocumentObjects* documentObjects = nullptr)
        : archive(archive), documentObjects(documentObjects)
    {
    }

    /// Leaves out the structure and the named objects, which a document page keeps while its content is away.
    void StoreContentOnly() { isContentOnly = true; }
    /// Loading fills these elements again, where the stored ones have their blocks and types, rather than new ones.
    void ReuseElements(const CElements& elementsToFill) { reusedElements = &elementsToFill; }

    void StorePage(const CPage& page);
    Tsl::CPtr<CPage> LoadPage();

    /// Parts that a document stores besides its pages.
    void SerializeStyleContent(Tsl::CPtr<TextLayout::IParagraphStyle>& style);
    void SerializeRunningTitleContainer(TextLayout::IRunningTitleContainer& container);

    /// Parts of a page's structure that no one reads while the page is unloaded, which its structure stows meanwhile.
    void SerializeRunningTitleItems(TextLayout::IRunningTitleContainer& container);
    void SerializeOutlineEntries(Tsl::CArray<TextLayout::COutlineEntry>& entries);
    void SerializeReadingOrder(Tsl::CArray<DocumentProcessing::CBlockId>& order);

private:
    using IBlock = DocumentProcessing::IBlock;

    /// Tables keep an entry for each square of their grids, and real ones have a few hundred.
    static constexpr std::int64_t MaxTableSquares = 1 << 22;
    /// Pages of the first version hold no uniform-columns flag in their sections.
    static constexpr int FirstVersion = 0;
    static constexpr int UniformColumnsVersion = 1;
    static constexpr int CurrentVersion = UniformColumnsVersion;

    // Pages
    void SerializeLayout(CBlockLayout& layout);
    void SerializeNamedObjects(Tsl::IPropertySet& objects);
    void SerializeStore(CElementStore& store);
    void SerializeStructure(CPageStructure& structure);
    void SerializeSections(CPageStructure& structure);
    void SerializeFrameGroups(TextLayout::IPageSection& section);
    void SerializeFootnotes(TextLayout::IPageSection& section);
    void SerializeContainers(CPageStructure& structure);
    void SerializeFootnoteNames(CPageStructure& structure);
    void SerializeRunningTitle(CPageStructure& structure, TextLayout::RunningTitleSide side);
    void SerializeBackgrounds(CPageStructure& structure);
    void SerializeStream(TextLayout::IElementStream& stream);
    void SerializeElementReference(Tsl::CPtr<TextLayout::IPageElement>& element);

    // Blocks
    void SerializeBlock(Tsl::CPtr<IBlock>& block);
    void StoreBlockContent(IBlock& block);
    Tsl::CPtr<IBlock> LoadBlockContent(DocumentProcessing::BlockType type);
    void SerializeCommonState(IBlock& block);
    void SerializeTextBlock(class CTextBlock& block);
    void StoreTable(const class CTableBlock& table);
    Tsl::CPtr<IBlock> LoadTable();
    Tsl::CPtr<IBlock> LoadSeparator();
    void SerializeChildren(Tsl::CObjectArray<IBlock>& children);
    void SerializeResult(DocumentProcessing::CRecognitionResult& result);
    void SerializeRecognizedChar(DocumentProcessing::CRecognizedChar& character);
    void SerializeRecognitionParams(Tsl::CPtr<const DocumentProcessing::CRecognitionParams>& params);
    void SerializeRegion(Tsl::CPtr<const Image::IRegion>& region);

    // Elements and texts
    void SerializeElement(Tsl::CPtr<TextLayout::IPageElement>& element);
    void StoreElementContent(TextLayout::IPageElement& element);
    Tsl::CPtr<TextLayout::IPageElement> CreateElement(TextLayout::PageElementType type,
                                                      const DocumentProcessing::CBlockId& id) const;
    void LoadElementContent(TextLayout::IPageElement& element);
    void SerializeTable(class CTextTable& table);
    void SerializeText(CText& text);
    void SerializeRecognizedText(CRecognizedText& text);
    /// Without the fields that the character shares with the one before it, when it shares them; the first shares
    /// nothing, and loads without the one before.
    void StoreRecognizedParams(const CPackedCharParams& params, bool sharesRest);
    void LoadRecognizedParams(CPackedCharParams& params, const CPackedCharParams* previous);
    void SerializeWordVariants(Tsl::CPtr<const TextLayout::IWordRecognitionVariants>& variants);
    void SerializeCharacterVariants(Tsl::CPtr<const TextLayout::ITextCharacterVariants>& variants);
    void SerializePdfRun(Tsl::CPtr<const DocumentProcessing::CPdfTextRun>& run);
    void StoreParagraph(const CParagraph& paragraph);
    void LoadParagraph(CParagraph& paragraph);
    void SerializeBookmarks(CParagraph& paragraph);
    void SerializeCharAttributes(CCharAttributes& attributes);
    void SerializeFont(CFontAttributes& font);
    void SerializeStyle(Tsl::CPtr<TextLayout::IParagraphStyle>& style);
    void SerializeStyleCollection(class CStyleCollection& collection);
    void SerializeHyperlink(Tsl::CPtr<TextLayout::IHyperlink>& hyperlink);
    void SerializeListMembership(TextLayout::CListMembership& membership);

    static void SerializeParagraphParams(Tsl::CArchive& archive, TextLayout::CParagraphParams& params);

    Tsl::CArchive& archive;
    CDocumentObjects* documentObjects;
    bool isContentOnly = false;
    /// That of the page being loaded; a page is always stored in the current one.
    int version = CurrentVersion;
    const CElements* reusedElements = nullptr;
    /// The store of the page that is stored or loaded.
    CElementStore* pageStore = nullptr;

    CSharedObjects<const DocumentProcessing::CRecognitionParams> recognitionParams;
    CSharedObjects<const DocumentProcessing::CRecognizedWord> words;
    CSharedObjects<const DocumentProcessing::CCharVariantsSource> variantSources;
    CSharedObjects<const DocumentProcessing::CPdfTextRun> pdfRuns;
    CSharedObjects<const TextLayout::ITextCharacterVariants> characterVariants;
    CSharedObjects<const TextLayout::IWordRecognitionVariants> wordVariants;
    CSharedObjects<CRecognizedText> recognizedTexts;
    CSharedObjects<TextLayout::IPageElement> elements;
    CSharedObjects<TextLayout::IHyperlink> hyperlinks;
    CSharedObjects<TextLayout::IParagraphStyle> styles;
    /// What the pieces of a bookmark that an edit cut apart share, so that a later edit may join them again.
    std::unordered_map<const void*, int> originNumbers;
    Tsl::CArray<std::shared_ptr<const void>> origins;
};

} // namespace Host
