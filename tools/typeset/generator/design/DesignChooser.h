#pragma once

#include "host/fonts/FontFamilies.h"
#include "tools/typeset/Random.h"
#include "tools/typeset/generator/design/Design.h"

namespace Typeset {

/// In points.
struct CPaper {
    double width = 0;
    double height = 0;
};

constexpr CPaper A4{595, 842};
constexpr CPaper UsLetter{612, 792};
constexpr CPaper B5{499, 709};
constexpr CPaper A5{420, 595};
constexpr CPaper Trade{432, 648};
constexpr CPaper Pocket{340, 540};

enum class Languages { EnglishOnly, Any };

/// Picks a house style within what is usual for a genre. The numbers in its code are its data: the ranges and the odds
/// of what printed matter does.
class CDesignChooser {
public:
    static CDesign Choose(Genre genre, Languages languages, CRandom& random);

private:
    CRandom& random;
    CDesign design;
    CBodyDesign& body = design.body;
    CHeadingDesign& headings = design.headings;
    CListDesign& lists = design.lists;

    explicit CDesignChooser(CRandom& random) : random(random) {}

    void ChooseAll(Genre genre, Languages languages);
    void ChooseCommonHabits();
    void FollowGenre();
    void TexManual();
    void WebManual();
    void Paper();
    void Textbook();
    void Novel();
    void Report();
    void Contract();
    void Letter();
    void Form();
    void Newspaper();
    void Typescript();

    void UsePaper(std::initializer_list<CPaper> papers);
    void UseFamily(double serifShare);
    std::string_view PickFamily(Host::FontClass fontClass);
    void IndentParagraphs();
    void SpaceParagraphs();
    void ImitateTex();
    void ImitateWordProcessor();
    void ChooseHeadingLevels(double topScale);
    void ChooseMarkers();
    void ChooseForeignLanguage();
};

} // namespace Typeset
