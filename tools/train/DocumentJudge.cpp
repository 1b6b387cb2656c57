#include "tools/train/DocumentJudge.h"

#include "host/fonts/FontFamilies.h"
#include "lists/markers/RomeNumberHelper.h"
#include "pagemodel/results/SimpleListLineInfo.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace Train {

namespace {

using Host::Json;
using Typeset::Role;

// In points; below what tells two sizes of type apart in print.
constexpr double SizeTolerance = 0.5;
// A share of the distance between baselines; a reader sees no less.
constexpr double LineSpacingTolerance = 0.05;
// In 1/7200 inch: one point, the step to which the library rounds the spaces between paragraphs.
constexpr double ParagraphSpaceTolerance = 100;
constexpr double UnitsPerPoint = 100;
// A document may have this many paragraph styles for each of its true ones: a style that the library splits in two
// still reads as one to a user who restyles it.
constexpr int StylesPerTrueStyle = 2;
// Pages with more columns than this count with it.
constexpr int MostColumns = 3;
// How many words of the truth a misread or lost word may hide before the next one that is read right.
constexpr int WordWindow = 8;
constexpr double PointsPerInch = 72;
// Longer runs of figures are no page number that an int of the output could hold.
constexpr std::size_t MaxNumberDigits = 9;
// The share of a formatting's letters that one true style must hold for the formatting to count as pure: a few
// letters that the recogniser misread or that a cluster took from a neighbouring word mix no styles.
constexpr double PureFormattingShare = 0.95;

double PointsOf(double pixels, int resolution)
{
    return pixels * PointsPerInch / resolution;
}

// A line of the library's output that a printed line accounts for.
struct CFoundLine {
    const Json* element = nullptr;
    const Json* paragraph = nullptr;
    int indexInParagraph = 0;
    Typeset::CLineTruth truth;

    Role TrueRole() const { return truth.paragraph->role; }
};

// The found lines of a page in its reading order, and those of each paragraph.
struct CFoundPage {
    std::vector<CFoundLine> lines;
    /// With the element of each, the first paragraph of an element first.
    struct CParagraph {
        const Json* element = nullptr;
        const Json* json = nullptr;
        bool startsElement = false;
        std::vector<Typeset::CLineTruth> lines;
    };
    std::vector<CParagraph> paragraphs;
};

// The members of a key in place, as the judge keeps pointers to them.
const Json& MembersOf(const Json& object, const char* key)
{
    static const Json none = Json::array();
    const auto found = object.find(key);
    return found != object.end() ? *found : none;
}

std::string RoleOf(const Json& element)
{
    return element.value("role", "");
}

// Why a line of a true list item stands in no list, as far as the output tells: the step that lost it first.
std::string ListMissCause(const CFoundLine& line)
{
    const std::string role = RoleOf(*line.element);
    if (role != "column" && role != "frame" && !line.element->contains("cells")) {
        return "(taken for " + role + ") ";
    }
    if (line.indexInParagraph > 0) {
        return "(in a paragraph that is no item) ";
    }
    if (!line.truth.StartsParagraph()) {
        return "(cut from its item) ";
    }
    if (line.truth.lacksMarker) {
        return "(its marker was not read) ";
    }
    const double probability = line.paragraph->value("list_probability", 0.0);
    std::ostringstream cause;
    cause << "(list probability " << std::round(probability * 100) / 100
          << (probability > Lumora::CSimpleListLineInfo::MinListProbability ? ", left out by the list search) "
                                                                            : ", never offered) ");
    return cause.str();
}

void CollectElement(const Json& element, const Json& owner, const Typeset::CPageTruth& truth, CFoundPage& page)
{
    bool startsElement = true;
    for (const Json& paragraph : MembersOf(element, "paragraphs")) {
        page.paragraphs.push_back({&owner, &paragraph, std::exchange(startsElement, false), {}});
        CFoundPage::CParagraph& found = page.paragraphs.back();
        int index = 0;
        for (const Json& box : paragraph.at("lines")) {
            const auto [left, top, right, bottom] = box.get<std::array<int, 4>>();
            if (const std::optional<Typeset::CLineTruth> line = truth.At({left, top, right, bottom})) {
                page.lines.push_back({&owner, &paragraph, index, *line});
                found.lines.push_back(*line);
            }
            ++index;
        }
    }
    for (const Json& cell : MembersOf(element, "cells")) {
        CollectElement(cell, owner, truth, page);
    }
}

// The words of a text with the place of the first letter of each, in code points.
std::vector<std::pair<std::u32string, int>> WordsOf(const std::string& utf8)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::vector<std::pair<std::u32string, int>> words;
    bool inWord = false;
    int position = 0;
    for (int index = 0; index < text.length(); index = text.moveIndex32(index, 1), ++position) {
        const UChar32 code = text.char32At(index);
        constexpr UChar32 ObjectReplacement = 0xFFFC;
        if (u_isUWhiteSpace(code) || code == ObjectReplacement) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            words.push_back({{}, position});
            inWord = true;
        }
        words.back().first.push_back(static_cast<char32_t>(code));
    }
    return words;
}

// Part of a text, counted in code points.
std::string SliceOf(const std::string& utf8, int start, int length)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    const int begin = text.moveIndex32(0, start);
    std::string slice;
    return text.tempSubStringBetween(begin, text.moveIndex32(begin, length)).toUTF8String(slice);
}

bool IsFixedPitch(std::string_view family)
{
    const Host::CFontFamily* found = Host::FindFontFamily(family);
    return found != nullptr && found->fontClass == Host::FontClass::Monospaced;
}

// Installed families that were drawn to the advances of one design, so that their letters stand at the same places.
constexpr std::string_view MetricTwins[][2] = {
    {"Liberation Serif", "Nimbus Roman"},
    {"Liberation Sans", "Nimbus Sans"},
    {"Liberation Mono", "Nimbus Mono PS"},
};

