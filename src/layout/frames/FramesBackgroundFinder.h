#pragma once

namespace Tsl {
struct CRect;
}

namespace Lumora {

struct CBriefBackgroundBlock;
class CBriefPage;
class CBriefPageElement;
class CLumoraFrame;
class CPageElementPrimaryResult;

/// Gives the members of frames the colour of the tinted block that lies behind them. A background that no other
/// element of the page shares becomes part of the member and its frame, and leaves the page's backgrounds, so that
/// it is not written again as a background of the page.
class CFramesBackgroundFinder {
public:
    /// Every member of every frame of the page, which must have its structure.
    static void ProcessPage(CBriefPage& page);
    /// One member of a frame of the page.
    static void ProcessFramesBackground(CBriefPage& page, CLumoraFrame& frame, CPageElementPrimaryResult& binding);

private:
    static bool LiesBehind(const CBriefBackgroundBlock& background, const CPageElementPrimaryResult& binding);
    static bool IsSharedWithOtherElement(const CBriefPage& page, const CBriefPageElement& member,
                                         const Tsl::CRect& background);
};

} // namespace Lumora
