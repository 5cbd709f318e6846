/*
 * Turns integers, floating-point values and text into decimal digits, and rounds and converts
 * those digits back. A finite value is its FCount digits read as a fraction 0.ddd, times ten to
 * the power of FPoint, so scaling only moves the point. Parsing, setting and rounding finish with
 * Normalize, and the tie test and operator== rely on the trailing zeros being gone. Integers and
 * amounts come out through Rounded and LeadingDigits, or as nothing when out of range.
 */
#include <kivaro/platform/conversions/Decimal.h>

#include <kivaro/platform/conversions/Strings.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Kivaro::Platform {

namespace {

/// Any run of this many digits fits an unsigned 64-bit integer, and so the mantissa of an Extended.
constexpr int WordDigits = 19;

/// The powers of ten that an Extended holds exactly.
constexpr auto PowersOfTen = [] {
    std::array<Extended, 28> powers{1};
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Takes a sign off the front of `text` and says whether it was a minus.
bool TakeSign(QStringView& text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    return negative;
}

std::optional<int> ReadExponent(QStringView text)
{
    constexpr int farBeyondAnyRange = 99999;
    if (text.isEmpty())
        return 0;
    if (text.front() != u'E' && text.front() != u'e')
        return std::nullopt;
    text = text.sliced(1);
    const bool negative = TakeSign(text);
    if (text.isEmpty() || !std::ranges::all_of(text, IsDigit))
        return std::nullopt;
    int exponent = 0;
    // Capping each step keeps a long run of digits from overflowing the int.
    for (const QChar digit : text)
        exponent = qMin(exponent * 10 + (digit.unicode() - u'0'), farBeyondAnyRange);
    return negative ? -exponent : exponent;
}

} // namespace

std::optional<Decimal> Decimal::Parse(QStringView text)
{
    text = TrimmedView(text);
    Decimal number;
    number.FNegative = TakeSign(text);
    if (!number.ReadDigits(text))
        return std::nullopt;
    // Whatever ReadDigits left must be an exponent or nothing, so a second point or a stray letter
    // fails here.
    const std::optional<int> exponent = ReadExponent(text);
    if (!exponent)
        return std::nullopt;
    number.FPoint += *exponent;
    number.Normalize();
    return number;
}

/// Takes digits with at most one point off the front of `text`; false when there is no digit.
bool Decimal::ReadDigits(QStringView& text)
{
    bool anyDigit = false;
    bool inFraction = false;
    for (; !text.isEmpty(); text = text.sliced(1)) {
        if (text.front() == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!IsDigit(text.front()))
            break;
        anyDigit = true;
        const char digit = text.front().toLatin1();
        // Leading zeros are not stored; behind the point each one moves it left, so 0.05 is the
        // digit 5 with FPoint -1.
        if (FCount == 0 && digit == '0') {
            FPoint -= inFraction ? 1 : 0;
            continue;
        }
        // Counted even when the digit no longer fits the buffer, so that a very long whole number
        // keeps its size.
        FPoint += inFraction ? 0 : 1;
        if (FCount < Capacity)
            FDigits[FCount++] = digit;
    }
    return anyDigit;
}

void Decimal::SetScaled(qint64 scaled, int decimals)
{
    FNegative = scaled < 0;
    const auto bits = static_cast<quint64>(scaled);
    // Negating as unsigned also covers the lowest qint64, whose magnitude no qint64 holds.
    SetMagnitude(FNegative ? 0 - bits : bits, decimals);
}

void Decimal::SetMagnitude(quint64 scaled, int decimals)
{
    char* const first = FDigits.data();
    FCount = static_cast<int>(std::to_chars(first, first + Capacity, scaled).ptr - first);
    FPoint = FCount - decimals;
    Normalize();
}

void Decimal::SetFloat(Extended value)
{
    const Extended magnitude = std::fabs(value);
    if (!std::isfinite(value))
        FKind = std::isnan(value) ? NaN : Infinite;
    else if (!SetIfAmount(magnitude))
        SetShortest(magnitude);
    // Set last, because SetIfAmount and SetShortest can both replace the whole object. Minus zero
    // comes out without a sign.
    FNegative = value < 0;
}

/// Whole numbers and amounts of four decimals are the common case, and must keep each of their digits.
bool Decimal::SetIfAmount(Extended magnitude)
{
    if (magnitude >= PowersOfTen[WordDigits])
        return false;
    const auto whole = static_cast<quint64>(magnitude);
    const Extended fraction = magnitude - static_cast<Extended>(whole);
    if (fraction == 0) {
        SetMagnitude(whole, 0);
        return true;
    }
    // Below 10^15 the scaled amount stays within 10^19 and fits 64 bits.
    if (magnitude >= PowersOfTen[WordDigits - Currency::Decimals])
        return false;
    const quint64 scaled = whole * Currency::Scale + std::llrint(fraction * Currency::Scale);
    // Only a value that the division gives back exactly is an amount: 0.12344 scales to 1234,
    // comes back as 0.1234 and is refused.
    if (static_cast<Extended>(scaled) / Currency::Scale != magnitude)
        return false;
    SetMagnitude(scaled, Currency::Decimals);
    return true;
}

/// The fewest digits that read back as the value. One that a double holds has most likely been a double.
void Decimal::SetShortest(Extended magnitude)
{
    std::array<char, Capacity> text{};
    char* const first = text.data();
    // Clamped first, since converting a value beyond the range of double is undefined.
    const auto narrow = static_cast<double>(qMin<Extended>(magnitude, std::numeric_limits<double>::max()));
    constexpr auto form = std::chars_format::scientific;
    const char* const last = narrow == magnitude
                                 ? std::to_chars(first, first + Capacity, narrow, form).ptr
                                 : std::to_chars(first, first + Capacity, magnitude, form).ptr;
    // The rounding that follows adds FPoint back to its argument, so it keeps at most 19
    // significant digits wherever the point stands.
    const Decimal shortest = Parse(QString::fromLatin1(first, last - first)).value_or(Decimal());
    *this = shortest.Rounded(WordDigits - shortest.FPoint);
}

void Decimal::Normalize()
{
    while (FCount > 0 && FDigits[FCount - 1] == '0')
        --FCount;
    // Zero has one form, with no sign and the point at 0, so -0 and 0E5 equal 0.
    if (FCount == 0)
        *this = Decimal();
}

bool Decimal::RoundsUp(int kept, Ties ties) const
{
    // A last digit of 5 is an exact tie only because trailing zeros are gone. Before the first
    // digit DigitAt gives '0', which is even, so 0.5 goes to 0 while 1.5 goes to 2.
    const bool tie = DigitAt(kept) == '5' && FCount == kept + 1;
    if (tie && ties == TiesToEven)
        return (DigitAt(kept - 1) - '0') % 2 != 0;
    return DigitAt(kept) >= '5';
}

Decimal Decimal::Rounded(int decimals, Ties ties) const
{
    const int kept = FPoint + decimals;
    if (!IsFinite() || kept >= FCount)
        return *this;

    Decimal result = *this;
    result.FCount = qMax(kept, 0);
    if (RoundsUp(kept, ties)) {
        // Nines that carry become trailing zeros, which are not stored. When no digit is left the
        // carry opens a new place: 9.96 to one decimal drops both nines, moves FPoint to 2 and
        // leaves the digit 1, which is 10.
        while (result.FCount > 0 && result.FDigits[result.FCount - 1] == '9')
            --result.FCount;
        if (result.FCount == 0) {
            result.FDigits[result.FCount++] = '0';
            ++result.FPoint;
        }
        ++result.FDigits[result.FCount - 1];
    }
    result.Normalize();
    return result;
}

Decimal Decimal::Shifted(int places) const
{
    Decimal result = *this;
    if (FCount > 0)
        result.FPoint += places;
    return result;
}

quint64 Decimal::LeadingDigits(int count) const
{
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (DigitAt(i) - '0');
    return value;
}

Extended Decimal::ToFloat() const
{
    if (IsNaN())
        return std::numeric_limits<Extended>::quiet_NaN();

    Extended magnitude = std::numeric_limits<Extended>::infinity();
    // 123.4 has FPoint 3 and FCount 4, so it is 1234 times ten to the power of -1.
    const int exponent = FPoint - FCount;
    if (IsFinite() && FCount <= WordDigits && qAbs(exponent) < std::ssize(PowersOfTen)) {
        // Both operands are exact, so the one operation rounds correctly.
        const auto digits = static_cast<Extended>(LeadingDigits(FCount));
        magnitude = exponent < 0 ? digits / PowersOfTen[-exponent] : digits * PowersOfTen[exponent];
    } else if (IsFinite()) {
        // Written without a point, the text reads the same in every locale.
        magnitude = std::strtold((std::string(Digits()) + 'e' + std::to_string(exponent)).c_str(), nullptr);
    }
    return FNegative ? -magnitude : magnitude;
}

std::optional<qint64> Decimal::ToInt64() const
{
    const Decimal whole = Rounded(0, TiesToEven);
    // Checked before LeadingDigits, whose 64-bit sum has room for any 19 digits but not for any
    // 20.
    if (!IsFinite() || whole.FPoint > WordDigits)
        return std::nullopt;
    const quint64 magnitude = whole.LeadingDigits(whole.FPoint);
    const quint64 limit = quint64{std::numeric_limits<qint64>::max()} + (FNegative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    return static_cast<qint64>(FNegative ? 0 - magnitude : magnitude);
}

std::optional<Currency> Decimal::ToCurrency() const
{
    // Shifting first leaves a single rounding, at the fourth decimal: 0.00015 becomes 1.5 and then
    // 2 ten-thousandths.
    const std::optional<qint64> scaled = Shifted(Currency::Decimals).ToInt64();
    return scaled ? std::optional(Currency::FromScaled(*scaled)) : std::nullopt;
}

} // namespace Kivaro::Platform
