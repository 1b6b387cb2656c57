#pragma once

#include "tools/typeset/generator/Document.h"
#include "tools/typeset/generator/Genre.h"

namespace Typeset {

struct CDocumentOptions {
    /// At least 1. Many short documents teach a model more than a few long ones.
    int pageCount = 4;
    /// By default the seed decides.
    std::optional<Genre> genre;
    /// For pages that a recogniser which knows only English is to read.
    bool isEnglishOnly = false;
};

/// Makes up a document: the same one for the same seed and options, on any platform that has the same fonts.
/// Any number of threads may generate at once. Recognize gives a page's blocks and letters with the habits and errors
/// of an imagined recogniser; WritePageImage gives the image for a real one. CPageTruth labels the lines of both.
CDocument GenerateDocument(std::uint64_t seed, const CDocumentOptions& options = {});

} // namespace Typeset
