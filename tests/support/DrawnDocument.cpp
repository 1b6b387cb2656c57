/*
 * Turns a drawing made of strings into typeset pages and reads the roles that the page model gave
 * to the lines back into the same kind of drawing. DocumentFromText keeps the expected letters in
 * the margin while DrawPage places the text and rules, and RolesOf builds a margin from the
 * finished batch. Comparing the two looks at letters alone, and printing shows the text as well.
 */
#include "tests/support/DrawnDocument.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"
#include "tools/typeset/PageBuilder.h"

#include <algorithm>
#include <iomanip>
#include <tuple>

namespace Lumora {

namespace {

/// Where the first block of a drawn page stands, and how far apart its lines are, in pixels at 300 dpi.
constexpr Tsl::CPoint DrawingCorner(300, 300);
constexpr int DrawnLineHeight = 60;
/// A line of this letter draws a rule as long as the line, this many pixels a character.
constexpr char RuleLetter = '-';
constexpr int DrawnRuleStep = 20;
/// The width of the found drawing in a failure message.
constexpr int PrintedColumnWidth = 48;

// The switch has no default, so a compiler can warn of a role without a letter. A value outside
// the enumeration gives '?', which no drawing uses as a role.
char RoleLetter(ElementRole role)
{
    switch (role) {
    case ElementRole::Unassigned:
        return '.';
    case ElementRole::ColumnText:
        return 'B';
    case ElementRole::Footnote:
        return 'N';
    case ElementRole::FrameMember:
        return 'R';
    case ElementRole::RunningTitle:
        return 'H';
    case ElementRole::Caption:
        return 'C';
    case ElementRole::Garbage:
        return 'G';
    case ElementRole::Artefact:
        return 'A';
    }
    return '?';
}

Tsl::CPtr<Host::CPage> DrawPage(const std::vector<std::string>& lines, std::vector<CMargin::CLine>& margin)
{
    Typeset::CPageBuilder builder;
    Typeset::CTexts block;
    int blockTop = DrawingCorner.y;
    const auto finishBlock = [&](int nextLine) {
        if (!block.empty()) {
            builder.Text({DrawingCorner.x, blockTop}, block);
            block.clear();
        }
        blockTop = DrawingCorner.y + (nextLine + 1) * DrawnLineHeight;
    };
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        const std::string& line = lines[index];
        if (line.empty() || line.find_first_not_of(" |") == std::string::npos) {
            finishBlock(index);
            continue;
        }
        if (line[0] == RuleLetter) {
            finishBlock(index);
            const int y = DrawingCorner.y + index * DrawnLineHeight + DrawnLineHeight / 2;
            const int length = static_cast<int>(line.size() - 2) * DrawnRuleStep;
            builder.Rule({DrawingCorner.x, y}, {DrawingCorner.x + length, y});
            continue;
        }
        TSL_ASSERT(line.size() >= 2 && line[1] == '|');
        margin.push_back({line[0], line.substr(2)});
        block.push_back(line.substr(2));
    }
    // The last block has no separator after it, so it is placed here.
    finishBlock(static_cast<int>(lines.size()));
    return builder.Build();
}

} // namespace

bool operator==(const CMargin& first, const CMargin& second)
{
    // The page counts are compared first because the loop uses the indexes of the first margin on
    // the second.
    if (first.pages.size() != second.pages.size()) {
        return false;
    }
    for (std::size_t page = 0; page < first.pages.size(); ++page) {
        if (!std::ranges::equal(first.pages[page], second.pages[page],
                                [](const auto& a, const auto& b) { return a.role == b.role; })) {
            return false;
        }
    }
    return true;
}

// GoogleTest finds this function by its argument's type. Pages are numbered from 1, and a text
// longer than the column is not cut.
void PrintTo(const CMargin& margin, std::ostream* stream)
{
    for (std::size_t page = 0; page < margin.pages.size(); ++page) {
        *stream << "\n  page " << page + 1;
        for (const CMargin::CLine& line : margin.pages[page]) {
            *stream << "\n    " << line.role << '|' << std::left << std::setw(PrintedColumnWidth) << line.text;
        }
    }
}

CDrawnDocument DocumentFromText(std::initializer_list<std::vector<std::string>> pages)
{
    CDrawnDocument document;
    for (const std::vector<std::string>& lines : pages) {
        // The page's margin must exist before DrawPage, which fills it through the reference.
        document.margin.pages.emplace_back();
        document.pages.push_back(DrawPage(lines, document.margin.pages.back()));
    }
    return document;
}

CMargin RolesOf(const CBriefLineAllocator& batch)
{
    CMargin margin;
    for (const CBriefPage* page : batch.GetPages()) {
        std::vector<std::tuple<int, int, CMargin::CLine>> lines;
        for (const CBriefText* text : page->GetTexts()) {
            // The role belongs to the element, so all lines of one text get the same letter.
            const char role = RoleLetter(text->GetElement().GetLayout().role);
            for (const CBriefLine* line : text->GetLines()) {
                const std::u16string_view chars =
                    text->GetChars().View().substr(line->GetFirstLetter(), line->GetLetterCount());
                lines.emplace_back(line->GetLetterRect().top, line->GetLetterRect().left,
                                   CMargin::CLine{role, Tsl::ToUtf8(chars)});
            }
        }
        // Lines are ordered by top, then by left, whichever text they belong to. The comparison
        // leaves out the third member, since CLine has no order, and lines at the same place keep
        // the order in which they were collected.
        std::ranges::stable_sort(lines, [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        margin.pages.emplace_back();
        for (auto& line : lines) {
            margin.pages.back().push_back(std::move(std::get<2>(line)));
        }
    }
    return margin;
}

} // namespace Lumora