std::string_view InstalledNameOf(std::string_view family)
{
    const Host::CFontFamily* found = Host::FindFontFamily(family);
    return found != nullptr ? found->installedName : family;
}

// Two names that the host serves with one installed family, or with two of the same metrics, cannot be told apart by
// font detection: either is right.
bool IsFamilyOrItsTwin(std::string_view found, std::string_view truth)
{
    const std::string_view foundInstalled = InstalledNameOf(found);
    const std::string_view trueInstalled = InstalledNameOf(truth);
    return foundInstalled == trueInstalled || std::ranges::any_of(MetricTwins, [&](const auto& twins) {
               return (twins[0] == foundInstalled && twins[1] == trueInstalled) ||
                      (twins[1] == foundInstalled && twins[0] == trueInstalled);
           });
}

// The style of the run that holds a place of a paragraph's text, or null.
const Json* RunAt(const Json& paragraph, int position)
{
    for (const Json& run : MembersOf(paragraph, "runs")) {
        const int start = run.value("start", 0);
        if (position >= start && position < start + run.value("length", 0)) {
            return &run;
        }
    }
    return nullptr;
}

// A printed word and its line.
struct CPrintedWordOf {
    const Typeset::CPrintedWord* word = nullptr;
    const Typeset::CPrintedLine* line = nullptr;
};

// The most side by side lines of body text that one height of the page crosses, as the typesetter set them.
int ColumnCountOf(const Typeset::CDocument& document, const Typeset::CPrintedPage& print)
{
    std::vector<Tsl::CRect> boxes;
    for (const Typeset::CPrintedText* text : print.Texts()) {
        for (const Typeset::CPrintedLine& line : text->lines) {
            if (line.paragraph != Typeset::NoParagraph && document.paragraphs[line.paragraph].role == Role::Body) {
                boxes.push_back(line.Box());
            }
        }
    }
    int most = 1;
    for (const Tsl::CRect& box : boxes) {
        const int middle = (box.top + box.bottom) / 2;
        std::vector<std::pair<int, int>> spans;
        for (const Tsl::CRect& other : boxes) {
            if (other.top <= middle && middle < other.bottom) {
                spans.emplace_back(other.left, other.right);
            }
        }
        std::ranges::sort(spans);
        int count = 0;
        int reach = INT_MIN;
        for (const auto& [left, right] : spans) {
            count += left >= reach ? 1 : 0;
            reach = std::max(reach, right);
        }
        most = std::max(most, count);
    }
    return std::min(most, MostColumns);
}

// What came out and what is true, before the text of a mistake.
std::string Compared(std::initializer_list<double> found, std::initializer_list<double> truth)
{
    const auto list = [](std::initializer_list<double> values) {
        std::ostringstream text;
        for (const double value : values) {
            text << (text.tellp() > 0 ? " " : "") << std::round(value * 10) / 10;
        }
        return text.str();
    };
    return "(" + list(found) + " for " + list(truth) + ") ";
}

std::string ColumnsName(int count)
{
    return count == 1            ? "1 column"
           : count < MostColumns ? std::to_string(count) + " columns"
                                 : std::to_string(count) + " columns or more";
}

// The item under which the item's list begins, if its list is nested.
std::optional<int> ItemAboveOf(const Typeset::CDocument& document, int item)
{
    const Typeset::CParagraphTruth& own = document.paragraphs[item];
    for (int index = own.target - 1; index >= 0; --index) {
        const Typeset::CParagraphTruth& before = document.paragraphs[index];
        if (before.role != Role::ListItem || before.level >= own.level) {
            continue;
        }
        if (before.level < own.level - 1) {
            break;
        }
        return index;
    }
    return std::nullopt;
}

// The first item of the list at the top of the tree of lists that holds the item: its own list's, or that of the item
// under which its list begins, and so on up.
int TopListOf(const Typeset::CDocument& document, int item)
{
    while (const std::optional<int> above = ItemAboveOf(document, item)) {
        item = *above;
    }
    return document.paragraphs[item].target;
}

class CDocumentJudge {
public:
    CDocumentJudge(const CRecognizedDocument& document, CEvaluation& evaluation)
        : document(document), evaluation(evaluation)
    {
        for (const Typeset::CDocumentPage& page : document.truth.pages) {
            for (const Typeset::CPrintedText* text : page.print.Texts()) {
                for (const Typeset::CPrintedLine& line : text->lines) {
                    textsOfLines.emplace(std::pair(line.paragraph, line.indexInParagraph), text);
                    linesOfParagraphs.emplace(std::pair(line.paragraph, line.indexInParagraph), &line);
                }
            }
        }
        FindLoneItems();
    }

