#pragma once

#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsClassifier.h"
#include "tests/support/ClassifierSpy.h"

namespace Lumora {

/// Answers for the model of list trees while it lives, by a plain reading of the features: a line is the next child
/// where its number follows the previous child's, where it is a bullet after a bullet, or where it opens a level under
/// an item with its first number or, under a numbered item, a bullet. The other models answer for themselves.
class CListJoinTeacher final : public CClassifierInterceptor {
public:
    int questions = 0;

    std::optional<Kelpa::CClassificationResult> OnClassify(const CPatternsClassifier& classifier,
                                                           std::span<const float> features, const Tsl::CRect&) override
    {
        if (classifier.ModelName() != u"IsChildItem2.") {
            return std::nullopt;
        }
        ++questions;
        return Kelpa::CClassificationResult(Judge(NameFeatures(classifier.FeatureNames(), features)));
    }

    static double Judge(const CNamedFeatures& features)
    {
        constexpr double Likely = 0.95;
        constexpr double Unlikely = 0.05;
        const auto value = [&features](const char* name) { return features.at(name); };
        if (value("ILL_Previous_IsNextByLastComponent") > 0 && value("ILL_Previous_IsNumeratorSuffixSame") >= 0) {
            return Likely;
        }
        const bool isBullet = value("ILLF_HasBulletParser") > 0;
        if (value("ILL_Previous_ReferenceListProbability") > 0) {
            return isBullet && value("ILL_Previous_HasBulletParser") > 0 ? Likely : Unlikely;
        }
        const bool underBullet = value("ILL_Parent_HasBulletParser") > 0;
        const bool opensLevel = isBullet ? !underBullet : value("ILLF_IsLastComponentFirstNumber") > 0;
        return value("ILL_Parent_ReferenceListProbability") > 0 && opensLevel ? Likely : Unlikely;
    }
};

} // namespace Lumora
