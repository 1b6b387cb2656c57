#include "host/ocr/fitting/LostBullets.h"

#include "host/ocr/LetterMeasures.h"
#include "host/ocr/fitting/GuideLines.h"
#include "host/ocr/fitting/WordImage.h"

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

// In pixels. In smaller type a bullet cannot be told from a speck.
constexpr int MinXHeight = 8;

// These are in x-heights. The strip that is searched ends where the line begins; heights are above the baseline. It
// reaches as far as a hanging indent of office documents, half an inch, in small type.
constexpr float StripWidth = 12;
constexpr float StripTop = 1.7F;
constexpr float StripBottom = -0.3F;
constexpr float MinGapAfter = 0.3F;
constexpr float MinGapBefore = 1;
constexpr float MinCenterHeight = 0.3F;
constexpr float MaxCenterHeight = 1;
constexpr float MinWidth = 0.35F;
constexpr float MaxBulletWidth = 1.4F;
constexpr float MaxDashWidth = 2.6F;

// Of a sign's box. A disc fills 0.79.
constexpr float MinBlackShare = 0.65F;
constexpr float MaxBulletElongation = 1.35F;
constexpr float MinDashElongation = 2.5F;

// The stem thickness of a letter read as a bullet, over the shorter side of its box. A disc's rows measure about two
// thirds of its width and a square's all of it, while even a heavy capital's strokes are a quarter of its width. That
// matters in capitals alone, where the x-height is the capitals' height and a capital is as solid and stands as high
// as a large bullet.
constexpr float MinStemPerBulletSide = 0.45F;

struct CMark {
    Tsl::CRect box;
    int blackCount = 0;
};

int ToPixels(float xHeights, const CGuideLines& guides)
{
    return static_cast<int>(std::lround(xHeights * static_cast<float>(guides.xHeight)));
}

// The last ink of the strip, back to a gap of the given width. Nothing if the strip ends before such a gap does.
std::optional<CMark> FindLastMark(const CWordImage& strip, int right, int gapWidth)
{
    const Tsl::CRect& box = strip.Box();
    CMark mark;
    for (int x = right - 1; x >= box.left; --x) {
        for (int y = box.top; y < box.bottom; ++y) {
            if (strip.Row(y)[x - box.left] >= BlackPixelInk) {
                mark.box |= {x, y, x + 1, y + 1};
                ++mark.blackCount;
            }
        }
        if (mark.blackCount > 0 && mark.box.left - x >= gapWidth) {
            return mark;
        }
    }
    return std::nullopt;
}

std::optional<char32_t> ReadMark(const CMark& mark, const CGuideLines& guides)
{
    const float width = guides.InXHeights(mark.box.Width());
    const float height = guides.InXHeights(mark.box.Height());
    const float centerHeight = guides.InXHeights(guides.baseline - mark.box.CenterPoint().y);
    const bool isSolid = static_cast<float>(mark.blackCount) >= MinBlackShare * static_cast<float>(mark.box.Area());
    if (!isSolid || width < MinWidth || centerHeight < MinCenterHeight || centerHeight > MaxCenterHeight) {
        return std::nullopt;
    }
    if (width <= MaxBulletWidth && std::max(width, height) <= MaxBulletElongation * std::min(width, height)) {
        return U'•';
    }
    if (width <= MaxDashWidth && width >= MinDashElongation * height) {
        return U'–';
    }
    return std::nullopt;
}

class CBulletFinder {
public:
    CBulletFinder(const CHocrPage& page, const CScan& scan);

    std::optional<CHocrWord> FindBefore(const CHocrLine& line);

private:
    const CScan& scan;
    const CUprightFrame frame;
    // Words, pictures and separators.
    std::vector<Tsl::CRect> reported;
    // Bounds the time that lines which lie on each other can take.
    std::int64_t areaLeft;
};

