#include <kivaro/input/ChainedControl.h>

#include <kivaro/input/FirstFocus.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>

namespace Kivaro {

using namespace Platform;

namespace {

constexpr std::array LinkOrder{vkLeft, vkRight, vkUp, vkDown};

bool IsTabSheet(const QWidget* widget)
{
    const auto* pages = qobject_cast<QStackedWidget*>(widget->parentWidget());
    return pages && qobject_cast<QTabWidget*>(pages->parentWidget());
}

quint16 AsArrow(quint16 direction)
{
    return direction == vkReturn ? quint16(vkRight) : direction;
}

bool IsMove(quint16 direction)
{
    return AsArrow(direction) >= vkLeft && AsArrow(direction) <= vkDown;
}

/// Sets a flag of `control` for a scope in which a neighbour's handler may delete that control.
auto RaisedFlag(QWidget* control, bool& flag)
{
    return qScopeGuard([alive = QPointer(control), &flag, before = std::exchange(flag, true)] {
        if (alive)
            flag = before;
    });
}

} // namespace

bool IsControlShowing(const QWidget* control, bool countTabSheets)
{
    const QWidget* form = OwnerOf(control);
    if (control == form)
        return false;
    // Qt marks a widget disabled when it or any parent has been; only then is the chain worth asking.
    const bool mayBeDisabled = control->testAttribute(Qt::WA_Disabled);
    for (; control != form; control = control->parentWidget()) {
        const bool visible = !control->isHidden() || (countTabSheets && IsTabSheet(control));
        if (!visible || (mayBeDisabled && control->testAttribute(Qt::WA_ForceDisabled)))
            return false;
    }
    return true;
}

ChainedControl::~ChainedControl() = default;

bool ChainedControl::MayFocus(const QWidget* widget)
{
    return IsControlShowing(widget, false) && TakesFocus(*widget);
}

QWidget* ChainedControl::Link(quint16 direction) const
{
    return IsMove(direction) ? FLinks[AsArrow(direction) - vkLeft].Get(FSelf) : nullptr;
}

void ChainedControl::SetLink(TMoveDirection direction, QWidget* value)
{
    FLinks[direction - vkLeft].Set(value);
    if (value)
        LeaveTabOrder();
}

QString ChainedControl::LinkName(TMoveDirection direction) const
{
    Link(direction); // once found, the neighbour is followed through renaming
    return FLinks[direction - vkLeft].Name();
}

void ChainedControl::SetLinkName(TMoveDirection direction, const QString& name)
{
    FLinks[direction - vkLeft].SetName(name);
    if (!name.isEmpty())
        LeaveTabOrder();
}

void ChainedControl::LeaveTabOrder()
{
    // Mostly it is out already, and the cast across the class tree would cost more than the rest of a link.
    if (FSelf->focusPolicy() & Qt::TabFocus)
        dynamic_cast<WinControl&>(*FSelf).SetTabStop(false);
    KeepFirstFocusInChains();
}

/// Walks depth first from the neighbours on, going beyond each member for which `visit` answers true.
/// A chain may have thousands of members, hence no recursion.
template <class Visit>
void ChainedControl::Spread(Visit visit)
{
    QList<QPointer<QWidget>> ahead;
    ahead.reserve(LinkOrder.size());
    const auto lookBeyond = [&ahead](const ChainedControl& member) {
        for (auto direction = LinkOrder.rbegin(); direction != LinkOrder.rend(); ++direction)
            ahead.append(member.Link(*direction));
    };
    lookBeyond(*this);
    while (!ahead.isEmpty()) {
        ChainedControl* member = Of(ahead.takeLast());
        if (member && visit(*member))
            lookBeyond(*member);
    }
}

void ChainedControl::SetmvUndefined(QWidget* value)
{
    const auto store = [value](ChainedControl& member) { return StoreIfChanged(member.FmvUndefined, value); };
    if (store(*this))
        Spread(store);
}

namespace {

/// The controls that have been committed while commits are held back, outermost holder first.
int HeldCommits = 0;
QList<QPointer<QWidget>> HeldOrigins;

} // namespace

ChainCommits::ChainCommits()
{
    ++HeldCommits;
}

ChainCommits::~ChainCommits()
{
    if (--HeldCommits > 0)
        return;
    // Each chain is walked once, from the first of its members that was committed. Its numbers are its own:
    // one number for all chains could be the one that another chain already holds, which would then be
    // passed over.
    const QList<QPointer<QWidget>> origins = std::exchange(HeldOrigins, {});
    // Before any commit, which may hold commits again.
    for (const QPointer<QWidget>& origin : origins) {
        if (ChainedControl* member = ChainedControl::Of(origin))
            member->FHeld = false;
    }
    QSet<const ChainedControl*> reached;
    reached.reserve(origins.size());
    for (const QPointer<QWidget>& origin : origins) {
        ChainedControl* member = ChainedControl::Of(origin);
        if (member && !reached.contains(member))
            member->CommitReach(reached);
    }
}

void ChainedControl::CommitChain()
{
    if (HeldCommits > 0) {
        Commit(true);
        if (!std::exchange(FHeld, true))
            HeldOrigins.append(FSelf);
        return;
    }
    ++FCancelMode;
    Commit(true);
    CommitNeighbours(FCancelMode);
}

void ChainedControl::CommitReach(QSet<const ChainedControl*>& reached)
{
    reached.insert(this);
    const quint16 number = ++FCancelMode;
    Commit(false);
    CommitNeighbours(number, &reached);
}

void ChainedControl::CommitNeighbours(quint16 number, QSet<const ChainedControl*>* reached)
{
    Spread([number, reached](ChainedControl& member) {
        if (!StoreIfChanged(member.FCancelMode, number))
            return false;
        if (reached)
            reached->insert(&member);
        member.Commit(false);
        return true;
    });
}

TMoveDirection ChainedControl::DirectionOf(TMoveKey key)
{
    switch (key) {
    case mkRight:
        return vkRight;
    case mkLeft:
        return vkLeft;
    case mkUp:
        return vkUp;
    case mkDown:
        return vkDown;
    default:
        return vkNone;
    }
}

TMoveDirection ChainedControl::ArrowDirection(int key) const
{
    const auto ifAllowed = [this](TExitKey exit, TMoveDirection direction) {
        return FExitKeys.testFlag(exit) ? direction : vkNone;
    };
    switch (key) {
    case Qt::Key_Left:
        return ifAllowed(ekLeft, vkLeft);
    case Qt::Key_Right:
        return ifAllowed(ekRight, vkRight);
    case Qt::Key_Up:
        return ifAllowed(ekUp, vkUp);
    case Qt::Key_Down:
        return ifAllowed(ekDown, vkDown);
    default:
        return vkNone;
    }
}

bool ChainedControl::IsAtEdge(TMoveDirection direction, int selStart, int selLength, qsizetype length,
                              Qt::KeyboardModifiers shift)
{
    if (selLength == length && !shift.testFlag(Qt::ShiftModifier))
        return true;
    if (direction == vkLeft)
        return selLength == 0 && selStart == 0;
    return direction != vkRight || selStart == length;
}

TMoveDirection ChainedControl::TabDirection(Qt::KeyboardModifiers shift) const
{
    // Ctrl+Tab belongs to tab widgets and the like.
    if (!FExitKeys.testFlag(ekTab) || shift.testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return vkNone;
    return DirectionOf(shift.testFlag(Qt::ShiftModifier) ? FMoveRevTab : FMoveFwdTab);
}

TMoveDirection ChainedControl::ReturnDirection() const
{
    return FExitKeys.testFlag(ekReturn) ? DirectionOf(FMoveReturn) : vkNone;
}

ChainedControl::Step ChainedControl::MoveStep(TMoveDirection direction)
{
    FRefusedMove = false;
    QWidget* next = Link(direction);
    if (!next)
        return Step::NoNeighbour;

    ChainedControl* member = Of(next);
    if (member)
        member->FmvDirection = direction;
    if (MayFocus(next)) {
        SetFocus(next);
        return Step::Focused;
    }
    if (!member)
        return Step::Blocked;
    member->DummyEnter();
    return Step::PassedOn;
}

void ChainedControl::MoveAndFollowUp(TMoveDirection direction, int& key)
{
    const QPointer alive(FSelf);
    const Step step = MoveStep(direction);
    if (step == Step::Focused || step == Step::PassedOn)
        key = 0;
    if (alive)
        FollowUp(direction);
}

void ChainedControl::FollowUp(TMoveDirection direction)
{
    if (!HoldsFocus())
        FRaiseMove(FSelf, direction);
    else if (!FRefusedMove)
        Revalidate();
}

void ChainedControl::MoveByTab(Qt::KeyboardModifiers shift, int& key)
{
    if (FExitKeys.testFlag(ekTab) && dynamic_cast<WinControl&>(*FSelf).TabStop())
        key = 0;
    const QPointer alive(FSelf);
    const Step step = MoveStep(TabDirection(shift));
    if (step == Step::Focused || step == Step::PassedOn)
        key = 0;
    if (alive && (step == Step::PassedOn || step == Step::Blocked) && HoldsFocus() && !FRefusedMove)
        Revalidate();
}

void ChainedControl::DummyEnter()
{
    QSet<const ChainedControl*> passed;
    for (ChainedControl* member = this; !passed.contains(member);) {
        passed.insert(member);
        member = Of(member->Link(FmvDirection));
        if (!member)
            return;
        member->FmvDirection = FmvDirection;
        if (MayFocus(member->FSelf)) {
            SetFocus(member->FSelf);
            return;
        }
    }
}

void ChainedControl::PassThrough()
{
    // Back here while still passing on: nobody in this ring can stay, so the focus rests where it is.
    if (FPassingOn)
        return;
    const auto passing = RaisedFlag(FSelf, FPassingOn);

    const bool moving = IsMove(FmvDirection);
    QWidget* next = moving ? Link(FmvDirection) : mvUndefined();
    ChainedControl* member = Of(next);
    if (!member) {
        if (moving && MayFocus(next))
            SetFocus(next);
    } else if (!MayFocus(next)) {
        member->FmvDirection = moving ? AsArrow(FmvDirection) : quint16(vkRight);
        // The focus may go on beyond it, and still only passes through here.
        const auto handingOver = RaisedFlag(FSelf, FInChainMove);
        member->DummyEnter();
    } else {
        if (moving) {
            member->FmvDirection = FmvDirection;
            member->SetmvUndefined(mvUndefined());
        }
        HandOver(next);
    }
}

QWidget* ChainedControl::Redirection() const
{
    const bool fromOutside = !FExitKeys.testFlag(ekMouse) && FmvDirection == vkNone;
    const bool hasOtherEntry = mvUndefined() != FSelf && Of(mvUndefined()) && MayFocus(mvUndefined());
    return fromOutside && hasOtherEntry && !FPassingOn ? mvUndefined() : nullptr;
}

void ChainedControl::HandOver(QWidget* target)
{
    const auto passing = RaisedFlag(FSelf, FPassingOn);
    const auto handingOver = RaisedFlag(FSelf, FInChainMove);
    SetFocus(target);
}

void ChainedControl::BecomeEntry(bool (*counts)(const QWidget*))
{
    if (!FExitKeys.testFlag(ekMouse))
        return;
    for (const TMoveDirection direction : LinkOrder) {
        if (ChainedControl* member = Of(Link(direction)); member && counts(member->FSelf))
            member->SetmvUndefined(FSelf);
    }
}

} // namespace Kivaro
