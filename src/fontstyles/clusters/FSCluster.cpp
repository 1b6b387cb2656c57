/*
 * Builds a cluster's counts and averages over its symbols in one of three ways: from ranges of
 * text, from a stored record, or by merging other clusters. Each way ends with
 * ComputeIntegralFeatures, because that step reads the statistics, style counts and symbol count
 * which the earlier steps fill in. A cluster restored from a record has no ranges, so its totals
 * come from the saved counts, and a merge can carry such totals along with fresh text.
 * SaveToRecord writes out what the second way reads back.
 */
#include "pagemodel/results/FSCluster.h"

#include "fonts/CjkScripts.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "glotta/Unicode.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

template<class Key>
void AddCounts(Tsl::CMap<Key, std::uint32_t>& target, const Tsl::CMap<Key, std::uint32_t>& source)
{
    for (const auto& [key, count] : source) {
        target.GetOrAdd(key) += count;
    }
}

// The ranges of the list whose line, or whose line's text, differs from that of the range before.
template<class TPlace>
std::uint32_t CountChanges(const CFSTextRanges& ranges, TPlace&& placeOf)
{
    // Only neighbours are compared, so ranges on lines A, A, B, A give 3.
    std::uint32_t changes = 0;
    const void* last = nullptr;
    for (const CFSTextRange& range : ranges) {
        const void* place = placeOf(*range.line);
        if (place != last) {
            ++changes;
            last = place;
        }
    }
    return changes;
}

template<class TVisit>
void VisitSymbols(const CFSTextRanges& ranges, TVisit&& visit)
{
    for (const CFSTextRange& range : ranges) {
        TSL_ASSERT(range.begin >= 0 && range.end <= range.line->symbols.Size());
        for (int index = range.begin; index < range.end; ++index) {
            visit(range.line->symbols[index]);
        }
    }
}

} // namespace

CFSCluster::CFSCluster(CFSClustersStorage& storage, std::uint32_t id, Tsl::CFlags<FSClusterStyleFlag> styleFlags,
                       int writing, const CFSTextRanges& ranges)
    : storage(&storage),
      id(id),
      styleFlags(styleFlags),
      writing(writing),
      ranges(ranges),
      keyRanges(ranges),
      rangeLength(ranges.GetTotalLength())
{
    // The order matters: UpdatePdfStyles reads the counts of CountPdfStyles, and CountSymbols
    // those of CountChars. The ranges must hold at least one symbol, or AverageResolution has
    // nothing to divide by.
    CountPdfStyles();
    UpdatePdfStyles();
    CountChars();
    CountSymbols();
    CountLinesAndTexts(0, 0);
    CountPages();
    AverageResolution();
    AverageBinarization();
    symbolStatistics.Build(ranges);
    CountHeightClasses();
    ComputeIntegralFeatures();
}

// Keeps a pointer to the record, from which a later merge takes the line and text counts, so the
// record has to outlive this cluster and those merged from it.
CFSCluster::CFSCluster(CFSClustersStorage& storage, std::uint32_t id, const CFSSerializedCluster& record)
    : storage(&storage),
      id(id),
      styleFlags(Tsl::CFlags<FSClusterStyleFlag>::FromBits(record.styleFlags)),
      writing(record.writing),
      storedRecord(&record),
      pdfStyleCounts(record.pdfStyleCounts),
      charCounts(record.charCounts),
      heightClassCounts(record.heightClassCounts),
      resolution(record.resolution),
      meanBlackArea(record.meanBlackArea),
      meanBinarizationThreshold(record.meanBinarizationThreshold),
      lineCount(record.lineCount),
      textCount(record.textCount)
{
    // The record names the PDF font styles by their places in another stored object of the document, which the
    // batch holds first; one beyond them is damage to the document, not a fault of the analysis.
    const int storedStyleCount = storage.GetOwner().PdfFontStyles().Size();
    for (const auto& [style, count] : pdfStyleCounts) {
        Tsl::Check(style < static_cast<std::uint32_t>(storedStyleCount), Tsl::ERR_BAD_ARCHIVE);
    }
    // Runs after the check above, since it uses the stored numbers as indexes into the styles.
    UpdatePdfStyles();
    symbolStatistics = record.symbolStatistics;
    // The record counts by the host's page identifiers, which the batch's entries give for every page of the
    // document, also for those that no batch has reached yet.
    const CFSTextsBatch& batch = storage.GetOwner();
    for (const auto& [pageValue, count] : record.pageSymbolCounts) {
        const CFSText* text = batch.FindEntryByPageValue(static_cast<int>(pageValue));
        TSL_ASSERT(text != nullptr);
        pages.Set(text->pageIndex);
        pageSymbolCounts.Set(static_cast<std::uint32_t>(text->pageIndex), count);
    }
    // Symbol count and length are not read from the record; they follow from its character counts.
    CountSymbols();
    ComputeIntegralFeatures();
}