CBulletFinder::CBulletFinder(const CHocrPage& page, const CScan& scan)
    : scan(scan), frame(TextTop::Up, page.size), areaLeft(page.size.Area())
{
    for (const CHocrBlock& block : page.blocks) {
        if (block.kind != OcrBlockKind::Text) {
            reported.push_back(block.box);
        }
        for (const CHocrLine& line : block.lines) {
            std::ranges::transform(line.words, std::back_inserter(reported), &CHocrWord::box);
        }
    }
}

std::optional<CHocrWord> CBulletFinder::FindBefore(const CHocrLine& line)
{
    if (!line.baseline || line.xHeight.value_or(0) < MinXHeight || areaLeft < 0) {
        return std::nullopt;
    }
    const CGuideLines guides{line.box.bottom + static_cast<int>(std::lround(line.baseline->offset)), *line.xHeight};
    const CHocrWord& first = line.words.front();
    const Tsl::CRect strip =
        frame.Bounds() &
        Tsl::CRect(first.box.left - ToPixels(StripWidth, guides), guides.baseline - ToPixels(StripTop, guides),
                   first.box.left - ToPixels(MinGapAfter, guides) / 2, guides.baseline - ToPixels(StripBottom, guides));
    if (strip.IsEmpty()) {
        return std::nullopt;
    }
    areaLeft -= strip.Area();

    const auto mark = FindLastMark(CWordImage(scan, frame, strip), strip.right, ToPixels(MinGapBefore, guides));
    if (!mark || first.box.left - mark->box.right < ToPixels(MinGapAfter, guides)) {
        return std::nullopt;
    }
    const std::optional<char32_t> code = ReadMark(*mark, guides);
    if (!code || std::ranges::any_of(reported, [&](const Tsl::CRect& box) { return box.Intersects(mark->box); })) {
        return std::nullopt;
    }
    reported.push_back(mark->box);
    return CHocrWord{.box = mark->box, .letters = {{.code = *code, .box = mark->box}}, .language = first.language};
}

// The first letter of a line, if its ink is a bullet. Estimated letters have too little ink to pass.
std::optional<char32_t> ReadFirstLetterAsBullet(const COcrLine& line)
{
    const COcrWord& word = line.words.front();
    const COcrLetter& letter = word.letters.front();
    const CGuideLines guides{word.baseline, line.xHeight};
    const DocumentProcessing::CLevelMeasures& measures = OwnLevel(letter.strokes);
    const std::optional<char32_t> code = ReadMark({letter.box, measures.inkArea}, guides);
    const float shorterSide = static_cast<float>(std::min(letter.box.Width(), letter.box.Height()));
    const float stem = static_cast<float>(measures.stemThickness) / TenthsPerPixel;
    const bool isSolidThrough = stem >= MinStemPerBulletSide * shorterSide;
    return code == U'•' && isSolidThrough ? code : std::nullopt;
}

} // namespace

void MendMisreadBullets(COcrLine& line)
{
    if (line.words.empty() || line.xHeight < MinXHeight || !ReadFirstLetterAsBullet(line)) {
        return;
    }
    COcrWord& word = line.words.front();
    word.letters.front().code = U'•';
    if (word.letters.size() == 1) {
        return;
    }
    const CGuideLines guides{word.baseline, line.xHeight};
    if (word.letters[1].box.left - word.letters[0].box.right < ToPixels(MinGapAfter, guides)) {
        return;
    }
    COcrWord bullet = word;
    bullet.letters.resize(1);
    bullet.isFollowedBySpace = true;
    word.letters.erase(word.letters.begin());
    line.words.insert(line.words.begin(), std::move(bullet));
}

void RestoreLostBullets(CHocrPage& page, const CScan& scan)
{
    CBulletFinder finder(page, scan);
    for (CHocrBlock& block : page.blocks) {
        if (block.top != TextTop::Up) {
            continue;
        }
        for (CHocrLine& line : block.lines) {
            if (std::optional<CHocrWord> bullet = finder.FindBefore(line)) {
                block.box |= bullet->box;
                line.words.insert(line.words.begin(), std::move(*bullet));
            }
        }
    }
}

} // namespace Host
