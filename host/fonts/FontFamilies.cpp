#include "host/fonts/FontFamilies.h"

#include <algorithm>

namespace Host {

namespace {

constexpr CFontFamily Families[] = {
    {"Times New Roman", "Liberation Serif", FontClass::Serif},
    {"Bookman", "URW Bookman", FontClass::Serif},
    {"Caladea", "Caladea", FontClass::Serif},
    {"Century Schoolbook", "C059", FontClass::Serif},
    {"CMU Concrete", "CMU Concrete", FontClass::Serif},
    {"CMU Serif", "CMU Serif", FontClass::Serif},
    {"DejaVu Serif", "DejaVu Serif", FontClass::Serif},
    {"Linux Libertine", "Linux Libertine O", FontClass::Serif},
    {"Nimbus Roman", "Nimbus Roman", FontClass::Serif},
    {"Palatino", "P052", FontClass::Serif},

    {"Arial", "Liberation Sans", FontClass::SansSerif},
    {"Carlito", "Carlito", FontClass::SansSerif},
    {"CMU Sans Serif", "CMU Sans Serif", FontClass::SansSerif},
    {"DejaVu Sans", "DejaVu Sans", FontClass::SansSerif},
    {"Garuda", "Garuda", FontClass::SansSerif},
    {"Nimbus Sans", "Nimbus Sans", FontClass::SansSerif},
    {"URW Gothic", "URW Gothic", FontClass::SansSerif},
    {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei", FontClass::SansSerif},

    {"Courier New", "Liberation Mono", FontClass::Monospaced},
    {"CMU Typewriter Text", "CMU Typewriter Text", FontClass::Monospaced},
    {"DejaVu Sans Mono", "DejaVu Sans Mono", FontClass::Monospaced},
    {"Nimbus Mono", "Nimbus Mono PS", FontClass::Monospaced},

    // Stand-ins for families that documents name and that no free package has, each under the name it stands for.
    // Most are twins in metrics; the last four only share the design or the characters.
    {"Calibri", "Carlito", FontClass::SansSerif},
    {"Cambria", "Caladea", FontClass::Serif},
    {"Times", "Nimbus Roman", FontClass::Serif},
    {"Helvetica", "Nimbus Sans", FontClass::SansSerif},
    {"Courier", "Nimbus Mono PS", FontClass::Monospaced},
    {"Arial Narrow", "Liberation Sans Narrow", FontClass::SansSerif},
    {"Palatino Linotype", "P052", FontClass::Serif},
    {"Book Antiqua", "P052", FontClass::Serif},
    {"Bookman Old Style", "URW Bookman", FontClass::Serif},
    {"Century Gothic", "URW Gothic", FontClass::SansSerif},
    {"Verdana", "DejaVu Sans", FontClass::SansSerif},
    {"Tahoma", "DejaVu Sans", FontClass::SansSerif},
    {"Arial Unicode MS", "DejaVu Sans", FontClass::SansSerif},
    {"SimHei", "WenQuanYi Micro Hei", FontClass::SansSerif},
};

// The families before the stand-ins, which the typesetter chooses from.
constexpr int OwnFamilyCount = 22;

} // namespace

std::span<const CFontFamily> GetFontFamilies()
{
    // The count of 22 is made up of 10 serif, 8 sans-serif and 4 monospaced entries.
    return std::span(Families).first(OwnFamilyCount);
}

std::span<const CFontFamily> GetOfferedFontFamilies()
{
    return Families;
}

// The match is exact, case included: "Arial" is found and "arial" is not. The pointer leads into
// the constant array, so it stays valid until the process ends, and a CFont can hold a reference
// to the entry.
const CFontFamily* FindFontFamily(std::string_view name)
{
    const auto* family = std::ranges::find(Families, name, &CFontFamily::name);
    return family == std::end(Families) ? nullptr : family;
}

} // namespace Host