    void Judge(std::span<const Json> documentPages, std::span<const Json> pagePages, std::span<const Json> pagesAlone)
    {
        std::vector<CFoundPage> found;
        found.reserve(documentPages.size());
        for (int index = 0; index < std::ssize(documentPages); ++index) {
            found.push_back(Collect(documentPages[index], index));
        }
        FindParagraphIds(found);
        deliveredParagraphs = FindPagesOfParagraphs(found);
        FindContinuedItems(found);
        FindItemsWithoutMarkers(found);
        RankHeadingLevels(found);
        std::set<int> seenParagraphs;
        for (int index = 0; index < std::ssize(found); ++index) {
            JudgeLines(found[index], index);
            for (const CFoundPage::CParagraph& paragraph : found[index].paragraphs) {
                JudgeParagraph(paragraph, index, seenParagraphs);
                NoteParagraphStyle(paragraph);
            }
            JudgeParagraphSpaces(found[index], index);
            JudgePageNumber(documentPages[index], found[index], index);
            JudgeReadingOrder(found[index], index);
            JudgeWords(documentPages[index], index, WordFigures::Document);
        }
        JudgeFootnoteAnchors(found);
        JudgeParagraphStyles();
        // Within the document operation's pipeline the page operation names no family, so only its sizes and weights
        // are judged; alone it names a family of the class of face that it found, which tells its pitch.
        for (int index = 0; index < std::ssize(pagePages); ++index) {
            JudgeWords(pagePages[index], index, WordFigures::PagePass);
        }
        for (int index = 0; index < std::ssize(pagesAlone); ++index) {
            JudgeWords(pagesAlone[index], index, WordFigures::PageAlone);
        }
        for (const auto& [suffix, census] : letterCensus) {
            JudgeFormattings(census, suffix);
        }
    }

private:
    const CRecognizedDocument& document;
    CEvaluation& evaluation;
    /// The truth paragraph that each paragraph of the output begins with, by its identifier.
    std::map<std::string, int> truthOfIds;
    /// The lines whose words have been listed as mistakes, by figure.
    std::set<std::pair<std::string, const Typeset::CPrintedLine*>> reportedLines;
    /// The letters of the words read right by the formatting that the output gave them, as text, and by their true
    /// formatting.
    using CLetterCensus = std::map<std::string, std::map<Typeset::CFormattingKey, int>>;
    /// By the suffix of the figures: the document operation's output, and the page operation's.
    std::map<std::string, CLetterCensus> letterCensus;
    /// The paragraph styles of the output by their numbers, and the true ones of the same paragraphs: their role,
    /// their level and the formatting of most of their letters.
    std::set<int> foundStyles;
    std::set<std::tuple<Role, int, Typeset::CFormattingKey>> trueStyles;
    /// The level of the output that each true level of heading should have. A heading's level is the rank of its kind
    /// among the kinds that the document has, so an excerpt that begins inside a chapter has its sections first; a
    /// title taken for a heading is a kind of its own above them all, which moves every kind below it one down.
    std::map<int, int> expectedHeadingLevels;
    /// The page of each paragraph of the truth that the output holds a line of.
    std::map<int, int> deliveredParagraphs;
    /// The printed text of every line of the truth, by its paragraph and its index there.
    std::map<std::pair<int, int>, const Typeset::CPrintedText*> textsOfLines;
    /// Every line of the truth by its paragraph and its index there.
    std::map<std::pair<int, int>, const Typeset::CPrintedLine*> linesOfParagraphs;
    /// The list items whose tree of lists has no other item on the document's pages.
    std::set<int> loneItems;
    /// The paragraphs of the output that go on with a list item across a break.
    std::set<const Json*> continuedItems;
    /// The list items whose first line the output gives without the marker, which no list step can tell from text.
    std::set<int> itemsWithoutMarkers;

    void FindItemsWithoutMarkers(const std::vector<CFoundPage>& pages)
    {
        for (const CFoundPage& page : pages) {
            for (const CFoundLine& line : page.lines) {
                if (line.truth.lacksMarker) {
                    itemsWithoutMarkers.insert(line.truth.line->paragraph);
                }
            }
        }
    }

    // An item nested under one whose marker was not read can stand no deeper than the item above that one.
    bool IsBelowItemWithoutMarker(int item) const
    {
        for (std::optional<int> above = ItemAboveOf(document.truth, item); above;
             above = ItemAboveOf(document.truth, *above)) {
            if (itemsWithoutMarkers.contains(*above)) {
                return true;
            }
        }
        return false;
    }

    // A paragraph that the output joins to the last one of the flow before a page or column break is the rest of that
    // paragraph, so it is in a list where that paragraph is an item; only the item's first part carries the list.
    void FindContinuedItems(const std::vector<CFoundPage>& pages)
    {
        bool lastIsInList = false;
        for (const CFoundPage& page : pages) {
            for (const CFoundPage::CParagraph& paragraph : page.paragraphs) {
                const std::string role = RoleOf(*paragraph.element);
                if ((role != "column" && role != "frame") || paragraph.element->contains("cells")) {
                    continue;
                }
                if (paragraph.json->value("continues", false) && lastIsInList) {
                    continuedItems.insert(paragraph.json);
                    continue;
                }
                lastIsInList = paragraph.json->contains("list");
            }
        }
    }

    // A list of one item is never kept, so an item that is alone in its tree of lists on the pages, as where the
    // document begins or ends inside a list, has no list to be found in. An item whose list the truth does not tell
    // is not alone.
    void FindLoneItems()
    {
        std::map<int, std::vector<int>> itemsOfTrees;
        for (const auto& [place, line] : linesOfParagraphs) {
            const auto& [paragraph, index] = place;
            const Typeset::CParagraphTruth& truth = TruthOf(paragraph);
            if (index == 0 && truth.role == Role::ListItem && truth.target != Typeset::NoParagraph) {
                itemsOfTrees[TopListOf(document.truth, paragraph)].push_back(paragraph);
            }
        }
        for (const auto& [top, items] : itemsOfTrees) {
            if (items.size() == 1) {
                loneItems.insert(items[0]);
            }
        }
    }

    CFoundPage Collect(const Json& page, int index) const
    {
        const Typeset::CPageTruth truth(document.truth, index);
        CFoundPage found;
        for (const Json& element : MembersOf(page, "elements")) {
            CollectElement(element, element, truth, found);
        }
        return found;
    }

    void FindParagraphIds(const std::vector<CFoundPage>& pages)
    {
        for (const CFoundPage& page : pages) {
            for (const CFoundPage::CParagraph& paragraph : page.paragraphs) {
                if (!paragraph.lines.empty()) {
                    truthOfIds.emplace(paragraph.json->value("id", ""), paragraph.lines.front().line->paragraph);
                }
            }
        }
    }

