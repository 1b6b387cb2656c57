#pragma once

#include "tools/typeset/Random.h"
#include "tools/typeset/generator/Document.h"

namespace Typeset {

/// Makes the mistakes of a recogniser, which is at its worst with small lone signs: bullets, note marks and leaders.
/// How good the recogniser is, and what it takes a bullet for, is picked once for a document. It may also miss the
/// space after a list item's marker and read the marker and the first word as one, which it decides on a sequence of
/// its own, so that its other mistakes come out as they would without it.
class CMisreader {
public:
    CMisreader(const std::vector<CParagraphTruth>& paragraphs, CRandom random);

    /// Changes what the letters are read as, and which styles are reported. The print stays as it is.
    void Misread(CPrintedPage& page);

private:
    const std::vector<CParagraphTruth>& paragraphs;
    CRandom random;
    /// Whether its alphabet has bullets, raised digits and the like.
    const bool knowsSigns;
    const double letterErrorShare;
    const double droppedBulletShare;
    const char32_t usualBullet;
    CRandom joinRandom;
    const double joinedMarkerShare;

    void MisreadSpeck(CPrintedLine& line);
    void MisreadItemStart(CPrintedLine& line, bool losesMarker);
    void MisreadMarker(CPrintedWord& marker);
    void JoinMarker(CPrintedLine& line);
    void MisreadLeader(CPrintedWord& leader);
    void MisreadLetter(CPrintedLetter& letter);
    void Confuse(CPrintedLetter& letter);
};

} // namespace Typeset
