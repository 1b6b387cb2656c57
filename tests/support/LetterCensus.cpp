/*
 * Counts the letters that the recogniser read on a page and later strikes off those met in the
 * analysed structure. The constructor walks the tree of layout blocks and adds. FindFaults gives a
 * copy of the counts to a reader that walks streams, running titles and backgrounds and subtracts,
 * so whatever is not zero at the end is a fault. Both sides split characters by the same rule,
 * which keeps the sums comparable.
 */
#include "tests/support/LetterCensus.h"

#include "host/objects/Page.h"
#include "host/objects/document/Document.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/Captions.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "tests/support/PageStreams.h"

#include <unicode/uchar.h>

namespace Lumora {

using namespace DocumentProcessing;
using namespace TextLayout;

namespace {

using Counts = std::map<char16_t, int>;

// What a character is counted as. Two Thai vowels may be read in halves, which the library joins.
std::u16string LettersOf(char16_t code)
{
    // U+0E33 counts as U+0E4D and U+0E32, and U+0E41 as two U+0E40, so a vowel read in halves and
    // its joined form give the same sums. Surrogates are let through because the text is counted
    // in UTF-16 units: a letter beyond the first plane counts as its two halves. An empty result
    // means that the character is not counted.
    switch (code) {
    case u'\u0E33':
        return u"\u0E4D\u0E32";
    case u'\u0E41':
        return u"\u0E40\u0E40";
    default:
        return (U_GET_GC_MASK(code) & (U_GC_L_MASK | U_GC_N_MASK | U_GC_M_MASK | U_GC_CS_MASK)) != 0
                   ? std::u16string(1, code)
                   : std::u16string();
    }
}

void Count(char16_t code, int step, Counts& counts)
{
    for (const char16_t letter : LettersOf(code)) {
        counts[letter] += step;
    }
}

void CountRecognized(const CRecognitionResult& result, Counts& counts)
{
    for (const CRecognizedLine& line : result.lines) {
        for (const auto& word : line.words) {
            // A tab's characters are its leader, written as the one tab character, digits and letters misread in it
            // too.
            if (word->FirstVariant().flags.Has(WordVariantFlag::Tab)) {
                continue;
            }
            for (const CRecognizedChar& character : word->FirstVariant().chars) {
                Count(character.code, 1, counts);
            }
        }
    }
}

// Takes the text of a block with its insets and then goes down into the children, so that blocks
// nested at any depth are counted.
void CountRecognized(const IBlock& block, Counts& counts)
{
    if (const auto* text = dynamic_cast<const ITextBlock*>(&block)) {
        CountRecognized(text->GetRecognitionResult(), counts);
        for (const CInset& inset : text->GetInsets()) {
            CountRecognized(inset.result, counts);
        }
    }
    for (const auto& child : block.GetChildren()) {
        CountRecognized(*child, counts);
    }
}

// Gives the code in decimal: 'A' is "character 65".
std::string NameOf(char16_t code)
{
    return "character " + std::to_string(code);
}

// Strikes the written letters off the count.
struct CReader {
    Counts unread;
    std::string faults;

    // Captions are looked at apart from the rest, since an element with captions can also be a
    // table. Null is harmless, as each cast then yields null; a table cell without an element ends
    // here.
    void Read(const IPageElement* element)
    {
        if (const auto* captions = dynamic_cast<const ICaptionContainer*>(element)) {
            for (const CCaption& caption : captions->GetCaptions()) {
                Read(caption.text.Get());
            }
        }
        if (const auto* text = dynamic_cast<const IText*>(element)) {
            for (int index = 0; index < text->GetParagraphCount(); ++index) {
                Read(text->GetParagraph(index));
            }
        } else if (const auto* table = dynamic_cast<const ITextTable*>(element)) {
            for (const auto& cell : table->GetCells()) {
                Read(cell->GetElement());
            }
        }
    }

    void Read(const IParagraph& paragraph)
    {
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            const char16_t code = paragraph.GetChars()[position];
            if (IsRestoredAnchor(paragraph, position)) {
                continue;
            }
            Count(code, -1, unread);
            // Characters that are not counted need no link. This test also makes sure that
            // IsLinked gets a written character with at least one letter.
            if (!LettersOf(code).empty() && !IsLinked(paragraph, position)) {
                faults += NameOf(code) + " has lost its recognised character; ";
            }
        }
    }

    // The document operation puts back the number of a footnote whose anchor the recogniser missed, as a character
    // of its own.
    static bool IsRestoredAnchor(const IParagraph& paragraph, int position)
    {
        return paragraph.GetRecognizedIndex(position) == NoRecognizedIndex &&
               paragraph.GetTextMark(position).kind == TextMarkKind::FootnoteAnchor;
    }

    static bool IsLinked(const IParagraph& paragraph, int position)
    {
        // Only the first letters are compared, so a joined U+0E33 may be linked to its recognised
        // half U+0E4D. If the recognised character is not counted, its string is empty and index 0
        // yields the null character, which equals no letter.
        const int index = paragraph.GetRecognizedIndex(position);
        return index != NoRecognizedIndex && LettersOf(paragraph.GetRecognizedText().GetChar(index))[0] ==
                                                 LettersOf(paragraph.GetChars()[position])[0];
    }
};

} // namespace

CLetterCensus::CLetterCensus(const Host::CPage& page)
{
    CountRecognized(page.GetLayout().GetRoot(), counts);
}

std::string CLetterCensus::FindFaults(const Host::CPage& page) const
{
    // The reader gets a copy of the counts, so one census can check the page again after each
    // further step.
    CReader reader{counts};
    const IPageStructure& structure = page.GetStructure();
    const auto read = [&reader](std::span<const Tsl::CPtr<IPageElement>> elements) {
        for (const Tsl::CPtr<IPageElement>& element : elements) {
            reader.Read(element.Get());
        }
    };
    ForEachPageStream(structure, [&read](const IElementStream& stream) { read(stream.GetElements()); });
    for (const auto side : {RunningTitleSide::Header, RunningTitleSide::Footer}) {
        if (const IRunningTitleContainer* titles = structure.GetRunningTitle(side)) {
            read(titles->GetElements());
        }
    }
    for (const CPageBackground& background : structure.GetBackgrounds()) {
        reader.Read(page.GetElementStore().FindElement(background.blockId));
    }
    // With three "a" counted, two read leave 1, which is lost, and four read leave -1, which is
    // doubled. A letter replaced by another gives one fault of each kind.
    for (const auto& [code, count] : reader.unread) {
        if (count != 0) {
            reader.faults += NameOf(code) + (count > 0 ? " is lost; " : " is doubled; ");
        }
    }
    return reader.faults;
}

std::string CLetterCensus::FindFaults(Host::CDocumentPage& page) const
{
    // The state is noted before Load, so that a page that was already loaded stays loaded for its
    // user.
    const bool wasLoaded = page.IsLoaded();
    page.Load();
    std::string faults = FindFaults(page.GetContent());
    if (!wasLoaded) {
        page.Unload();
    }
    return faults;
}

} // namespace Lumora
