#pragma once

namespace Lumora {

class CBriefLine;
class CBriefPage;
class CFootNoteAnchorSeries;

/// One reading of a possible footnote anchor: a raised run or a run of asterisks in a line, read by one of the
/// anchor parsers. The finder's list of all hypotheses owns them.
class CFootNoteAnchorHypothesis {
public:
    /// The run is [start, end) in the line's characters, not at its start and not beyond its end.
    CFootNoteAnchorHypothesis(int value, int parserIndex, int grammar, CBriefLine& line, int start, int end);

    int GetValue() const { return value; }
    int GetParserIndex() const { return parserIndex; }
    int GetGrammar() const { return grammar; }
    /// Repairing a misread value changes both.
    void SetValue(int newValue, int newGrammar)
    {
        value = newValue;
        grammar = newGrammar;
    }
    CBriefLine& GetLine() const { return *line; }
    int GetStart() const { return start; }
    int GetEnd() const { return end; }
    CBriefPage& GetPage() const { return *page; }
    /// Null until it joins a series.
    CFootNoteAnchorSeries* GetSeries() const { return series; }
    void SetSeries(CFootNoteAnchorSeries* newSeries) { series = newSeries; }
    /// Made up to fill a gap in a series rather than found in the text.
    bool IsSynthetic() const { return isSynthetic; }
    void SetSynthetic(bool synthetic) { isSynthetic = synthetic; }

private:
    int value;
    int parserIndex;
    int grammar;
    CBriefLine* line;
    int start;
    int end;
    CBriefPage* page;
    CFootNoteAnchorSeries* series = nullptr;
    bool isSynthetic = false;
};

} // namespace Lumora
