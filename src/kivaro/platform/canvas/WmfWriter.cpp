/*
 * Writes a recorded picture as the bytes of a placeable Windows metafile. `ToWmf` passes each
 * record to one `WmfWriter`, which appends to a shared buffer and tracks the longest record. The
 * constructor sets up the state and objects that every figure relies on. `Finish` comes last and
 * once, since it ends the records and puts in front the headers that need their total size.
 */
#include <kivaro/platform/canvas/MetafileFields.h>
#include <kivaro/platform/canvas/TMetafile.h>
#include <kivaro/platform/conversions/CodePage.h>

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <limits>

// The records are those of [MS-WMF].
namespace Kivaro::Platform {

using namespace Metafile;

namespace {

enum RecordType {
    EndOfFile = 0x0000,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DeleteObject = 0x01F0,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    TextOutRecord = 0x0521,
};

constexpr int OpaqueBackground = 2;
// Coordinates and lengths are signed 16-bit fields, which caps the picture's sides and the bytes
// of a text line at 32767.
constexpr int MaxField = std::numeric_limits<qint16>::max();

/// The format has no stock objects, so these three stay for the whole picture. The last slot takes each
/// brush and font for one figure.
enum Slot { PenSlot, IdleBrushSlot, IdleFontSlot, ObjectSlot, SlotCount };

QByteArray Ansi(const QString& text, int maxBytes)
{
    // The limit counts bytes after the conversion, not characters.
    return QByteArray::fromStdString(ToAnsi(text)).left(maxBytes);
}

/// The header that tells a reader the picture's real size.
QByteArray PlaceableHeader(QSize size)
{
    const QByteArray fields =
        Words({0xCDD7, 0x9AC6, 0, 0, 0, size.width(), size.height(), PixelsPerInch, 0, 0});
    // The checksum is the exclusive or of the ten words before it, so it has to be computed after
    // they are all in place.
    quint16 checksum = 0;
    for (qsizetype at = 0; at < fields.size(); at += 2)
        checksum ^= qFromLittleEndian<quint16>(fields.constData() + at);
    return fields + Words({checksum});
}

class WmfWriter
{
public:
    explicit WmfWriter(QSize size) : FSize(size.boundedTo({MaxField, MaxField}))
    {
        Add(SetMapMode, Words({AnisotropicMapping}));
        Add(SetWindowOrg, Words({0, 0}));
        // The format stores such pairs in reverse, y before x; the text record below does the
        // same.
        Add(SetWindowExt, Words({FSize.height(), FSize.width()}));
        Add(SetBkMode, Words({OpaqueBackground}));
        Add(SetTextAlign, Words({AlignToBaseline}));
        // A reader puts a new object in the lowest free slot, so the order of creation must match
        // `Slot`: pen 0, brush 1, font 2. The next object then lands in `ObjectSlot`, 3. The null
        // pen stays selected, so that polygons get no outline.
        Add(CreatePenIndirect, Words({NullPen, 0, 0}) + ColorField(Qt::black));
        Add(SelectObject, Words({PenSlot}));
        AddBrush(Qt::white);
        AddFont({});
    }

    void operator()(const TMetafile::Fill& fill)
    {
        const auto [left, top, right, bottom] = fill.Rect;
        AddBrush(fill.Color);
        // The 4 is the number of points; the corners follow clockwise from the top left.
        AddWithNewObject(Polygon, Words({4, left, top, right, top, right, bottom, left, bottom}),
                         IdleBrushSlot);
    }

    void operator()(const TMetafile::Text& text)
    {
        const QByteArray line = Ansi(text.Line, MaxField);
        // The text alignment set at the start makes y the baseline, so the ascent is added to the
        // top.
        const int baseline = text.TopLeft.y() + QFontMetrics(text.Font).ascent();
        Add(SetTextColor, ColorField(text.Color));
        AddFont(text.Font);
        // Only for the text, since some readers take this mode to mean that fills are translucent.
        Add(SetBkMode, Words({TransparentBackground}));
        // The length counts the bytes without padding: "abc" is written as 3 and then four bytes,
        // which keeps the fields after it on whole words.
        AddWithNewObject(TextOutRecord,
                         Words({line.size()}) + Padded(line, 2) + Words({baseline, text.TopLeft.x()}),
                         IdleFontSlot);
        Add(SetBkMode, Words({OpaqueBackground}));
    }

    QByteArray Finish()
    {
        // This must come before the header is put together, whose size and longest record include
        // it.
        Add(EndOfFile, {});

        constexpr int inMemory = 1;
        constexpr int headerWords = 9;
        constexpr int version = 0x0300;
        // The size counts 16-bit words: the nine of this header plus the records, but not the
        // placeable header.
        return PlaceableHeader(FSize) + Words({inMemory, headerWords, version}) +
               Longs({headerWords + FBytes.size() / 2}) + Words({SlotCount}) + Longs({FLongestRecord}) +
               Words({0}) + FBytes;
    }

private:
    void Add(RecordType type, const QByteArray& fields)
    {
        // The 3 stands for the record's own size in two words and its type in one, so a record
        // with one field is 4 words long. The fields must have an even number of bytes.
        const qsizetype words = 3 + fields.size() / 2;
        FBytes += Longs({words}) + Words({type}) + fields;
        FLongestRecord = std::max(FLongestRecord, words);
    }

    void AddBrush(const QColor& color)
    {
        Add(CreateBrushIndirect, Words({SolidBrush}) + ColorField(color) + Words({0}));
    }

    void AddFont(const QFont& font)
    {
        // `QFontInfo` tells the font really used, with a pixel size even where the font was set in
        // points.
        const QFontInfo info(font);
        // Cutting one byte short of the field leaves room for a closing zero.
        const QByteArray face = Ansi(info.family(), FaceNameLength - 1).leftJustified(FaceNameLength, '\0');
        // A negative height asks for the height of the characters rather than that of the cell
        // around them.
        Add(CreateFontIndirect,
            Words({-info.pixelSize(), 0, 0, 0, font.weight()}) + FontStyleFields(font) + face);
    }

    /// Draws with the object just created, and then frees its slot.
    void AddWithNewObject(RecordType type, const QByteArray& fields, Slot idleObject)
    {
        // The idle object is selected before the deletion, so that no selected object is deleted.
        // The freed slot then takes the next brush or font, and four slots suffice for any number
        // of figures.
        Add(SelectObject, Words({ObjectSlot}));
        Add(type, fields);
        Add(SelectObject, Words({idleObject}));
        Add(DeleteObject, Words({ObjectSlot}));
    }

    QSize FSize;
    QByteArray FBytes;
    qsizetype FLongestRecord = 0;
};

} // namespace

QByteArray ToWmf(const TMetafile& metafile)
{
    WmfWriter writer(metafile.Size());
    for (const TMetafile::Record& record : metafile.Records())
        std::visit(writer, record);
    return writer.Finish();
}

} // namespace Kivaro::Platform
