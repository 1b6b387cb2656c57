#pragma once

#include "layout/captions/LegendHypothesis.h"
#include "tessil/Array.h"

#include <vector>

namespace DocumentProcessing {
class IProgressCallback;
}

namespace Lumora {

class CBriefPage;
class CBriefPageElement;
class CBriefText;

/// Finds the captions of the tables and pictures of one analysed page: those that the host marked, and texts
/// beside, above, below or inside them that read as captions. It proposes hypotheses, filters them, chooses a
/// consistent set, cuts text elements so that each caption is a whole element and attaches the captions to their
/// owners. It borrows the page and the callback; one finder serves one run over its page.
class CLegendFinder {
public:
    /// How far from its owner a caption is looked for on each side, in pixels.
    struct CMargins {
        int above = 0;
        int below = 0;
        int left = 0;
        int right = 0;
    };

    /// The callback hears the warning about captions without owner; it may be null only where none is sent.
    CLegendFinder(CBriefPage& page, DocumentProcessing::IProgressCallback* callback);

    /// Finds the host's captions, then the others, and attaches both.
    void FindAll();

    // Proposing (one owner is a table or a picture).
    void FindUserLegendHypotheses();
    void AddUserLegendHypotheses(CBriefPageElement& owner, std::span<CBriefPageElement* const> markedTexts);
    void AddHypothesesForElement(CBriefPageElement& owner);
    bool AddInsideHypothesis(CBriefPageElement& owner, CBriefPageElement& text);
    void AddSideHypotheses(CBriefPageElement& owner, CBriefPageElement& text, int minGap, const CMargins& margins);
    void AddVerticalHypotheses(CBriefPageElement& owner, CBriefPageElement& text, int minGap, const CMargins& margins);
    /// The distance from the rectangle to the owner's content on one side, in pixels; negative where they overlap.
    int GapToElement(const CBriefPageElement& owner, const Tsl::CRect& rect, CaptionKind side) const;
    /// Five main font sizes on every side, cut at long rules between the owner and its surroundings.
    CMargins LimitSearchMargins(const CBriefPageElement& owner) const;
    /// One bit for each paragraph boundary of the text, its ends included, where a caption may start or end.
    std::vector<bool> FindParagraphBreaks(const CBriefText& text) const;
    void AnnotateHypotheses();

    // Choosing and attaching.
    void FindLegends();
    bool IsBadHypothesis(const CLegendHypothesis& hypothesis) const;
    /// The lines of text elements in the rectangle that no hypothesis takes.
    int CountFreeLines(const Tsl::CRect& rect) const;
    void FilterByBadGap();
    /// Drops a text that lies beyond a numbered caption of the same owner and side, in another type than it.
    void FilterBeyondNumberedCaptions();
    void SelectHypotheses();
    void SplitLegendTexts();
    void ApplyLegends();
    void ClearHypotheses() { hypotheses.DeleteAll(); }

    const Tsl::CArray<CLegendHypothesis>& GetHypotheses() const { return hypotheses; }

private:
    /// The warning that the host marked captions on a page without tables and pictures.
    static constexpr int NoOwnerWarning = 19;

    CBriefPage& page;
    DocumentProcessing::IProgressCallback* callback;
    /// The page's main font size in tenths of a point, and in pixels.
    int mainFontSize;
    int mainFontPixels;
    Tsl::CArray<CLegendHypothesis> hypotheses;

    void Add(CLegendHypothesis hypothesis);
    void AddVerticalRun(CBriefPageElement& owner, CBriefPageElement& text, int first, int end, int minGap,
                        const CMargins& margins);
    bool IsCandidateText(const CBriefPageElement& element) const;
    void AnnotateHypothesis(CLegendHypothesis& hypothesis) const;
    void FilterBadHypotheses();
    void FilterByBadExpansion();
    bool IsRuleBetween(const Tsl::CRect& owner, const Tsl::CRect& strip) const;
    int SelectLegendHypotheses(std::vector<bool>& removed, std::vector<const CBriefPageElement*>& owners, int position,
                               int depth) const;
    bool Conflict(int earlier, int later) const;
    void SplitLegendText(CBriefPageElement& element);
};

} // namespace Lumora
