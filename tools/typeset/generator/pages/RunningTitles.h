#pragma once

#include "tools/typeset/generator/compose/Outline.h"
#include "tools/typeset/generator/pages/Paginator.h"

namespace Typeset {

/// The headers and footers of a document, in a manner that is picked once.
class CRunningTitles {
public:
    CRunningTitles(CComposer& composer, const COutline& outline);

    /// Takes the pages in their order, for the titles follow the headings.
    void AddTo(CSheet& sheet, const std::string& printedNumber);

private:
    enum class Field { None, PageNumber, Work, Chapter, Section };
    /// On an odd page, from the inner side to the outer.
    using CFields = std::array<Field, 3>;

    CComposer& composer;
    const COutline& outline;
    CFields header{};
    CFields footer{};
    CTextStyle style;
    bool isMirrored = false;
    bool isRuled = false;
    /// Whether a recogniser takes the parts of a title for one line.
    bool isOneLine = false;
    std::string numberPrefix;
    std::string numberSuffix;
    std::string work;
    std::string chapter;
    std::string section;

    void FollowHeadings(const CSheet& sheet);
    std::string Text(Field field, const std::string& printedNumber) const;
    std::vector<CGalley> SetTitle(Role role, CFields fields, const CSheet& sheet, const std::string& printedNumber);
};

} // namespace Typeset
