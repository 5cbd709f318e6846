/*
 * Compares what the label classes paint with pictures built from plainly drawn text, and checks
 * how they size themselves, pass on the focus and report the pointer. Dress gives a label a known
 * size, font and colours; Picture grabs it, and Printed draws the expected texts at positions
 * worked out by hand. Tests that depend on window events, focus or the real screen contents put
 * the form in the hands of a Clerk first. For smoothing, the expected picture is computed from the
 * sharp one, and seams are looked for by comparing partial repaints with whole ones.
 */
#include <kivaro/button/SBtn.h>
#include <kivaro/decor/KvStdCtrls.h>
#include <kivaro/platform/canvas/Colors.h>

#include "support/Clerk.h"
#include "support/Pictures.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <climits>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

constexpr QSize LabelSize(120, 40);

void Dress(TCustomLabel& label, const QString& caption)
{
    // This comes before the size, because a label that sizes itself would give up LabelSize at the
    // next change of font or caption.
    label.setProperty("AutoSize", false);
    label.resize(LabelSize);
    label.setFont(SharpFont(20));
    label.SetColor(Qt::white);
    label.SetFontColor(Qt::black);
    label.SetCaption(caption);
}

QImage Picture(QWidget& widget)
{
    // Images of different formats don't compare equal, so the grabbed picture is brought to one
    // fixed format.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Print {
    QString Text;
    QPoint At;
    QColor Color = Qt::black;
};

/// The picture of a label that shows just these texts.
QImage Printed(const QList<Print>& prints, int fontPixels = 20)
{
    return Drawn(LabelSize, [&](QPainter& painter) {
        painter.setFont(SharpFont(fontPixels));
        // Later entries cover earlier ones, so a shadow has to be listed before its text.
        for (const Print& print : prints) {
            painter.setPen(print.Color);
            TextOut(painter, print.At.x(), print.At.y(), print.Text);
        }
    });
}

/// The smoothing of `Linear` worked out by hand: each pixel becomes the mean, over the square of one pixel
/// around its centre, of the surface laid linearly between the pixels' centres, the picture's edge pixels
/// standing for those beyond it. That weighs a pixel's column and row neighbours by 1/8 each, and itself by
/// 6/8, in each direction.
QImage Smoothed(const QImage& sharp)
{
    const auto at = [&](int x, int y) {
        return sharp.pixel(std::clamp(x, 0, sharp.width() - 1), std::clamp(y, 0, sharp.height() - 1));
    };
    QImage smoothed(sharp.size(), QImage::Format_RGB32);
    for (int y = 0; y < sharp.height(); ++y) {
        for (int x = 0; x < sharp.width(); ++x) {
            double sums[3] = {};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The centre counts 36/64, the four direct neighbours 6/64 each and the four
                    // corners 1/64 each, which adds up to 1, so a plain area keeps its colour.
                    const double weight = (dx == 0 ? 6 : 1) * (dy == 0 ? 6 : 1) / 64.0;
                    const QRgb pixel = at(x + dx, y + dy);
                    sums[0] += weight * qRed(pixel);
                    sums[1] += weight * qGreen(pixel);
                    sums[2] += weight * qBlue(pixel);
                }
            }
            // The result goes to a separate image, since the neighbours still to be computed need
            // the unsmoothed pixels.
            smoothed.setPixel(x, y, qRgb(qRound(sums[0]), qRound(sums[1]), qRound(sums[2])));
        }
    }
    return smoothed;
}

