/*
 * Gives each letter the index of its PDF font style in a storage of distinct styles, and leaves
 * that storage among the page's named objects. One builder serves all the texts of a call, so
 * equal styles in different texts share an index. The letters of a line are numbered before its
 * words are split, because splitting compares the indexes set on them.
 */
#include "fonts/pdf/PagePdfFontStyles.h"

#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "hostapi/Page.h"
#include "tessil/Map.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

namespace {

using CStyle = CFSSerializedPdfFontStyle;
using CStorage = CFSSerializedPdfFontStylesStorage;

class CFSPdfFontStylesStorageBuilder {
public:
    explicit CFSPdfFontStylesStorageBuilder(int resolution) : resolution(resolution) {}

    const Tsl::CPtr<CStorage>& Storage() const { return storage; }

    // Goes on from a copy of earlier styles, so that those stay intact if the page operation fails.
    void Prepare(const CStorage& earlier);
    // NoStyleIndex for a letter without valid PDF font data.
    int FindOrAddStyle(const IPreOutLetter& letter);
    static void SplitWordsByStyle(IPreOutLine& line);

private:
    int resolution;
    Tsl::CPtr<CStorage> storage = Tsl::MakeObject<CStorage>();
    // The reverse of the storage, from style to position. A style added to one must be added to
    // the other, or it would be stored twice or found at a wrong index.
    Tsl::CMap<CStyle, int> indexes;
    // Most letters are in the style of the one before, and need no record to be built and looked up.
    const DocumentProcessing::CPdfTextRun* lastRun = nullptr;
    int lastIndex = NoStyleIndex;

    bool HasLastStyle(const IPreOutLetter& letter) const;
};

void CFSPdfFontStylesStorageBuilder::Prepare(const CStorage& earlier)
{
    storage = Tsl::DuplicateObject(earlier);
    for (int index = 0; index < storage->Styles().Size(); ++index) {
        indexes.Add(storage->Styles()[index], index);
    }
}

int CFSPdfFontStylesStorageBuilder::FindOrAddStyle(const IPreOutLetter& letter)
{
    if (HasLastStyle(letter)) {
        return lastIndex;
    }
    // A letter turned away here leaves lastRun and lastIndex alone, so a later letter of the
    // earlier run still takes the short way.
    if (!CStyle::HasValidPdfFontData(letter, resolution)) {
        return NoStyleIndex;
    }
    const CStyle style(letter, resolution);
    const int* known = indexes.Find(style);
    lastIndex = known != nullptr ? *known : indexes.Add(style, storage->Add(style));
    lastRun = letter.GetPdfRun();
    return lastIndex;
}

bool CFSPdfFontStylesStorageBuilder::HasLastStyle(const IPreOutLetter& letter) const
{
    // The run alone does not settle the style, since flags are compared too. The null test comes
    // first: it keeps letters without a run from matching the initial state, and NoStyleIndex from
    // being used as a position.
    return lastRun != nullptr && letter.GetPdfRun() == lastRun &&
           CStyle::FlagsOf(letter) == storage->Styles()[lastIndex].flags;
}

void CFSPdfFontStylesStorageBuilder::SplitWordsByStyle(IPreOutLine& line)
{
    // The rest of a word that was cut is the next word, and has its turn.
    for (int wordIndex = 0; wordIndex < line.GetWordCount(); ++wordIndex) {
        const IPreOutWord& word = line.GetWord(wordIndex);
        if (!word.IsOrdinary()) {
            continue;
        }
        const int style = word.GetFirstLetter().GetPdfStyleIndex();
        // With letter indexes 0 0 1 1 0 the word is cut at 2, and its rest 1 1 0 is cut at 2
        // again, which makes three words.
        for (int index = 1; index < word.GetLetterCount(); ++index) {
            if (word.GetLetter(index).GetPdfStyleIndex() != style) {
                line.SplitWord(wordIndex, index);
                break;
            }
        }
    }
}

} // namespace

void StorePagePdfFontStyles(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts,
                            std::span<TextLayout::IRecognizedText* const> otherTexts)
{
    TSL_ASSERT(page.IsValid());
    CFSPdfFontStylesStorageBuilder builder(page.GetResolution());
    if (!otherTexts.empty()) {
        builder.Prepare(*LoadPagePdfFontStylesStorage(page));
    }
    for (IPreOutText* text : texts) {
        for (IPreOutLine& line : text->Lines()) {
            for (IPreOutLetter& letter : line.Letters()) {
                letter.SetPdfStyleIndex(builder.FindOrAddStyle(letter));
            }
            // With no styles stored, the letters have NoStyleIndex throughout and no word can need
            // a cut.
            if (!builder.Storage()->Styles().IsEmpty()) {
                CFSPdfFontStylesStorageBuilder::SplitWordsByStyle(line);
            }
        }
    }
    page.GetNamedObjects().SetValue(CStorage::PageObjectName, builder.Storage());
}

} // namespace Lumora
