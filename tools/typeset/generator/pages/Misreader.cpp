#include "tools/typeset/generator/pages/Misreader.h"

#include <algorithm>

namespace Typeset {

namespace {

// The likelier ones are repeated.
constexpr std::u32string_view BulletLookAlikes = U"eeee¢¢¢¢*****««++°°o©>=-.»";
constexpr std::u32string_view RaisedLookAlikes = U"’'!?*°”\"®>";
constexpr std::u32string_view LeaderLookAlikes = U"....,0ec2-";
constexpr int MinLeaderLength = 5;
constexpr double MarkerErrorShare = 0.05;
// Markers that stand apart are often taken for a narrow block of their own, or for dirt, all of them together.
constexpr double LostMarkerColumnShare = 0.15;
// A speck as thick as the strokes is as likely to be read as a sign as to be passed over.
constexpr double ReadSpeckShare = 0.5;
constexpr std::uint64_t JoinedMarkersSalt = 0x94D049BB133111EBULL;
// Only a gap as narrow as a word space is missed; a marker set at a tab stands too far from its text.
constexpr double MaxJoinedGapInXHeights = 1.;

// Each character, followed by what it is taken for.
constexpr std::u32string_view Confusions[] = {U".,",  U",.", U";:", U":;.", U"1lI|", U"l1I|", U"I|l1",
                                              U"i1l", U"0O", U"O0", U"5S",  U"cC",   U"sS",   U"oO0",
                                              U"vV",  U"wW", U")}", U"({",  U"-—~"};

bool IsLeader(const CPrintedWord& word)
{
    return std::ssize(word.letters) >= MinLeaderLength &&
           std::ranges::all_of(word.letters, [](const CPrintedLetter& letter) { return letter.code == U'.'; });
}

void Drop(CPrintedWord& word)
{
    for (CPrintedLetter& letter : word.letters) {
        letter.readAs = Unread;
    }
}

bool IsDash(char32_t code)
{
    return code == U'–' || code == U'—' || code == U'−';
}

} // namespace

CMisreader::CMisreader(const std::vector<CParagraphTruth>& paragraphs, CRandom random)
    : paragraphs(paragraphs),
      random(random),
      knowsSigns(this->random.Chance(0.45)),
      letterErrorShare(this->random.OneOf({0., 0.002, 0.002, 0.01, 0.03})),
      droppedBulletShare(this->random.OneOf({0., 0.02, 0.05, 0.1})),
      usualBullet(this->random.Pick(BulletLookAlikes)),
      joinRandom(CRandom(random).Next() ^ JoinedMarkersSalt),
      joinedMarkerShare(joinRandom.OneOf({0., 0., 0.1, 0.3, 0.6}))
{
}

void CMisreader::Misread(CPrintedPage& page)
{
    page.reportedStyles = knowsSigns ? ReportedStyles::AllButBold : ReportedStyles::None;
    for (CPrintedText* text : page.Texts()) {
        const bool losesMarkers = random.Chance(LostMarkerColumnShare);
        for (CPrintedLine& line : text->lines) {
            MisreadSpeck(line);
            for (CPrintedWord& word : line.words) {
                for (CPrintedLetter& letter : word.letters) {
                    MisreadLetter(letter);
                }
                if (!knowsSigns && IsLeader(word)) {
                    MisreadLeader(word);
                }
            }
            const CParagraphTruth& paragraph = paragraphs[line.paragraph];
            if (line.indexInParagraph == 0 && paragraph.role == Role::ListItem) {
                MisreadItemStart(line, losesMarkers && paragraph.format.firstLineIndent < 0);
            }
        }
    }
}

void CMisreader::MisreadSpeck(CPrintedLine& line)
{
    if (line.speckBefore) {
        line.speckBefore->readAs = random.Chance(ReadSpeckShare) ? line.speckBefore->looksLike : Unread;
    }
}

void CMisreader::MisreadMarker(CPrintedWord& marker)
{
    CPrintedLetter& first = marker.letters.front();
    if (marker.letters.size() > 1) {
        for (CPrintedLetter& letter : marker.letters) {
            if (random.Chance(MarkerErrorShare)) {
                Confuse(letter);
            }
        }
    } else if (random.Chance(droppedBulletShare)) {
        first.readAs = Unread;
    } else if (first.code > U'~' && !IsDash(first.code)) {
        first.readAs = random.Chance(0.6) ? usualBullet : random.Pick(BulletLookAlikes);
    }
}

void CMisreader::MisreadItemStart(CPrintedLine& line, bool losesMarker)
{
    if (!knowsSigns) {
        if (losesMarker) {
            Drop(line.words.front());
        } else {
            MisreadMarker(line.words.front());
        }
    }
    JoinMarker(line);
}

void CMisreader::JoinMarker(CPrintedLine& line)
{
    if (line.words.size() < 2 || !joinRandom.Chance(joinedMarkerShare)) {
        return;
    }
    CPrintedWord& marker = line.words.front();
    const bool isRead =
        std::ranges::any_of(marker.letters, [](const CPrintedLetter& letter) { return letter.readAs != Unread; });
    const int gap =
        std::max(line.words[1].Box().left - marker.Box().right, marker.Box().left - line.words[1].Box().right);
    if (isRead && gap <= MaxJoinedGapInXHeights * line.xHeight) {
        marker.runsIntoNext = true;
    }
}

void CMisreader::MisreadLeader(CPrintedWord& leader)
{
    const int end = random.Between(0, static_cast<int>(leader.letters.size()));
    for (auto letter = leader.letters.begin() + end; letter != leader.letters.end(); ++letter) {
        letter->readAs = random.Chance(0.6) ? Unread : random.Pick(LeaderLookAlikes);
    }
}

void CMisreader::MisreadLetter(CPrintedLetter& letter)
{
    if (random.Chance(letterErrorShare)) {
        Confuse(letter);
    }
    if (knowsSigns) {
        return;
    }
    if (letter.style.shift == ScriptShift::Superscript && random.Chance(0.55)) {
        letter.readAs = random.Chance(0.15) ? Unread : random.Pick(RaisedLookAlikes);
    } else if (IsDash(letter.code)) {
        letter.readAs = letter.code == U'—' || random.Chance(0.7) ? U'—' : U'-';
    } else if (letter.style.isSmallCapitals && letter.code >= U'a' && letter.code <= U'z') {
        letter.readAs = letter.code - U'a' + U'A';
    }
}

void CMisreader::Confuse(CPrintedLetter& letter)
{
    const auto* confusion = std::ranges::find(Confusions, letter.code, [](auto entry) { return entry.front(); });
    if (confusion != std::end(Confusions)) {
        const bool isSpeck = letter.code == U'.' || letter.code == U',';
        letter.readAs = isSpeck && random.Chance(0.4) ? Unread : random.Pick(confusion->substr(1));
    }
}

} // namespace Typeset
