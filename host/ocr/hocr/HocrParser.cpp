/*
 * Turns the bytes of an hOCR document into checked pages of blocks, lines, words and letters.
 * ForEachPart walks the XML tree and offers each element of a known class to a visitor, which
 * either deals with its inside itself or lets the walk go on there. Language, text marks and
 * nesting depth travel down in CInherited, copied at each level. A CPageParser per page gathers
 * lines into blocks, and its page size must be known before any box is read. Unusable input ends
 * the whole parse with a CInputError.
 */
#include "host/ocr/hocr/HocrParser.h"

#include "host/ocr/InputError.h"
#include "host/ocr/LetterShape.h"
#include "host/ocr/hocr/HocrTitle.h"
#include "host/ocr/hocr/Resolution.h"

#include <pugixml.hpp>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Host {

namespace {

// ForEachPart and ParseLetters call themselves once for each level, so this also bounds the stack
// they use.
constexpr int MaxNestingDepth = 100;
constexpr int MaxPageSide = 32767;
constexpr int MaxWordLength = 10000;
// A dense newspaper page holds about 40,000. Each letter costs some hundred bytes by the end of the analysis, so this
// bounds what a damaged page can take.
constexpr int MaxPageLetterCount = 100'000;
// Every word keeps a copy of its language; a tag with all its subtags takes far fewer bytes.
constexpr std::size_t MaxLanguageTagLength = 64;
constexpr int MinResolution = 50;
constexpr int MaxResolution = 4800;
// Half a pixel down or up for each pixel across, about 27 degrees.
constexpr double MaxBaselineSlope = 0.5;

constexpr char32_t ObjectReplacementCharacter = 0xFFFC;
constexpr char32_t ReplacementCharacter = 0xFFFD;

// Other is an element without meaning here: the walk passes through it and never shows it to a
// visitor.
enum class ElementClass { Other, Page, Area, Picture, Separator, Line, Word, Letter };

// Compares the whole class attribute with the table. An element without the attribute, or with a
// class that is not listed, such as a paragraph, is Other.
ElementClass Classify(const pugi::xml_node& element)
{
    static constexpr std::pair<std::string_view, ElementClass> Classes[] = {
        {"ocrx_cinfo", ElementClass::Letter},       {"ocrx_word", ElementClass::Word},
        {"ocr_line", ElementClass::Line},           {"ocr_header", ElementClass::Line},
        {"ocr_footer", ElementClass::Line},         {"ocr_caption", ElementClass::Line},
        {"ocr_textfloat", ElementClass::Line},      {"ocr_carea", ElementClass::Area},
        {"ocr_photo", ElementClass::Picture},       {"ocr_image", ElementClass::Picture},
        {"ocr_separator", ElementClass::Separator}, {"ocr_page", ElementClass::Page}};
    const std::string_view name = element.attribute("class").value();
    const auto* found = std::ranges::find(Classes, name, [](const auto& entry) { return entry.first; });
    return found != std::end(Classes) ? found->second : ElementClass::Other;
}

// The title only views text that the XML document owns, so the document must outlive it. A missing
// attribute reads as an empty title, in which no property is found.
CHocrTitle TitleOf(const pugi::xml_node& element)
{
    return CHocrTitle(element.attribute("title").value());
}

// Clamps before it rounds, so that a number far too large for an int is cut to the limit first.
// Needs low <= high.
int RoundInto(double value, int low, int high)
{
    return static_cast<int>(std::lround(std::clamp<double>(value, low, high)));
}

// What an element hands down to everything inside it.
struct CInherited {
    int depth = 0;
    // A view into the XML document, or this literal when no element around the text states a
    // language. ParseWord makes the copy that outlives the document.
    std::string_view language = "en";
    COcrMarks marks;

