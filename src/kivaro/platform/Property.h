#pragma once

#include <type_traits>

namespace Kivaro::Platform {

/// Stores a property's new value and tells whether it differs from the old one.
template <class T>
bool StoreIfChanged(T& field, const std::type_identity_t<T>& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace Kivaro::Platform
