#include "host/objects/blocks/Block.h"

#include "host/objects/image/Region.h"

namespace Host {

CBlockState::CBlockState(const Tsl::CRect& rect) : region(Tsl::MakeObject<CRegion>(rect)) {}

} // namespace Host
