/*
 * Judges whether a line of text starts a paragraph by turning it into a list of numbers and asking
 * one of four models. Each model is tied to one function that writes its vector. That function
 * runs once at load time to collect the feature names and again for each judged line to collect
 * the values, so names and values line up. The presence of a large paragraph and the length of the
 * paragraph above choose the model.
 */
#include "paragraphs/extraction/FirstParagraphLineClassifier.h"

#include "entry/patterns/FeaturesVector.h"
#include "entry/patterns/PatternsFolder.h"

#include <algorithm>

namespace Lumora {

namespace {

// Writes the blocks of which a vector consists, with lengths in heights of the judged line.
class CBlockWriter {
public:
    // Line() reads judged, so judged has to stay declared before lengthScale. The floor of 1 keeps
    // a blank line of height 0 from dividing by zero. At a line height of 40 an indent of 20 is
    // written as 0.5.
    CBlockWriter(const CJudgedLine& judged, const CFeatureWriter& features)
        : judged(judged), features(features), lengthScale(1 / std::max(Line().lineHeight, 1.F))
    {
    }

    const CRawParagraphFeatures& Line() const { return judged.lines[judged.index]; }

    void Add(std::u16string_view suffix, const CRawParagraphFeatures& block) const
    {
        block.Write(features.WithSuffix(suffix), lengthScale);
    }

    void AddNeighbourDifferences() const
    {
        AddDifference(u"_Prev2LineDiff", judged.index - 2);
        AddDifference(u"_PrevLineDiff", judged.index - 1);
        AddDifference(u"_Next2LineDiff", judged.index + 2);
        AddDifference(u"_NextLineDiff", judged.index + 1);
    }

private:
    const CJudgedLine& judged;
    const CFeatureWriter& features;
    const float lengthScale;

    void AddDifference(std::u16string_view suffix, int neighbour) const
    {
        // At index 0 both lines above are missing, and their blocks are still written, so the
        // vector has the same length for every line.
        if (0 <= neighbour && neighbour < std::ssize(judged.lines)) {
            Add(suffix, Line() - judged.lines[neighbour]);
        } else {
            CRawParagraphFeatures::WriteAbsent(features.WithSuffix(suffix));
        }
    }
};

void MakeOneLineIdleVector(const CJudgedLine& judged, const CFeatureWriter& features)
{
    const CBlockWriter blocks(judged, features);
    blocks.Add(u"_Line", blocks.Line());
    blocks.AddNeighbourDifferences();
}

void MakeRawIdleVector(const CJudgedLine& judged, const CFeatureWriter& features)
{
    const CBlockWriter blocks(judged, features);
    blocks.Add(u"_Paragraph", judged.paragraph);
    blocks.Add(u"_Line", blocks.Line());
    blocks.Add(u"_ParagraphDiff", blocks.Line() - judged.paragraph);
}

void MakeOneLineVector(const CJudgedLine& judged, const CFeatureWriter& features)
{
    const CBlockWriter blocks(judged, features);
    blocks.Add(u"_Line", blocks.Line());
    blocks.Add(u"_LargeParagraph", *judged.largeParagraph);
    blocks.Add(u"_LargeParagraphDiff", blocks.Line() - *judged.largeParagraph);
    blocks.AddNeighbourDifferences();
}

// Needs a large paragraph, as MakeOneLineVector does: both dereference the pointer unchecked.
void MakeRawVector(const CJudgedLine& judged, const CFeatureWriter& features)
{
    const CBlockWriter blocks(judged, features);
    blocks.Add(u"_Paragraph", judged.paragraph);
    blocks.Add(u"_Line", blocks.Line());
    blocks.Add(u"_LargeParagraph", *judged.largeParagraph);
    blocks.Add(u"_ParagraphDiff", blocks.Line() - judged.paragraph);
    blocks.Add(u"_LargeParagraphDiff", blocks.Line() - *judged.largeParagraph);
    blocks.Add(u"_TwoParagraphsDiff", *judged.largeParagraph - judged.paragraph);
}

} // namespace

CFirstParagraphLineClassifier::CModel::CModel(IPatternsCollection& collection, std::u16string_view name,
                                              VectorWriter writeVector)
    : writeVector(writeVector)
{
    // A blank line is enough here, because only the names are kept. It also serves as the large
    // paragraph, which two of the writers dereference, and its absent neighbours still add their
    // names.
    const CRawParagraphFeatures blank;
    Tsl::CArray<Tsl::CUnicodeString> names;
    writeVector({.lines = {&blank, 1}, .largeParagraph = &blank}, CFeatureWriter(names));
    classifier.Load(collection, name, std::move(names));
}

bool CFirstParagraphLineClassifier::CModel::StartsParagraph(const CJudgedLine& line) const
{
    Kelpa::CFloatVector values;
    values.Grow(classifier.FeatureNames().Size());
    writeVector(line, CFeatureWriter(values));
    return classifier.Classify(values, line.imageRect).PreferredClass() == PositiveClass;
}

// The collection is declared before the models, so it is there when they load from it and is
// destroyed after them.
CFirstParagraphLineClassifier::CFirstParagraphLineClassifier(std::u16string_view fileName)
    : collection(LoadPatternsCollection(fileName)),
      oneLineIdle(*collection, u"OneLineIdle", MakeOneLineIdleVector),
      rawIdle(*collection, u"RawIdle", MakeRawIdleVector),
      oneLine(*collection, u"OneLine", MakeOneLineVector),
      raw(*collection, u"Raw", MakeRawVector)
{
}

bool CFirstParagraphLineClassifier::StartsParagraph(const CJudgedLine& line) const
{
    // The count is a sum of ones held in a float, so the exact comparison holds. The second line
    // of a text is judged this way, as is each line right after a new start.
    const bool followsOneLine = line.paragraph.lineCount == 1;
    if (line.largeParagraph == nullptr) {
        return (followsOneLine ? oneLineIdle : rawIdle).StartsParagraph(line);
    }
    return (followsOneLine ? oneLine : raw).StartsParagraph(line);
}

} // namespace Lumora
