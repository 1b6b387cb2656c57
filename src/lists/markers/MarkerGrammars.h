#pragma once

#include "lists/markers/EnumerationGrammar.h"

/// The grammar tables of the marker types, built on first use. Grammars are tried in table order, and their
/// indexes reach trained models and stored lists, so new ones go at the end.
namespace Lumora::MarkerGrammars {

/// For numbers, roman numerals and number words: 1.  1-  -1-  1)  (1)  §1  1:  1
CEnumerationGrammars Decimal();
/// A letter needs some decoration to be a marker: a)  (a)  a.  "a"  a:
CEnumerationGrammars Letter();
/// One grammar with neither prefix nor suffix.
CEnumerationGrammars Bare();
/// One grammar for each family of bullets that recognition confuses with one another.
CEnumerationGrammars Bullet();
/// The forms *)  (*)  *
CEnumerationGrammars Asterisk();
/// One grammar for each keyword ("Chapter", "Глава") with its spellings.
CEnumerationGrammars Keyword();

} // namespace Lumora::MarkerGrammars
