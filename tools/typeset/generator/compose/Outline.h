#pragma once

#include "tools/typeset/generator/compose/Composer.h"

namespace Typeset {

struct CHeading {
    /// From 1.
    int level = 1;
    /// Such as "2.1" or "IV."; empty when headings are not numbered.
    std::string number;
    /// In markup.
    std::string title;
    /// NoParagraph until it is set.
    int paragraph = NoParagraph;
};

/// Makes up the headings of a document, one after the other.
class COutline {
public:
    /// It may begin anywhere in a longer work.
    explicit COutline(CComposer& composer);

    /// The next heading, without setting it.
    const CHeading& Invent();
    /// Invents the next heading and sets it; returns its level.
    int AddHeading();

    bool IsInsideChapter() const { return level > 0; }
    const std::vector<CHeading>& Headings() const { return headings; }

private:
    CComposer& composer;
    const CHeadingDesign& design;
    std::array<int, HeadingLevelCount> counters{};
    int level = 0;
    std::vector<CHeading> headings;

    int ChooseLevel();
    std::string Number() const;
    std::string InventTitle();
    CDraft Draft(std::string markup) const;
    void AttachNumber(CDraft& draft);
};

} // namespace Typeset
