// Barcodes and QR codes on screens whose device pixels are smaller than a pixel, and on paper.
//
// ctest runs this program once for each screen scale (QT_SCALE_FACTOR); the drawings into images of
// every device pixel ratio run in the entry without a scale.

#include <kivaro/barcode/CBarCode.h>
#include <kivaro/platform/conversions/CodePage.h>

#include "OpenBarImage.h"
#include "Tools.h"
#include "support/Pictures.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <cmath>
#include <optional>

using namespace Kivaro;
using Format = ZXing::BarcodeFormat;

namespace {

const QList<qreal> Ratios{1, 1.25, 1.5, 1.75, 2, 2.5, 3};

/// What an independent reader makes of a picture; empty when it reads nothing.
QByteArray Scan(const QImage& picture, Format format)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints()
                                                              .setFormats(format)
                                                              .setBinarizer(ZXing::Binarizer::FixedThreshold)
                                                              .setReturnCodabarStartEnd(true));
    if (!result.isValid())
        return {};
    return {reinterpret_cast<const char*>(result.bytes().data()), std::ssize(result.bytes())};
}

bool IsDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

/// The device pixels a module of `width` pixels takes at `ratio`.
int ModulePixels(int width, qreal ratio)
{
    return std::max(1, static_cast<int>(std::floor(width * ratio + 1e-9)));
}

/// Where the widget lies in a picture of its window, in whole device pixels that hold all of it.
QImage Cut(const QImage& window, const QWidget& widget, qreal ratio)
{
    const QRectF area(QPointF(widget.pos()) * ratio, QSizeF(widget.size()) * ratio);
    return window.copy(QRect(QPoint(std::floor(area.left()), std::floor(area.top())),
                             QPoint(std::ceil(area.right()) - 1, std::ceil(area.bottom()) - 1)));
}

// --- Linear barcodes ---

struct BarCase {
    TCBarImage::TBarType Type;
    QString Caption;
    std::optional<Format> Readable; ///< Those that the reader knows.
    QByteArray Read;
    int CellWidth;
    int CellRatio;
};

Kivaro::Bars::Pattern PatternOf(const BarCase& bars)
{
    using namespace Kivaro::Bars;
    Input input{.Caption = Platform::ToAnsi(bars.Caption),
                .StartChar = 'B',
                .StopChar = 'B',
                .LowerCaseLetters = false};
    switch (bars.Type) {
    case TCBarImage::btJAN:
        return Calc_JAN(input);
    case TCBarImage::btUPC:
        return Calc_UPC(input);
    case TCBarImage::btCODE39:
        return Calc_CODE39(input);
    case TCBarImage::btNW7:
        return Calc_NW7(input);
    case TCBarImage::btITF:
        return Calc_ITF(input);
    case TCBarImage::btCTF:
        return Calc_CTF(input);
    case TCBarImage::btIATA:
        return Calc_IATA(input);
    case TCBarImage::btMATRIX:
        return Calc_MATRIX(input);
    case TCBarImage::btNEC:
        return Calc_NEC(input);
    case TCBarImage::btCUSTOMER:
        return Calc_CUSTOMER(input);
    case TCBarImage::btCODE128:
        return Calc_CODE128(input);
    case TCBarImage::btCODE93:
        return Calc_CODE93(input);
    }
    return {};
}

void Show(TCBarImage& image, const BarCase& bars)
{
    image.SetAutoFit(true);
    image.SetSymbolCharCase(TCBarImage::scUpperCase);
    image.SetStartChar('B');
    image.SetStopChar('B');
    image.SetBarType(bars.Type);
    image.SetCellWidth(bars.CellWidth);
    image.SetCellRatio(bars.CellRatio);
    image.SetCaption(bars.Caption);
}

/// The lengths of the dark and light runs along a row, from the first dark pixel to the last, and the light
/// run before the first.
struct Runs {
    QList<int> Lengths;
    int QuietZone = 0;
};