    /// Whether a line of a paragraph begins a printed block, column or page of its own, which the paragraph goes on
    /// into from the one that holds its line before.
    bool FollowsPrintedBreak(const Typeset::CLineTruth& line) const
    {
        const int paragraph = line.line->paragraph;
        const int index = line.line->indexInParagraph;
        if (!line.hasLineStart || index == 0) {
            return false;
        }
        const auto before = textsOfLines.find({paragraph, index - 1});
        const auto own = textsOfLines.find({paragraph, index});
        return before != textsOfLines.end() && own != textsOfLines.end() && before->second != own->second;
    }

    /// The text of the paragraph's line before a line that goes on with it.
    std::string LineBefore(const Typeset::CLineTruth& line) const
    {
        const auto before = linesOfParagraphs.find({line.line->paragraph, line.line->indexInParagraph - 1});
        return before != linesOfParagraphs.end() ? before->second->Text() : std::string();
    }

    const Typeset::CParagraphTruth& TruthOf(int paragraph) const { return document.truth.paragraphs[paragraph]; }

    void RankHeadingLevels(const std::vector<CFoundPage>& pages)
    {
        std::set<int> trueLevels;
        for (const Typeset::CParagraphTruth& paragraph : document.truth.paragraphs) {
            if (paragraph.role == Role::Heading) {
                trueLevels.insert(paragraph.level);
            }
        }
        std::set<int> titleLevels;
        std::set<int> headingLevels;
        for (const CFoundPage& page : pages) {
            for (const CFoundPage::CParagraph& paragraph : page.paragraphs) {
                if (!paragraph.lines.empty() && paragraph.json->contains("heading")) {
                    const bool isTitle = paragraph.lines.front().paragraph->role == Role::Title;
                    (isTitle ? titleLevels : headingLevels).insert(paragraph.json->at("heading").get<int>());
                }
            }
        }
        const auto titleOwnLevel =
            std::ranges::find_if(titleLevels, [&](int level) { return !headingLevels.contains(level); });
        int rank = 0;
        for (const int level : trueLevels) {
            ++rank;
            const bool isBelowTitle = titleOwnLevel != titleLevels.end() && *titleOwnLevel <= rank;
            expectedHeadingLevels.emplace(level, rank + (isBelowTitle ? 1 : 0));
        }
    }

    void Count(const std::string& name, bool isTrue, bool isFound, int pageIndex, const std::string& text)
    {
        evaluation.results[{name, document.source}].Add(isTrue, isFound);
        if (isTrue != isFound) {
            evaluation.mistakes.push_back(
                DescribeMistake(name + (isTrue ? ": missed" : ": false"), document, pageIndex, text));
        }
    }

    // An answer that may be given where there is none to give, or be the wrong one.
    void CountAnswer(const std::string& name, bool isTrue, bool isAnswered, bool isRight, int pageIndex,
                     const std::string& text)
    {
        CTally& tally = evaluation.results[{name, document.source}];
        const bool isHit = isTrue && isAnswered && isRight;
        tally.hitCount += isHit ? 1 : 0;
        tally.missedCount += isTrue && !isHit ? 1 : 0;
        tally.falseCount += isAnswered && !isHit ? 1 : 0;
        if ((isTrue || isAnswered) && !isHit) {
            evaluation.mistakes.push_back(
                DescribeMistake(name + (isTrue ? ": missed" : ": false"), document, pageIndex, text));
        }
    }

    void CountShare(const std::string& name, bool isRight, int pageIndex, const std::string& text)
    {
        evaluation.shares[{name, document.source}].Add(isRight);
        if (!isRight) {
            evaluation.mistakes.push_back(DescribeMistake(name + ": wrong", document, pageIndex, text));
        }
    }

    void JudgeLines(const CFoundPage& page, int pageIndex)
    {
        for (const CFoundLine& line : page.lines) {
            const std::string role = RoleOf(*line.element);
            const std::string text = line.truth.line->Text();
            Count("header lines", line.TrueRole() == Role::Header, role == "header", pageIndex, text);
            Count("footer lines", line.TrueRole() == Role::Footer, role == "footer", pageIndex, text);
            Count("footnote lines", line.TrueRole() == Role::Footnote, role == "footnote", pageIndex, text);
            // A document's title may or may not be taken for a heading.
            if (line.TrueRole() != Role::Title) {
                Count("heading lines", line.TrueRole() == Role::Heading, line.paragraph->contains("heading"), pageIndex,
                      text);
            }
            // An item alone in its tree of lists has no list to be found in, so a list given to it is a false one.
            const bool isAsked = line.TrueRole() == Role::ListItem && !loneItems.contains(line.truth.line->paragraph);
            const bool isInList = line.paragraph->contains("list") || continuedItems.contains(line.paragraph);
            const std::string described = isAsked && !isInList ? ListMissCause(line) + text : text;
            Count("list-item lines", isAsked, isInList, pageIndex, described);
            if (!itemsWithoutMarkers.contains(line.truth.line->paragraph)) {
                Count("list-item lines, less those of items whose marker was lost", isAsked, isInList, pageIndex,
                      described);
            }
        }
    }

