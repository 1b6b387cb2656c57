#pragma once

#include "host/objects/Page.h"
#include "tessil/Ptr.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace Lumora {

class CBriefLineAllocator;

/// The lines of a document's pages, each with a letter in its margin: what a line was taken for.
///
///     B  the column text of the page       H  a running title (header or footer)
///     N  a footnote                        C  a caption
///     R  a member of a frame               G  garbage
///     A  an artefact                       .  not yet decided
///
/// A line "-|_____" is no text but a horizontal rule as long as the line, across the place of a line.
///
/// Two margins are equal when their letters are; a failure prints both drawings side by side.
struct CMargin {
    struct CLine {
        char role = ' ';
        std::string text;
    };
    std::vector<std::vector<CLine>> pages;

    friend bool operator==(const CMargin& first, const CMargin& second);
    friend void PrintTo(const CMargin& margin, std::ostream* stream);
};

/// A document drawn as text, page by page, with the expected role of each line in its margin. An empty line parts two
/// text blocks; the blocks stand one under the other where the drawing puts them.
struct CDrawnDocument {
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    CMargin margin;
};

/// Each line is "R|text" (see CMargin); the text may hold the tags of the typesetter.
///
///     const auto document = DocumentFromText({
///         {"H|Annual report                    7",
///          "B|   The harbour master keeps a",
///          "B|record of every vessel.1",
///          "N|1 Since 1902."},
///         {"H|8                    Annual report",
///          "B|Readings are taken twice a day."}});
///     EXPECT_EQ(RolesOf(AnalyseThrough(DocumentStep::Footnotes, document)), MarginOf(document));
CDrawnDocument DocumentFromText(std::initializer_list<std::vector<std::string>> pages);

inline const CMargin& MarginOf(const CDrawnDocument& document)
{
    return document.margin;
}

/// What the brief pages of a batch took each line for, in the order of the lines from top to bottom.
CMargin RolesOf(const CBriefLineAllocator& batch);

} // namespace Lumora
