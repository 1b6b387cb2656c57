#pragma once

#include "notes/headings/HeadingCluster.h"

namespace Lumora {

class CBriefLine;
class CBriefPage;
class CBriefPageElement;
class CBriefParagraph;
class CLumoraSection;
class CPdfOutlineItemList;

/// The heading candidates of one analysed page: its paragraphs in reading order, with run-in first lines split off,
/// measured, joined into headings of several paragraphs where they read as one, and clustered. Clusters that look
/// like body text, like a table of contents or like ordinary paragraphs are dropped. The split paragraphs stay
/// split; the outline items learn the candidate of their first line.
class CHeadingFinderOnPage {
public:
    /// The result must be empty; it receives the page's clusters.
    CHeadingFinderOnPage(CBriefPage& page, CPdfOutlineItemList& outlineList, CHeadingClusters& result);

    void Find();

private:
    CBriefPage& page;
    CPdfOutlineItemList& outlineList;
    Tsl::CArray<CBriefParagraph*> candidates;
    CHeadingHypotheses hypotheses;
    CHeadingClusters& result;
    // The candidates that stand in a table of contents, and those of its lines.
    Tsl::CArray<const CBriefParagraph*> tocArea;
    Tsl::CArray<const CBriefParagraph*> tocLines;

    void CollectCandidates();
    void CollectSectionCandidates(const CLumoraSection& section);
    void AddElement(const CBriefPageElement& element);
    bool IsRunInHeading(const CBriefParagraph& paragraph) const;
    void CreateHypotheses();
    void MergeMultiParagraphHeadings();
    void FilterBodyText();
    void FindTocArea();
    void FilterTocClusters();
    void FilterByShape();
};

/// The lines of the heading's paragraphs, in order.
void GetHeadingLines(const CHeadingHypothesis& heading, Tsl::CArray<CBriefLine*>& lines);

} // namespace Lumora
