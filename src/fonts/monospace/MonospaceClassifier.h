#pragma once

#include "entry/patterns/PatternsClassifier.h"
#include "tessil/Rational.h"

#include <span>

namespace Lumora {

class CFSCluster;

/// The two trained judges of fixed pitch, over the features of CMonospaceFeaturesCalculator: one for clusters of long
/// blocks of long lines, such as program listings and typewritten pages, and one for everything else. They are read
/// from their file once per process, on first use, and kept until the library is unloaded.
struct CMonospaceModels {
    static constexpr std::u16string_view FileName = u"Lumora.Monospace.pat";
    static constexpr std::u16string_view BigModelName = u"BigHasMonospace1.";
    static constexpr std::u16string_view SmallModelName = u"SmallHasMonospace8.";

    CPatternsClassifier bigModel;
    CPatternsClassifier smallModel;
};

/// A file that cannot be read, or one that lacks a model, fails here.
const CMonospaceModels& LoadMonospaceModels();

/// How likely a model finds that a cluster is set in a fixed-pitch face, from 0 to 1.
class CMonospaceClassifier {
public:
    /// The features follow the model's names; the cluster tells a watching trainer which letters are judged.
    static Tsl::rational Classify(std::span<const float> features, const CPatternsClassifier& model,
                                  const CFSCluster& cluster);

    /// The big model for clusters with more than 128 symbols a block and 16 a line, the small one otherwise.
    static const CPatternsClassifier& ChooseModel(const CMonospaceModels& models, const CFSCluster& cluster);

private:
    static constexpr int MinBigSymbolsPerBlock = 128;
    static constexpr int MinBigSymbolsPerLine = 16;
    /// How close the fraction of the answer is to the model's probability.
    static constexpr double Precision = 1e-6;
};

} // namespace Lumora
