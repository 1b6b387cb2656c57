#pragma once

#include "tools/typeset/Random.h"
#include "tools/typeset/generator/Document.h"
#include "tools/typeset/generator/design/Design.h"
#include "tools/typeset/text/TextStyle.h"

namespace Typeset {

/// Habits of type that few documents have: emphasis and headings set letter-spaced, single words of running text set
/// in the program face at the size of the body, and paragraphs that begin with a few words in bold while the lowest
/// bold heading stands only a fraction of a point above them. They are drawn from a sequence of their own, so that a
/// document without them comes out as it would without this class. Borrows the design.
class CTypeHabits {
public:
    CTypeHabits(const CDesign& design, CRandom random);

    /// Gives the text of a paragraph of this role the document's habits.
    void Apply(Role role, CStyledText& text);

private:
    const CDesign& design;
    CRandom random;
    /// In ems of the type; 0 where the document has no such habit.
    double emphasisSpacing = 0;
    double headingSpacing = 0;
    bool setsProgramWords = false;
    bool setsRunInHeads = false;
    bool runInHeadsAreItalic = false;
    /// In points: the size of the heading level that moves a little apart from the run-in heads, 0 for none, and the
    /// size that it takes.
    double movedHeadingSize = 0;
    double steppedHeadingSize = 0;

    struct CWord {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    bool ApplyHeadingHabits(Role role, CStyledText& text) const;
    static void ItaliciseBoldStart(CStyledText& text);
    static std::vector<CWord> FindPlainWords(const CStyledText& text);
    void SpaceOutPhrase(CStyledText& text, const std::vector<CWord>& words);
    void SetProgramWord(CStyledText& text, const std::vector<CWord>& words);
    void ChooseRunInHeads();
    void SetRunInHead(CStyledText& text, const std::vector<CWord>& words);
};

} // namespace Typeset
