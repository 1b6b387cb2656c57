#pragma once

#include "entry/patterns/ClassifiedParts.h"

namespace Lumora {

class CFSCluster;
struct CFSTextRange;

/// The boxes of the letters of a stretch of a font-style line on its page, in image pixels, as a question's part shows
/// them.
void ForEachLetterBox(const CFSTextRange& range, const IClassifiedParts::CBoxVisitor& visit);
/// The boxes of the letters of a cluster on their pages, in image pixels, as a question's part shows them.
void ForEachLetterBox(const CFSCluster& cluster, const IClassifiedParts::CBoxVisitor& visit);
/// What a cluster kept from an earlier batch has left of its letters; nothing for one of this batch.
std::optional<CStoredLetters> StoredLettersOf(const CFSCluster& cluster);

/// Two font-style clusters as a question to a merge model sees them: each a part whose pieces are its letters on
/// their pages, the shorter cluster first. A cluster kept from an earlier batch is told by its stored id, pages and
/// character counts. It borrows the clusters.
class CFSClusterPairParts final : public IClassifiedParts {
public:
    CFSClusterPairParts(const CFSCluster& first, const CFSCluster& second) : clusters{&first, &second} {}

    int Count() const override { return PartCount; }
    void ForEachBox(int part, const CBoxVisitor& visit) const override;
    std::optional<CStoredLetters> StoredLetters(int part) const override;

private:
    static constexpr int PartCount = 2;

    const CFSCluster* clusters[PartCount];
};

} // namespace Lumora
