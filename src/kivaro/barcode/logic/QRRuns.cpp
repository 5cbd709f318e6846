#include <kivaro/barcode/logic/QRRuns.h>

#include <cassert>

namespace Kivaro::QR {

namespace {

/// Walks over the runs, which it names by their distance from the current one: -1 to 2.
///
/// The runs behind it are packed at the front of the tables and a gap separates them from the rest, so
/// that joining two runs takes constant time however long the text is.
class RunCursor
{
public:
    RunCursor(std::span<Mode> modes, std::span<int> lengths, int count, int group)
        : FModes(modes), FLengths(lengths), FEnd(count), FGroup(group)
    {
    }

    bool Has(int run) const { return run < 0 ? FPassed > 0 : FCurrent + run < FEnd; }
    bool Is(int run, Mode mode) const { return Has(run) && FModes[Index(run)] == mode; }
    int Bits(int run) const { return BitsAs(FModes[Index(run)], run, run); }
    /// What the runs from `first` to `last` would cost as one run.
    int BitsAs(Mode mode, int first, int last) const
    {
        int length = 0;
        for (int run = first; run <= last; ++run)
            length += FLengths[Index(run)];
        return GetBitLength(mode, length, FGroup);
    }
    int HeaderBits(Mode mode) const { return GetBitLength(mode, 0, FGroup); }

    void Advance() { Move(FCurrent++, FPassed++); }
    void StepBack() { Move(--FPassed, --FCurrent); }

    /// Makes one run of `run` and its successor.
    void JoinNext(int run, Mode mode)
    {
        FLengths[Index(run)] += FLengths[Index(run + 1)];
        FModes[Index(run)] = mode;
        for (; run >= 0; --run)
            Move(FCurrent + run, FCurrent + run + 1);
        ++FCurrent;
    }

    /// Closes the gap and returns the number of runs.
    int Finish()
    {
        while (Has(0))
            Advance();
        return FPassed;
    }

private:
    int Index(int run) const { return run < 0 ? FPassed - 1 : FCurrent + run; }
    void Move(int from, int to)
    {
        FModes[to] = FModes[from];
        FLengths[to] = FLengths[from];
    }

    std::span<Mode> FModes;
    std::span<int> FLengths;
    int FPassed = 0;
    int FCurrent = 0;
    int FEnd;
    int FGroup;
};

Mode ModeAt(std::span<const std::uint8_t> text, std::size_t at)
{
    if (at + 1 < text.size() && IsKanjiData(text[at], text[at + 1]))
        return Kanji;
    if (IsNumeralData(text[at]))
        return Numeral;
    return IsAlphabetData(text[at]) ? Alphabet : EightBit;
}

int SplitByMode(std::span<const std::uint8_t> text, std::span<Mode> modes, std::span<int> lengths)
{
    int count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Mode mode = ModeAt(text, at);
        if (count == 0 || modes[count - 1] != mode) {
            modes[count] = mode;
            lengths[count++] = 0;
        }
        const int bytes = mode == Kanji ? 2 : 1;
        lengths[count - 1] += bytes;
        at += bytes;
    }
    return count;
}

/// Joins a numeric and an alphanumeric run, unless one of them is better off in an 8-bit run beside it.
void JoinDigitsAndLetters(RunCursor& runs, int joinedBits)
{
    int withPrevious = 0;
    if (runs.Is(-1, EightBit)) {
        const int bits = runs.BitsAs(EightBit, -1, 0) + runs.Bits(1);
        withPrevious = bits <= runs.Bits(-1) + joinedBits ? bits : 0;
    }
    int withNext = 0;
    if (runs.Is(2, EightBit)) {
        const int bits = runs.Bits(0) + runs.BitsAs(EightBit, 1, 2);
        withNext = bits <= runs.Bits(2) + joinedBits ? bits : 0;
    }

    if (withPrevious != 0 && (withNext == 0 || withPrevious < withNext)) {
        runs.JoinNext(-1, EightBit);
    } else if (withNext != 0) {
        runs.JoinNext(1, EightBit);
    } else {
        if (runs.Is(2, Alphabet))
            runs.JoinNext(1, Alphabet);
        runs.JoinNext(0, Alphabet);
        if (runs.Is(-1, Alphabet))
            runs.JoinNext(-1, Alphabet);
    }
}

int MergeIntoAlphanumeric(RunCursor runs)
{
    while (runs.Has(1)) {
        const bool digitsAndLetters =
            (runs.Is(0, Numeral) && runs.Is(1, Alphabet)) || (runs.Is(0, Alphabet) && runs.Is(1, Numeral));
        const int joinedBits = runs.BitsAs(Alphabet, 0, 1);
        if (digitsAndLetters && joinedBits < runs.Bits(0) + runs.Bits(1))
            JoinDigitsAndLetters(runs, joinedBits);
        else
            runs.Advance();
    }
    return runs.Finish();
}

int MergeIntoEightBit(RunCursor runs)
{
    while (runs.Has(1)) {
        const bool bytesBefore = runs.Is(-1, EightBit);
        const bool bytesAfter = runs.Is(2, EightBit);
        const int headersSaved = (bytesBefore ? 1 : 0) + (bytesAfter ? 1 : 0);
        const int joinedBits = runs.BitsAs(EightBit, 0, 1) - headersSaved * runs.HeaderBits(EightBit);
        if (runs.Bits(0) + runs.Bits(1) <= joinedBits) {
            runs.Advance();
            continue;
        }

        if (bytesBefore) {
            runs.JoinNext(-1, EightBit);
            runs.StepBack();
        }
        if (bytesAfter)
            runs.JoinNext(1, EightBit);
        runs.JoinNext(0, EightBit);
        // The longer run may now be worth joining to the one before it.
        if (runs.Has(-1))
            runs.StepBack();
    }
    return runs.Finish();
}

} // namespace

int FindRuns(std::span<const std::uint8_t> text, int group, std::span<Mode> modes, std::span<int> lengths)
{
    assert(modes.size() >= text.size() && lengths.size() >= text.size());
    int count = SplitByMode(text, modes, lengths);
    count = MergeIntoAlphanumeric({modes, lengths, count, group});
    return MergeIntoEightBit({modes, lengths, count, group});
}

} // namespace Kivaro::QR