CFSCluster::CFSCluster(CFSClustersStorage& storage, std::uint32_t id, std::span<const CFSCluster* const> sources)
    : storage(&storage), id(id)
{
    // The sums come first: UpdatePdfStyles needs the joined style counts, and MergeWeightedMeans
    // divides by the joined symbol count, so the sources must have at least one symbol between
    // them.
    for (const CFSCluster* source : sources) {
        AddSource(*source);
    }
    UpdatePdfStyles();
    MergeWeightedMeans(sources);
    const std::uint32_t storedLines = storedRecord != nullptr ? storedRecord->lineCount : 0;
    const std::uint32_t storedTexts = storedRecord != nullptr ? storedRecord->textCount : 0;
    // Lines and texts are recounted over the joined ranges, not added up, so a line whose pieces
    // now stand next to each other counts once. A record has no ranges, so its counts are added as
    // they are: 40 stored lines and ranges on lines A, A, B give 42.
    CountLinesAndTexts(storedLines, storedTexts);
    Tsl::CArray<const CFSSymbolStatistics*> statistics;
    for (const CFSCluster* source : sources) {
        statistics.Add(&source->symbolStatistics);
    }
    symbolStatistics.Merge(statistics.Span());
    ComputeIntegralFeatures();
}

CFSCluster::~CFSCluster() = default;

void CFSCluster::AddSource(const CFSCluster& source)
{
    // A source with neither a record nor key ranges adds its letters but has no say in the style
    // flags or the writing.
    if (source.storedRecord != nullptr || !source.keyRanges.IsEmpty()) {
        TSL_ASSERT(styleFlags.IsEmpty() || styleFlags == source.styleFlags);
        styleFlags = source.styleFlags;
        // A writing of 0 is undecided and accepts that of the next source; two sources with
        // different nonzero writings must not be merged.
        if (writing == 0) {
            writing = source.writing;
        }
        TSL_ASSERT(source.writing == 0 || writing == source.writing);
    }
    // Merging is for clusters that have no family, font choice or formatting yet, as these are not
    // carried over.
    TSL_ASSERT(source.family == nullptr && source.fontChoice == nullptr && source.formatting == nullptr);
    if (source.storedRecord != nullptr) {
        // A cluster has room for one record, so at most one of the sources may bring one.
        TSL_ASSERT(storedRecord == nullptr);
        storedRecord = source.storedRecord;
    }
    ranges.Add(source.ranges);
    keyRanges.Add(source.keyRanges);
    AddCounts(pdfStyleCounts, source.pdfStyleCounts);
    AddCounts(charCounts, source.charCounts);
    AddCounts(pageSymbolCounts, source.pageSymbolCounts);
    pages.UnionWith(source.pages);
    symbolCount += source.symbolCount;
    rangeLength += source.rangeLength;
    length += source.length;
    for (int index = 0; index < static_cast<int>(heightClassCounts.size()); ++index) {
        heightClassCounts[index] += source.heightClassCounts[index];
    }
}

