#pragma once

#include "tools/typeset/generator/prose/Phrasebook.h"

namespace Typeset {

/// What kind of text a document holds. The first five are in English.
enum class Voice { Technical, Scholarly, Narrative, Business, Legal, Russian, Hebrew, Arabic, Thai, Chinese, Japanese };

/// The phrasebook of a voice. The text is in markup and means nothing, but it has the lengths, capitals, digits and
/// punctuation of the real thing. Every phrasebook has these rules:
///  - "sentence", "short" (a short sentence), "lead" (one that announces a list), "question", "speech",
///    "false marker" (a sentence that begins like a list item);
///  - "phrase", "clause", "noun" and "term", which have no capital and no stop;
///  - "title", "note", "reference", "cell", "name", "date", "address", "verse", "formula";
///  - "code", "command" and "url", which are not marked up as program text.
const CPhrasebook& GetPhrasebook(Voice voice);

} // namespace Typeset