    void JudgeParagraph(const CFoundPage::CParagraph& paragraph, int pageIndex, std::set<int>& seenParagraphs)
    {
        if (paragraph.lines.empty()) {
            return;
        }
        const Typeset::CLineTruth& first = paragraph.lines.front();
        const Json& json = *paragraph.json;
        const std::string text = first.line->Text();
        const bool continues = json.value("continues", false);
        if (paragraph.startsElement || continues) {
            const bool goesOn = !first.StartsParagraph() && seenParagraphs.contains(first.line->paragraph);
            // Where the recogniser cut a printed block, or a line, the page itself shows no break to join across.
            const bool isCut = goesOn && !FollowsPrintedBreak(first);
            Count(isCut ? "joins across the recogniser's cuts" : "joins across breaks", goesOn, continues, pageIndex,
                  goesOn && !continues ? "(after: " + LineBefore(first) + ") " + text : text);
        }
        for (const Typeset::CLineTruth& line : paragraph.lines) {
            seenParagraphs.insert(line.line->paragraph);
        }
        JudgeContentsLink(paragraph, pageIndex);
        if (!first.StartsParagraph() || std::ranges::any_of(paragraph.lines, [&](const Typeset::CLineTruth& line) {
                return line.paragraph != first.paragraph;
            })) {
            return;
        }
        const Typeset::CParagraphTruth& truth = *first.paragraph;
        if (truth.role == Role::Heading && json.contains("heading")) {
            const int level = json.at("heading").get<int>();
            const int expected = expectedHeadingLevels.at(truth.level);
            CountShare("heading levels", level == expected, pageIndex,
                       Compared({static_cast<double>(level)}, {static_cast<double>(expected)}) + text);
        }
        if (truth.role == Role::ListItem && json.contains("list")) {
            const int level = json.at("list").value("level", 0);
            const std::string compared =
                Compared({static_cast<double>(level)}, {static_cast<double>(truth.level)}) + text;
            CountShare("list levels", level == truth.level, pageIndex, compared);
            if (!IsBelowItemWithoutMarker(first.line->paragraph)) {
                CountShare("list levels, less those below an item whose marker was lost", level == truth.level,
                           pageIndex, compared);
            }
        }
        JudgeLineSpacing(paragraph, pageIndex);
    }

    void JudgeContentsLink(const CFoundPage::CParagraph& paragraph, int pageIndex)
    {
        const Typeset::CLineTruth& first = paragraph.lines.front();
        // An entry whose heading the recogniser lost has nothing to link to.
        const bool isEntry = first.StartsParagraph() && first.paragraph->role == Role::ContentsEntry &&
                             deliveredParagraphs.contains(first.paragraph->target);
        const Json* toc = paragraph.json->contains("toc") ? &paragraph.json->at("toc") : nullptr;
        if (!isEntry && toc == nullptr) {
            return;
        }
        const auto target = toc != nullptr ? truthOfIds.find(toc->value("target", "")) : truthOfIds.end();
        const bool isRight = isEntry && target != truthOfIds.end() && target->second == first.paragraph->target;
        CountAnswer("contents links", isEntry, toc != nullptr, isRight, pageIndex, first.line->Text());
    }

    // Against the mean distance between the baselines of the paragraph's lines that follow each other on the page.
    void JudgeLineSpacing(const CFoundPage::CParagraph& paragraph, int pageIndex)
    {
        double sum = 0;
        int count = 0;
        for (std::size_t index = 1; index < paragraph.lines.size(); ++index) {
            const Typeset::CPrintedLine& above = *paragraph.lines[index - 1].line;
            const Typeset::CPrintedLine& below = *paragraph.lines[index].line;
            if (below.indexInParagraph == above.indexInParagraph + 1 && !above.words.empty() && !below.words.empty()) {
                sum += below.words.front().baseline - above.words.front().baseline;
                ++count;
            }
        }
        if (count == 0) {
            return;
        }
        const double truth = PointsOf(sum / count, document.truth.pages[pageIndex].print.resolution);
        CountShare(
            "line spacing within 5 per cent",
            std::abs(paragraph.json->value("line_spacing", 0.0) - truth) <= LineSpacingTolerance * truth, pageIndex,
            Compared({paragraph.json->value("line_spacing", 0.0)}, {truth}) + paragraph.lines.front().line->Text());
    }

    // A paragraph of the output that is one whole paragraph of the truth, or null.
    static const Typeset::CParagraphTruth* WholeTruthOf(const CFoundPage::CParagraph& paragraph)
    {
        if (paragraph.lines.empty() || !paragraph.lines.front().StartsParagraph()) {
            return nullptr;
        }
        const Typeset::CParagraphTruth* truth = paragraph.lines.front().paragraph;
        const bool isWhole = std::ssize(paragraph.lines) == truth->lineCount &&
                             std::ranges::all_of(paragraph.lines, [&](const Typeset::CLineTruth& line) {
                                 return line.paragraph == truth && line.hasLineStart;
                             });
        return isWhole ? truth : nullptr;
    }

    // Between two whole paragraphs that follow each other in one element, with nothing but their space between
    // them, the space that the output gives, the larger of the one after the first and the one before the second,
    // against the one that the page left, which may be wider than the paragraphs asked for.
    void JudgeParagraphSpaces(const CFoundPage& page, int pageIndex)
    {
        const int resolution = document.truth.pages[pageIndex].print.resolution;
        for (std::size_t index = 1; index < page.paragraphs.size(); ++index) {
            const CFoundPage::CParagraph& upper = page.paragraphs[index - 1];
            const CFoundPage::CParagraph& lower = page.paragraphs[index];
            if (upper.element != lower.element || WholeTruthOf(upper) == nullptr || WholeTruthOf(lower) == nullptr) {
                continue;
            }
            const Tsl::CRect above = upper.lines.back().line->Box();
            const Tsl::CRect below = lower.lines.front().line->Box();
            const double truth = lower.lines.front().line->spaceAbove;
            const bool followsOn = below.top >= above.bottom && below.left < above.right && above.left < below.right &&
                                   below.top - above.bottom <= truth + (above.bottom - above.top);
            if (!followsOn) {
                continue;
            }
            const double found =
                UnitsPerPoint * std::max(upper.json->value("space_after", 0.0), lower.json->value("space_before", 0.0));
            const double trueUnits = truth * PointsPerInch * UnitsPerPoint / resolution;
            CountShare("spaces between paragraphs within 100 units",
                       std::abs(found - trueUnits) <= ParagraphSpaceTolerance, pageIndex,
                       Compared({found}, {trueUnits}) + lower.lines.front().line->Text());
        }
    }

