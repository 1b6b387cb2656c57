/*
 * Changes the first variants of recognised words in place of a real recogniser, and renders a text
 * as a string in which labelled runs stand in braces. The page-wide edits come down to the one for
 * a block, and the edit of characters runs over each word's first variant.
 */
#include "tests/support/CharacterRuns.h"

#include "hostapi/textlayout/Paragraph.h"

#include <algorithm>

namespace Lumora {

using namespace DocumentProcessing;

void EditRecognizedWords(ITextBlock& block, const std::function<void(CWordVariant&)>& edit)
{
    for (CRecognizedLine& line : block.GetRecognitionResult().lines) {
        for (auto& word : line.words) {
            // The edit works on a copy that then replaces the word in its line, so other holders
            // of the old word do not see the change. Only the first variant is handed to the
            // function.
            const auto edited = Tsl::MakeObject<CRecognizedWord>(*word);
            edit(edited->variants.First());
            word = edited;
        }
    }
}

void EditRecognizedWords(Host::CPage& page, const std::function<void(CWordVariant&)>& edit)
{
    for (IBlock* block : page.ListBlocks()) {
        if (auto* textBlock = dynamic_cast<ITextBlock*>(block)) {
            EditRecognizedWords(*textBlock, edit);
        }
    }
}

void EditRecognizedChars(Host::CPage& page, const std::function<void(CRecognizedChar&)>& edit)
{
    EditRecognizedWords(page, [&](CWordVariant& word) { std::ranges::for_each(word.chars, edit); });
}

std::string LabelRuns(const TextLayout::IText& text,
                      const std::function<std::string(const TextLayout::CRecognizedCharParams&)>& labelOf)
{
    std::string result;
    std::string openLabel;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            const char16_t code = paragraph.GetChars()[position];
            const bool endsLine = code == TextLayout::LineSeparatorChar || code == TextLayout::ParagraphMarkChar;
            const auto params = paragraph.GetRecognizedParams(position);
            const std::string label = endsLine || !params ? "" : labelOf(*params);
            // A line end has an empty label, so a run closes before each "|". With the label "b"
            // on all characters, the lines "ab" and "cd" give "{b:ab}|{b:cd}".
            if (label != openLabel) {
                result += openLabel.empty() ? "" : "}";
                result += label.empty() ? "" : "{" + label + ":";
                openLabel = label;
            }
            result += endsLine ? "|" : Tsl::ToUtf8({&code, 1});
        }
    }
    // Drops the "|" that the last paragraph mark has left.
    return result.substr(0, result.size() - 1);
}

} // namespace Lumora
