/*
 * Runs analysed pages through the library as one document and looks at the blocks and warnings
 * that result. The fixture unloads each page after adding it, and loads it again when its blocks
 * are asked for. A block is identified by the first word of its first line.
 */
#include "host/objects/Page.h"
#include "host/objects/blocks/TextBlock.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/services/ProgressCallback.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

// Keeps the warnings in the order of their arrival, so that a test can check both their content
// and their number.
class CWarningLog final : public DocumentProcessing::IProgressCallback {
public:
    std::vector<std::pair<int, std::u16string>> warnings;

    bool OnProgress(int) override { return true; }
    void OnWarning(int code, std::u16string_view text) override { warnings.emplace_back(code, text); }
};

class Captions : public CLibraryTest {
protected:
    void Process(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        for (Tsl::CPtr<Host::CPage>& page : pages) {
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        library.ProcessDocument(*document, *params, &log);
    }

    // The host's text blocks of a page, their first lines, in the order of the page's blocks.
    std::vector<std::string> TextBlocks(int pageIndex) const
    {
        std::vector<std::string> texts;
        Host::CDocumentPage& entry = document->GetPage(pageIndex);
        // A page may still be unloaded after the run, and its content can be listed only once it
        // is loaded.
        if (!entry.IsLoaded()) {
            entry.Load();
        }
        for (DocumentProcessing::IBlock* block : entry.GetContent().ListBlocks()) {
            if (const auto* text = dynamic_cast<const DocumentProcessing::ITextBlock*>(block)) {
                texts.push_back(FirstLineOf(*text));
            }
        }
        return texts;
    }

    static std::string FirstLineOf(const DocumentProcessing::ITextBlock& block)
    {
        // Each word is followed by a space and the line is cut at the first one, so "Figure 3. The
        // harbour at dawn" gives "Figure". The block needs at least one recognised line, and
        // letters are narrowed to char, so the tests keep to ASCII.
        std::string line;
        for (const auto& word : block.GetRecognitionResult().lines[0].words) {
            for (const auto& letter : word->FirstVariant().chars) {
                line += static_cast<char>(letter.code);
            }
            line += ' ';
        }
        return line.substr(0, line.find(' '));
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
    CWarningLog log;
};

TEST_F(Captions, ANumberedFirstParagraphUnderAPictureBecomesABlockOfItsOwn)
{
    // The text starts 30 units below the picture's lower edge at 900. Caption and body are typeset
    // as one block, so two blocks in the result mean that it was split.
    Process({Typeset::CPageBuilder()
                 .Picture({300, 300, 1500, 900})
                 .Text({300, 930}, {"Figure 3. The harbour at dawn", "", "The harbour master keeps a record of every",
                                    "vessel that comes in, with its cargo and crew."})
                 .Build()});
    EXPECT_THAT(TextBlocks(0), ElementsAre("Figure", "The"));
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Captions, AMarkedCaptionWithoutPictureOrTableIsReportedWithItsPage)
{
    Tsl::CPtr<Host::CPage> marked = Typeset::CPageBuilder().Text({300, 300}, {"Figure 3. The harbour"}).Build();
    for (DocumentProcessing::IBlock* block : marked->ListBlocks()) {
        auto& text = dynamic_cast<Host::CTextBlock&>(*block);
        // The properties are set as a whole, so the current ones are copied and only the role is
        // changed.
        DocumentProcessing::CTextBlockProperties properties = text.GetProperties();
        properties.role = DocumentProcessing::TextBlockRole::Caption;
        text.SetProperties(properties);
    }
    Process({Typeset::PageFromText({"The harbour master keeps a log."}), marked});
    // The marked page is the second, and the warning names it as "1", counting from zero. The
    // plain page before it makes this index differ from that of a first page.
    EXPECT_THAT(log.warnings, ElementsAre(std::pair{19, std::u16string(u"1")}));
}

} // namespace
} // namespace Lumora