    void NoteParagraphStyle(const CFoundPage::CParagraph& paragraph)
    {
        if (paragraph.lines.empty() || !paragraph.json->contains("style")) {
            return;
        }
        std::map<Typeset::CFormattingKey, int> letters;
        for (const Typeset::CLineTruth& line : paragraph.lines) {
            for (const Typeset::CPrintedWord& word : line.line->words) {
                for (const Typeset::CPrintedLetter& letter : word.letters) {
                    ++letters[TrueStyleOf(letter.style)];
                }
            }
        }
        if (letters.empty()) {
            return;
        }
        const auto most = std::ranges::max_element(letters, {}, [](const auto& entry) { return entry.second; });
        const Typeset::CParagraphTruth& truth = *paragraph.lines.front().paragraph;
        trueStyles.emplace(truth.role, truth.level, most->first);
        foundStyles.insert(paragraph.json->at("style").get<int>());
    }

    void JudgeParagraphStyles()
    {
        if (trueStyles.empty()) {
            return;
        }
        const auto foundCount = std::ssize(foundStyles);
        const auto trueCount = std::ssize(trueStyles);
        evaluation.counts[{"paragraph styles against true styles", document.source}].Add(
            {.foundCount = foundCount, .trueCount = trueCount});
        CountShare("documents with at most twice their true paragraph styles",
                   foundCount <= StylesPerTrueStyle * trueCount, 0,
                   Compared({static_cast<double>(foundCount)}, {static_cast<double>(trueCount)}) + "styles");
    }

    using CAnchor = std::pair<int, std::string>;

    // The page of each paragraph of the truth that the output holds.
    static std::map<int, int> FindPagesOfParagraphs(const std::vector<CFoundPage>& pages)
    {
        std::map<int, int> pageOfParagraphs;
        for (int index = 0; index < std::ssize(pages); ++index) {
            for (const CFoundPage::CParagraph& paragraph : pages[index].paragraphs) {
                for (const Typeset::CLineTruth& line : paragraph.lines) {
                    pageOfParagraphs.emplace(line.line->paragraph, index);
                }
            }
        }
        return pageOfParagraphs;
    }

    // The names of the footnotes whose labels stand in a footnote of the truth with its anchor outside the document.
    std::set<std::string> FindNotesAnchoredOutside(const std::vector<CFoundPage>& pages,
                                                   const std::map<int, int>& pageOfParagraphs) const
    {
        std::set<std::string> names;
        for (const CFoundPage& page : pages) {
            for (const CFoundPage::CParagraph& paragraph : page.paragraphs) {
                if (paragraph.lines.empty() || paragraph.lines.front().line->paragraph == Typeset::NoParagraph) {
                    continue;
                }
                const Typeset::CParagraphTruth& note = TruthOf(paragraph.lines.front().line->paragraph);
                const bool isOutside = note.role == Role::Footnote &&
                                       (note.target == Typeset::NoParagraph || !pageOfParagraphs.contains(note.target));
                for (const Json& mark : MembersOf(*paragraph.json, "marks")) {
                    if (isOutside && mark.value("kind", "") == "footnote_label") {
                        names.insert(mark.value("name", ""));
                    }
                }
            }
        }
        return names;
    }

    // An anchor is the paragraph that holds it and its label. Those of a footnote or paragraph that the output lacks
    // are not asked for. Neither is the anchor that the library gives a footnote whose own anchor stands outside the
    // document: the library must anchor it somewhere, and no place on these pages is right or wrong for it.
    void JudgeFootnoteAnchors(const std::vector<CFoundPage>& pages)
    {
        const std::map<int, int> pageOfParagraphs = FindPagesOfParagraphs(pages);
        const std::set<std::string> anchoredOutside = FindNotesAnchoredOutside(pages, pageOfParagraphs);
        std::map<CAnchor, int> found;
        for (int index = 0; index < std::ssize(pages); ++index) {
            for (const CFoundPage::CParagraph& paragraph : pages[index].paragraphs) {
                for (const Json& mark : MembersOf(*paragraph.json, "marks")) {
                    if (!paragraph.lines.empty() && mark.value("kind", "") == "footnote_anchor" &&
                        !anchoredOutside.contains(mark.value("name", ""))) {
                        const std::string label =
                            SliceOf(paragraph.json->value("text", ""), mark.value("start", 0), mark.value("length", 0));
                        found.emplace(CAnchor{paragraph.lines.front().line->paragraph, label}, index);
                    }
                }
            }
        }
        std::map<CAnchor, int> truth;
        for (int index = 0; index < std::ssize(document.truth.paragraphs); ++index) {
            const Typeset::CParagraphTruth& note = TruthOf(index);
            if (note.role == Role::Footnote && note.target != Typeset::NoParagraph && !note.label.empty() &&
                pageOfParagraphs.contains(index) && pageOfParagraphs.contains(note.target)) {
                truth.emplace(CAnchor{note.target, note.label}, pageOfParagraphs.at(note.target));
            }
        }
        CTally& tally = evaluation.results[{"footnote anchors", document.source}];
        for (const auto& [anchor, pageIndex] : truth) {
            const bool isFound = found.contains(anchor);
            tally.Add(true, isFound);
            if (!isFound) {
                evaluation.mistakes.push_back(
                    DescribeMistake("footnote anchors: missed", document, pageIndex, "anchor " + anchor.second));
            }
        }
        for (const auto& [anchor, pageIndex] : found) {
            if (!truth.contains(anchor)) {
                tally.Add(false, true);
                evaluation.mistakes.push_back(
                    DescribeMistake("footnote anchors: false", document, pageIndex, "anchor " + anchor.second));
            }
        }
    }

