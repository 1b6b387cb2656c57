/*
 * Builds one hypothesis and takes its page from the line's text, so the two agree from the start.
 */
#include "notes/footnotes/FootNoteAnchorHypothesis.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

namespace Lumora {

CFootNoteAnchorHypothesis::CFootNoteAnchorHypothesis(int value, int parserIndex, int grammar, CBriefLine& line,
                                                     int start, int end)
    : value(value),
      parserIndex(parserIndex),
      grammar(grammar),
      line(&line),
      start(start),
      end(end),
      page(&line.GetText().GetPage())
{
    TSL_ASSERT(0 <= start && start < line.GetLetterCount());
    // The run must hold at least one character and may end with the line.
    TSL_ASSERT(start < end && end <= line.GetLetterCount());
}

} // namespace Lumora
