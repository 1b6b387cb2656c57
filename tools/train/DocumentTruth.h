#pragma once

#include "entry/patterns/ClassifiedParts.h"
#include "tools/typeset/generator/Document.h"

#include <functional>
#include <map>
#include <span>

namespace Train {

/// The truth of a generated document, by the identifiers that the host gave its pages. The document must outlive it.
class CDocumentTruth {
public:
    /// The identifiers in the order of the document's pages, and for each page where a box of it stands on its image,
    /// or nothing when the pages are the images.
    CDocumentTruth(const Typeset::CDocument& document, std::span<const std::int32_t> pageIds,
                   std::span<const Typeset::CPageTruth::CToImage> toImage = {});

    const Typeset::CDocument& Document() const { return document; }
    /// Null for a page that the document lacks.
    const Typeset::CPageTruth* PageOf(std::int32_t pageId) const;
    /// How often each character with ink occurs on the pages, by formatting.
    using CCharCounts = std::map<char32_t, int>;
    std::map<Typeset::CFormattingKey, CCharCounts> CountLetters(std::span<const std::int32_t> pageIds) const;

private:
    const Typeset::CDocument& document;
    std::map<std::int32_t, Typeset::CPageTruth> pages;
    std::map<std::int32_t, int> pageIndexes;
};

/// The side of the page that a paragraph was set to; justified text counts as set to the side where its lines start.
enum class Side { Left, Centre, Right };
Side SideOf(const Typeset::CParagraphFormat& format);

enum class Indent { Left, Right, FirstLine };
/// In pixels; the first line's from the indent on the side where the lines start.
double IndentOf(const Typeset::CParagraphFormat& format, Indent indent);

/// The formatting of most of the letters of a part, and how many of them have it.
struct CFormattingShare {
    Typeset::CFormattingKey key;
    int count = 0;
    int letterCount = 0;

    double Share() const { return static_cast<double>(count) / letterCount; }
};

/// What the trainer knows of the things that a question of the document operation is about.
class CPartsTruth {
public:
    CPartsTruth(const CDocumentTruth& truth, const Lumora::IClassifiedParts& parts) : truth(truth), parts(parts) {}

    const Typeset::CDocument& Document() const { return truth.Document(); }
    int Count() const { return parts.Count(); }
    const Lumora::IClassifiedParts& Parts() const { return parts; }
    /// The truth of each box of the part that covers one printed line, in the part's order.
    std::vector<Typeset::CLineTruth> LinesOf(int part) const;
    /// Over the boxes of the part that hold a letter with ink and, for a part that stands for letters that the
    /// document kept, over those of them that the formatting on their pages that holds the most of their characters
    /// can account for; nothing when no letter is found.
    std::optional<CFormattingShare> FormattingOf(int part) const;
    /// Of the boxes of the part that hold a letter with ink, how many are set in a style that the test accepts, and
    /// how many there are.
    std::pair<int, int> CountLetters(int part, const std::function<bool(const Typeset::CTextStyle&)>& accepts) const;

private:
    const CDocumentTruth& truth;
    const Lumora::IClassifiedParts& parts;

    void CountStoredLetters(const Lumora::CStoredLetters& stored, std::map<Typeset::CFormattingKey, int>& counts,
                            int& letterCount) const;
};

} // namespace Train
