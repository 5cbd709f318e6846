/*
 * Converts the message to UTF-8 once, so that what() returns a pointer without allocating.
 */
#include <kivaro/platform/Exception.h>

#include <utility>

namespace Kivaro::Platform {

Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

const char* Exception::what() const noexcept
{
    return FUtf8.constData();
}

} // namespace Kivaro::Platform
