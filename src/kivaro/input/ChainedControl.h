#pragma once

#include <kivaro/platform/forms/Reference.h>
#include <kivaro/shared/KvTypeDef.h>

#include <QList>
#include <QSet>
#include <QWidget>

#include <array>

namespace Kivaro {

/// The direction of a focus move, as `OnMove` and `mvDirection` give it. `vkReturn` counts as right.
enum TMoveDirection : quint16 {
    vkNone = 0,
    vkReturn = 13,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40
};

/// Whether `control` and its parents up to the form are visible and enabled; the form itself need not be.
/// With `countTabSheets`, a page of a QTabWidget counts as visible also while another is in front.
KIVARO_EXPORT bool IsControlShowing(const QWidget* control, bool countTabSheets);

/// While one lives, a committed edit or combo box commits itself alone, and what it would have committed
/// along its chain waits until the last one ends: then each member of those chains is committed once.
/// Filling a form's chained fields one by one thus walks each chain once, not once a field.
class KIVARO_EXPORT ChainCommits
{
    Q_DISABLE_COPY_MOVE(ChainCommits)

public:
    ChainCommits();
    ~ChainCommits();
};

/// What makes an edit or a combo box a member of a focus chain.
///
/// Each member names its neighbours in four directions. Return, Tab and the arrows move the focus along
/// these links, past neighbours that are hidden, disabled or read-only. A neighbour may be any widget that
/// can hold the focus; one that cannot, such as a label, is passed over as a hidden one is.
///
/// ```cpp
/// code->SetmvRight(quantity);    // or SetMvChain(form, 8, 8) for all fields at once
/// ```
class KIVARO_EXPORT ChainedControl
{
    Q_DISABLE_COPY_MOVE(ChainedControl)

public:
    /// `widget` as a member of a chain, or null when it is no edit or combo box.
    static ChainedControl* Of(QWidget* widget) { return dynamic_cast<ChainedControl*>(widget); }

    /// The neighbours. Setting one takes the control out of Qt's own tab order.
    QWidget* mvLeft() const { return Link(vkLeft); }
    void SetmvLeft(QWidget* value) { SetLink(vkLeft, value); }
    QWidget* mvRight() const { return Link(vkRight); }
    void SetmvRight(QWidget* value) { SetLink(vkRight, value); }
    QWidget* mvUp() const { return Link(vkUp); }
    void SetmvUp(QWidget* value) { SetLink(vkUp, value); }
    QWidget* mvDown() const { return Link(vkDown); }
    void SetmvDown(QWidget* value) { SetLink(vkDown, value); }

    /// The chain's entry: where the focus goes when it arrives from outside at a member that will not
    /// take it. A new value spreads through the whole chain.
    QWidget* mvUndefined() const { return FmvUndefined; }
    void SetmvUndefined(QWidget* value);

    /// The direction of the move that brought the focus here, or 0.
    quint16 mvDirection() const { return FmvDirection; }
    void SetmvDirection(quint16 value) { FmvDirection = value; }

    /// The keys that move the focus. Without `ekMouse`, a click sends it on to `mvUndefined`.
    TExitKeys ExitKeys() const { return FExitKeys; }
    void SetExitKeys(TExitKeys value) { FExitKeys = value; }
    /// Where Return leads, and also a full edit and a choice from a combo box's list.
    TMoveKey MoveReturn() const { return FMoveReturn; }
    void SetMoveReturn(TMoveKey value) { FMoveReturn = value; }
    TMoveKey MoveFwdTab() const { return FMoveFwdTab; }
    void SetMoveFwdTab(TMoveKey value) { FMoveFwdTab = value; }
    TMoveKey MoveRevTab() const { return FMoveRevTab; }
    void SetMoveRevTab(TMoveKey value) { FMoveRevTab = value; }
    /// Whether Return stops here. Without it, an unused Return reaches a dialog's default button.
    bool ReturnNext() const { return FReturnNext; }
    void SetReturnNext(bool value) { FReturnNext = value; }

    /// Passes a move on in `mvDirection` as if this control were not there.
    void DummyEnter();

protected:
    /// What a move found in its direction.
    enum class Step {
        NoNeighbour,
        Focused,
        /// An edit or combo box that is not showing, which passed the move on.
        PassedOn,
        /// Another kind of widget that is not showing.
        Blocked
    };

