#include "host/fonts/FontFamilies.h"
#include "tools/typeset/generator/design/Design.h"

// The numbers in this file are the data: the ranges and odds of what printed matter does.

namespace Typeset {

namespace {

using Host::FontClass;

struct CPaper {
    double width;
    double height;
};

constexpr CPaper A4{595, 842};
constexpr CPaper UsLetter{612, 792};
constexpr CPaper B5{499, 709};
constexpr CPaper A5{420, 595};
constexpr CPaper Trade{432, 648};
constexpr CPaper Pocket{340, 540};

class CDesignChooser {
public:
    explicit CDesignChooser(CRandom& random) : random(random) {}

    CDesign Choose(Genre genre, Languages languages);

private:
    CRandom& random;
    CDesign design;
    CBodyDesign& body = design.body;
    CHeadingDesign& headings = design.headings;
    CListDesign& lists = design.lists;

    void ChooseCommonHabits();
    void FollowGenre();
    void TexManual();
    void WebManual();
    void Paper();
    void Textbook();
    void Novel();
    void Report();
    void Contract();
    void Letter();
    void Form();
    void Newspaper();
    void Typescript();

    void UsePaper(std::initializer_list<CPaper> papers);
    void UseFamily(double serifShare);
    std::string_view PickFamily(FontClass fontClass);
    void IndentParagraphs();
    void SpaceParagraphs();
    void ImitateTex();
    void ImitateWordProcessor();
    void ChooseHeadingLevels(double topScale);
    void ChooseMarkers();
    void ChooseForeignLanguage();
};

CDesign CDesignChooser::Choose(Genre genre, Languages languages)
{
    design.genre = genre;
    ChooseCommonHabits();
    ChooseMarkers();
    FollowGenre();
    body.programStyle.size = body.style.size * (genre == Genre::Typescript ? 1 : random.OneOf({0.85, 0.9, 1., 1.}));
    if (random.Chance(0.12) && languages == Languages::Any && genre != Genre::Typescript) {
        ChooseForeignLanguage();
    }
    return design;
}

void CDesignChooser::ChooseCommonHabits()
{
    design.resolution = random.Weighted<int>({{300, 70}, {200, 10}, {240, 6}, {400, 8}, {150, 4}, {600, 1}});
    UsePaper({A4, UsLetter});
    design.page.innerMargin = random.Uniform(0.08, 0.16);
    design.page.outerMargin = random.Chance(0.7) ? design.page.innerMargin : random.Uniform(0.08, 0.2);
    design.page.verticalMargin = random.Uniform(0.085, 0.125);
    design.page.gutter = random.Uniform(1.3, 3);

    body.style.size = random.OneOf({9., 10., 10., 10., 10.5, 11., 11., 12.});
    body.programStyle.family = PickFamily(FontClass::Monospaced);
    body.leading = random.Uniform(1.14, 1.34);
    body.displayGap = random.Uniform(0.3, 1.1);
    body.displayIndent = random.Uniform(1, 3.5);
    body.captionScale = random.OneOf({0.85, 0.9, 1.});
    body.maxSentences = random.Between(3, 9);
    body.indentsAfterHeading = random.Chance(0.25);

    headings.depth = random.Between(2, HeadingLevelCount);
    headings.numbers = random.Weighted<HeadingNumbers>({{HeadingNumbers::None, 3},
                                                        {HeadingNumbers::Decimal, 4},
                                                        {HeadingNumbers::DecimalWithStop, 2},
                                                        {HeadingNumbers::Outline, 1}});
    headings.chapterLabel = random.OneOf({ChapterLabel::Plain, ChapterLabel::Plain, ChapterLabel::Named});
    headings.hangs = random.Chance(0.75);
    headings.numberGap = random.Uniform(0.35, 1.15);
    headings.isJustified = random.Chance(0.3);
    headings.longShare = random.Uniform(0.03, 0.3);
    headings.maxSectionLength = random.Between(3, 12);

    design.notes = {.share = random.Chance(0.45) ? random.Uniform(0.03, 0.25) : 0,
                    .scale = random.Uniform(0.75, 0.92),
                    .shape = static_cast<NoteShape>(random.Between(0, static_cast<int>(NoteShape::LevelIndented))),
                    .numerals = random.Chance(0.88) ? Numerals::Decimal : Numerals::NoteSigns,
                    .gap = random.OneOf({0., 0., 0.15, 0.4}),
                    .ruleLength = random.OneOf({0., 0.25, 0.35, 0.4, 0.4, 1.})};
    design.hasRunningTitles = random.Chance(0.9);
}

void CDesignChooser::FollowGenre()
{
    switch (design.genre) {
    case Genre::TexManual:
        return TexManual();
    case Genre::WebManual:
        return WebManual();
    case Genre::Paper:
        return Paper();
    case Genre::Textbook:
        return Textbook();
    case Genre::Novel:
        return Novel();
    case Genre::Report:
        return Report();
    case Genre::Contract:
        return Contract();
    case Genre::Letter:
        return Letter();
    case Genre::Form:
        return Form();
    case Genre::Newspaper:
        return Newspaper();
    case Genre::Typescript:
        return Typescript();
    }
}

void CDesignChooser::TexManual()
{
    design.voice = Voice::Technical;
    UseFamily(0.95);
    ImitateTex();
    body.indent = random.Uniform(1, 1.8);
    body.gap = random.Chance(0.7) ? random.Uniform(0.15, 0.45) : 0;
    body.maxSentences = random.Between(2, 6);
    lists.itemGap = random.Chance(0.6) ? body.gap : lists.itemGap;
    ChooseHeadingLevels(random.Uniform(1.4, 2));
    headings.numbers = HeadingNumbers::Decimal;
    headings.chaptersStartPages = true;
    headings.questionShare = random.Chance(0.2) ? 0.8 : 0;
    design.hasContents = random.Chance(0.3);
    design.mix = {.list = 24, .definitions = 9, .listing = 22, .quotation = 2, .remark = 3, .table = 3, .index = 0.5};
}

void CDesignChooser::WebManual()
{
    design.voice = Voice::Technical;
    UseFamily(0.7);
    if (random.Chance(0.7)) {
        ImitateTex();
    } else {
        ImitateWordProcessor();
    }
    if (random.Chance(0.8)) {
        SpaceParagraphs();
    } else {
        IndentParagraphs();
    }
    body.maxSentences = random.Between(2, 5);
    lists.itemGap = random.OneOf({0., body.gap, body.gap, random.Uniform(0.3, 0.9)});
    lists.gapAround = std::max(body.gap, lists.itemGap);
    ChooseHeadingLevels(random.Uniform(1.5, 2.3));
    headings.numbers = random.OneOf({HeadingNumbers::Decimal, HeadingNumbers::Decimal, headings.numbers});
    headings.chapterLabel = random.OneOf({ChapterLabel::Above, headings.chapterLabel});
    headings.chaptersStartPages = true;
    headings.questionShare = random.Chance(0.25) ? 0.8 : 0;
    body.listingFrame = random.OneOf({ListingFrame::None, ListingFrame::Rules, ListingFrame::Shade});
    design.linkColor = random.OneOf({Image::BlackColor, Image::BlackColor, Image::CColor(30, 70, 150)});
    design.hasContents = random.Chance(0.3);
    design.mix = {.list = 30, .definitions = 7, .listing = 13, .quotation = 2, .remark = 5, .table = 3, .figure = 2};
}

void CDesignChooser::Paper()
{
    design.voice = Voice::Scholarly;
    UseFamily(0.95);
    ImitateTex();
    IndentParagraphs();
    design.page.columnCount = random.OneOf({1, 2, 2});
    if (design.page.columnCount > 1) {
        body.style.size = random.OneOf({9., 9.5, 10.});
        design.page.innerMargin = design.page.outerMargin = random.Uniform(0.07, 0.11);
    }
    ChooseHeadingLevels(random.Uniform(1, 1.45));
    design.mix = {
        .list = 12, .listing = 2, .quotation = 3, .remark = 6, .formula = 14, .table = 5, .figure = 6, .references = 3};
}

void CDesignChooser::Textbook()
{
    design.voice = random.OneOf({Voice::Scholarly, Voice::Scholarly, Voice::Technical, Voice::Business});
    UsePaper({B5, B5, Trade, A4, A5});
    UseFamily(0.85);
    ImitateTex();
    if (random.Chance(0.75)) {
        IndentParagraphs();
    } else {
        SpaceParagraphs();
    }
    ChooseHeadingLevels(random.Uniform(1.5, 2.4));
    headings.chapterLabel = random.OneOf({ChapterLabel::Above, headings.chapterLabel});
    headings.chaptersStartPages = true;
    body.dropCapitalLines = random.OneOf({0, 0, 0, 2, 3});
    design.hasContents = random.Chance(0.3);
    design.mix = {.list = 18,
                  .definitions = 3,
                  .listing = 3,
                  .quotation = 6,
                  .remark = 5,
                  .formula = 5,
                  .table = 4,
                  .figure = 6,
                  .verse = 1,
                  .references = 1.5,
                  .index = 1};
}

void CDesignChooser::Novel()
{
    design.voice = Voice::Narrative;
    UsePaper({A5, Trade, Pocket});
    UseFamily(1);
    body.habits = {.hyphenates = random.Chance(0.85), .minSpace = 0.8};
    body.indent = random.Uniform(0.9, 2);
    body.dropCapitalLines = random.OneOf({0, 0, 2, 3});
    ChooseHeadingLevels(random.Uniform(1.1, 1.8));
    headings.levels[0].alignment = random.OneOf({Alignment::Center, Alignment::Center, Alignment::Start});
    headings.depth = 1;
    headings.maxSectionLength = 40;
    headings.chapterLabel = random.OneOf({ChapterLabel::Above, ChapterLabel::Named, ChapterLabel::Plain});
    headings.chaptersStartPages = random.Chance(0.8);
    design.notes.share /= 4;
    design.hasContents = random.Chance(0.1);
    design.mix = {.quotation = 3, .dialogue = 45, .verse = 3, .ornament = 2};
}

void CDesignChooser::Report()
{
    design.voice = random.OneOf({Voice::Business, Voice::Business, Voice::Technical, Voice::Scholarly});
    UseFamily(0.45);
    ImitateWordProcessor();
    design.page.columnCount = random.Chance(0.12) ? 2 : 1;
    // Leaflets and programmes.
    if (body.gap > 0 && body.indent == 0 && random.Chance(0.06)) {
        body.alignment = random.OneOf({Alignment::Center, Alignment::Center, Alignment::End});
    }
    ChooseHeadingLevels(random.Uniform(1, 1.8));
    design.hasContents = random.Chance(0.25);
    design.mix = {.list = 35,
                  .definitions = 3,
                  .listing = 1,
                  .quotation = 3,
                  .remark = 3,
                  .table = 7,
                  .figure = 5,
                  .references = 1,
                  .signature = 1};
}

void CDesignChooser::Contract()
{
    design.voice = Voice::Legal;
    UseFamily(0.6);
    ImitateWordProcessor();
    lists.numberedShare = 0.95;
    lists.joinsNumbers = random.Chance(0.6);
    lists.itemGap = lists.gapAround = body.gap;
    ChooseHeadingLevels(random.Uniform(1, 1.2));
    headings.depth = random.Between(1, 2);
    design.mix = {.list = 130, .definitions = 6, .table = 3, .formLines = 3, .signature = 4};
}

void CDesignChooser::Letter()
{
    design.voice = Voice::Business;
    UseFamily(0.5);
    ImitateWordProcessor();
    ChooseHeadingLevels(1);
    design.hasRunningTitles = random.Chance(0.2);
    design.notes.share = 0;
    design.mix = {.list = 20, .table = 4};
}

void CDesignChooser::Form()
{
    design.voice = random.OneOf({Voice::Business, Voice::Legal});
    UseFamily(0.25);
    ImitateWordProcessor();
    body.maxSentences = 3;
    lists.bullets[0] = random.OneOf<std::string_view>({"☐", "□", "○", lists.bullets[0]});
    ChooseHeadingLevels(random.Uniform(1, 1.4));
    headings.depth = 2;
    headings.maxSectionLength = 4;
    design.mix = {.list = 50, .table = 35, .formLines = 130, .signature = 12};
}

void CDesignChooser::Newspaper()
{
    design.voice = Voice::Business;
    UseFamily(0.85);
    design.page.columnCount = random.OneOf({2, 3, 3, 3});
    design.page.innerMargin = design.page.outerMargin = random.Uniform(0.05, 0.09);
    design.page.gutter = random.Uniform(1.1, 1.8);
    design.page.hasColumnRules = random.Chance(0.35);
    body.style.size = random.OneOf({8., 8.5, 9., 9.5});
    body.leading = random.Uniform(1.05, 1.25);
    body.alignment = random.Chance(0.7) ? Alignment::Justified : Alignment::Start;
    body.habits = {.hyphenates = true, .minSpace = 0.75};
    body.indent = random.Uniform(0.8, 1.4);
    body.maxSentences = random.Between(2, 4);
    body.dropCapitalLines = random.OneOf({0, 0, 3, 4});
    lists.shape = random.OneOf({ListShape::RunIn, ListShape::MarkersStartLevel});
    lists.indent = 0;
    lists.hang = 1.1;
    ChooseHeadingLevels(random.Uniform(1.4, 2.2));
    headings.numbers = HeadingNumbers::None;
    headings.depth = 2;
    headings.longShare = 0.5;
    design.notes.share = 0;
    design.mix = {.list = 5, .quotation = 2, .table = 1, .figure = 5, .dialogue = 8};
}

void CDesignChooser::Typescript()
{
    design.voice = random.OneOf({Voice::Technical, Voice::Business, Voice::Narrative, Voice::Legal});
    body.style.family = body.programStyle.family;
    body.style.size = random.OneOf({10., 10., 12.});
    body.leading = random.OneOf({1., 1.2, 1.2, 1.2, 1.5, 2.});
    body.alignment = random.Chance(0.9) ? Alignment::Start : Alignment::Justified;
    body.habits = {.sentenceSpace = random.OneOf({1., 2.})};
    body.maxSentences = random.Between(1, 5);
    const double characterWidth = 0.6;
    body.indent = random.Chance(0.6) ? characterWidth * random.Between(2, 6) : 0;
    body.gap = body.indent == 0 || random.Chance(0.3) ? body.leading : 0;
    body.displayGap = body.leading;
    body.indentsAfterHeading = true;
    // Notes, labels and messages.
    if (random.Chance(0.3)) {
        design.page.outerMargin = random.Uniform(0.35, 0.55);
    }
    lists.shape = random.OneOf({ListShape::MarkersStartLevel, ListShape::MarkersStartLevel, ListShape::RunIn});
    lists.indent = characterWidth * random.Between(0, 4);
    lists.hang = characterWidth * random.Between(2, 4);
    lists.itemGap = random.OneOf({0., body.leading});
    lists.gapAround = std::max(body.gap, lists.itemGap);
    lists.bullets = {random.OneOf<std::string_view>({"-", "-", "*", "o", "•"}), "-", "+"};
    for (CHeadingLevel& level : headings.levels) {
        level = {.style = body.style, .spaceBefore = body.leading, .spaceAfter = random.OneOf({0., body.leading})};
        level.style.isUnderlined = random.Chance(0.3);
        level.isInCapitals = random.Chance(0.4);
    }
    design.notes.scale = 1;
    design.mix = {.list = 22, .definitions = 3, .listing = 2, .quotation = 3, .table = 2, .signature = 1};
}

void CDesignChooser::UsePaper(std::initializer_list<CPaper> papers)
{
    const CPaper paper = random.OneOf(papers);
    design.page.width = paper.width;
    design.page.height = paper.height;
}

void CDesignChooser::UseFamily(double serifShare)
{
    const bool hasSerifs = random.Chance(serifShare);
    body.style.family = PickFamily(hasSerifs ? FontClass::Serif : FontClass::SansSerif);
    if (random.Chance(0.35)) {
        body.style.family = hasSerifs ? random.OneOf<std::string_view>({"Times New Roman", "CMU Serif"})
                                      : random.OneOf<std::string_view>({"Arial", "Carlito"});
    }
}

std::string_view CDesignChooser::PickFamily(FontClass fontClass)
{
    while (true) {
        if (const Host::CFontFamily& family = random.Pick(Host::GetFontFamilies()); family.fontClass == fontClass) {
            return family.name;
        }
    }
}

void CDesignChooser::IndentParagraphs()
{
    body.indent = random.Chance(0.85) ? random.Uniform(0.9, 1.8) : random.Uniform(1.8, 3.6);
    body.gap = random.Chance(0.8) ? 0 : random.Uniform(0.1, 0.6);
}

void CDesignChooser::SpaceParagraphs()
{
    body.indent = 0;
    body.gap = random.Chance(0.75) ? random.Uniform(0.3, 0.8) : random.Uniform(0.8, 1.4);
}

void CDesignChooser::ImitateTex()
{
    body.alignment = random.Chance(0.92) ? Alignment::Justified : Alignment::Start;
    body.leading = random.Chance(0.85) ? random.Uniform(1.17, 1.26) : body.leading;
    body.habits = {.hyphenates = random.Chance(0.9),
                   .breaksAfterSlash = random.Chance(0.6),
                   .minSpace = 0.7,
                   .maxSpace = random.OneOf({4., 8., 100.}),
                   .sentenceSpace = random.OneOf({1., 1.35, 1.35})};
    design.page.gapStretch = random.OneOf({0., 0.3, 0.6});
    lists.shape = random.Chance(0.85) ? ListShape::MarkersEndLevel : ListShape::MarkersStartLevel;
    lists.indent = 0;
    lists.hang = random.Chance(0.75) ? random.Uniform(1.8, 2.8) : random.Uniform(1, 1.8);
    lists.markerGap = random.Uniform(0.4, 0.85);
    lists.itemGap = random.OneOf({0., 0.25, 0.4, 0.6, 0.8, 0.8});
    lists.gapAround = std::max(lists.itemGap, random.Uniform(0.2, 1));
}

void CDesignChooser::ImitateWordProcessor()
{
    body.alignment = random.Chance(0.62) ? Alignment::Start : Alignment::Justified;
    body.leading = random.Weighted<double>({{1.15, 4}, {1.22, 3}, {1.32, 3}, {1.4, 2}, {1.73, 1.5}, {2.3, 0.5}});
    body.habits = {.hyphenates = random.Chance(0.1), .sentenceSpace = random.Chance(0.12) ? 2. : 1.};
    if (random.Chance(0.75)) {
        SpaceParagraphs();
        // Now and then nothing but a short line shows where a paragraph ends.
        body.gap = random.Chance(0.03) ? 0 : body.gap;
    } else {
        IndentParagraphs();
        body.indent = random.OneOf({body.indent, 3.});
        body.indentsAfterHeading = random.Chance(0.7);
    }
    lists.shape = random.Weighted<ListShape>(
        {{ListShape::MarkersStartLevel, 7}, {ListShape::MarkersEndLevel, 1}, {ListShape::RunIn, 2}});
    lists.indent = random.OneOf({0., 0., 1., 1.6, 1.6, 3.});
    lists.hang = random.OneOf({1., 1.6, 1.6, 1.8, 2.4, 3.2});
    lists.itemGap = random.OneOf({0., 0., 0.25, body.gap});
    lists.gapAround = random.Chance(0.85) ? std::max(body.gap, lists.itemGap) : lists.itemGap;
}

void CDesignChooser::ChooseHeadingLevels(double topScale)
{
    CTextStyle style = body.style;
    style.family = random.Chance(0.35) ? PickFamily(FontClass::SansSerif) : style.family;
    style.color = random.Chance(0.1) ? Image::CColor(30, 60, 110) : Image::BlackColor;
    const double spacing = random.Uniform(0.6, 1.4);
    const double fall = random.Uniform(0.35, 0.6);
    double excess = topScale - 1;
    for (CHeadingLevel& level : headings.levels) {
        level.style = style;
        level.style.size = body.style.size * (excess < 0.08 ? 1 : 1 + excess);
        level.style.isBold = random.Chance(0.87);
        level.style.isItalic = random.Chance(level.style.isBold || excess > 0.15 ? 0.07 : 0.7);
        level.style.isSmallCapitals = !level.style.isBold && !level.style.isItalic && excess < 0.3;
        level.spaceBefore = std::max(body.gap, spacing * (1 + 1.5 * excess));
        level.spaceAfter = level.spaceBefore * random.OneOf({0., 0.3, 0.45, 0.6, 0.6});
        excess *= fall;
    }
    headings.levels[0].isInCapitals = random.Chance(0.25);
    headings.levels[0].alignment =
        random.Weighted<Alignment>({{Alignment::Start, 7}, {Alignment::Center, 2}, {Alignment::End, 0.6}});
}

void CDesignChooser::ChooseMarkers()
{
    const auto rareBullet = [this] {
        return random.OneOf<std::string_view>(
            {"•", "–", "-", "—", "*", "◦", "▪", "■", "●", "○", "♦", "►", "➢", "✓", "·", "o", "→", "+", ">"});
    };
    lists.bullets = {random.Chance(0.68) ? "•" : rareBullet(), random.Chance(0.5) ? "–" : rareBullet(), rareBullet()};

    const auto numbering = [this](Numerals numerals) {
        return random.Weighted<CNumbering>({{{numerals, "", "."}, numerals == Numerals::Decimal ? 12. : 4.},
                                            {{numerals, "", ")"}, 3},
                                            {{numerals, "(", ")"}, 3},
                                            {{numerals, "", numerals == Numerals::Decimal ? "" : "."}, 0.5},
                                            {{numerals, "", ":"}, 0.2}});
    };
    using enum Numerals;
    lists.numberings = {numbering(random.Weighted<Numerals>(
                            {{Decimal, 14}, {SmallLetters, 2.5}, {SmallRoman, 1}, {Capitals, 1}, {CapitalRoman, 0.7}})),
                        numbering(random.Weighted<Numerals>({{SmallLetters, 6}, {Decimal, 2}, {SmallRoman, 1}})),
                        numbering(random.Weighted<Numerals>({{SmallRoman, 5}, {Decimal, 1}, {Capitals, 1}}))};
    lists.numberedShare = random.Uniform(0.15, 0.6);
    lists.joinsNumbers = random.Chance(0.08);
}

void CDesignChooser::ChooseForeignLanguage()
{
    design.voice =
        static_cast<Voice>(random.Between(static_cast<int>(Voice::Russian), static_cast<int>(Voice::Japanese)));
    const int level = random.Between(0, 1);
    body.habits.hyphenates = body.habits.hyphenates && design.voice == Voice::Russian;
    if (design.voice == Voice::Russian) {
        body.style.family = random.OneOf<std::string_view>({"Times New Roman", "Arial", "CMU Serif", "Carlito"});
        lists.numberings[1].numerals = Numerals::Cyrillic;
        return;
    }
    body.dropCapitalLines = 0;
    body.leading = std::max(body.leading, random.Uniform(1.3, 1.7));
    if (design.IsRightToLeft()) {
        body.style.family = "DejaVu Sans";
        lists.numberings[level].numerals = design.voice == Voice::Hebrew ? Numerals::Hebrew : Numerals::Decimal;
    } else if (design.voice == Voice::Thai) {
        body.style.family = "Garuda";
        body.alignment = Alignment::Start;
    } else {
        body.style.family = "WenQuanYi Micro Hei";
        lists.numberings[level] = random.OneOf<CNumbering>({{Numerals::Chinese, "", "、"},
                                                            {Numerals::Chinese, "（", "）"},
                                                            {Numerals::Circled, "", ""},
                                                            {Numerals::FullWidth, "", "．"}});
    }
}

} // namespace

CDesign ChooseDesign(Genre genre, Languages languages, CRandom& random)
{
    return CDesignChooser(random).Choose(genre, languages);
}

} // namespace Typeset