Runs RunsAlong(const QImage& image, int y, int from = 0)
{
    Runs runs;
    int x = from;
    while (x < image.width() && !IsDark(image, x, y))
        ++x;
    runs.QuietZone = x - from;
    int last = image.width() - 1;
    while (last > x && !IsDark(image, last, y))
        --last;
    while (x <= last) {
        const bool dark = IsDark(image, x, y);
        int length = 0;
        for (; x <= last && IsDark(image, x, y) == dark; ++x)
            ++length;
        runs.Lengths.append(length);
    }
    return runs;
}

/// What the runs must be: a module `narrow` device pixels, and wide elements of two-width symbologies the
/// asked ratio of that, rounded down once. Elements of one colour side by side make one run.
QList<int> ExpectedRuns(const Kivaro::Bars::Pattern& pattern, int narrow, int cellRatio)
{
    QList<int> runs;
    std::optional<bool> previous;
    for (const char element : pattern.Elements) {
        const int digit = element - '0';
        const int modules = digit / 2 + 1;
        const bool twoWidths = pattern.Reading == Kivaro::Bars::Form::TwoWidths;
        const int width = modules == 1 ? narrow : twoWidths ? narrow * cellRatio / 10 : modules * narrow;
        const bool bar = digit % 2 != 0;
        if (!previous && !bar)
            continue;
        if (previous == bar)
            runs.last() += width;
        else
            runs.append(width);
        previous = bar;
    }
    if (previous == false)
        runs.removeLast();
    return runs;
}

/// The columns of the postal code along one of its thirds: `bit` 4 the upper, 2 the middle, 1 the lower.
QList<int> ExpectedThird(const Kivaro::Bars::Pattern& pattern, int module, int bit)
{
    QList<int> runs;
    std::optional<bool> previous;
    QByteArray marks;
    for (const char element : pattern.Elements)
        marks += ((element - '0') & bit) != 0 ? '#' : '.';
    marks = marks.mid(marks.indexOf('#'), marks.lastIndexOf('#') - marks.indexOf('#') + 1);
    for (const char mark : marks) {
        if (previous == (mark == '#'))
            runs.last() += module;
        else
            runs.append(module);
        previous = mark == '#';
    }
    return runs;
}

/// Checks the symbol at the top left of `picture` at `ratio` against its pattern, and has it read.
void CheckBars(const QImage& picture, const BarCase& bars, qreal ratio)
{
    const Kivaro::Bars::Pattern pattern = PatternOf(bars);
    QVERIFY(!pattern.Elements.empty());
    const int module = ModulePixels(bars.CellWidth, ratio);
    const int quietZone = 10 * module / bars.CellWidth;

    if (pattern.Reading == Kivaro::Bars::Form::FourState) {
        // The upper third of the bars, their middle and their lower third.
        for (const auto& [third, bit] : {std::pair{0, 4}, {1, 2}, {2, 1}}) {
            const int y = 2 * third * module + module;
            const Runs runs = RunsAlong(picture, y);
            QCOMPARE(runs.Lengths, ExpectedThird(pattern, module, bit));
            QVERIFY2(runs.QuietZone >= quietZone, qPrintable(QString::number(runs.QuietZone)));
            if (QTest::currentTestFailed())
                return;
        }
        return;
    }

    if (bars.Readable)
        QCOMPARE(Scan(picture, *bars.Readable), bars.Read);
    const Runs runs = RunsAlong(picture, static_cast<int>(4 * ratio));
    QCOMPARE(runs.Lengths, ExpectedRuns(pattern, module, bars.CellRatio));
    QVERIFY2(runs.QuietZone >= quietZone, qPrintable(QString::number(runs.QuietZone)));
}

