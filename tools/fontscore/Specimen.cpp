/*
 * Sets the pages that the font score is measured on, as printed pages that carry their own true
 * styles. Texts are drawn at random from the fixed headings and sentences below, and a page
 * builder places them at fixed distances from the top. The caller owns the generator, and each
 * page moves it on, so the order in which pages are made decides their texts.
 */
#include "tools/fontscore/Specimen.h"

#include "host/fonts/FontFamilies.h"
#include "tools/typeset/PageBuilder.h"

namespace FontScore {

using namespace Typeset;

namespace {

constexpr std::string_view Headings[] = {"Tides and harbours", "Keeping the records", "Notes on the second survey"};

// The tags are markup that sets the style of the words between them, so the paragraphs mix bold
// and italic words with regular ones.
constexpr std::string_view Sentences[] = {
    "The harbour master keeps a record of every vessel that passes the outer light.",
    "In 1874 a storm carried away <b>most of the northern pier</b> and two warehouses.",
    "Readings are taken twice a day, at high and at low water, by the same observer.",
    "Nobody knows why the older charts show <i>an island</i> where the channel now runs.",
    "A <b>spring tide</b> follows the new moon by about thirty-six hours.",
    "When the wind holds in the west for a week, the river backs up as far as the mill.",
    "The figures (see Table 3) were checked against those of the neighbouring stations.",
    "Pilots must <b>report any change</b> in the banks before they leave the quay.",
    "Such work is slow, but it has to be done again after each hard winter.",
    "Mr Quill, who joined the service in May, drew the <i>first complete map</i> of the bay.",
    "Salt, timber and grain made up nine tenths of the trade."};

// The leading spaces are part of the text and give the listing its indents.
const CTexts Listing = {"for station in survey.stations:", "    level = station.reading(day)",
                        "    if level > highest_level:", "        report(station, level)"};

// On the left margin, that far from the top.
Tsl::CPoint AtInches(double y, int resolution)
{
    // A resolution of dots per inch makes the left margin one inch. At 300 dpi, 1.5 inches from
    // the top gives the point (300, 450), with fractions of a dot cut off.
    return {resolution, static_cast<int>(y * resolution)};
}

// Each sentence is picked independently, so one can come up twice in a paragraph. The space goes
// before every sentence but the first, which leaves none at the end.
std::string MakeParagraph(int sentenceCount, CRandom& random)
{
    std::string paragraph;
    for (int i = 0; i < sentenceCount; i++) {
        paragraph.append(i > 0 ? " " : "").append(random.Pick(Sentences));
    }
    return paragraph;
}

std::string_view PickFixedPitchFamily(CRandom& random)
{
    // Draws again until a monospaced family comes up, so the host must have at least one, and the
    // number of draws taken from the generator varies.
    for (;;) {
        if (const auto& family = random.Pick(Host::GetFontFamilies());
            family.fontClass == Host::FontClass::Monospaced) {
            return family.name;
        }
    }
}

} // namespace

CPrintedPage SetSpecimen(std::string_view family, double size, int resolution, CRandom& random)
{
    // Lengths are in dots: a column of six inches with a first line indented by a quarter of an
    // inch.
    const CBlockFormat body{.family = family,
                            .size = size,
                            .width = 6 * resolution,
                            .alignment = random.OneOf({Alignment::Start, Alignment::Justified}),
                            .firstLineIndent = resolution / 4};
    // The note keeps the body's family, width and alignment. With a body of 10 points the note has
    // 8, the listing 9 and the heading 12, 14 or 16.
    CBlockFormat note = body;
    note.size = size - 2;

    CPageBuilder page(resolution);
    page.Text(AtInches(1, resolution), {"<b>" + std::string(random.Pick(Headings)) + "</b>"},
              {.family = family, .size = size + random.OneOf({2, 4, 6})});
    // The elements of a braced list are evaluated from left to right, so the three paragraphs take
    // their draws in a fixed order.
    page.Paragraphs(AtInches(1.5, resolution),
                    {MakeParagraph(6, random), MakeParagraph(4, random), MakeParagraph(7, random)}, body);
    page.Text(AtInches(8, resolution), Listing, {.family = PickFixedPitchFamily(random), .size = size - 1});
    page.Paragraphs(AtInches(9.5, resolution), {MakeParagraph(2, random)}, note);
    return page.Print();
}

CPrintedPage SetHeadingSpecimen(const CTextStyle& heading, std::string_view bodyFamily, int resolution, CRandom& random)
{
    CPageBuilder page(resolution);
    page.Text(AtInches(1, resolution), {(heading.isBold ? "<b>" : "") + std::string(random.Pick(Headings))},
              {.family = heading.family, .size = heading.size});
    // ScoreHeadings tells the heading from the body by size alone, so these 10 points must stay
    // below its smallest heading.
    page.Paragraphs(AtInches(1.5, resolution), {MakeParagraph(2, random)},
                    {.family = bodyFamily, .size = 10, .width = 6 * resolution});
    return page.Print();
}

} // namespace FontScore