void CFSCluster::MergeWeightedMeans(std::span<const CFSCluster* const> sources)
{
    // Each source weighs by its symbols: 30 symbols at 300 dots per inch and 10 at 400 give a
    // resolution of 13000 / 40 = 325. The sums are 64-bit because products of two counts can
    // outgrow an int.
    std::int64_t resolutionSum = 0;
    std::int64_t blackAreaSum = 0;
    std::int64_t thresholdSum = 0;
    for (const CFSCluster* source : sources) {
        resolutionSum += std::int64_t{source->resolution} * source->symbolCount;
        blackAreaSum += std::int64_t{source->meanBlackArea} * source->symbolCount;
        thresholdSum += std::int64_t{source->meanBinarizationThreshold} * source->symbolCount;
    }
    TSL_ASSERT(symbolCount >= 1);
    resolution = static_cast<int>(resolutionSum / symbolCount);
    TSL_ASSERT(resolution >= 1);
    meanBlackArea = static_cast<int>(Tsl::DivideRoundAwayFromZero(blackAreaSum, symbolCount));
    meanBinarizationThreshold = static_cast<int>(Tsl::DivideRoundAwayFromZero(thresholdSum, symbolCount));
}

void CFSCluster::CountPdfStyles()
{
    for (const CFSTextRange& range : ranges) {
        // Runs lie end to end from the first symbol of the line, so a run starts where the counts
        // before it end. For runs of 5 and 7 symbols and a range from 3 to 10, the overlaps are 2
        // and 5. A run without a style is not counted but still moves the start.
        int start = 0;
        for (const CFSPdfStyleRun& run : range.line->pdfStyleRuns) {
            const int end = start + static_cast<int>(run.count);
            const int overlap = std::min(end, range.end) - std::max(start, range.begin);
            if (run.value != CFSPdfStyleRun::NoStyle && overlap > 0) {
                pdfStyleCounts.GetOrAdd(run.value) += static_cast<std::uint32_t>(overlap);
            }
            start = end;
        }
    }
}

// Starts again from zero, so it can follow any change of the style counts. Among equal counts the
// style met first wins.
void CFSCluster::UpdatePdfStyles()
{
    const auto& styles = storage->GetOwner().PdfFontStyles();
    pdfStyledSymbolCount = 0;
    dominantPdfStyle = nullptr;
    std::uint32_t largest = 0;
    for (const auto& [style, count] : pdfStyleCounts) {
        TSL_ASSERT(style < static_cast<std::uint32_t>(styles.Size()));
        pdfStyledSymbolCount += count;
        if (dominantPdfStyle == nullptr || count > largest) {
            dominantPdfStyle = styles[static_cast<int>(style)];
            largest = count;
        }
    }
}

void CFSCluster::CountChars()
{
    VisitSymbols(ranges, [this](const CFSSymbol& symbol) { ++charCounts.GetOrAdd(symbol.shapedCode); });
}

// Works from charCounts alone and so also serves a cluster without ranges. The length leaves out
// characters outside the graphical set, while symbolCount takes them all.
void CFSCluster::CountSymbols()
{
    symbolCount = 0;
    length = 0;
    const Tsl::CUnicodeSet& graphical = Glotta::Unicode::GetGraphicalCharacters();
    for (const auto& [code, count] : charCounts) {
        symbolCount += static_cast<int>(count);
        length += graphical.Has(code) ? static_cast<int>(count) : 0;
    }
}

void CFSCluster::CountLinesAndTexts(std::uint32_t storedLines, std::uint32_t storedTexts)
{
    lineCount = storedLines + CountChanges(ranges, [](const CFSLine& line) { return &line; });
    textCount = storedTexts + CountChanges(ranges, [](const CFSLine& line) { return line.paragraph->blockText; });
}

void CFSCluster::CountPages()
{
    for (const CFSTextRange& range : ranges) {
        // Pages are kept by their index in the batch, which SaveToRecord has to translate before
        // storing them.
        const int page = range.line->text->pageIndex;
        pages.Set(page);
        pageSymbolCounts.GetOrAdd(static_cast<std::uint32_t>(page)) += static_cast<std::uint32_t>(range.Length());
    }
}

void CFSCluster::AverageResolution()
{
    std::int64_t weighted = 0;
    std::int64_t total = 0;
    for (const CFSTextRange& range : ranges) {
        const CBriefPage* page = range.line->text->briefPage;
        TSL_ASSERT(page != nullptr && page->GetResolution() >= 1);
        // Weighted by symbols, as a cluster can span pages of different resolutions: 10 symbols at
        // 300 and 30 at 200 give 225.
        weighted += std::int64_t{range.Length()} * page->GetResolution();
        total += range.Length();
    }
    TSL_ASSERT(total > 0);
    resolution = static_cast<int>(weighted / total);
    TSL_ASSERT(resolution >= 1);
}

