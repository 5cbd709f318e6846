#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QtEndian>

#include <initializer_list>

/// \file
/// What the two metafile formats have in common.
namespace Kivaro::Platform::Metafile {

inline constexpr int PixelsPerInch = 96;
inline constexpr int AnisotropicMapping = 8;
inline constexpr int TransparentBackground = 1;
inline constexpr int AlignToBaseline = 24;
inline constexpr int SolidBrush = 0;
inline constexpr int NullPen = 5;
/// The room for a font's face name, in characters, with its closing zero.
inline constexpr int FaceNameLength = 32;

/// Little-endian numbers of one width.
template <class Field>
QByteArray Fields(std::initializer_list<qint64> values)
{
    QByteArray bytes;
    for (const qint64 value : values) {
        const Field field = qToLittleEndian(static_cast<Field>(value));
        bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
    }
    return bytes;
}

inline QByteArray Words(std::initializer_list<qint64> values)
{
    return Fields<quint16>(values);
}

inline QByteArray Longs(std::initializer_list<qint64> values)
{
    return Fields<quint32>(values);
}

/// Filled with zeros to a multiple of `unit` bytes.
inline QByteArray Padded(const QByteArray& bytes, int unit)
{
    return bytes.leftJustified((bytes.size() + unit - 1) / unit * unit, '\0');
}

inline QByteArray ColorField(const QColor& color)
{
    return Fields<quint8>({color.red(), color.green(), color.blue(), 0});
}

/// The eight bytes of a logical font between its weight and its face name.
inline QByteArray FontStyleFields(const QFont& font)
{
    constexpr int shiftJis = 128;
    return Fields<quint8>({font.italic(), font.underline(), font.strikeOut(), shiftJis, 0, 0, 0, 0});
}

} // namespace Kivaro::Platform::Metafile
