/*
 * Formats a number by a mask of up to three sections, for positive, negative and zero values.
 * TakeSection parses a section into symbols and counts of places; SectionWriter rounds the number
 * to those places and then plays the symbols back, filling in digits. FormatFloat picks the
 * section, and picks again when rounding leaves nothing but zero.
 */
#include <kivaro/platform/conversions/Numbers.h>

#include <QVarLengthArray>

namespace Kivaro::Platform {

namespace {

/// One section of a mask, taken apart.
struct Section {
    enum Role : quint8 { Literal, Digit, Point, Exponent };
    struct Symbol {
        Role Kind;
        QChar Character;
    };

    QVarLengthArray<Symbol, 32> Symbols;
    int WholePlaces = 0;
    int WholeZeros = 0; ///< Places before the point that show a digit even when it is a leading zero.
    int Decimals = 0;
    // Decimals up to the last 0 in the mask, written even when they are trailing zeros: 2 for
    // .#0#.
    int DecimalZeros = 0;
    int ExponentZeros = 0;
    bool HasPoint = false;
    bool HasExponent = false;
    bool ExponentPlus = false;
    bool Grouped = false;

    void AddDigit(bool forced)
    {
        Symbols.append({Digit, {}});
        if (HasPoint) {
            ++Decimals;
            DecimalZeros = forced ? Decimals : DecimalZeros;
        } else {
            ++WholePlaces;
            // Once a 0 has come, later places count too: #0# gives 2.
            WholeZeros += forced || WholeZeros > 0 ? 1 : 0;
        }
    }
};

bool StartsExponent(QStringView text)
{
    return text.size() > 1 && (text[0] == u'E' || text[0] == u'e') && (text[1] == u'+' || text[1] == u'-');
}

/// Takes the first section, with its semicolon, off the front of `mask`.
Section TakeSection(QStringView& mask)
{
    Section section;
    QChar quote;
    qsizetype i = 0;
    // A semicolon inside quotes belongs to the literal, and a quote left open runs to the end of
    // the mask.
    for (; i < mask.size() && (mask[i] != u';' || !quote.isNull()); ++i) {
        const QChar c = mask[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                section.Symbols.append({Section::Literal, c});
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            section.AddDigit(c == u'0');
        } else if (c == u',') {
            section.Grouped = true;
        } else if (c == u'.') {
            if (!std::exchange(section.HasPoint, true))
                section.Symbols.append({Section::Point, c});
        } else if (StartsExponent(mask.sliced(i))) {
            section.Symbols.append({Section::Exponent, c});
            section.HasExponent = true;
            // The sign and the zeros after it are consumed here, or the zeros would become digit
            // places.
            section.ExponentPlus = mask[++i] == u'+';
            for (; i + 1 < mask.size() && mask[i + 1] == u'0'; ++i)
                ++section.ExponentZeros;
        } else {
            section.Symbols.append({Section::Literal, c});
        }
    }
    // Past the end this gives an empty mask, so absent sections come out without symbols.
    mask = mask.mid(i + 1);
    return section;
}

/// Writes a number by one section.
class SectionWriter
{
public:
    SectionWriter(const Section& section, const Decimal& value) : FSection(section)
    {
        if (section.HasExponent && !value.IsZero()) {
            // Rounding to significant digits comes before the exponent is read off, since a carry
            // can raise it: 9.999 under 0.00E+00 becomes 10, so the exponent is 1 and the number
            // 1.00.
            const Decimal rounded = value.Rounded(section.WholePlaces + section.Decimals - value.Point());
            FExponent = rounded.Point() - section.WholePlaces;
            FNumber = rounded.Shifted(-FExponent);
        } else {
            FNumber = value.Rounded(section.Decimals);
        }
        FShownDecimals = qMax(FNumber.Decimals(), section.DecimalZeros);
        // The highest place to write. For 0.05, whose Point is -1, a mask with a whole 0 starts at
        // place 1 and one without at place 0.
        FNextPlace = qMax(FNumber.Point(), section.WholeZeros);
    }

    bool RoundsToZero() const { return FNumber.IsZero(); }

    QString Write(bool withSign)
    {
        if (withSign && FNumber.IsNegative())
            FText += u'-';
        int place = FSection.WholePlaces;
        for (const Section::Symbol& symbol : FSection.Symbols) {
            if (symbol.Kind == Section::Digit)
                WriteDownTo(place--);
            else if (symbol.Kind == Section::Point)
                WritePoint();
            else if (symbol.Kind == Section::Exponent)
                WriteExponent(symbol.Character);
            else
                FText += symbol.Character;
        }
        return FText;
    }

private:
    /// Place 1 is the units and place 0 the first decimal. Digits that the mask has no place for come out
    /// with its first one.
    void WriteDownTo(int place)
    {
        // Places above FNextPlace write nothing, and decimals stop at FShownDecimals, so unused #
        // places vanish. For 1234.5 under #,##0.00 the first # writes "1,".
        for (; FNextPlace >= place && FNextPlace > -FShownDecimals; --FNextPlace) {
            FText += QLatin1Char(FNumber.DigitAt(FNumber.Point() - FNextPlace));
            if (FSection.Grouped && FNextPlace > 1 && FNextPlace % 3 == 1)
                FText += u',';
        }
    }

    void WritePoint()
    {
        // Brings out whole digits that a mask such as .00 has no place for.
        WriteDownTo(1);
        if (FShownDecimals > 0)
            FText += u'.';
    }

    void WriteExponent(QChar letter)
    {
        FText += letter;
        if (FSection.ExponentPlus && FExponent >= 0)
            FText += u'+';
        FText += ZeroFilled(FExponent, FSection.ExponentZeros);
    }

    // Borrowed, so the section must outlive the writer.
    const Section& FSection;
    Decimal FNumber;
    int FExponent = 0;
    int FShownDecimals = 0;
    int FNextPlace = 0;
    QString FText;
};

} // namespace

QString FormatFloat(QStringView mask, const Decimal& value)
{
    const Section positive = TakeSection(mask);
    const Section negative = TakeSection(mask);
    const Section zero = TakeSection(mask);

    // A negative section supplies its own sign, so Write is told to add none.
    const bool ownSection = value.IsNegative() && !negative.Symbols.isEmpty();
    const Section& section = ownSection ? negative : positive;
    if (value.IsZero() && !zero.Symbols.isEmpty())
        return SectionWriter(zero, value).Write(false);
    if (section.Symbols.isEmpty() || !value.IsFinite())
        return FloatToStr(value);

    SectionWriter writer(section, value);
    // -0.001 under 0.00 ends here as 0.00, without a minus.
    if (writer.RoundsToZero())
        return SectionWriter(zero.Symbols.isEmpty() ? positive : zero, Decimal()).Write(false);
    return writer.Write(!ownSection);
}

} // namespace Kivaro::Platform
