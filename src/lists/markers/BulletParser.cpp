/*
 * Treats a bullet as a marker with an empty value, so that everything that tells bullets apart
 * lies in the grammar.
 */
#include "lists/markers/BulletParser.h"

#include "lists/markers/MarkerGrammars.h"
#include "tessil/Errors.h"

namespace Lumora {

CBulletParser::CBulletParser() : CEnumerationParser(EP_Bullet, MarkerGrammars::Bullet(), {}) {}

std::optional<CMarkerValue> CBulletParser::Parse(std::u16string_view /*text*/, int position) const
{
    // Start and end coincide because no characters are taken, and the text is not looked at.
    return CMarkerValue{.value = CEnumerationMarker::NoValue, .start = position, .end = position};
}

bool CBulletParser::IsNext(const CEnumerationMarker& previous, const CEnumerationMarker& current) const
{
    // Bullets carry no number to compare, so the grammar alone decides.
    TSL_ASSERT(previous.value == CEnumerationMarker::NoValue && current.value == CEnumerationMarker::NoValue);
    return previous.grammar == current.grammar;
}

} // namespace Lumora