    // Over the pages whose running titles show their number, in Arabic or Roman figures, and those given a wrong one.
    // A number shows only in a line that reached the library: a recogniser that reads a part of the page alone, or
    // drops the line, leaves nothing to read it from.
    void JudgePageNumber(const Json& page, const CFoundPage& found, int pageIndex)
    {
        const Typeset::CDocumentPage& truth = document.truth.pages[pageIndex];
        const std::optional<int> value = ValueOfNumber(truth.number);
        bool isShown = false;
        for (const CFoundLine& line : found.lines) {
            const bool isRunningTitle = line.TrueRole() == Role::Header || line.TrueRole() == Role::Footer;
            isShown = isShown || (value && isRunningTitle && ShowsNumber(*line.truth.line, truth.number));
        }
        const bool isAnswered = page.contains("number");
        const bool isRight = isAnswered && value && page.at("number").get<int>() == *value;
        // The number of a page that does not show it may be told from the pages round it; only a wrong one counts.
        if (!isShown && isRight) {
            return;
        }
        CountAnswer("page numbers", isShown, isAnswered, isRight, pageIndex,
                    (isAnswered ? page.at("number").dump() + " for " : "") + "page " + truth.number);
    }

    static bool IsArabic(const std::string& number)
    {
        return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    }

    // The output gives a page numbered in roman figures the numeral's value.
    static std::optional<int> ValueOfNumber(const std::string& number)
    {
        if (IsArabic(number)) {
            return number.size() <= MaxNumberDigits ? std::optional(std::stoi(number)) : std::nullopt;
        }
        const std::optional<Lumora::CRomeNumber> roman =
            Lumora::CRomeNumberHelper{.maxLetter = Lumora::RomeLetter::M}.ToNumber(Tsl::FromUtf8(number).View());
        return roman ? std::optional(roman->value) : std::nullopt;
    }

    // A word whose figures are the number: its digits for an Arabic one, its Latin letters for a Roman one.
    static bool ShowsNumber(const Typeset::CPrintedLine& line, const std::string& number)
    {
        const bool isArabic = IsArabic(number);
        const auto isFigure = [isArabic](char32_t code) {
            return isArabic ? U'0' <= code && code <= U'9'
                            : (U'a' <= code && code <= U'z') || (U'A' <= code && code <= U'Z');
        };
        return std::ranges::any_of(line.words, [&](const Typeset::CPrintedWord& word) {
            std::string figures;
            for (const Typeset::CPrintedLetter& letter : word.letters) {
                if (isFigure(letter.code)) {
                    figures.push_back(static_cast<char>(letter.code));
                }
            }
            return figures == number;
        });
    }

    // Whether each line of body text is followed by the one that follows it in the truth, of those that were found.
    void JudgeReadingOrder(const CFoundPage& page, int pageIndex)
    {
        const Typeset::CPrintedPage& print = document.truth.pages[pageIndex].print;
        std::map<const Typeset::CPrintedLine*, int> truthOrder;
        for (const Typeset::CPrintedText* text : print.Texts()) {
            for (const Typeset::CPrintedLine& line : text->lines) {
                truthOrder.emplace(&line, static_cast<int>(truthOrder.size()));
            }
        }
        std::vector<const Typeset::CPrintedLine*> found;
        for (const CFoundLine& line : page.lines) {
            if (line.TrueRole() == Role::Body && std::ranges::find(found, line.truth.line) == found.end()) {
                found.push_back(line.truth.line);
            }
        }
        std::vector<const Typeset::CPrintedLine*> truth = found;
        std::ranges::sort(truth, {}, [&](const Typeset::CPrintedLine* line) { return truthOrder.at(line); });
        if (found.empty()) {
            return;
        }
        const std::string columns = ColumnsName(ColumnCountOf(document.truth, print));
        bool isWhole = true;
        for (std::size_t index = 0; index + 1 < found.size(); ++index) {
            const auto place = std::ranges::find(truth, found[index]);
            const bool isRight = place + 1 == truth.end() || *(place + 1) == found[index + 1];
            isWhole = isWhole && isRight;
            CountShare("reading order of body lines, " + columns, isRight, pageIndex, found[index]->Text());
        }
        CountShare("pages in reading order, " + columns, isWhole && found.back() == truth.back(), pageIndex,
                   "page " + std::to_string(pageIndex + 1));
    }

    // Whose output is judged, and by which figures.
    enum class WordFigures { Document, PagePass, PageAlone };

    static std::string SuffixOf(WordFigures figures)
    {
        switch (figures) {
        case WordFigures::Document:
            return "";
        case WordFigures::PagePass:
            return " (page operation)";
        case WordFigures::PageAlone:
            return " (page operation alone)";
        }
        return "";
    }

    // Over the words read right: the size, weight and pitch of the run that holds the first letter of each.
    void JudgeWords(const Json& page, int pageIndex, WordFigures figures)
    {
        const std::string suffix = SuffixOf(figures);
        const CFoundPage found = Collect(page, pageIndex);
        for (const CFoundPage::CParagraph& paragraph : found.paragraphs) {
            std::vector<CPrintedWordOf> truthWords;
            const Typeset::CPrintedLine* last = nullptr;
            for (const Typeset::CLineTruth& line : paragraph.lines) {
                if (std::exchange(last, line.line) != line.line) {
                    for (const Typeset::CPrintedWord& word : line.line->words) {
                        truthWords.push_back({&word, line.line});
                    }
                }
            }
            std::size_t next = 0;
            for (const auto& [text, position] : WordsOf(paragraph.json->value("text", ""))) {
                const auto end =
                    truthWords.begin() + static_cast<std::ptrdiff_t>(std::min(truthWords.size(), next + WordWindow));
                const auto match = std::find_if(truthWords.begin() + static_cast<std::ptrdiff_t>(next), end,
                                                [&](const CPrintedWordOf& word) { return TextOf(*word.word) == text; });
                if (match == end) {
                    continue;
                }
                next = static_cast<std::size_t>(match - truthWords.begin()) + 1;
                JudgeWord(*match, RunAt(*paragraph.json, position), pageIndex, figures);
                if (figures != WordFigures::PageAlone) {
                    CountLetterFormattings(*match->word, *paragraph.json, position, letterCensus[suffix]);
                }
            }
        }
    }

