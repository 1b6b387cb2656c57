#pragma once

#include "host/json/Json.h"
#include "tools/train/Evaluation.h"

#include <span>

namespace Train {

/// Compares what the document operation has written into the pages of a document, as the runner prints them, with the
/// truth, over all lines and words: running titles and page numbers, footnotes, headings and contents, list items,
/// joins across breaks of the print and across the recogniser's cuts, line spacing, the spaces between paragraphs, how
/// many paragraph styles a document has, reading order and the letters' formatting. The page operation's output of the
/// same pages, and what it writes when it runs alone, are judged for the letters' formatting too, to set them beside
/// the document operation's; either may be empty.
void JudgeDocument(const CRecognizedDocument& document, std::span<const Host::Json> documentPages,
                   std::span<const Host::Json> pagePages, std::span<const Host::Json> pagesAlone,
                   CEvaluation& evaluation);

} // namespace Train
