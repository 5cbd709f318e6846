#pragma once

#include <kivaro/platform/Services.h>

#include <QStringList>

/// While it lives, message boxes, beeps and caught exceptions are recorded and not shown.
class RecordedServices
{
    Q_DISABLE_COPY_MOVE(RecordedServices)

public:
    RecordedServices();
    ~RecordedServices();

    QStringList Messages;
    QStringList Exceptions;
    int Beeps = 0;

private:
    Kivaro::Platform::TServices FReplaced;
};
