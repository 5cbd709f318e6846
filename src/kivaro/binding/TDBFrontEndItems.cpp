/*
 * Ties the collection to its front end: the items it creates bind fields, and an update, whichever
 * item it concerns, makes the front end forget its bound controls.
 */
#include <kivaro/binding/TDBFrontEndItems.h>

#include <kivaro/binding/TDBFrontEnd.h>

namespace Kivaro {

TDBFrontEndItems::TDBFrontEndItems(TDBFrontEnd* owner) : TCollection(owner, QStringLiteral("Items")) {}

std::unique_ptr<Platform::TCollectionItem> TDBFrontEndItems::CreateItem() const
{
    return std::make_unique<TDBFrontEndItem>();
}

void TDBFrontEndItems::Update(Platform::TCollectionItem* /*item*/)
{
    static_cast<TDBFrontEnd*>(GetOwner())->ForgetBoundControls();
}

} // namespace Kivaro

#include "moc_TDBFrontEndItems.cpp"
