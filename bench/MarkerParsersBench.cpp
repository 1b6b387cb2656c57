/*
 * Measures the marker parsers on a single line of text, once on plain prose and once on a line
 * that starts with a number.
 */
#include "lists/markers/EnumerationParsers.h"

#include <benchmark/benchmark.h>

namespace Lumora {
namespace {

// What the list-item classifier spends on markers for one line.
void ParseLineWithEveryMarkerType(benchmark::State& state, std::u16string_view line)
{
    for ([[maybe_unused]] const auto iteration : state) {
        // A match does not end the loop, so both captures make the same number of parser calls.
        for (const TEnumerationParserType type : LineMarkerTypes) {
            benchmark::DoNotOptimize(GetEnumerationParser(type).ParseMarker(line, MarkerBoundary::Separator));
        }
    }
}

BENCHMARK_CAPTURE(ParseLineWithEveryMarkerType, Prose, u"the second line of a paragraph\u2028");
BENCHMARK_CAPTURE(ParseLineWithEveryMarkerType, NumberedItem, u"2.3.1. The first line of an item\u2028");

} // namespace
} // namespace Lumora