void CFSCluster::AverageBinarization()
{
    std::int64_t counted = 0;
    std::int64_t blackArea = 0;
    std::int64_t threshold = 0;
    VisitSymbols(ranges, [&](const CFSSymbol& symbol) {
        // Other symbols are left out of both means. If none remains, the area becomes 0 and the
        // threshold NoThreshold, so there is no division by zero.
        if (symbol.IsPlainlyRecognized()) {
            ++counted;
            blackArea += symbol.blackArea;
            threshold += symbol.binarizationThreshold;
        }
    });
    meanBlackArea = counted > 0 ? static_cast<int>(blackArea / counted) : 0;
    meanBinarizationThreshold = counted > 0 ? static_cast<int>(threshold / counted) : NoThreshold;
}

void CFSCluster::CountHeightClasses()
{
    VisitSymbols(ranges, [this](const CFSSymbol& symbol) { ++heightClassCounts[symbol.heightClass]; });
}

void CFSCluster::ComputeIntegralFeatures()
{
    // The reset is needed because computing adds to the letter counts and leaves a feature alone
    // when there is nothing to measure it by; old values would otherwise remain.
    integralFeatures = {};
    integralFeatures.Compute(*this);
}

// Needs the formatting to be decided and an entry for this cluster in storedIds. Symbol count,
// length and integral features are not written, since loading derives them again.
void CFSCluster::SaveToRecord(const Tsl::CMap<std::uint32_t, std::uint32_t>& storedIds,
                              CFSSerializedCluster& record) const
{
    record.id = storedIds.Get(id);
    record.styleFlags = styleFlags.Bits();
    record.writing = writing;
    record.pdfStyleCounts = pdfStyleCounts;
    record.charCounts = charCounts;
    record.symbolStatistics = symbolStatistics;
    record.heightClassCounts = heightClassCounts;
    record.resolution = resolution;
    record.meanBlackArea = meanBlackArea;
    record.meanBinarizationThreshold = meanBinarizationThreshold;
    record.lineCount = lineCount;
    record.textCount = textCount;
    record.pageSymbolCounts.DeleteAll();
    const CFSTextsBatch& batch = storage->GetOwner();
    // Each page index is replaced by the host's page value, the reverse of what loading does. The
    // map was emptied above so that pages from an earlier use of the record do not stay behind.
    for (const auto& [page, count] : pageSymbolCounts) {
        record.pageSymbolCounts.Set(static_cast<std::uint32_t>(batch.GetEntry(static_cast<int>(page)).pageValue),
                                    count);
    }
    TSL_ASSERT(formatting != nullptr);
    record.formatting = formatting->formatting;
}

bool CFSCluster::IsPdfStyleDominant() const
{
    TSL_ASSERT(pdfStyledSymbolCount == 0 || dominantPdfStyle != nullptr);
    // The symbols of all PDF styles together are compared with the length, not those of the
    // dominant style alone. They must be more than half: for a length of 100, 51 suffice and 50 do
    // not.
    return 2 * static_cast<std::int64_t>(pdfStyledSymbolCount) > length;
}

int CFSCluster::GetSymbolCountOnPage(int pageIndex) const
{
    return static_cast<int>(pageSymbolCounts.GetOr(static_cast<std::uint32_t>(pageIndex), 0));
}

// Joins the scripts of the languages listed for the cluster's pages, whatever characters the
// cluster itself holds.
std::uint32_t CFSCluster::GetPagesCjkScripts() const
{
    std::uint32_t scripts = 0;
    const CFSTextsBatch& batch = storage->GetOwner();
    for (const int page : pages) {
        for (const std::uint16_t language : batch.GetEntry(page).languages) {
            scripts |= GetCjkScriptFlagOfLanguage(static_cast<Glotta::LanguageId>(language)).Bits();
        }
    }
    return scripts;
}

} // namespace Lumora
