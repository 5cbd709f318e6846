/*
 * Turns a recorded picture into the bytes of an enhanced metafile. ToEmf passes every record to
 * one EmfWriter, whose call operators append metafile records to a shared buffer. The
 * constructor's records come first, because they set the state that the drawing relies on. Finish
 * must be the last call: it closes the buffer and puts the header before it, since the header
 * states the total size and record count.
 */
#include <kivaro/platform/canvas/MetafileFields.h>
#include <kivaro/platform/canvas/TMetafile.h>

#include <QFontInfo>
#include <QFontMetricsF>

// The records are those of [MS-EMF].
namespace Kivaro::Platform {

using namespace Metafile;

namespace {

enum RecordType {
    Header = 1,
    Polygon = 3,
    EndOfFile = 14,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    SelectObject = 37,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
};

// The high bit marks a stock object rather than a slot of the object table.
constexpr qint64 StockNullBrush = 0x80000005;
constexpr qint64 StockNullPen = 0x80000008;
constexpr qint64 StockSystemFont = 0x8000000D;
/// Each brush and font lives for one figure, so one slot of the object table serves them all.
constexpr int ObjectSlot = 1;

QByteArray Utf16(const QString& text)
{
    QByteArray bytes;
    for (const QChar unit : text)
        bytes += Words({unit.unicode()});
    return bytes;
}

/// The distance from each character to the next, so that another font still fills the same width.
QByteArray Advances(const QString& line, const QFont& font)
{
    const QFontMetricsF metrics(font);
    QByteArray bytes;
    qreal position = 0;
    for (const QChar character : line) {
        // Rounding the running position keeps errors from adding up: three advances of 7.4 become
        // 7, 8 and 7, together 22, where rounding each alone would give 21.
        const qint64 start = qRound64(position);
        position += metrics.horizontalAdvance(character);
        bytes += Longs({qRound64(position) - start});
    }
    return bytes;
}

class EmfWriter
{
public:
    EmfWriter()
    {
        Add(SetBkMode, Longs({TransparentBackground}));
        Add(SetTextAlign, Longs({AlignToBaseline}));
        Add(SelectObject, Longs({StockNullPen}));
    }

    void operator()(const TMetafile::Fill& fill)
    {
        const auto [left, top, right, bottom] = fill.Rect;
        Add(CreateBrushIndirect, Longs({ObjectSlot, SolidBrush}) + ColorField(fill.Color) + Longs({0}));
        // The bounds include their last pixel, while the corners lie on the outer edge: 29 and 30
        // for a right edge of 30. Without a pen, the polygon leaves that edge out.
        const QByteArray bounds = Longs({left, top, right - 1, bottom - 1});
        const QByteArray corners = Longs({4, left, top, right, top, right, bottom, left, bottom});
        AddWithNewObject(Polygon, bounds + corners, StockNullBrush);
    }

    void operator()(const TMetafile::Text& text)
    {
        Add(SetTextColor, ColorField(text.Color));
        AddFont(text.Font);

        constexpr int compatibleMode = 1;
        // Offsets count from the start of the record: 8 bytes of type and size, then 68 of fields.
        // Seven characters take 14 bytes, padded to 16, so their advances begin at 92.
        constexpr int stringOffset = 76;
        const QByteArray noRect = Longs({0, 0, -1, -1});
        const QByteArray string = Padded(Utf16(text.Line), 4);
        const int baseline = text.TopLeft.y() + QFontMetrics(text.Font).ascent();
        AddWithNewObject(ExtTextOutW,
                         noRect + Longs({compatibleMode, 0, 0}) +
                             Longs({text.TopLeft.x(), baseline, text.Line.size(), stringOffset, 0}) + noRect +
                             Longs({stringOffset + string.size()}) + string + Advances(text.Line, text.Font),
                         StockSystemFont);
    }

    QByteArray Finish(QSize size)
    {
        Add(EndOfFile, Longs({0, 16, 20}));

        constexpr int headerSize = 88;
        const auto hundredthsOfMm = [](qint64 pixels) { return pixels * 2540 / PixelsPerInch; };
        const QByteArray bounds = Longs({0, 0, size.width() - 1, size.height() - 1});
        const QByteArray frame = Longs({0, 0, hundredthsOfMm(size.width()), hundredthsOfMm(size.height())});
        // The end record is already in FBytes. The header adds itself to the record count, and the
        // handle count includes slot 0, which the format reserves.
        const QByteArray counts = Longs({headerSize + FBytes.size(), FRecordCount + 1, ObjectSlot + 1});
        const QByteArray noDescriptionOrPalette = Longs({0, 0, 0});
        // A screen of 20 x 10 inches, in pixels and in millimetres.
        const QByteArray device = Longs({20LL * PixelsPerInch, 10LL * PixelsPerInch, 508, 254});
        return Longs({Header, headerSize}) + bounds + frame + " EMF" + Longs({0x10000}) + counts +
               noDescriptionOrPalette + device + FBytes;
    }

private:
    void Add(RecordType type, const QByteArray& fields)
    {
        // The size covers its own 8 bytes. The fields must fill a multiple of 4 bytes, or the next
        // record would be misaligned.
        FBytes += Longs({type, 8 + fields.size()}) + fields;
        ++FRecordCount;
    }

    void AddFont(const QFont& font)
    {
        constexpr int extendedFontSize = 320;
        const QFontInfo info(font);
        // A negative height is that of the characters, not of the line. Cutting the name to 31
        // characters leaves room for a closing zero, which the padding supplies.
        const QByteArray logicalFont = Longs({-info.pixelSize(), 0, 0, 0, font.weight()}) +
                                       FontStyleFields(font) + Utf16(info.family().left(FaceNameLength - 1));
        Add(ExtCreateFontIndirectW, Longs({ObjectSlot}) + Padded(logicalFont, extendedFontSize));
    }

    /// Draws with the object just created, and then gives its place back to a stock object.
    void AddWithNewObject(RecordType type, const QByteArray& fields, qint64 stockObject)
    {
        Add(SelectObject, Longs({ObjectSlot}));
        Add(type, fields);
        // The new object has to be deselected before it can be deleted.
        Add(SelectObject, Longs({stockObject}));
        Add(DeleteObject, Longs({ObjectSlot}));
    }

    QByteArray FBytes;
    int FRecordCount = 0;
};

} // namespace

QByteArray ToEmf(const TMetafile& metafile)
{
    EmfWriter writer;
    for (const TMetafile::Record& record : metafile.Records())
        std::visit(writer, record);
    return writer.Finish(metafile.Size());
}

} // namespace Kivaro::Platform
