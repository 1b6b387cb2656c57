/*
 * Changes a finished host page through its own objects: it moves characters, splits and regroups
 * lines, reshapes blocks, and sets properties and an invented text layer. TextBlocks gathers the
 * blocks for the editors that work block by block. Editors chosen together run in the order of the
 * list at the end.
 */
#include "tests/support/CharacterRuns.h"
#include "tests/system/oddpages/OddDocuments.h"

namespace Lumora {

using namespace DocumentProcessing;
using Host::CPage;
using Host::CTextBlock;
using Tsl::CRect;
using Typeset::CRandom;

namespace {

// The top-level ones and those of table cells.
std::vector<CTextBlock*> TextBlocks(const CPage& page)
{
    // Holds plain pointers that own nothing and are good only while the page keeps its blocks. A
    // block or child of another kind fails the cast, leaves a null, and is erased below.
    std::vector<CTextBlock*> texts;
    for (IBlock* block : page.ListBlocks()) {
        texts.push_back(dynamic_cast<CTextBlock*>(block));
        for (const auto& child : block->GetChildren()) {
            texts.push_back(dynamic_cast<CTextBlock*>(child.Get()));
        }
    }
    std::erase(texts, nullptr);
    return texts;
}

// Flips each text within its block, along its lines.
void Mirror(CPage& page, CRandom&)
{
    for (CTextBlock* block : TextBlocks(page)) {
        CTextOrientation& orientation = block->Properties().orientation;
        orientation.isMirrored = true;
        const bool flipsRows =
            orientation.rotation == Rotation::Clockwise || orientation.rotation == Rotation::CounterClockwise;
        const CRect frame = block->GetRegion().GetBoundingRect();
        EditRecognizedWords(*block, [&](CWordVariant& word) {
            for (CRecognizedChar& character : word.chars) {
                CRect& rect = character.rect;
                // Swaps the two margins and keeps the size: in a frame from 100 to 500, a rect
                // from 120 to 150 moves by 600 - 270 = 330 and ends up from 450 to 480, again 20
                // from an edge. Lines of sideways text run vertically, so there top and bottom are
                // used.
                rect.Offset(flipsRows ? Tsl::CPoint(0, frame.top + frame.bottom - rect.top - rect.bottom)
                                      : Tsl::CPoint(frame.left + frame.right - rect.left - rect.right, 0));
            }
        });
    }
}

// Some lines come in two pieces.
void BreakLines(CPage& page, CRandom& random)
{
    for (CTextBlock* block : TextBlocks(page)) {
        Host::RecognizedLines& lines = block->GetRecognitionResult().lines;
        // Backwards, because the head is inserted at index and pushes the rest to index + 1, where
        // the loop has already been. Neither piece is cut again.
        for (int index = lines.Size() - 1; index >= 0; --index) {
            if (lines[index].words.Size() < 2 || random.Chance(0.7)) {
                continue;
            }
            CRecognizedLine head{.isContinued = true};
            // Moves at least one word and leaves at least one: of 5 words the head takes 1 to 4.
            for (int left = random.Between(1, lines[index].words.Size() - 1); left > 0; --left) {
                head.words.Add(lines[index].words.First());
                lines[index].words.DeleteAt(0);
            }
            lines[index].continuesPrevious = true;
            lines.InsertAt(std::move(head), index);
        }
    }
}

// Some words, and some whole lines, were recognised on their own.
void MakeInsets(CPage& page, CRandom& random)
{
    for (CTextBlock* block : TextBlocks(page)) {
        Host::RecognizedLines& lines = block->GetRecognitionResult().lines;
        for (int index = lines.Size() - 1; index >= 0; --index) {
            auto& words = lines[index].words;
            if (words.IsEmpty() || random.Chance(0.8)) {
                continue;
            }
            CRecognizedLine inset;
            CRect box;
            const int first = random.Between(0, words.Size() - 1);
            // Deleting at first brings the next word to the same place, so first need not move.
            // With 6 words and first at 2, at most 4 are taken.
            for (int left = random.MostlyLow(1, words.Size() - first); left > 0; --left) {
                box |= words[first]->FirstVariant().chars.First().rect | words[first]->FirstVariant().chars.Last().rect;
                inset.words.Add(words[first]);
                words.DeleteAt(first);
            }
            block->AddInset(box, {inset});
            if (words.IsEmpty()) {
                // Going backwards keeps the indexes of the lines still to come unchanged. The
                // reference words ends with its line and must not be used after this.
                lines.DeleteAt(index);
            }
        }
    }
}

void CutOutCorners(CPage& page, CRandom& random)
{
    for (CTextBlock* block : TextBlocks(page)) {
        const Tsl::CPtr<Image::IRegion> region = block->GetRegion().Copy();
        const CRect box = region->GetBoundingRect();
        const Tsl::CPoint shift{random.Between(1, box.Width()), random.Between(1, box.Height())};
        CRect corner = box;
        // The shifted box overlaps the original in one corner. For a box of 400 by 100 and a shift
        // of 300 and 80 that is 100 by 20. A shift of at least 1 each way leaves part of the
        // block; one of the full width or height cuts nothing.
        corner.Offset(random.OneOf({shift, -shift, Tsl::CPoint(shift.x, -shift.y), Tsl::CPoint(-shift.x, shift.y)}));
        region->Subtract(corner);
        block->SetRegion(*region);
    }
}

// What a host may know, or doubt, about the page, its blocks and their words.
void SetHostKnowledge(CPage& page, CRandom& random)
{
    using enum WordVariantFlag;
    page.SetKind(random.OneOf({PageKind::Ordinary, PageKind::Ordinary, PageKind::Form, PageKind::Slide}));
    page.SetImageSource(random.OneOf({Host::ImageSource::Camera, Host::ImageSource::Rendering}));
    for (CTextBlock* block : TextBlocks(page)) {
        CTextBlockProperties& properties = block->Properties();
        properties.role = random.OneOf({TextBlockRole::Unassigned, TextBlockRole::MainText, TextBlockRole::Artefact});
        properties.isLocked = random.Chance(0.2);
        properties.isSingleLine = block->GetRecognitionResult().lines.Size() == 1;
        block->GetRecognitionResult().printType =
            random.OneOf({PrintType::Typographic, PrintType::Typewriter, PrintType::Handwritten});
        // Changes a copy, so that whatever else holds the old parameters keeps them as they were.
        const auto recognition = Tsl::MakeObject<CRecognitionParams>(*properties.recognitionParams);
        recognition->savesWordVariants = true;
        recognition->wordVariantCount = random.Between(0, 2);
        properties.recognitionParams = recognition;
        EditRecognizedWords(*block, [&](CWordVariant& word) {
            word.flags |= random.OneOf({UncertainSpaceAfter, SureCapital, PeriodMayBeComma, CommaMayBePeriod,
                                        OldStyleDigits, BackgroundStarts, BackgroundEnds});
            const Image::CColor marker = random.Chance(0.1) ? Image::CColor(255, 255, 0) : Image::NoColor;
            for (CRecognizedChar& character : word.chars) {
                character.backgroundColor = marker;
            }
        });
    }
}

void AddTextLayer(CPage& page, CRandom& random)
{
    Tsl::CPtr<CPdfTextRun> run;
    EditRecognizedChars(page, [&](CRecognizedChar& character) {
        // The limit is drawn anew for each character: a run of 50 glyphs ends here with a chance
        // of 50 in 501, one of 501 for certain. So glyphIndex stays at 500 or less and fits its 16
        // bits. A run may reach across words and blocks.
        if (run == nullptr || run->glyphRects.Size() > random.Between(0, 500)) {
            const int size = random.OneOf({0, 1, 42, 42, 42, 100'000});
            run = Tsl::MakeObject<CPdfTextRun>();
            run->fontName = random.OneOf({"", "Serif", "Sans-Bold"});
            run->color = random.OneOf({Image::NoColor, Image::BlackColor, Image::WhiteColor});
            run->size = run->ascent = size;
            run->xHeight = Tsl::rational(size, 2);
            run->descent = Tsl::rational(-size, 4);
        }
        character.pdfRun = run;
        character.glyphIndex = static_cast<std::int16_t>(run->glyphRects.Size());
        run->glyphRects.Add(character.rect.Inflated(2, 5));
    });
}

} // namespace

std::vector<COddity> EditingOddities()
{
    // Mirrored comes before TextLayer, so that the glyph rects are taken from the characters where
    // mirroring has put them.
    return {{.name = "Mirrored", .edit = Mirror},
            {.name = "TextLayer", .edit = AddTextLayer},
            {.name = "HostKnowledge", .edit = SetHostKnowledge},
            {.name = "Insets", .edit = MakeInsets},
            {.name = "BrokenLines", .edit = BreakLines},
            {.name = "CutOutCorners", .edit = CutOutCorners}};
}

} // namespace Lumora
