/*
 * Defines the debug settings as constants bound to one settings section, each under a key equal to
 * its own name. The header's `extern` declarations give these constants external linkage, so all
 * users share the same objects.
 */
#include "entry/settings/DebugOptions.h"

namespace Lumora::DebugOptions {

namespace {

// Part of every key's address: changing it would detach all the settings already stored.
constexpr std::u16string_view Section = u"Lumora\\DebugOptions_Final";

} // namespace

const Tsl::CCacheSetup<bool> DisableLayoutCorrection(Section, u"DisableLayoutCorrection");
const Tsl::CCacheSetup<bool> ProhibitLineSpacingRatioNew(Section, u"ProhibitLineSpacingRatioNew");
const Tsl::CCacheSetup<bool> UseOldParagraphAlignmentFinder(Section, u"UseOldParagraphAlignmentFinder");
const Tsl::CCacheSetup<bool> ForceColumnAndPageBreaks(Section, u"ForceColumnAndPageBreaks");
const Tsl::CCacheSetup<bool> DisableFontSizeCorrectionByWidth(Section, u"DisableFontSizeCorrectionByWidth");
const Tsl::CCacheSetup<bool> UseOldMonospaceDetection(Section, u"UseOldMonospaceDetection");
const Tsl::CCacheSetup<bool> UseOldRunningTitleFinder(Section, u"UseOldRunningTitleFinder");
// Two switches tell apart what one could not: both false means that neither choice was asked for.
const Tsl::CCacheSetup<bool> IsMultiParagraphHeadingsEnabled(Section, u"IsMultiParagraphHeadingsEnabled");
const Tsl::CCacheSetup<bool> IsMultiParagraphHeadingsDisabled(Section, u"IsMultiParagraphHeadingsDisabled");

// With nothing set these four read -1, so a reader must test for `BuiltInLimit` before comparing a
// count or weight with them.
const Tsl::CCacheSetup<int> BriefPagesCountLimit(Section, u"BriefPagesCountLimit", BuiltInLimit);
const Tsl::CCacheSetup<int> BriefPagesWeightLimit(Section, u"BriefPagesWeightLimit", BuiltInLimit);
const Tsl::CCacheSetup<int> LoadedPagesCountLimit(Section, u"LoadedPagesCountLimit", BuiltInLimit);
const Tsl::CCacheSetup<int> LoadedPagesWeightLimit(Section, u"LoadedPagesWeightLimit", BuiltInLimit);

const Tsl::CCacheSetup<bool> ReplaceFontList(Section, u"ReplaceFontList");
const Tsl::CCacheSetupArray FontList(Section, u"FontList");

} // namespace Lumora::DebugOptions
