#pragma once

#include "lists/markers/EnumerationSymbol.h"

/// The symbol tables of the marker types, built on first use. Order matters: a form that two symbols share
/// is read as the earlier one.
namespace Lumora::MarkerSymbols {

CEnumerationSymbols DecimalDigits();
CEnumerationSymbols BurmeseDigits();
CEnumerationSymbols FullWidthDigits();
CEnumerationSymbols ChineseNumerals();
CEnumerationSymbols ChineseFinancialNumerals();
CEnumerationSymbols JapaneseNumerals();
CEnumerationSymbols CircledNumbers();
CEnumerationSymbols SmallLatinLetters();
CEnumerationSymbols CapitalLatinLetters();
CEnumerationSymbols SmallCyrillicLetters();
CEnumerationSymbols HebrewLetters();
CEnumerationSymbols FullWidthSmallLetters();
CEnumerationSymbols FullWidthCapitalLetters();
CEnumerationSymbols EnglishNumberWords();
CEnumerationSymbols SmallRomanLetters();
CEnumerationSymbols CapitalRomanLetters();
CEnumerationSymbols Asterisks();

} // namespace Lumora::MarkerSymbols