/// The largest difference of one channel between two pictures of one size. The component sums in single
/// precision, so a mean that falls near a half may round the other way.
int Difference(const QImage& one, const QImage& other)
{
    // Pictures of different sizes give INT_MAX, which also keeps the loop from reading pixels
    // outside the smaller one.
    int largest = one.size() == other.size() ? 0 : INT_MAX;
    for (int y = 0; y < one.height() && largest < INT_MAX; ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

int LineHeight()
{
    return TextHeight(SharpFont(20));
}

/// A transparent label on a tiled form.
struct TiledForm : TTexturePanel {
    explicit TiledForm(const QString& caption)
    {
        SetTexture(MarkedTile());
        resize(200, 100);
        Dress(Label, caption);
        Label.SetTransparent(true);
        Label.move(31, 17);
    }

    /// What the window shows, not a new rendering.
    QImage Window() const
    {
        return screen()->grabWindow(winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The form is the parent, but the label is a member. It is destroyed before the QWidget base
    // and has left the list of children by then, so it isn't deleted twice.
    TKvPLabel Label{this};
};

} // namespace

class LabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPlainLabelCastsItsShadow()
    {
        TKvAVLabel label;
        Dress(label, "A&B");
        label.SetShadowColor(Qt::red);
        label.SetShadowType(TKvAVLabel::stRightBottom);
        // The type alone casts no shadow as long as no width is set. The ampersand is printed as
        // it is, not taken for an accelerator mark.
        QCOMPARE(Picture(label), Printed({{"A&B", {0, 0}}}));

        label.SetShadowWidth(2);
        QCOMPARE(Picture(label), Printed({{"A&B", {2, 2}, Qt::red}, {"A&B", {0, 0}}}));
        label.SetShadowType(TKvAVLabel::stLeftBottom);
        // A shadow to the left pushes the text 2 pixels to the right, so that both stay inside the
        // label.
        QCOMPARE(Picture(label), Printed({{"A&B", {0, 2}, Qt::red}, {"A&B", {2, 0}}}));

        label.SetShadowColor(Qt::black);
        label.SetAlignment(taRightJustify);
        label.SetLayout(tlBottom);
        // A shadow in the text's own colour is dropped and takes no room: the text, 3 * 10 pixels
        // wide, ends exactly at the right and bottom edges.
        QCOMPARE(Picture(label), Printed({{"A&B", {90, 40 - LineHeight()}}}));
    }

    void charactersAreSpreadInTwoWays()
    {
        TKvAVLabel label;
        Dress(label, "品名");
        label.SetAVPitch(true);
        label.SetLayout(tlCenter);
        label.SetMargin(4);
        label.SetShadowColor(Qt::red);
        label.SetShadowType(TKvAVLabel::stRightTop);
        label.SetShadowWidth(3);
        const int top = (40 - LineHeight()) / 2;
        // Each character is centred in a cell of 60 pixels, hence 20 and 80. The margin of 4 plays
        // no part in this mode, and the shadow's width of 3 shows as an offset of 2.
        QCOMPARE(Picture(label), Printed({{"品", {22, top - 2}, Qt::red},
                                          {"品", {20, top}},
                                          {"名", {82, top - 2}, Qt::red},
                                          {"名", {80, top}}}));

        label.SetCompatible(false);
        // In the other mode the outer characters keep the margin, 4 on the left and 120 - 4 - 20 =
        // 96 on the right, while the shadow and the centred layout are ignored.
        QCOMPARE(Picture(label), Printed({{"品", {4, 0}}, {"名", {96, 0}}}));
    }

    void theFontIsFittedOnlyForDrawing()
    {
        TKvAVLabel label;
        Dress(label, "受注番号");
        label.SetAVPitch(true);
        label.SetJustFontSize(true);
        // Four square characters fill the width of 120 at 30 pixels each, so the spread text looks
        // like ordinary text of that size.
        QCOMPARE(Picture(label), Printed({{"受注番号", {0, 0}}}, 30));
        // The fitted size must not find its way back into the label's font, or the next fit would
        // start from it.
        QCOMPARE(label.font().pixelSize(), 20);
    }

    void aTurnedLabelIsThePlainOneTurned()
    {
        TKvVLabel label;
        Dress(label, "明細");
        QFont fancy = SharpFont(20);
        fancy.setBold(true);
        fancy.setUnderline(true);
        label.setFont(fancy);
        const QImage upright = Printed({{"明細", {0, 0}}});
        // The expected picture uses the plain font, so bold and underline must have no effect.
        QCOMPARE(Picture(label), upright);

        for (const auto angle : {TKvVLabel::va90, TKvVLabel::va180, TKvVLabel::va270}) {
            label.SetAngle(angle);
            // A positive angle turns clockwise in Qt, where y points down, so the minus sign makes
            // the turn counterclockwise. The enumerator's number serves as the count of quarter
            // turns.
            const QImage turned = upright.transformed(QTransform().rotate(-90 * int(angle)));
            label.resize(turned.size());
            // Turned glyphs are hinted differently.
            const QRect ink = InkBounds(Picture(label));
            const QRect expected = InkBounds(turned);
            QVERIFY((ink.topLeft() - expected.topLeft()).manhattanLength() <= 3);
            QVERIFY((ink.bottomRight() - expected.bottomRight()).manhattanLength() <= 3);
        }
        // The last angle was 270, so the hint is upright: one line wide and two characters of 20
        // pixels high.
        QCOMPARE(label.sizeHint(), QSize(LineHeight(), 40));

        label.setEnabled(false);
        // A disabled label of this class paints no text at all.
        QCOMPARE(InkBounds(Picture(label)), QRect());
    }

    void theOffsetShadowIsEmbossedWhenDisabled()
    {
        TKvPLabel label;
        Dress(label, "題");
        label.SetAlignment(taCenter);
        label.SetLayout(tlCenter);
        label.SetShadowColor(Qt::red);
        label.SetShadowX(-2);
        label.SetShadowY(3);
        // Across, the text itself is centred, (120 - 20) / 2 = 50, and the shadow lies to its
        // left. Down, the shadow has the centred place and the text stands 3 pixels above it.
        const QPoint text(50, (40 - LineHeight()) / 2 - 3);
        const QPoint shadow = text + QPoint(-2, 3);
        QCOMPARE(Picture(label), Printed({{"題", shadow, Qt::red}, {"題", text}}));

        label.setEnabled(false);
        // Disabled, shadow and text are each embossed in the system colours and the red is gone.
        // The shadow's two copies come first, so the text stays on top.
        QCOMPARE(Picture(label), Printed({{"題", shadow + QPoint(1, 1), clBtnHighlight},
                                          {"題", shadow, clBtnShadow},
                                          {"題", text + QPoint(1, 1), clBtnHighlight},
                                          {"題", text, clBtnShadow}}));
    }

    void linearSmoothsTheFinishedPicture()
    {
        QWidget form;
        form.setPalette(QPalette(Qt::yellow));
        form.resize(LabelSize);
        TKvPLabel label(&form);
        Dress(label, "題名");
        const QImage sharp = Picture(form);
        label.SetLinear(true);
        const QImage smooth = Picture(form);
        // Without this check a label that is blank in both pictures would pass the next one.
        QVERIFY(smooth != sharp);
        QVERIFY(Difference(smooth, Smoothed(sharp)) <= 1);

        label.SetTransparent(true);
        const QRect ink = InkBounds(Picture(form), Qt::yellow);
        // The two characters end at 40, and smoothing widens them by a pixel at most. Ink further
        // right would be a remainder of the white face, while smoothing plain yellow gives the
        // same yellow.
        QVERIFY(!ink.isEmpty() && ink.right() < 45);
    }

    void linearAlsoSmoothsWhatShowsThrough()
    {
        TiledForm form("題名");
        const Clerk clerk(form);
        const auto onScreen = [&] {
            form.repaint();
            // Only the label's own area is compared. At its edge the smoothing repeats the label's
            // outermost pixels and doesn't look at the form beside it.
            return form.Window().copy(form.Label.geometry());
        };
        const QImage sharp = onScreen();
        form.Label.SetLinear(true);
        const QImage smoothed = onScreen();
        QVERIFY(smoothed != sharp);
        QVERIFY(Difference(smoothed, Smoothed(sharp)) <= 1);
        // Grabbing the form takes another route than the screen, so both have to give the same
        // pixels.
        QCOMPARE(Picture(form).copy(form.Label.geometry()), smoothed);
    }

    // A repaint of a part must give the pixels that a repaint of the whole gives, also at the part's edge.
    void aPartialRepaintLeavesNoSeam()
    {
        TiledForm form("題名題名");
        TKvPLabel& label = form.Label;
        label.SetLinear(true);
        TSBtn button(&form);
        button.SetFlat(true);
        button.SetHotTrack(false); // its frame would hide a seam along its edge
        button.setGeometry(60, 25, 40, 20);
        Clerk clerk(form);
        const auto onScreen = [&] {
            // An update is only queued, and the pending paint event has to run before the window
            // is read.
            QCoreApplication::processEvents();
            return form.Window();
        };
        const auto wholly = [&] {
            form.repaint();
            return onScreen();
        };
        // This picture from a full repaint is the reference for the partial ones.
        const QImage still = wholly();

        // The part's border runs through the label. Smoothing its outermost pixels needs
        // neighbours outside the part.
        label.update(QRect(13, 7, 30, 20));
        QCOMPARE(onScreen(), still);

        // The button lies on top of the label, so its change on hovering makes the smoothed label
        // beneath be painted again in that area alone.
        QTest::mouseMove(form.windowHandle(), QPoint(80, 35));
        QTRY_VERIFY(button.OnTrack());
        const QImage hovered = onScreen();
        QVERIFY(hovered != still);
        // The arguments matter in this order: the picture after the partial repaint was taken
        // before the full repaint replaces it on the screen.
        QCOMPARE(hovered, wholly());
        QTest::mouseMove(form.windowHandle(), QPoint(150, 80));
        QTRY_VERIFY(!button.OnTrack());
        QCOMPARE(onScreen(), still);
    }

    void onGlassTheFaceIsOpaqueOrClear()
    {
        TTexturePanel glass;
        glass.setAttribute(Qt::WA_TranslucentBackground);
        TKvPLabel label(&glass);
        Dress(label, "題");
        label.SetColor(QColor(255, 0, 0, 100));
        // The point lies well to the right of the single character, so it shows the face. The
        // colour's alpha of 100 is ignored, and the face covers the glass fully.
        QCOMPARE(glass.grab().toImage().pixelColor(100, 20), Qt::red);
        label.SetTransparent(true);
        QCOMPARE(glass.grab().toImage().pixelColor(100, 20).alpha(), 0);
    }

    void theTextureIsTiledUntilItIsCleared()
    {
        TTextureLabel label;
        Dress(label, "");
        label.SetTexture(MarkedTile());
        QCOMPARE(Picture(label).pixelColor(30, 20), Qt::red);
        QCOMPARE(Picture(label).pixelColor(31, 20), Qt::blue);
        label.SetTexture({});
        // Clearing the texture brings back the white face, which counts as no ink.
        QCOMPARE(InkBounds(Picture(label)), QRect());
    }

    void autoSizeFollowsCaptionAndFont()
    {
        QWidget form;
        TTextureLabel label(&form);
        QCOMPARE(label.size(), QSize(65, 17));
        label.setGeometry(100, 5, 65, 17);
        label.SetAlignment(taRightJustify);
        label.SetCaption("数量(&Q)");
        label.setFont(SharpFont(20));
        // Right-aligned text keeps the right edge at 100 + 65 = 165 while the label grows. Two
        // characters of 20 and three of 10 make 70, as the accelerator mark takes no room, so the
        // left edge moves to 95.
        QCOMPARE(label.geometry(), QRect(95, 5, 70, LineHeight()));

        label.SetWordWrap(true);
        label.SetCaption("AAAAA BBB");
        // At a width of 70 the nine characters don't fit on one line. They break at the space, and
        // the label narrows to the longer line of 5 * 10 pixels.
        QCOMPARE(label.size(), QSize(50, 2 * LineHeight()));
        label.SetCaption("");
        // An empty caption still keeps the height of one line.
        QCOMPARE(label.height(), LineHeight());
    }

    void aStoredSizeSurvivesLoading()
    {
        QWidget form;
        TTextureLabel fixed(&form);
        TKvPLabel automatic(&form);
        for (QWidget* label : QList<QWidget*>{&fixed, &automatic}) {
            label->resize(LabelSize);
            label->setFont(SharpFont(20));
            label->setProperty("Caption", "数量");
        }
        // AutoSize is switched off after size, font and caption, as can happen when a form is
        // loaded property by property. The size given earlier must hold all the same.
        fixed.setProperty("AutoSize", false);
        const Clerk clerk(form);
        QCOMPARE(fixed.size(), LabelSize);
        QCOMPARE(automatic.size(), QSize(40, LineHeight()));
    }

    void aLayoutMakesRoomForTheCaption()
    {
        QWidget form;
        auto* label = new TKvAVLabel;
        Dress(*label, "品");
        auto* row = new QHBoxLayout(&form);
        // The label has no parent of its own; adding it to the layout makes the form its owner.
        row->addWidget(label);
        // The stretch takes up the spare width, so the label gets just what its size hint asks
        // for.
        row->addStretch();
        const Clerk clerk(form);
        label->SetCaption("品名");
        label->SetShadowType(TKvAVLabel::stRightBottom);
        label->SetShadowWidth(2);
        // Two characters of 20 and the shadow's 2 pixels make 42. The layout reacts through the
        // event loop, so the test has to wait for it.
        QTRY_COMPARE(label->width(), 42);
    }

    void theAcceleratorPassesTheFocusOn()
    {
        QWidget form;
        auto* first = new QLineEdit(&form);
        TTextureLabel label(&form);
        // The name is set before a widget of that name exists, so the label has to look it up
        // later.
        label.setProperty("FocusControl", "Qty");
        label.setProperty("Caption", "数量(&Q)");
        auto* quantity = new QLineEdit(&form);
        quantity->setObjectName("Qty");
        Clerk clerk(form);
        const auto focusAfterAltQ = [&] {
            // Each try starts from the other field, so a focus left over from the try before can't
            // pass for a success.
            first->setFocus();
            clerk.Press(Qt::Key_Q, Qt::AltModifier);
            return clerk.Focus();
        };

        QCOMPARE(focusAfterAltQ(), quantity);
        label.SetShowAccelChar(false);
        QCOMPARE(focusAfterAltQ(), first);
        label.SetShowAccelChar(true);
        label.setEnabled(false);
        QCOMPARE(focusAfterAltQ(), first);
        label.setEnabled(true);
        QCOMPARE(focusAfterAltQ(), quantity);
        delete quantity;
        // The label must forget a control that has been deleted, or the next key press would reach
        // a dangling pointer.
        QCOMPARE(label.FocusControl(), nullptr);
        QCOMPARE(focusAfterAltQ(), first);
    }

    void enterAndLeaveAreToldAlsoWhenDisabled()
    {
        QWidget form;
        form.resize(200, 100);
        TTextureLabel label(&form);
        Dress(label, "数量");
        label.move(50, 40);
        label.setEnabled(false);
        QStringList log;
        connect(&label, &TTextureLabel::OnMouseEnter, [&] { log.append("enter"); });
        connect(&label, &TTextureLabel::OnMouseLeave, [&] { log.append("leave"); });
        const Clerk clerk(form);
        // The first move puts the pointer outside the label, so the next one is a true entry.
        QTest::mouseMove(form.windowHandle(), {10, 10});
        QTest::mouseMove(form.windowHandle(), {60, 45});
        QTest::mouseMove(form.windowHandle(), {10, 10});
        QCOMPARE(log.join(' '), "enter leave");
    }

    void aSharedAcceleratorGoesToTheFirstControlThatCanTakeTheFocus()
    {
        QWidget form;
        const QList<QWidget*> edits{new QLineEdit(&form), new QLineEdit(&form), new QLineEdit(&form)};
        for (QWidget* edit : edits) {
            auto* label = new TTextureLabel(&form);
            label->SetCaption("数量(&Q)");
            label->SetFocusControl(edit);
        }
        // The first label's target can't take the focus, so the key has to go on to the second.
        edits[0]->setEnabled(false);
        Clerk clerk(form);
        // Qt passes an ambiguous shortcut round its owners at each press. Pressing three times
        // shows that the focus goes to the same control and doesn't wander.
        for (int press = 0; press < 3; ++press) {
            edits[2]->setFocus();
            clerk.Press(Qt::Key_Q, Qt::AltModifier);
            QCOMPARE(clerk.Focus(), edits[1]);
        }
    }

    // The sanitizers and the time limit judge this one.
    void extremeValuesAreSurvived()
    {
        QWidget form;
        form.resize(LabelSize);
        const QList<TCustomLabel*> labels{new TKvAVLabel(&form), new TKvPLabel(&form), new TKvVLabel(&form),
                                          new TTextureLabel(&form)};
        // The captions stand for no text, a mark without a letter, a character without width, and
        // a text far too long for the label.
        const QStringList captions{"", "&", "\u200B", QString(3000, u'長')};
        for (const QString& caption : captions) {
            for (const int extreme : {INT_MIN, 0, INT_MAX}) {
                for (TCustomLabel* label : labels) {
                    // Not every label has all these properties. For a missing one setProperty
                    // merely stores a dynamic value, so one list serves all four classes and the
                    // result isn't checked.
                    for (const char* name : {"Margin", "ShadowWidth", "ShadowX", "ShadowY"})
                        label->setProperty(name, extreme);
                    label->setProperty("ShadowType", TKvAVLabel::stLeftTop);
                    label->setProperty("JustFontSize", true);
                    label->setProperty("Linear", true);
                    label->setProperty("AVPitch", extreme != 0);
                    label->setProperty("Compatible", extreme > 0);
                    label->SetLayout(tlCenter);
                    label->SetCaption(caption);
                    // This comes after the caption, which may have resized the label, so that
                    // painting has to fit the text into a single pixel.
                    label->resize(1, 1);
                    QVERIFY(label->sizeHint().isValid());
                }
                // One grab paints all four labels with the values just set.
                form.grab();
            }
        }
    }
};

QTEST_MAIN(LabelsTest)
#include "LabelsTest.moc"
