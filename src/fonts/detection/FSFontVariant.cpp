#include "fonts/detection/FSFontVariant.h"

#include <numeric>

namespace Lumora {

int CFSFontVariant::GetVoteSum() const
{
    return std::accumulate(votes.begin(), votes.end(), 0);
}

} // namespace Lumora
