#include "Scripts/WordInfo/ReportMail.h"

// Given by the build (the cache variable TANDOREL_SUPPORT_ADDRESS), checked there to be a
// plain name@host address.
#ifndef TANDOREL_SUPPORT_ADDRESS
#error "TANDOREL_SUPPORT_ADDRESS must be defined by the build"
#endif

namespace Tandorel {

const std::string& SupportAddress()
{
    static const std::string address = TANDOREL_SUPPORT_ADDRESS;
    return address;
}

} // namespace Tandorel