QList<BarCase> BarCases()
{
    const QList<BarCase> symbols{
        {TCBarImage::btJAN, "490123456789", Format::EAN13, "4901234567894", 1, 20},
        {TCBarImage::btJAN, "4901234", Format::EAN8, "49012347", 1, 20},
        {TCBarImage::btUPC, "01234567890", Format::UPCA, "012345678905", 1, 20},
        {TCBarImage::btUPC, "0425261", Format::UPCE, "04252614", 1, 20},
        {TCBarImage::btCODE39, "KIVARO-19", Format::Code39, "KIVARO-19", 1, 20},
        {TCBarImage::btNW7, "0123-45.6", Format::Codabar, "B0123-45.6B", 1, 20},
        {TCBarImage::btITF, "12345678", Format::ITF, "12345678", 1, 20},
        {TCBarImage::btCTF, "1234567", std::nullopt, {}, 1, 20},
        {TCBarImage::btIATA, "1234567", std::nullopt, {}, 1, 20},
        {TCBarImage::btMATRIX, "1234567", std::nullopt, {}, 1, 20},
        {TCBarImage::btNEC, "1234567", std::nullopt, {}, 1, 20},
        {TCBarImage::btCUSTOMER, "1000001-3-4", std::nullopt, {}, 1, 20},
        {TCBarImage::btCODE128, "Kivaro 19", Format::Code128, "Kivaro 19", 1, 20},
        {TCBarImage::btCODE93, "KIVARO-19", Format::Code93, "KIVARO-19", 1, 20},
    };
    QList<BarCase> cases;
    for (const BarCase& bars : symbols) {
        cases.append(bars);
        BarCase wider = bars;
        wider.CellWidth = 2;
        wider.CellRatio = 25;
        cases.append(wider);
    }
    return cases;
}

void AddBarRows()
{
    QTest::addColumn<BarCase>("bars");
    for (const BarCase& bars : BarCases()) {
        const QString name = QMetaEnum::fromType<TCBarImage::TBarType>().valueToKey(bars.Type);
        QTest::newRow(qPrintable(
            QString("%1 %2 %3:%4").arg(name, bars.Caption).arg(bars.CellWidth).arg(bars.CellRatio)))
            << bars;
    }
}

// --- QR codes ---

struct QRCase {
    QString Caption;
    int CellSize;
};

QList<QRCase> QRCases()
{
    const QStringList texts{"01234567890123456789", "KIVARO-19 $%*+./:", "Kivaro ｷﾊﾞﾛ 19", "受注伝票漢字"};
    QList<QRCase> cases;
    for (const QString& text : texts) {
        for (const int cell : {1, 2})
            cases.append({text, cell});
    }
    return cases;
}

void AddQRRows()
{
    QTest::addColumn<QRCase>("qr");
    for (const QRCase& qr : QRCases())
        QTest::newRow(qPrintable(QString("%1 at %2").arg(qr.Caption).arg(qr.CellSize))) << qr;
}

/// Each module is a square of whole device pixels of one colour, the same for all, inside a quiet zone of
/// four modules; and the reader reads the text.
void CheckQR(const QImage& picture, const QRCase& qr, qreal ratio)
{
    const std::string bytes = Platform::ToAnsi(qr.Caption);
    TCQRCode code;
    QVERIFY(code.EncodeData(1, 0, true, -1, bytes));
    const int module = ModulePixels(qr.CellSize, ratio);
    const int side = code.m_nSymbleSize;

    // The top left corner of the finder pattern is the first dark pixel.
    QPoint corner(-1, -1);
    for (int y = 0; y < picture.height() && corner.x() < 0; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (IsDark(picture, x, y)) {
                corner = {x, y};
                break;
            }
        }
    }
    QVERIFY(corner.x() >= 4 * module && corner.y() >= 4 * module);
    QVERIFY(corner.x() + (side + 4) * module <= picture.width());
    QVERIFY(corner.y() + (side + 4) * module <= picture.height());
    QCOMPARE(Scan(picture, Format::QRCode), QByteArray::fromStdString(bytes));
    for (int my = -4; my < side + 4; ++my) {
        for (int mx = -4; mx < side + 4; ++mx) {
            const bool inside = mx >= 0 && my >= 0 && mx < side && my < side;
            const bool dark = inside && code.m_byModuleData[mx][my] != 0;
            for (int dy = 0; dy < module; ++dy) {
                for (int dx = 0; dx < module; ++dx) {
                    const QPoint pixel = corner + QPoint(mx * module + dx, my * module + dy);
                    if (IsDark(picture, pixel.x(), pixel.y()) != dark)
                        QFAIL(qPrintable(QString("module (%1, %2) at device pixel (%3, %4)")
                                             .arg(mx)
                                             .arg(my)
                                             .arg(pixel.x())
                                             .arg(pixel.y())));
                }
            }
        }
    }
}

