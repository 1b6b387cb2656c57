#pragma once

#include "hostapi/document/Lists.h"
#include "lists/markers/EnumerationParserType.h"

#include <bitset>

namespace Lumora {

/// Questions about the finder data of a line that the list hypotheses and their features share. A null finder data
/// has no markers, except where an operation says otherwise.

/// One bit for each marker type.
using CParserTypeSet = std::bitset<EP_ParserOne + 1>;

/// The type whose name the entry gives, without regard to case; EP_Unknown for a name of no type.
TEnumerationParserType GetMarkerParserType(const TextLayout::IListMarkerEntry* entry);

float ShareOfBulletMarkers(const TextLayout::ISimpleListFinderData* data);
/// The decimal numbers of every script, circled ones included.
float ShareOfNumberMarkers(const TextLayout::ISimpleListFinderData* data);
float ShareOfChapterMarkers(const TextLayout::ISimpleListFinderData* data);
/// The most levels of any entry; the data must be present.
float MaxComponentCount(const TextLayout::ISimpleListFinderData* data);

/// Which part of an entry's text a question is about.
enum class MarkerText { Prefix, NumeratorPrefix, NumeratorSuffix, Bullet };

std::u16string_view MarkerTextOf(const TextLayout::IListMarkerEntry& entry, MarkerText text);

// The agreements below answer from 1 (every entry has the property) to -1 (every entry has its opposite), and 0 when
// the entries disagree or there are none.

/// The agreement of `withProperty` entries for and `withOpposite` entries against, out of `denominator`.
float AgreementOf(int withProperty, int withOpposite, int denominator);

/// Whether the entries have the text.
float MarkerTextAgreement(const TextLayout::ISimpleListFinderData* data, MarkerText text);
/// Whether the last level of the entries is 1.
float LastComponentFirstNumber(const TextLayout::ISimpleListFinderData* data);
/// Whether the level before the last of the entries is 1.
float PreLastComponentFirstNumber(const TextLayout::ISimpleListFinderData* data);
/// Whether every level of the entries is at most 1.
float AllComponentsFirstNumber(const TextLayout::ISimpleListFinderData* data);

CParserTypeSet ParserTypesOf(const TextLayout::ISimpleListFinderData* data);
/// Both data must be present.
CParserTypeSet CommonParserTypes(const TextLayout::ISimpleListFinderData* first,
                                 const TextLayout::ISimpleListFinderData* second);
CParserTypeSet AllParserTypes(const TextLayout::ISimpleListFinderData* first,
                              const TextLayout::ISimpleListFinderData* second);
/// The first entry of the type, or null; the data must be present.
const TextLayout::IListMarkerEntry* FindMarkerOfType(const TextLayout::ISimpleListFinderData* data,
                                                     TEnumerationParserType type);

} // namespace Lumora