    CInherited Enter(const pugi::xml_node& element) const;
};

// Returns what holds inside the element, with its own tag and language counted in. The outer state
// is left as it was, so nothing leaks to the element's siblings.
CInherited CInherited::Enter(const pugi::xml_node& element) const
{
    CInherited inner = *this;
    if (++inner.depth > MaxNestingDepth) {
        throw CInputError("elements are nested too deeply");
    }
    if (const pugi::xml_attribute attribute = element.attribute("lang")) {
        inner.language = attribute.value();
        if (inner.language.size() > MaxLanguageTagLength) {
            throw CInputError("a language tag is longer than " + std::to_string(MaxLanguageTagLength) + " bytes");
        }
    }
    const std::string_view tag = element.name();
    // Marks only add up on the way down: a bold tag inside an italic one gives both.
    inner.marks.isBold |= tag == "strong" || tag == "b";
    inner.marks.isItalic |= tag == "em" || tag == "i";
    inner.marks.isUnderlined |= tag == "u";
    inner.marks.isSuperscript |= tag == "sup";
    inner.marks.isSubscript |= tag == "sub" && !inner.marks.isSuperscript;
    return inner;
}

// Calls visit(element, class, inherited) for the elements with an hOCR class below a node. The search goes on inside
// those for which it returns false.
template<class Visit>
void ForEachPart(const pugi::xml_node& parent, const CInherited& outer, Visit&& visit)
{
    for (const pugi::xml_node& child : parent) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const CInherited inherited = outer.Enter(child);
        const ElementClass elementClass = Classify(child);
        // A visitor that returns true has dealt with everything inside the element; going on there
        // as well would deliver the same parts twice.
        if (elementClass == ElementClass::Other || !visit(child, elementClass, inherited)) {
            ForEachPart(child, inherited, visit);
        }
    }
}

[[noreturn]] void ThrowWordTooLong()
{
    throw CInputError("a word has more than " + std::to_string(MaxWordLength) + " letters");
}

// A word that is too long is refused as soon as it is, since each letter takes many times its bytes.
void AppendLetters(std::string_view utf8, const CHocrLetter& pattern, std::vector<CHocrLetter>& letters)
{
    for (std::ptrdiff_t position = 0; position < std::ssize(utf8);) {
        UChar32 code = 0;
        // Moves the position past one whole code point, and makes the code negative if the bytes
        // are malformed.
        U8_NEXT(utf8.data(), position, std::ssize(utf8), code);
        if (code < 0) {
            throw CInputError("the text is not valid UTF-8");
        }
        // Line breaks and indents of the markup end here, which keeps the promise that a word has
        // no spaces. They do not count towards its length.
        if (u_isUWhiteSpace(code) || u_iscntrl(code)) {
            continue;
        }
        // To the library an object replacement character is an embedded object, and there is none here.
        const bool isReserved = static_cast<char32_t>(code) == ObjectReplacementCharacter || U_IS_UNICODE_NONCHAR(code);
        if (std::ssize(letters) == MaxWordLength) {
            ThrowWordTooLong();
        }
        // The pattern brings the box, marks and confidence, so several code points in one letter
        // element share them.
        letters.push_back(pattern);
        letters.back().code = isReserved ? ReplacementCharacter : static_cast<char32_t>(code);
    }
}

// Rounds the angle to the nearest quarter turn. Nothing means that no angle is stated, which
// ParseLine must tell from a stated 0.
std::optional<TextTop> ReadTextTop(const CHocrTitle& title)
{
    static constexpr TextTop TopsByQuarterTurn[] = {TextTop::Up, TextTop::Left, TextTop::Down, TextTop::Right};
    const std::optional<double> angle = title.FindNumber("textangle");
    if (!angle) {
        return std::nullopt;
    }
    // Adding a full turn makes a negative angle positive before it becomes an index: -90 gives
    // 270, then 3, which is Right; 90 gives 450, then 5 % 4 = 1, which is Left.
    const double degreesAnticlockwise = std::fmod(*angle, 360) + 360;
    return TopsByQuarterTurn[std::lround(degreesAnticlockwise / 90) % 4];
}

