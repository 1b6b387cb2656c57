#pragma once

#include "tools/typeset/Random.h"
#include "tools/typeset/generator/Document.h"
#include "tools/typeset/generator/design/Design.h"
#include "tools/typeset/text/TextStyle.h"

namespace Typeset {

/// Habits of type that few documents have: emphasis and headings set letter-spaced, and single words of running text
/// set in the program face at the size of the body. They are drawn from a sequence of their own, so that a document
/// without them comes out as it would without this class. Borrows the design.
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

    struct CWord {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    static std::vector<CWord> FindPlainWords(const CStyledText& text);
    void SpaceOutPhrase(CStyledText& text, const std::vector<CWord>& words);
    void SetProgramWord(CStyledText& text, const std::vector<CWord>& words);
};

} // namespace Typeset
