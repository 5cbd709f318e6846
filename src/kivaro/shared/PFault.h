#pragma once

#include <kivaro/platform/Exception.h>

namespace Kivaro {

/// The error that the data-entry components raise themselves.
class KIVARO_EXPORT PFault : public Platform::Exception
{
public:
    using Exception::Exception;
};

} // namespace Kivaro
