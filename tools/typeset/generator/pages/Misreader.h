#pragma once

#include "tools/typeset/Random.h"
#include "tools/typeset/generator/Document.h"

namespace Typeset {

/// Makes the mistakes of a recogniser, which is at its worst with small lone signs: bullets, note marks and leaders.
/// How good the recogniser is, and what it takes a bullet for, is picked once for a document.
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

    void MisreadSpeck(CPrintedLine& line);
    void MisreadMarker(CPrintedWord& marker);
    void MisreadLeader(CPrintedWord& leader);
    void MisreadLetter(CPrintedLetter& letter);
    void Confuse(CPrintedLetter& letter);
};

} // namespace Typeset