void Show(TCQRImage& image, const QRCase& qr)
{
    image.SetCellSize(qr.CellSize);
    image.SetCaption(qr.Caption);
}

} // namespace

Q_DECLARE_METATYPE(BarCase)
Q_DECLARE_METATYPE(QRCase)

class ScreenScaleTest : public QObject
{
    Q_OBJECT

    qreal Screen() const { return qApp->devicePixelRatio(); }

private Q_SLOTS:
    void barsIntoImages_data() { AddBarRows(); }

    void barsIntoImages()
    {
        if (Screen() != 1)
            QSKIP("The images are drawn in the entry without a screen scale.");
        QFETCH(BarCase, bars);
        TCBarImage image;
        Show(image, bars);
        for (const qreal ratio : Ratios) {
            qInfo("device pixel ratio %g", ratio);
            CheckBars(Rendered(image, ratio), bars, ratio);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void qrIntoImages_data() { AddQRRows(); }

    void qrIntoImages()
    {
        if (Screen() != 1)
            QSKIP("The images are drawn in the entry without a screen scale.");
        QFETCH(QRCase, qr);
        TCQRImage image;
        Show(image, qr);
        for (const qreal ratio : Ratios) {
            qInfo("device pixel ratio %g", ratio);
            CheckQR(Rendered(image, ratio), qr, ratio);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Turned, in a control that fits and in one larger than the symbol.
    void turnedBarsIntoImages()
    {
        if (Screen() != 1)
            QSKIP("The images are drawn in the entry without a screen scale.");
        const BarCase bars{TCBarImage::btCODE39, "KIVARO-19", Format::Code39, "KIVARO-19", 2, 25};
        for (const bool autoFit : {true, false}) {
            TCBarImage image;
            Show(image, bars);
            image.SetAutoFit(autoFit);
            image.resize(300, 400);
            image.SetAngle(90);
            for (const qreal ratio : Ratios) {
                qInfo("device pixel ratio %g, AutoFit %d", ratio, autoFit);
                const QImage upright = Rendered(image, ratio).transformed(QTransform().rotate(-90));
                int top = 0;
                while (top < upright.height() && RunsAlong(upright, top).Lengths.isEmpty())
                    ++top;
                CheckBars(upright.copy(0, top, upright.width(), upright.height() - top), bars, ratio);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // A program may paint on the picture; a screen of any scale shows that, scaled. Nothing shows nothing.
    void whatIsPaintedOnThePictureIsShown()
    {
        if (Screen() != 1)
            QSKIP("The images are drawn in the entry without a screen scale.");
        for (const qreal ratio : Ratios) {
            TCQRImage blank;
            const QImage image = Rendered(blank, ratio);
            QCOMPARE(InkBounds(image, image.pixelColor(0, 0)), QRect());
        }
        // While only calculated, or not drawn, the old symbol stays on the screen, enlarged as it is; that
        // reads where the screen's pixels are whole numbers of device pixels.
        OpenBarImage debugged;
        debugged.SetAutoFit(true);
        debugged.SetCaption("1234");
        debugged.SetBarDebug(true);
        debugged.SetCaption("5678");
        debugged.SetBarDebug(false);
        debugged.SetBarEnabled(false);
        debugged.SetCellWidth(3);
        for (const qreal ratio : {1, 2, 3})
            QCOMPARE(Scan(Rendered(debugged, ratio), Format::Codabar), "A1234A");

        TCBarImage bars;
        TCQRImage qr;
        bars.SetCaption("1234");
        qr.SetCaption("1234");
        qr.resize(qr.Picture().Size());
        for (TCustomImage* image : std::initializer_list<TCustomImage*>{&bars, &qr}) {
            QPainter(&image->Canvas()).fillRect(0, 0, 4, 4, Qt::red);
            for (const qreal ratio : Ratios)
                QCOMPARE(Rendered(*image, ratio).pixelColor(1, 1), Qt::red);
        }
    }

    // Each on a form at a place that is no whole number of device pixels, grabbed alone and with its window.
    void barsOnTheScreen_data() { AddBarRows(); }

    void barsOnTheScreen()
    {
        QFETCH(BarCase, bars);
        QWidget form;
        auto* image = new TCBarImage(&form);
        image->move(3, 7);
        Show(*image, bars);
        form.resize(image->width() + 10, image->height() + 14);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage alone = image->grab().toImage();
        QCOMPARE(alone.devicePixelRatio(), Screen());
        CheckBars(alone, bars, Screen());
        CheckBars(Cut(form.grab().toImage(), *image, Screen()), bars, Screen());
    }

    void qrOnTheScreen_data() { AddQRRows(); }

    void qrOnTheScreen()
    {
        QFETCH(QRCase, qr);
        QWidget form;
        auto* image = new TCQRImage(&form);
        image->move(5, 3);
        Show(*image, qr);
        form.resize(image->width() + 10, image->height() + 10);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CheckQR(image->grab().toImage(), qr, Screen());
        CheckQR(Cut(form.grab().toImage(), *image, Screen()), qr, Screen());
    }

    // Paper takes the picture as it is and scales it: a module of one pixel is about three at 300 dpi. There
    // Codabar needs a wide bar of more than twice the narrow one: at twice, the wide bars come out six or
    // seven pixels and the narrow ones three or four, which its reader does not tell apart.
    void printedAt300Dpi()
    {
        if (Screen() != 1)
            QSKIP("Printing does not depend on the screen.");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        QWidget form;
        form.resize(600, 900);
        QList<std::pair<TCBarImage*, BarCase>> shown;
        int top = 10;
        for (const BarCase& bars :
             {BarCase{TCBarImage::btJAN, "490123456789", Format::EAN13, "4901234567894", 1, 20},
              BarCase{TCBarImage::btCODE39, "KIVARO-19", Format::Code39, "KIVARO-19", 1, 20},
              BarCase{TCBarImage::btNW7, "0123-45.6", Format::Codabar, "B0123-45.6B", 2, 25},
              BarCase{TCBarImage::btITF, "12345678", Format::ITF, "12345678", 1, 20},
              BarCase{TCBarImage::btCODE128, "Kivaro 19", Format::Code128, "Kivaro 19", 1, 20},
              BarCase{TCBarImage::btCODE93, "KIVARO-19", Format::Code93, "KIVARO-19", 1, 20}}) {
            auto* image = new TCBarImage(&form);
            image->move(13, top);
            image->SetBarHeight(60);
            Show(*image, bars);
            top += image->height() + 7;
            shown.append({image, bars});
        }
        auto* qr = new TCQRImage(&form);
        qr->move(13, top);
        Show(*qr, QRCase{"受注伝票 No.1024", 1});

        const QString pdf = folder.filePath("form.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true);
        {
            QPainter painter(&printer);
            const qreal toPaper = printer.resolution() / 96.0;
            painter.scale(toPaper, toPaper);
            form.render(&painter);
        }
        OutputOf("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, folder.filePath("page")});
        const QImage page(folder.filePath("page.png"));
        QVERIFY(!page.isNull());

        const qreal ratio = 300 / 96.0;
        for (const auto& [image, bars] : shown) {
            QCOMPARE(Scan(Cut(page, *image, ratio), *bars.Readable), bars.Read);
        }
        QCOMPARE(Scan(Cut(page, *qr, ratio), Format::QRCode),
                 QByteArray::fromStdString(Platform::ToAnsi("受注伝票 No.1024")));
    }
};

QTEST_MAIN(ScreenScaleTest)
#include "ScreenScaleTest.moc"
