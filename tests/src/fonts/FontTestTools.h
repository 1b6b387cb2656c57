#pragma once

#include "host/objects/blocks/TextBlock.h"
#include "host/ocr/HostPageBuilder.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {

/// The ordinary words of a page that pass a test, with a space between them.
template<class Test>
std::string WordsWhere(const CTextModels& models, Test test)
{
    std::string words;
    for (const IPreOutText* text : models.Texts()) {
        for (const IPreOutLine& line : text->Lines()) {
            for (const IPreOutWord& word : line.Words()) {
                if (word.IsOrdinary() && test(word)) {
                    words += (words.empty() ? "" : " ") + Tsl::ToUtf8(word.GetString());
                }
            }
        }
    }
    return words;
}

inline std::string WordsWith(const CTextModels& models, WordFlag flag)
{
    return WordsWhere(models, [flag](const IPreOutWord& word) { return word.Has(flag); });
}

inline std::string WordsWithout(const CTextModels& models, WordFlag flag)
{
    return WordsWhere(models, [flag](const IPreOutWord& word) { return !word.Has(flag); });
}

inline void MakeEachLineAParagraph(IPreOutText& text, ParagraphFlags flags = {})
{
    for (int line = 1; line < text.GetLineCount(); line++) {
        text.SplitParagraph(line - 1, line, flags);
    }
}

/// Does what the hyphenation correction does to a line that ends in a hyphen.
inline void MarkAsHyphenated(IPreOutLine& line)
{
    line.GetLastWord().SetFlags(WordFlag::EndsWithHyphenMark);
    line.GetLastWord().GetLastLetter().SetFlags(LetterFlag::ContinuesOnNextLine);
}

/// A page of one block that the recogniser was told to be in such print.
inline Tsl::CPtr<Host::CPage> PageOfPrintType(const Typeset::CTexts& lines, const Typeset::CBlockFormat& format,
                                              Tsl::CFlags<DocumentProcessing::PrintType> printTypes,
                                              DocumentProcessing::HandwritingStyle style = {})
{
    const Tsl::CPtr<Host::CPage> page = Typeset::PageFromText(lines, format);
    const auto params = Tsl::MakeObject<DocumentProcessing::CRecognitionParams>();
    params->printTypes = printTypes;
    params->handwritingStyle = style;
    dynamic_cast<Host::CTextBlock&>(*page->ListBlocks().First()).Properties().recognitionParams = params;
    return page;
}

} // namespace Lumora