// Whether the letters are too many to stand side by side in so narrow a box.
bool IsColumn(const CHocrLine& line)
{
    constexpr float MinLengthInXHeights = 3;
    float length = 0;
    for (const CHocrWord& word : line.words) {
        for (const CHocrLetter& letter : word.letters) {
            length += GetLetterShape(letter.code).width;
        }
    }
    // The box must be more than one and a half times as high as wide: 20 by 31 passes, 20 by 30
    // does not. The length keeps a lone narrow letter, which is tall too, from counting as a
    // column.
    return 2 * line.box.Height() > 3 * line.box.Width() && length >= MinLengthInXHeights;
}

// A baseline that is too steep, or further from the bottom of the box than the line is high, is
// dropped and not refused, since a line can do without one.
std::optional<CHocrBaseline> ReadBaseline(const CHocrTitle& title, const Tsl::CRect& lineBox)
{
    const auto numbers = title.FindNumbers<2>("baseline");
    if (!numbers) {
        return std::nullopt;
    }
    const auto [slope, offset] = *numbers;
    const bool isPlausible = std::abs(slope) <= MaxBaselineSlope && std::abs(offset) <= lineBox.Height();
    return isPlausible ? std::optional(CHocrBaseline{slope, offset}) : std::nullopt;
}

// The x-height is what remains of the font size without ascenders and descenders: 40 - 10 - 8 =
// 22. It takes all three properties; without one of them, or with an implausible result, the line
// has none.
std::optional<int> ReadXHeight(const CHocrTitle& title, int lineHeight)
{
    const auto size = title.FindNumber("x_size");
    const auto ascenders = title.FindNumber("x_ascenders");
    const auto descenders = title.FindNumber("x_descenders");
    if (!size || !ascenders || !descenders) {
        return std::nullopt;
    }
    // A line of dots is far lower than its font's x-height, so the line's own height is only a loose bound.
    constexpr int MaxXHeightPerLineHeight = 10;
    const double xHeight = *size - *ascenders - *descenders;
    const bool isPlausible = xHeight >= 1 && xHeight <= std::min(MaxXHeightPerLineHeight * lineHeight, MaxPageSide);
    return isPlausible ? std::optional(static_cast<int>(std::lround(xHeight))) : std::nullopt;
}

Tsl::CSize ReadPageSize(const CHocrTitle& title)
{
    const auto box = title.FindNumbers<4>("bbox");
    if (!box) {
        throw CInputError("a page has no box");
    }
    // Only the right and bottom count: the page reaches from 0 to them, as the boxes inside it are
    // measured from there too. Fractions are cut off.
    const auto [left, top, right, bottom] = *box;
    if (std::min(right, bottom) < 1 || std::max(right, bottom) > MaxPageSide) {
        throw CInputError("a page's sides must be from 1 to " + std::to_string(MaxPageSide) + " pixels long");
    }
    return {static_cast<int>(right), static_cast<int>(bottom)};
}

// 0 when the page has none.
int ReadResolution(const CHocrTitle& title)
{
    const double resolution = title.FindNumber("scan_res").value_or(0);
    if (resolution != 0 && (resolution < MinResolution || resolution > MaxResolution)) {
        throw CInputError("a page's resolution must be from " + std::to_string(MinResolution) + " to " +
                          std::to_string(MaxResolution) + " dots per inch");
    }
    return static_cast<int>(std::lround(resolution));
}

