#pragma once

#include <kivaro/Export.h>

#include <QByteArray>
#include <QString>

#include <exception>

namespace Kivaro::Platform {

/// The base of every error that Kivaro throws.
class KIVARO_EXPORT Exception : public std::exception
{
public:
    explicit Exception(QString message);

    const QString& Message() const { return FMessage; }
    /// The message in UTF-8.
    const char* what() const noexcept override;

private:
    QString FMessage;
    QByteArray FUtf8;
};

/// A text that is no number or date, a pattern that cannot be applied, or an impossible assignment.
class KIVARO_EXPORT EConvertError : public Exception
{
public:
    using Exception::Exception;
};

/// An index outside a list.
class KIVARO_EXPORT EListError : public Exception
{
public:
    using Exception::Exception;
};

/// An operation that the object's present state does not allow.
class KIVARO_EXPORT EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

} // namespace Kivaro::Platform
