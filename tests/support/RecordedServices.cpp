/*
 * Copies the current set of handlers, then swaps three for recorders that capture this object, so
 * the destructor has to put the set back.
 */
#include "RecordedServices.h"

using Kivaro::Platform::Services;

RecordedServices::RecordedServices() : FReplaced(Services())
{
    Services().ShowMessage = [this](const QString& text) { Messages.append(text); };
    Services().MessageBeep = [this] { ++Beeps; };
    Services().HandleException = [this](const std::exception& error) { Exceptions.append(error.what()); };
}

RecordedServices::~RecordedServices()
{
    Services() = FReplaced;
}
