/*
 * Drives real buttons in a small form with mouse, keyboard, actions and properties, and checks
 * clicks, latching, tracking and captions. The mouse helpers of Form send their input to the
 * window, so Qt itself finds the widget under the mouse. A test builds a Form, then a Clerk on it
 * before any input, and reads the outcome from signals, from the buttons' state or from pixels of
 * a grabbed button.
 */
#include <kivaro/button/SBtn.h>

#include "support/Clerk.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

/// Three buttons in a row, and an edit that has the focus.
struct Form : QWidget {
    Form()
    {
        resize(300, 120);
        for (int i = 0; i < 3; ++i)
            Buttons[i]->move(20 + 80 * i, 20);
        Edit->move(20, 80);
    }

    QString Latched() const
    {
        QString downs;
        for (const TSBtn* button : Buttons)
            downs += button->Down() ? 'X' : '-';
        return downs;
    }
    // Points are relative to the first button, which sits at (20, 20). {70, 20} becomes (90, 40),
    // in the gap between that button, 60 wide, and the next one at x 100.
    QPoint At(QPoint inFirstButton) const { return Buttons[0]->mapToParent(inFirstButton); }
    // windowHandle() is null until the form has a native window, so the mouse helpers need a form
    // that has been shown.
    void MoveMouse(QPoint at) { QTest::mouseMove(windowHandle(), At(at)); }
    void PressMouse(QPoint at) { QTest::mousePress(windowHandle(), Qt::LeftButton, {}, At(at)); }
    void ReleaseMouse(QPoint at) { QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, At(at)); }
    bool LooksDown() const { return Buttons[0]->grab().toImage().pixelColor(5, 5) == clWhite; }

    QList<TSBtn*> Buttons{new TSBtn(this), new TSBtn(this), new TSBtn(this)};
    // Relies on Buttons being declared above, as members are initialised in that order.
    TSBtn* First = Buttons[0];
    QLineEdit* Edit = new QLineEdit(this);
};

} // namespace

class ButtonInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releaseDecidesTheClick_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("inside");
        QTest::newRow("corner") << QPoint(0, 0) << true;
        // The button is 60 by 41 pixels: y 40 is its last row, and x 60 is already outside.
        QTest::newRow("bottom edge") << QPoint(30, 40) << true;
        QTest::newRow("below") << QPoint(30, 41) << false;
        QTest::newRow("right edge") << QPoint(60, 20) << false;
        QTest::newRow("left") << QPoint(-1, 20) << false;
    }

    void releaseDecidesTheClick()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, inside);
        Form form;
        Clerk clerk(form);
        QStringList log;
        connect(form.First, &TSBtn::OnMouseUp, [&] { log.append("up"); });
        connect(form.First, &TSBtn::OnClick, [&] { log.append("click"); });

        form.PressMouse({30, 20});
        QVERIFY(form.LooksDown());
        // While the mouse button is held, the look follows whether the mouse is over the button.
        // The release always gives the mouse up signal, and a click after it only when inside.
        form.MoveMouse(at);
        QCOMPARE(form.LooksDown(), inside);
        form.ReleaseMouse(at);
        QVERIFY(!form.LooksDown());
        QCOMPARE(log.join(' '), inside ? "up click" : "up");
        QCOMPARE(clerk.Focus(), form.Edit);
    }

    void trackingFollowsTheMouse()
    {
        Form form;
        Clerk clerk(form);
        form.MoveMouse({30, 20});
        QVERIFY(form.First->OnTrack());
        form.PressMouse({30, 20});
        form.MoveMouse({70, 20});
        QVERIFY(!form.First->OnTrack());
        form.MoveMouse({30, 20});
        form.ReleaseMouse({30, 20});

        // A disabled button still lights its frame.
        const auto frame = [&] { return form.First->grab().toImage().pixelColor(0, 20); };
        form.First->setEnabled(false);
        form.MoveMouse({70, 20});
        QVERIFY(!form.First->OnTrack());
        QCOMPARE(frame(), QColor(0x80, 0x80, 0x80));
        form.MoveMouse({30, 20});
        QVERIFY(form.First->OnTrack());
        QCOMPARE(frame(), QColor(0xFF, 0xC6, 0x00));
        form.First->setEnabled(true);
        // Enabling and disabling under a resting mouse must not lose the tracking.
        QVERIFY(form.First->OnTrack());
        form.First->setEnabled(false);
        QVERIFY(form.First->OnTrack());
    }

    void disablingEndsAPress()
    {
        Form form;
        Clerk clerk(form);
        const QSignalSpy clicks(form.First, &TSBtn::OnClick);
        form.PressMouse({30, 20});
        // Disabling drops the press for good: once enabled again the button looks up, and the
        // release that follows makes no click. A right click makes none either.
        form.First->setEnabled(false);
        form.First->setEnabled(true);
        QVERIFY(!form.LooksDown());
        form.ReleaseMouse({30, 20});
        clerk.Click(*form.First, {30, 20}, Qt::RightButton);
        QCOMPARE(clicks.size(), 0);
    }

    void aMenuThatTakesTheReleaseLeavesNoButtonDown()
    {
        Form form;
        Clerk clerk(form);
        QMenu menu;
        menu.addAction("コピー");
        // The open menu receives the release, so the button gets none of its own. The next move,
        // with no mouse button held, has to leave it up without a click.
        connect(form.First, &TSBtn::OnMouseDown, [&] { menu.popup(form.mapToGlobal(QPoint(200, 100))); });
        const QSignalSpy clicks(form.First, &TSBtn::OnClick);
        form.PressMouse({30, 20});
        form.ReleaseMouse({30, 20});
        menu.hide();
        form.MoveMouse({31, 20});
        QVERIFY(!form.LooksDown());
        QCOMPARE(clicks.size(), 0);
    }

    void aGroupHasOneButtonDown()
    {
        Form form;
        Clerk clerk(form);
        // Without a group a button cannot latch, so SetDown has no effect.
        form.First->SetDown(true);
        QCOMPARE(form.Latched(), "---");

        form.Buttons[0]->SetGroupIndex(1);
        form.Buttons[1]->SetGroupIndex(1);
        form.Buttons[2]->SetGroupIndex(2);
        const auto click = [&](int index) {
            clerk.Click(*form.Buttons[index]);
            return form.Latched();
        };
        QCOMPARE(click(2), "--X");
        QCOMPARE(click(1), "-XX");
        QCOMPARE(click(0), "X-X");
        // A second click leaves the only pressed button of the group down, and so does
        // SetDown(false), until all up is allowed.
        QCOMPARE(click(0), "X-X");
        form.First->SetDown(false);
        form.First->setEnabled(false);
        form.First->setEnabled(true);
        QVERIFY(form.LooksDown());

        // The setting is shared by the group: set on the second button it also applies to the
        // first, whose next click then brings it up. The third, in group 2, is not touched.
        form.Buttons[1]->SetAllowAllUp(true);
        QVERIFY(form.First->AllowAllUp() && !form.Buttons[2]->AllowAllUp());
        QCOMPARE(click(0), "--X");
        QVERIFY(!form.LooksDown());
    }

    void onlyALatchedButtonHasDoubleClicks()
    {
        Form form;
        Clerk clerk(form);
        QStringList log;
        connect(form.First, &TSBtn::OnMouseDown, [&] { log.append("down"); });
        connect(form.First, &TSBtn::OnClick, [&] { log.append("click"); });
        connect(form.First, &TSBtn::OnDblClick, [&] { log.append("double"); });
        const auto doubleClick = [&] {
            log.clear();
            // This sends press, release, press, release. Without a group the second press is a
            // plain one; in a group the double click comes between the second down and the last
            // click.
            QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, form.At({30, 20}));
            return log.join(' ');
        };
        QCOMPARE(doubleClick(), "down click down click");
        form.First->SetGroupIndex(1);
        QCOMPARE(doubleClick(), "down click down double click");
    }

    void theAcceleratorClicksTheFirstEnabledButton()
    {
        Form form;
        form.First->SetCaption("登録(&S)");
        form.Buttons[1]->SetCaption("&Second");
        Clerk clerk(form);
        const QSignalSpy clicks(form.First, &TSBtn::OnClick);
        const QSignalSpy secondsClicks(form.Buttons[1], &TSBtn::OnClick);
        clerk.Press(Qt::Key_S, Qt::AltModifier);
        clerk.Press(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicks.size(), 2);

        // The second button has the same key and gets it twice: once while the first is disabled,
        // and once because && is a literal ampersand and no accelerator. That makes two clicks
        // each.
        form.First->setEnabled(false);
        clerk.Press(Qt::Key_S, Qt::AltModifier);
        form.First->setEnabled(true);
        form.First->SetCaption("R&&S");
        clerk.Press(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(secondsClicks.size(), 2);
    }

    void anyHandlerMayDeleteTheButton()
    {
        const auto deleteIn = [](auto signal) {
            Form form;
            Clerk clerk(form);
            form.First->SetAction(new QAction(&form));
            // The QPointer turns null when the button dies, so it can still be asked when
            // form.First dangles.
            const QPointer button(form.First);
            connect(form.First, signal, [&] { delete button; });
            clerk.Click(*form.First);
            return button.isNull();
        };
        QVERIFY(deleteIn(&TSBtn::OnMouseDown));
        QVERIFY(deleteIn(&TSBtn::OnMouseUp));
        QVERIFY(deleteIn(&TSBtn::OnClick));
    }

    void followsItsAction()
    {
        Form form;
        auto* action = new QAction("検索", &form);
        action->setShortcut(Qt::Key_F2);
        form.First->SetCaption("old");
        form.First->SetAction(action);
        QCOMPARE(form.First->Caption(), "検索");

        Clerk clerk(form);
        const QSignalSpy triggers(action, &QAction::triggered);
        clerk.Click(*form.First);
        clerk.Press(Qt::Key_F2);
        QCOMPARE(triggers.size(), 2);

        action->setEnabled(false);
        action->setVisible(false);
        QVERIFY(!form.First->isEnabled() && !form.First->isVisible());
        // Taking the action away keeps the last caption but ends the link, so "gone" does not
        // arrive.
        form.First->SetAction(nullptr);
        action->setText("gone");
        QCOMPARE(form.First->Caption(), "検索");

        form.Buttons[1]->SetAction(new QAction(&form));
        // An action may die before its button, which must then report none and still take a click.
        delete form.Buttons[1]->Action();
        clerk.Click(*form.Buttons[1]);
        QCOMPARE(form.Buttons[1]->Action(), nullptr);
    }

    void aStoredCaptionOutranksTheActionsInEitherOrder()
    {
        Form form;
        auto* action = new QAction("検索", &form);
        action->setObjectName("Find");
        form.Buttons[0]->setProperty("Caption", "own");
        // The action is given by its object name. The first button got its caption before this and
        // the second gets it after, and both keep it; the third has none and takes the action's
        // text. That all three turn disabled shows that the name was resolved.
        for (TSBtn* button : form.Buttons)
            button->setProperty("Action", "Find");
        form.Buttons[1]->setProperty("Caption", "own");
        Clerk clerk(form);
        action->setEnabled(false);

        QStringList captions;
        for (const TSBtn* button : form.Buttons) {
            captions.append(button->Caption());
            QVERIFY(!button->isEnabled());
        }
        QCOMPARE(captions.join(' '), "own own 検索");
    }

    void anActionsIconFillsOnlyAnEmptyGlyph()
    {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        icon.setPixelColor(0, 15, Qt::red);
        QAction action(QIcon(QPixmap::fromImage(icon)), {});

        Form form;
        const QImage bare = form.First->grab().toImage();
        form.Buttons[1]->SetGlyph(QPixmap(8, 8));
        form.Buttons[0]->SetAction(&action);
        form.Buttons[1]->SetAction(&action);
        QCOMPARE(form.Buttons[1]->Glyph().size(), QSize(8, 8));
        QCOMPARE(form.First->Glyph().toImage().pixelColor(5, 5), clFuchsia);

        QImage expected = bare;
        // The icon is 16 high in a button of 41, so its top is at (41 - 16) / 2 = 12 and its
        // bottom row at 12 + 15 = 27; its left column is at 3. Nothing else may differ from the
        // bare button.
        expected.setPixelColor(3, 27, Qt::red);
        QCOMPARE(form.First->grab().toImage(), expected);
    }

    void aRightClickOpensThePopupMenu()
    {
        Form form;
        QMenu menu;
        menu.addAction("コピー");
        form.First->SetPopupMenu(&menu);
        Clerk clerk(form);
        QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, form.First->mapToGlobal(QPoint(5, 5)));
        // sendEvent returns only when the event has been handled, so the menu has to be opened
        // without waiting for it to close.
        QCoreApplication::sendEvent(form.First, &request);
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(ButtonInputTest)
#include "ButtonInputTest.moc"