    /// `self` is the control, whose class declares the signal `OnMove`.
    template <class Self>
    explicit ChainedControl(Self* self)
        : FSelf(self), FRaiseMove([](QWidget* control, quint16 direction) {
              Q_EMIT static_cast<Self*>(control)->OnMove(control, direction);
          })
    {
    }
    virtual ~ChainedControl();

    /// True while this control hands on a focus that was only passing through. Its exit does not count.
    bool InChainMove() const { return FInChainMove; }
    static TMoveDirection DirectionOf(TMoveKey key);
    /// The direction of an arrow key that `ExitKeys` lets move the focus, else `vkNone`.
    TMoveDirection ArrowDirection(int key) const;
    /// Whether an arrow key has nothing more to do in a text, and so may leave it.
    static bool IsAtEdge(TMoveDirection direction, int selStart, int selLength, qsizetype length,
                         Qt::KeyboardModifiers shift);
    TMoveDirection TabDirection(Qt::KeyboardModifiers shift) const;
    TMoveDirection ReturnDirection() const;

    QWidget* Link(quint16 direction) const;
    /// Whether a move may give `widget` the focus. One that is hidden, disabled or cannot hold the focus at
    /// all, such as a label, is passed over.
    static bool MayFocus(const QWidget* widget);
    /// The handlers of the control that is reached may delete this one, here and in every other move.
    Step MoveStep(TMoveDirection direction);
    /// A move by key: consumes the key when the move happened, then revalidates or raises `OnMove`.
    void MoveAndFollowUp(TMoveDirection direction, int& key);
    void FollowUp(TMoveDirection direction);
    void MoveByTab(Qt::KeyboardModifiers shift, int& key);

    /// On entry to a control that cannot be edited: hands the focus on if there is a taker.
    void PassThrough();
    /// On entry: the chain's entry, if the focus has to be sent there.
    QWidget* Redirection() const;
    void HandOver(QWidget* target);
    /// On entry with `ekMouse`: makes this control the entry of the neighbours that `counts`.
    void BecomeEntry(bool (*counts)(const QWidget*));

    /// Commits this control and, once each, all that can be reached from it.
    void CommitChain();
    /// Takes the present text as the committed one.
    virtual void Commit(bool isOrigin) = 0;
    virtual bool HoldsFocus() const = 0;
    /// Validates the control, which has the focus, and enters it again.
    virtual void Revalidate() = 0;

    // The links as a stored form has them.
    QString mvLeftName() const { return LinkName(vkLeft); }
    void SetmvLeftName(const QString& name) { SetLinkName(vkLeft, name); }
    QString mvRightName() const { return LinkName(vkRight); }
    void SetmvRightName(const QString& name) { SetLinkName(vkRight, name); }
    QString mvUpName() const { return LinkName(vkUp); }
    void SetmvUpName(const QString& name) { SetLinkName(vkUp, name); }
    QString mvDownName() const { return LinkName(vkDown); }
    void SetmvDownName(const QString& name) { SetLinkName(vkDown, name); }

    /// Set by a refused exit, so that the same stroke does not validate and refuse again.
    bool FRefusedMove = false;

private:
    friend class ChainCommits;

    /// Commits this control and its chain, as a commit of its own would, and adds them to `reached`.
    void CommitReach(QSet<const ChainedControl*>& reached);
    void CommitNeighbours(quint16 number, QSet<const ChainedControl*>* reached = nullptr);

    void SetLink(TMoveDirection direction, QWidget* value);
    QString LinkName(TMoveDirection direction) const;
    void SetLinkName(TMoveDirection direction, const QString& name);
    void LeaveTabOrder();
    template <class Visit>
    void Spread(Visit visit);

    QWidget* FSelf;
    /// Raises `OnMove` without its being virtual, so that a subclass's function of that name takes nothing.
    void (*FRaiseMove)(QWidget* control, quint16 direction);
    std::array<Platform::Reference<QWidget>, 4> FLinks;
    QPointer<QWidget> FmvUndefined;
    quint16 FmvDirection = vkNone;
    quint16 FCancelMode = 0;
    TExitKeys FExitKeys = ekReturn | ekRight | ekLeft | ekUp | ekDown | ekTab | ekMouse;
    TMoveKey FMoveReturn = mkRight;
    TMoveKey FMoveFwdTab = mkRight;
    TMoveKey FMoveRevTab = mkLeft;
    bool FReturnNext = true;
    bool FPassingOn = false;
    bool FInChainMove = false;
    /// Whether the control is among those whose chains wait for the last `ChainCommits` to end.
    bool FHeld = false;
};

} // namespace Kivaro
