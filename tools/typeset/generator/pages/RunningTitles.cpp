#include "tools/typeset/generator/pages/RunningTitles.h"

#include <algorithm>

namespace Typeset {

namespace {

// From the text area to the top of a title's line.
constexpr double HeaderRiseEms = 2.9;
constexpr double FooterDropEms = 1.7;
constexpr double RuleDistanceEms = 1.4;
// A longer heading is not repeated in a running title.
constexpr double MaxFieldShare = 0.45;

} // namespace

CRunningTitles::CRunningTitles(CComposer& composer, const COutline& outline)
    : composer(composer), outline(outline), style(composer.Design().body.style)
{
    using enum Field;
    CRandom& random = composer.Random();
    if (random.Chance(0.45)) {
        header = random.OneOf<CFields>({{Chapter, None, PageNumber},
                                        {Section, None, PageNumber},
                                        {None, Work, PageNumber},
                                        {None, None, PageNumber}});
    } else {
        header = random.OneOf<CFields>({{}, {}, {None, None, Work}, {None, Chapter, None}, {Chapter, None, Section}});
        footer = random.OneOf<CFields>({{None, PageNumber, None},
                                        {None, PageNumber, None},
                                        {None, None, PageNumber},
                                        {Section, None, PageNumber},
                                        {Work, None, PageNumber}});
        if (random.Chance(0.25)) {
            const bool isSpeltOut = composer.Design().IsEnglish() && random.Chance(0.6);
            numberPrefix = isSpeltOut ? "Page " : "- ";
            numberSuffix = isSpeltOut ? composer.Say(random.OneOf({"", " of {200-300}"})) : " -";
        }
    }
    style.size *= random.OneOf({0.8, 0.9, 1., 1.});
    style.isItalic = random.Chance(0.25);
    style.isBold = !style.isItalic && random.Chance(0.2);
    style.isSmallCapitals = !style.isItalic && random.Chance(0.15);
    isMirrored = random.Chance(0.5);
    isRuled = random.Chance(0.35);
    isOneLine = random.Chance(0.6);
    work = composer.Say("{^head}");
    chapter = composer.Say("{^noun}");
    section = composer.Say("{^noun}");
}

void CRunningTitles::AddTo(CSheet& sheet, const std::string& printedNumber)
{
    FollowHeadings(sheet);
    const bool opensChapter = sheet.isOpening && composer.Design().headings.chaptersStartPages;
    const bool losesNumber = opensChapter && footer == CFields{};
    const std::vector<CGalley> top = SetTitle(Role::Header, opensChapter ? CFields{} : header, sheet, printedNumber);
    const std::vector<CGalley> bottom =
        SetTitle(Role::Footer, losesNumber ? CFields{Field::None, Field::PageNumber} : footer, sheet, printedNumber);
    sheet.regions.insert(sheet.regions.begin(), top.begin(), top.end());
    sheet.regions.insert(sheet.regions.end(), bottom.begin(), bottom.end());
}

void CRunningTitles::FollowHeadings(const CSheet& sheet)
{
    const double maxWidth = composer.Design().TextArea(1).Width() * MaxFieldShare;
    for (const CGalley& region : sheet.regions) {
        for (const CRow& row : region) {
            const auto heading = std::ranges::find(outline.Headings(), row.line.paragraph, &CHeading::paragraph);
            if (row.line.words.empty() || heading == outline.Headings().end() || heading->level > 2) {
                continue;
            }
            const std::string text = heading->number.empty() ? heading->title : heading->number + ' ' + heading->title;
            if (composer.WidthOf(text, style) < maxWidth) {
                (heading->level == 1 ? chapter : section) = text;
            }
        }
    }
}

std::string CRunningTitles::Text(Field field, const std::string& printedNumber) const
{
    switch (field) {
    case Field::PageNumber:
        return numberPrefix + printedNumber + numberSuffix;
    case Field::Work:
        return work;
    case Field::Chapter:
        return chapter;
    case Field::Section:
        return section;
    default:
        return "";
    }
}

std::vector<CGalley> CRunningTitles::SetTitle(Role role, CFields fields, const CSheet& sheet,
                                              const std::string& printedNumber)
{
    if (fields == CFields{}) {
        return {};
    }
    if (isMirrored && sheet.number % 2 == 0) {
        std::ranges::reverse(fields);
    }
    const Tsl::CRect area = composer.Design().TextArea(sheet.number);
    const bool isHeader = role == Role::Header;
    const double top = isHeader ? area.top - composer.Ems(HeaderRiseEms) : area.bottom + composer.Ems(FooterDropEms);

    CDraft title = composer.Draft(role, "");
    title.style = style;
    title.format = {.width = static_cast<double>(area.Width()), .isRightToLeft = title.format.isRightToLeft};
    std::vector<CGalley> regions;
    const auto set = [&] {
        regions.push_back(composer.SetApart(title));
        regions.back().resize(1);
        MoveRow(regions.back().front(), area.left, top);
        title.markup.clear();
        title.format.tabs.clear();
    };
    for (size_t i = 0; i < fields.size(); i++) {
        if (fields[i] == Field::None) {
            continue;
        }
        if (i > 0) {
            title.markup += '\t';
            title.format.tabs.push_back(
                {area.Width() * (i == 1 ? 0.5 : 1), i == 1 ? TabAlignment::Center : TabAlignment::End});
        }
        title.markup += Text(fields[i], printedNumber);
        if (!isOneLine) {
            set();
        }
    }
    if (isOneLine) {
        set();
    }
    if (isRuled) {
        const auto distance = static_cast<int>(composer.Ems(RuleDistanceEms));
        const int y = isHeader ? area.top - distance : area.bottom + distance;
        regions.push_back({RuleRow({area.left, y, area.right, y + composer.Design().RuleThickness()})});
    }
    return regions;
}

} // namespace Typeset
