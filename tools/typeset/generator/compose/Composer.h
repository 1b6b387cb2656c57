#pragma once

#include "tools/typeset/generator/Document.h"
#include "tools/typeset/generator/compose/Galley.h"
#include "tools/typeset/generator/compose/TypeHabits.h"
#include "tools/typeset/generator/design/Design.h"
#include "tools/typeset/text/ParagraphSetter.h"

namespace Typeset {

/// A paragraph that is yet to be set: its truth, its text in markup, and how it behaves on the page.
struct CDraft : CParagraphTruth {
    std::string markup;
    CTextStyle style;
    /// It also keeps its own lines together.
    bool keepsWithNext = false;
    bool spansColumns = false;
    std::optional<Image::CColor> shade;
};

/// Sets paragraphs and blocks into a galley in a document's house style, and records their truth.
/// Lengths are in pixels.
class CComposer {
public:
    CComposer(const CDesign& design, CTypeCase& typeCase, std::vector<CParagraphTruth>& paragraphs, CRandom random);

    const CDesign& Design() const { return design; }
    CTypeCase& TypeCase() { return typeCase; }
    CRandom& Random() { return random; }
    double Ems(double count) const { return design.Pixels(count); }

    /// Expands a pattern of the document's phrasebook.
    std::string Say(std::string_view pattern);
    /// From one sentence up to the given number.
    std::string Prose(int maxSentences);

    /// A paragraph in the body type, without indents, that has the usual gap around it.
    CDraft Draft(Role role, std::string markup) const;
    /// The first-line indent that the house style gives a body paragraph at this place.
    double NextIndent();
    double WidthOf(std::string_view markup, const CTextStyle& style);
    CStyledText Parse(std::string_view markup, const CTextStyle& style) const;

    /// Returns the paragraph's index. Running text may get footnotes, and may be cut short to end on a full line.
    int Add(CDraft draft);
    /// The block's coordinates are from the left of the column and its own top.
    CRow& AddBlock(CPrintedBlock block, double height, double spaceAround);
    void AddRule(double left, double right, double spaceAround);
    /// Records a paragraph that is set elsewhere.
    void Record(CParagraphTruth truth, std::vector<CPrintedLine>& lines);
    /// Sets and records a paragraph that stands outside the galley.
    CGalley SetApart(const CDraft& draft);
    /// What is added next begins a page.
    void BreakPage() { startsPage = true; }
    void Skip(double space) { pendingSpace = std::max(pendingSpace, space); }

    int NextParagraph() const { return static_cast<int>(paragraphs.size()); }
    /// Roughly how many pages the galley fills.
    double PagesFilled() const;
    CGalley TakeGalley();

private:
    const CDesign& design;
    CTypeCase& typeCase;
    std::vector<CParagraphTruth>& paragraphs;
    CRandom random;
    CTypeHabits habits;
    CGalley galley;
    double galleyHeight = 0;
    double pendingSpace = 0;
    bool startsPage = false;
    Role lastRole = Role::Heading;
    int noteNumber;
    /// Whether a first or a last line may stand alone in a column.
    const bool allowsWidows;

    CGalley MakeRows(const CDraft& draft, std::vector<CSlug>& slugs);
    void Append(CRow row);
    void EndOnFullLine(CStyledText& text, const CParagraphFormat& format);
    int InsertAnchor(CStyledText& text, const std::string& label);
    CGalley SetNote(const std::string& label, int anchorParagraph);
};

} // namespace Typeset
