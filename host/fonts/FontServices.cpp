/*
 * Makes a new factory of the default face on each call and keeps none.
 */
#include "host/fonts/FontServices.h"

#include "host/fonts/DefaultFontFactory.h"

namespace Host {

Tsl::CPtr<Fonts::IFontFactory> CFontServices::GetDefaultFontFactory() const
{
    return Tsl::MakeObject<CDefaultFontFactory>();
}

} // namespace Host