// Only the last part of the path is kept, so that a file cannot make the reader open another folder.
std::string ReadImageName(const CHocrTitle& title)
{
    const std::string_view path = title.Find("image").value_or("");
    // Without a separator, find_last_of gives npos, and npos + 1 wraps round to 0, so the whole
    // name is kept.
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

// The recogniser may make a word of a mark that belongs on the letter before it.
void AddWord(CHocrWord word, CHocrLine& line)
{
    // A mark that opens a line has no letter before it and stays a word of its own. The word must
    // have at least one letter, which ParseWord sees to.
    if (line.words.empty() || !IsCombiningMark(word.letters.front().code)) {
        line.words.push_back(std::move(word));
    } else {
        CHocrWord& last = line.words.back();
        last.letters.insert(last.letters.end(), word.letters.begin(), word.letters.end());
        last.box |= word.box;
    }
    // Each part was within the limit on its own, but joined they may exceed it.
    if (std::ssize(line.words.back().letters) > MaxWordLength) {
        ThrowWordTooLong();
    }
}

// Builds one page and is then spent, since Parse moves the page out. While a text block is open,
// it is the last block of the page.
class CPageParser {
public:
    CHocrPage Parse(const pugi::xml_node& element, const CInherited& inherited);

private:
    CHocrPage page;
    // Whether the next line may join the last block.
    bool isTextBlockOpen = false;
    int letterCount = 0;

    bool ParsePart(const pugi::xml_node& element, ElementClass elementClass, const CInherited& inherited);
    void ParseArea(const pugi::xml_node& element, const CInherited& inherited);
    void ParseLine(const pugi::xml_node& element, const CInherited& inherited);
    bool RunsDownwards(const CHocrLine& line) const;
    void AddLine(CHocrLine line, TextTop top);
    void ParseWord(const pugi::xml_node& element, const CInherited& inherited, CHocrLine& line);
    void ParseLetters(const pugi::xml_node& parent, const CInherited& inherited, CHocrLetter pattern,
                      std::vector<CHocrLetter>& letters) const;
    std::optional<Tsl::CRect> FindBox(const CHocrTitle& title, std::string_view property) const;
    Tsl::CRect GetBox(const pugi::xml_node& element) const;
};

CHocrPage CPageParser::Parse(const pugi::xml_node& element, const CInherited& inherited)
{
    const CHocrTitle title = TitleOf(element);
    // The size comes first, because FindBox cuts each box to it.
    page.size = ReadPageSize(title);
    page.resolution = ReadResolution(title);
    page.imageName = ReadImageName(title);
    page.imageIndex = RoundInto(title.FindNumber("ppageno").value_or(0), 0, std::numeric_limits<int>::max());
    ForEachPart(element, inherited, std::bind_front(&CPageParser::ParsePart, this));
    // Has to wait until the lines are parsed: a missing or doubtful resolution is judged by their
    // x-heights.
    page.resolution = ChooseResolution(page);
    return std::move(page);
}

// The result tells ForEachPart whether the inside is done. Areas and lines parse their own, while
// the walk goes on inside a picture or separator, so that lines in it become blocks after it.
bool CPageParser::ParsePart(const pugi::xml_node& element, ElementClass elementClass, const CInherited& inherited)
{
    switch (elementClass) {
    case ElementClass::Area:
        ParseArea(element, inherited);
        return true;
    case ElementClass::Line:
        ParseLine(element, inherited);
        return true;
    case ElementClass::Picture:
    case ElementClass::Separator:
        page.blocks.push_back(
            {.kind = elementClass == ElementClass::Picture ? OcrBlockKind::Picture : OcrBlockKind::Separator,
             .box = GetBox(element)});
        isTextBlockOpen = false;
        return false;
    case ElementClass::Word:
    case ElementClass::Letter:
        throw CInputError("there is text outside any line");
    case ElementClass::Page:
        throw CInputError("a page lies inside another");
    case ElementClass::Other:
        break;
    }
    return false;
}

void CPageParser::ParseArea(const pugi::xml_node& element, const CInherited& inherited)
{
    const Tsl::CRect box = GetBox(element);
    const std::size_t first = page.blocks.size();
    // Closed before and after, so that lines of this area never join a block from outside it.
    isTextBlockOpen = false;
    ForEachPart(element, inherited, std::bind_front(&CPageParser::ParsePart, this));
    isTextBlockOpen = false;
    // The stated box can only be given to a block that is alone in the area. When turned lines or
    // a picture split the area, each block keeps the box it has.
    if (page.blocks.size() == first + 1 && page.blocks.back().kind == OcrBlockKind::Text) {
        page.blocks.back().box |= box;
    }
}

// The words are read first, because whether the line is a column depends on its letters. Only then
// can the orientation be settled, and with it the baseline, the x-height and the block to join.
void CPageParser::ParseLine(const pugi::xml_node& element, const CInherited& inherited)
{
    CHocrLine line{.box = GetBox(element)};
    ForEachPart(element, inherited, [&](const pugi::xml_node& part, ElementClass partClass, const CInherited& inner) {
        if (partClass == ElementClass::Word) {
            ParseWord(part, inner, line);
        }
        return partClass == ElementClass::Word;
    });
    // Words without letters have been dropped by now, so a line of nothing but blanks vanishes
    // here.
    if (line.words.empty()) {
        if (element.text()) {
            throw CInputError("a line has text but no word boxes");
        }
        return;
    }
    const CHocrTitle title = TitleOf(element);
    const std::optional<TextTop> statedTop = ReadTextTop(title);
    // A stated angle, even 0, outranks the guess from the line's shape.
    const bool isColumn = !statedTop && RunsDownwards(line);
    const TextTop top = isColumn ? TextTop::Right : statedTop.value_or(TextTop::Up);
    // A column of other scripts is ordinary text turned on its side.
    const bool isVerticalWriting = isColumn && line.HasLetter(IsChineseOrJapanese);
    const bool isSideways = top == TextTop::Left || top == TextTop::Right;
    // The baseline is measured from the bottom of the box, which is the foot of the letters only
    // when they stand upright.
    line.baseline = top == TextTop::Up ? ReadBaseline(title, line.box) : std::nullopt;
    // In a sideways line, the letters' height runs across the box.
    line.xHeight = ReadXHeight(title, isSideways ? line.box.Width() : line.box.Height());
    AddLine(std::move(line), top);
    // Comes after AddLine, which may have opened the block this belongs to. One such line is
    // enough to mark the block.
    page.blocks.back().isVerticalWriting |= isVerticalWriting;
}

// The recogniser gives no angle to a line that it has read from the top down. A short one goes with the lines before.
bool CPageParser::RunsDownwards(const CHocrLine& line) const
{
    const bool followsColumn = isTextBlockOpen && page.blocks.back().top == TextTop::Right;
    // After a column, a single character in a box of 20 by 20 is taken as its continuation;
    // elsewhere it is upright text.
    return IsColumn(line) || (followsColumn && line.box.Width() < 2 * line.box.Height());
}

void CPageParser::AddLine(CHocrLine line, TextTop top)
{
    // A block has one orientation.
    if (!isTextBlockOpen || page.blocks.back().top != top) {
        page.blocks.push_back({.box = line.box, .top = top});
        isTextBlockOpen = true;
    }
    CHocrBlock& block = page.blocks.back();
    for (const CHocrWord& word : line.words) {
        block.box |= word.box;
    }
    block.lines.push_back(std::move(line));
}

void CPageParser::ParseWord(const pugi::xml_node& element, const CInherited& inherited, CHocrLine& line)
{
    const double confidence = TitleOf(element).FindNumber("x_wconf").value_or(FullConfidence);
    CHocrWord word{.box = GetBox(element),
                   .language = std::string(inherited.language),
                   .confidence = RoundInto(confidence, 0, FullConfidence)};
    // The letters start with the word's confidence, which a letter element may replace with its
    // own.
    ParseLetters(element, inherited, {.confidence = word.confidence}, word.letters);
    if (word.letters.empty()) {
        return;
    }
    letterCount += static_cast<int>(word.letters.size());
    if (letterCount > MaxPageLetterCount) {
        throw CInputError("a page has more than " + std::to_string(MaxPageLetterCount) + " letters");
    }
    // The whole page is the box of a word whose place the recogniser has lost.
    if (word.box == Tsl::CRect::FromSize(page.size)) {
        word.box = line.box;
    }
    // Must follow the repair of the box: a mark joined to the word before would otherwise spread
    // that word's box over the page.
    AddWord(std::move(word), line);
}

// Gathers letters in document order, however deep they are nested. The pattern is passed by value,
// so a box or confidence found in one element reaches what is inside it but not what follows it.
void CPageParser::ParseLetters(const pugi::xml_node& parent, const CInherited& inherited, CHocrLetter pattern,
                               std::vector<CHocrLetter>& letters) const
{
    pattern.marks = inherited.marks;
    for (const pugi::xml_node& child : parent) {
        // The default parse keeps no comments or processing instructions, so a child that is not
        // an element is text.
        if (child.type() != pugi::node_element) {
            AppendLetters(child.value(), pattern, letters);
            continue;
        }
        CHocrLetter inner = pattern;
        if (Classify(child) == ElementClass::Letter) {
            const CHocrTitle title = TitleOf(child);
            if (!title.Find("x_bboxes")) {
                continue; // The other readings that the recogniser weighed.
            }
            // A box outside the page leaves the letter without one, and the letter itself is kept.
            inner.box = FindBox(title, "x_bboxes");
            inner.confidence = RoundInto(title.FindNumber("x_conf").value_or(pattern.confidence), 0, FullConfidence);
        }
        ParseLetters(child, inherited.Enter(child), inner, letters);
    }
}

// Nothing when the property is missing or the box lies outside the page.
std::optional<Tsl::CRect> CPageParser::FindBox(const CHocrTitle& title, std::string_view property) const
{
    const auto numbers = title.FindNumbers<4>(property);
    if (!numbers) {
        return std::nullopt;
    }
    // Puts inverted corners in order: 30 and 10 become left 10 and right 30.
    const auto [left, right] = std::minmax((*numbers)[0], (*numbers)[2]);
    const auto [top, bottom] = std::minmax((*numbers)[1], (*numbers)[3]);
    if (right < 0 || bottom < 0 || left > page.size.width || top > page.size.height) {
        return std::nullopt;
    }
    // The box is cut to the page but keeps at least one pixel each way: on a page 100 wide, 90 to
    // 120 becomes 90 to 100, and 50 to 50 becomes 50 to 51.
    const int x = RoundInto(left, 0, page.size.width - 1);
    const int y = RoundInto(top, 0, page.size.height - 1);
    return Tsl::CRect(x, y, RoundInto(right, x + 1, page.size.width), RoundInto(bottom, y + 1, page.size.height));
}

// For elements that cannot do without a box; a letter goes through FindBox and may lack one.
Tsl::CRect CPageParser::GetBox(const pugi::xml_node& element) const
{
    const std::optional<Tsl::CRect> box = FindBox(TitleOf(element), "bbox");
    if (!box) {
        throw CInputError(std::string("an ") + element.attribute("class").value() + " has no box inside the page");
    }
    return *box;
}

} // namespace

std::vector<CHocrPage> ParseHocr(std::string_view bytes)
{
    if (bytes.empty()) {
        throw CInputError("the file is empty");
    }
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    if (!result) {
        throw CInputError("not well-formed hOCR at byte " + std::to_string(result.offset) + ": " +
                          result.description());
    }
    std::vector<CHocrPage> pages;
    // The walk starts at the root, so a language on the html element reaches the pages. Parts
    // outside a page are passed over.
    ForEachPart(document, {}, [&](const pugi::xml_node& part, ElementClass partClass, const CInherited& inherited) {
        if (partClass == ElementClass::Page) {
            pages.push_back(CPageParser().Parse(part, inherited));
        }
        return partClass == ElementClass::Page;
    });
    if (pages.empty()) {
        throw CInputError("not hOCR: there is no ocr_page element");
    }
    // Pages are numbered through a list of image files, but each file begins with its first picture.
    for (std::size_t i = 1; i < pages.size(); ++i) {
        const bool sharesImage = pages[i].imageName == pages[i - 1].imageName;
        pages[i].imageIndex = sharesImage ? pages[i].imageIndex : 0;
    }
    return pages;
}

} // namespace Host
