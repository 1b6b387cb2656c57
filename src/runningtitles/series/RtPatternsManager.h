#pragma once

#include "entry/patterns/PatternsClassifier.h"

#include <array>

namespace Lumora {

class CRtHypothesis;
struct CRtSeriesFeatures;

/// The trained classifiers that judge running titles: two for a candidate alone and eight for a candidate series, by
/// pass, kind of content and side. They are read together from one model file on the first question, once for the
/// process, and shared by every thread; all ten must be in the file. The trainer may answer before the file exists.
class CRtPatternsManager {
public:
    static constexpr std::u16string_view FileName = u"Lumora.RunningTitles.pat";
    static constexpr int ModelCount = 10;
    /// The models by index; the series models begin at FirstSeriesModel.
    static const std::array<std::u16string_view, ModelCount> ModelNames;
    static constexpr int FirstSeriesModel = 2;
    /// Before every input name of a model.
    static constexpr std::u16string_view FeaturePrefix = u"F_";

    using CTable = std::array<CPatternsClassifier, ModelCount>;
    static const CTable& GetModels();
    /// The first pass, whose series are judged again later, asks the "SeriesFinal" models, and the second pass the
    /// "SeriesPre" ones: the names come from an earlier order of the passes, and the trained files follow them.
    static int ModelIndex(bool isFinalPass, bool isHeader, int contentType);

    /// Whether the candidate series around the seed is a running title that is to be kept.
    static bool IsRunningTitle(const CRtSeriesFeatures& features, const CRtHypothesis& seed);

private:
    static CTable LoadModels();
};

} // namespace Lumora
