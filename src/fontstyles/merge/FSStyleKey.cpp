/*
 * Builds the style key of one symbol from four sources: the symbol's own flags, its line's block
 * text, the formatting runs of the page model and the PDF style runs of the line. The last two are
 * looked up by position, and each yields NoGroup where it has nothing to say, so a missing style
 * compares equal to another missing one.
 */
#include "fontstyles/merge/FSStyleKey.h"

#include "fontstyles/text/FSCharWriting.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefText.h"

namespace Lumora {

namespace {

struct CAttributeOfSymbol {
    FSSymbolFlag symbolFlag;
    FSClusterStyleFlag attribute;
};

// The marks of a symbol that a cluster keeps as its attributes.
constexpr CAttributeOfSymbol AttributesOfSymbol[] = {
    {FSSymbolFlag::DropCap, FSClusterStyleFlag::DropCap},
    {FSSymbolFlag::Italic, FSClusterStyleFlag::Italic},
    {FSSymbolFlag::Strikeout, FSClusterStyleFlag::Strikeout},
    {FSSymbolFlag::SmallCaps, FSClusterStyleFlag::SmallCaps},
};

std::uint32_t FindFormattingIndex(const CFSLine& line, int symbolIndex)
{
    if (line.briefLine == nullptr) {
        return CFSStyleKey::NoGroup;
    }
    const Tsl::CRleArray<int>& runs = line.briefLine->GetText().GetFormattingRuns();
    // The runs are indexed by position in the whole text, not in the line: with a first letter at
    // 120, symbol 5 reads position 125.
    const int position = line.briefLine->GetFirstLetter() + symbolIndex;
    if (position < 0 || position >= runs.Size() || runs[position] == CBriefText::NoFormatting) {
        return CFSStyleKey::NoGroup;
    }
    return static_cast<std::uint32_t>(runs[position]);
}

std::uint32_t FindPdfStyle(const CFSLine& line, int symbolIndex)
{
    int runStart = 0;
    for (const CFSPdfStyleRun& run : line.pdfStyleRuns) {
        // After adding its count, runStart is the end of the run. With counts 3 and 2, symbol 3
        // fails 3 < 3 and passes 3 < 5, so it takes the second run; symbol 5 lies past both and
        // gets NoGroup.
        runStart += static_cast<int>(run.count);
        if (symbolIndex < runStart) {
            return run.value;
        }
    }
    return CFSStyleKey::NoGroup;
}

} // namespace

CFSStyleKey MakeSymbolStyleKey(const CFSLine& line, int symbolIndex)
{
    const CFSSymbol& symbol = line.symbols[symbolIndex];
    CFSStyleKey key;
    for (const auto& [symbolFlag, attribute] : AttributesOfSymbol) {
        if (symbol.Has(symbolFlag)) {
            key.attributes.Set(attribute);
        }
    }
    const bool isColumnsBased =
        line.paragraph != nullptr && line.paragraph->blockText != nullptr && line.paragraph->blockText->isColumnsBased;
    // This attribute comes from the block text, so it is the same for every symbol of the line.
    key.attributes.Set(FSClusterStyleFlag::ColumnsBased, isColumnsBased);
    key.writing = static_cast<int>(GetCharWriting(symbol.code));
    key.formattingIndex = FindFormattingIndex(line, symbolIndex);
    key.pdfStyle = FindPdfStyle(line, symbolIndex);
    return key;
}

} // namespace Lumora