    static std::u32string TextOf(const Typeset::CPrintedWord& word)
    {
        std::u32string text;
        std::ranges::transform(word.letters, std::back_inserter(text), &Typeset::CPrintedLetter::code);
        return text;
    }

    void JudgeWord(const CPrintedWordOf& word, const Json* run, int pageIndex, WordFigures figures)
    {
        const std::string suffix = SuffixOf(figures);
        const Typeset::CTextStyle& truth = word.word->letters[word.word->letters.size() / 2].style;
        const Json none = Json::object();
        const Json& found = run != nullptr ? *run : none;
        std::string text;
        const std::u32string letters = TextOf(*word.word);
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(letters.data()),
                                      static_cast<int32_t>(letters.size()))
            .toUTF8String(text);
        const auto count = [&](const std::string& name, bool isRight, const std::string& compared) {
            evaluation.shares[{name + suffix, document.source}].Add(isRight);
            // A line's words tend to be wrong together: the first of them stands for the line.
            if (!isRight && reportedLines.insert({name + suffix, word.line}).second) {
                evaluation.mistakes.push_back(DescribeMistake(name + suffix + ": wrong", document, pageIndex,
                                                              compared + text + " in: " + word.line->Text()));
            }
        };
        count("word sizes within half a point", std::abs(found.value("size", 0.0) - truth.size) <= SizeTolerance,
              Compared({found.value("size", 0.0)}, {truth.size}));
        const auto weightOf = [](bool isBold) { return isBold ? std::string("bold") : std::string("regular"); };
        count("words bold right", found.value("bold", false) == truth.isBold,
              "(" + weightOf(found.value("bold", false)) + " for " + weightOf(truth.isBold) + ") ");
        if (figures == WordFigures::PagePass) {
            return;
        }
        count("words fixed pitch right", IsFixedPitch(found.value("font", "")) == IsFixedPitch(truth.family),
              "(" + found.value("font", "no font") + " for " + std::string(truth.family) + ") ");
        if (figures == WordFigures::Document) {
            count("words of " + std::string(truth.family) + " in their family",
                  IsFamilyOrItsTwin(found.value("font", ""), truth.family),
                  "(" + found.value("font", "no font") + ") ");
        }
    }

    // What tells two formattings of the output apart, as the truth's formatting key does, as text.
    static std::string FormattingOf(const Json* run)
    {
        if (run == nullptr) {
            return "no formatting";
        }
        std::ostringstream text;
        text << run->value("font", "no font") << " " << run->value("size", 0.0);
        for (const char* flag : {"bold", "italic", "strikeout", "small_caps", "subscript", "superscript"}) {
            text << (run->value(flag, false) ? std::string(" ") + flag : "");
        }
        return text.str();
    }

    // A true style as FormattingOf writes a formatting of the output.
    static std::string NameOf(const Typeset::CFormattingKey& style)
    {
        std::ostringstream text;
        text << style.family << " " << style.size << (style.isBold ? " bold" : "") << (style.isItalic ? " italic" : "")
             << (style.isStruckOut ? " strikeout" : "") << (style.isSmallCapitals ? " small_caps" : "")
             << (style.shift == Typeset::ScriptShift::Subscript     ? " subscript"
                 : style.shift == Typeset::ScriptShift::Superscript ? " superscript"
                                                                    : "");
        return text.str();
    }

    // Sizes that differ by less than a reader tells apart, as those of type scaled with its page, are one style.
    static Typeset::CFormattingKey TrueStyleOf(const Typeset::CTextStyle& style)
    {
        Typeset::CFormattingKey key(style);
        key.size = std::round(key.size / SizeTolerance) * SizeTolerance;
        return key;
    }

    static void CountLetterFormattings(const Typeset::CPrintedWord& word, const Json& paragraph, int position,
                                       CLetterCensus& census)
    {
        for (const Typeset::CPrintedLetter& letter : word.letters) {
            ++census[FormattingOf(RunAt(paragraph, position++))][TrueStyleOf(letter.style)];
        }
    }

    // A formatting is pure when one true style holds nearly all of its letters; a document should have as many
    // formattings as true styles.
    void JudgeFormattings(const CLetterCensus& census, const std::string& suffix)
    {
        std::set<Typeset::CFormattingKey> trueStyles;
        CShare& pure = evaluation.shares[{"letters in pure formattings" + suffix, document.source}];
        for (const auto& [formatting, styles] : census) {
            int total = 0;
            int most = 0;
            for (const auto& [style, count] : styles) {
                trueStyles.insert(style);
                total += count;
                most = std::max(most, count);
            }
            const bool isPure = most >= PureFormattingShare * total;
            pure.Add({.rightCount = isPure ? total : 0, .count = total});
            if (!isPure) {
                std::string text = formatting + " holds";
                const char* separator = " ";
                for (const auto& [style, count] : styles) {
                    text.append(std::exchange(separator, ", ")).append(NameOf(style)).append(": ");
                    text.append(std::to_string(count));
                }
                evaluation.mistakes.push_back(
                    DescribeMistake("letters in pure formattings" + suffix + ": wrong", document, 0, text));
            }
        }
        evaluation.counts[{"formattings against true styles" + suffix, document.source}].Add(
            {.foundCount = std::ssize(census), .trueCount = std::ssize(trueStyles)});
    }
};

} // namespace

void JudgeDocument(const CRecognizedDocument& document, std::span<const Host::Json> documentPages,
                   std::span<const Host::Json> pagePages, std::span<const Host::Json> pagesAlone,
                   CEvaluation& evaluation)
{
    CDocumentJudge(document, evaluation).Judge(documentPages, pagePages, pagesAlone);
}

} // namespace Train
