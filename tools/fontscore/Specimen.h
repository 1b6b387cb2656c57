#pragma once

#include "tools/typeset/Random.h"
#include "tools/typeset/page/PrintedPage.h"

namespace FontScore {

/// A clean page in one family: a bold heading, paragraphs with bold and italic phrases, a listing in some fixed-pitch
/// family and a note in smaller type. The size of the paragraphs is in points.
Typeset::CPrintedPage SetSpecimen(std::string_view family, double size, int resolution, Typeset::CRandom& random);

/// A heading in the given style over a paragraph of 10 points in another family, or the same.
Typeset::CPrintedPage SetHeadingSpecimen(const Typeset::CTextStyle& heading, std::string_view bodyFamily,
                                         int resolution, Typeset::CRandom& random);

} // namespace FontScore
