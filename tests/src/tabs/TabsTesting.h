#pragma once

#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {

/// Cuts a text of one paragraph in front of the given lines, which ascend.
inline void StartParagraphsAt(IPreOutText& text, std::initializer_list<int> lines)
{
    for (const int line : lines) {
        text.SplitParagraph(text.GetParagraphCount() - 1, line, {});
    }
}

inline void MakeEachLineAParagraph(IPreOutText& text)
{
    for (int line = 1; line < text.GetLineCount(); ++line) {
        StartParagraphsAt(text, {line});
    }
}

/// Flips a text within its own rectangle and has it read from right to left.
inline void Reflect(IPreOutText& text)
{
    const int sumOfSides = text.TextRect().left + text.TextRect().right;
    const CCoordsConverter identity;
    for (IPreOutLine& line : text.Lines()) {
        for (IPreOutWord& word : line.Words()) {
            for (IPreOutLetter& letter : word.Letters()) {
                const Tsl::CRect rect = letter.TextRect();
                letter.SetTextRect({sumOfSides - rect.right, rect.top, sumOfSides - rect.left, rect.bottom}, identity);
            }
            word.CalcRects(identity);
        }
        line.CalcRects(identity);
    }
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        paragraph.SetRightToLeft(true);
    }
}

/// Replaces the lines of a text by copies that have not been measured.
inline void RemoveXHeights(CPreOutText& text)
{
    for (int index = 0; index < text.GetLineCount(); ++index) {
        const IPreOutLine& line = text.GetLine(index);
        const auto copy = Tsl::MakeObject<CPreOutLine>();
        for (const IPreOutWord& word : line.Words()) {
            for (const IPreOutLetter& letter : word.Letters()) {
                copy->AddLetter(letter.Clone(*copy));
            }
            copy->CreateWord(text.GetImageToTextConverter(), word.GetLetterCount());
        }
        copy->AddLetter(line.GetLastLetter().Clone(*copy));
        copy->CalcRects(text.GetImageToTextConverter());
        copy->SetBaseline(line.GetBaseline(), 0);
        text.ReplaceLine(index, copy);
    }
}

/// One value for each paragraph of a text.
template<class Getter>
auto ForParagraphs(const IPreOutText& text, Getter get)
{
    std::vector<std::invoke_result_t<Getter, const IPreOutParagraph&>> values;
    for (const IPreOutParagraph& paragraph : text.Paragraphs()) {
        values.push_back(std::invoke(get, paragraph));
    }
    return values;
}

inline std::vector<const IPreOutWord*> WordsOfKind(const IPreOutText& text, WordKind kind)
{
    std::vector<const IPreOutWord*> words;
    for (const IPreOutLine& line : text.Lines()) {
        for (const IPreOutWord& word : line.Words()) {
            if (word.GetKind() == kind) {
                words.push_back(&word);
            }
        }
    }
    return words;
}

/// Within half a character of the default type, whose letters do not fill their cells.
inline auto About(int pixels)
{
    constexpr int Tolerance = 15;
    return testing::AllOf(testing::Ge(pixels - Tolerance), testing::Le(pixels + Tolerance));
}

} // namespace Lumora
