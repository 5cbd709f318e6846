#include <kivaro/barcode/logic/TCQRCode.h>

#include <kivaro/barcode/logic/QRMatrix.h>
#include <kivaro/barcode/logic/QRRuns.h>
#include <kivaro/barcode/logic/ReedSolomon.h>

#include <algorithm>
#include <cassert>

namespace Kivaro {

using namespace QR;

namespace {

struct VersionGroup {
    int First;
    int Last;
};

/// Within each of these, the count indicators have the same widths.
constexpr std::array<VersionGroup, 3> VersionGroups{{{1, 9}, {10, 26}, {27, MaxVersion}}};

constexpr bool InRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

bool TCQRCode::EncodeData(int nLevel, int nVersion, bool bAutoExpand, int nMaskingNo,
                          std::string_view lpsSource, int ncSource)
{
    m_nLevel = nLevel;
    m_nMaskingNo = nMaskingNo;
    if (!InRange(nLevel, 0, LevelCount - 1) || !InRange(nVersion, 0, MaxVersion) ||
        !InRange(nMaskingNo, -1, MaskCount - 1))
        return false;

    const std::size_t length = ncSource > 0 ? static_cast<std::size_t>(ncSource) : lpsSource.size();
    if (length == 0 || length > lpsSource.size())
        return false;

    const Bytes source(reinterpret_cast<const std::uint8_t*>(lpsSource.data()), length);
    const int needed = GetEncodeVersion(nVersion, source);
    if (needed == 0 || (nVersion != 0 && nVersion < needed && !bAutoExpand))
        return false;

    m_nVersion = std::max(nVersion, needed);
    PadDataCodeWords();
    InterleaveBlocks();
    FormatModule();
    return true;
}

/// Returns the smallest version that holds the text, from the group of `requested` on, and writes the bit
/// stream for it. Returns 0 when there is none.
int TCQRCode::GetEncodeVersion(int requested, Bytes source)
{
    m_ncDataCodeWordBit = -1;
    if (source.size() > MaxSourceLength)
        return 0;

    for (int group = 0; group < std::ssize(VersionGroups); ++group) {
        const auto [first, last] = VersionGroups[group];
        const auto holds = [this](int version, int bits) {
            return bits <= 8 * QR_VersonInfo[version].ncDataCodeWord[m_nLevel];
        };
        const int fewestBits = GetBitLength(Numeral, static_cast<int>(source.size()), group);
        if (last < requested || !holds(last, fewestBits))
            continue;

        m_ncDataBlock = FindRuns(source, group, m_byBlockMode, m_nBlockLength);
        int bits = 0;
        for (int run = 0; run < m_ncDataBlock; ++run)
            bits += GetBitLength(m_byBlockMode[run], m_nBlockLength[run], group);

        for (int version = first; version <= last; ++version) {
            if (holds(version, bits)) {
                EncodeSourceData(source, group);
                return version;
            }
        }
    }
    return 0;
}

void TCQRCode::EncodeSourceData(Bytes source, int group)
{
    m_ncDataCodeWordBit = 0;
    m_byDataCodeWord.fill(0);
    for (int run = 0; run < m_ncDataBlock; ++run) {
        EncodeRun(m_byBlockMode[run], source.first(m_nBlockLength[run]), group);
        source = source.subspan(m_nBlockLength[run]);
    }
}

void TCQRCode::EncodeRun(Mode mode, Bytes run, int group)
{
    const int length = static_cast<int>(run.size());
    SetBitStream(1U << mode, ModeIndicatorBits);
    SetBitStream(mode == Kanji ? length / 2 : length, CountIndicatorBits(mode, group));

    switch (mode) {
    case Numeral:
        for (int at = 0; at < length; at += 3) {
            const int digits = std::min(3, length - at);
            unsigned value = 0;
            for (const std::uint8_t digit : run.subspan(at, digits))
                value = 10 * value + (digit - '0');
            SetBitStream(value, 3 * digits + 1);
        }
        break;
    case Alphabet:
        for (int at = 0; at + 1 < length; at += 2)
            SetBitStream(45 * AlphabetToBinaly(run[at]) + AlphabetToBinaly(run[at + 1]), 11);
        if (length % 2 != 0)
            SetBitStream(AlphabetToBinaly(run.back()), 6);
        break;
    case EightBit:
        for (const std::uint8_t byte : run)
            SetBitStream(byte, 8);
        break;
    case Kanji:
        for (int at = 0; at < length; at += 2)
            SetBitStream(KanjiToBinaly(run[at] << 8 | run[at + 1]), 13);
        break;
    }
}

/// Appends the low `bits` bits of `value`, the highest first.
void TCQRCode::SetBitStream(unsigned value, int bits)
{
    assert(value >> bits == 0 && m_ncDataCodeWordBit + bits <= 8 * std::ssize(m_byDataCodeWord));
    while (bits > 0) {
        const int room = 8 - m_ncDataCodeWordBit % 8;
        const int taken = std::min(room, bits);
        bits -= taken;
        m_byDataCodeWord[m_ncDataCodeWordBit / 8] |= (value >> bits & ((1U << taken) - 1)) << (room - taken);
        m_ncDataCodeWordBit += taken;
    }
}

void TCQRCode::PadDataCodeWords()
{
    const int capacity = QR_VersonInfo[m_nVersion].ncDataCodeWord[m_nLevel];
    const int terminatorBits = std::min(ModeIndicatorBits, 8 * capacity - m_ncDataCodeWordBit);
    SetBitStream(0, terminatorBits);

    const int used = (m_ncDataCodeWordBit + 7) / 8;
    for (int word = used; word < capacity; ++word)
        m_byDataCodeWord[word] = (word - used) % 2 == 0 ? 0xEC : 0x11;
}

/// Deals the data out to the blocks, adds each block's error correction, and takes a word from each in turn.
void TCQRCode::InterleaveBlocks()
{
    const tagQR_VERSIONINFO& version = QR_VersonInfo[m_nVersion];
    const tagRS_BLOCKINFO& shortBlocks = version.RS_BlockInfo1[m_nLevel];
    const int blocks = shortBlocks.ncRSBlock + version.RS_BlockInfo2[m_nLevel].ncRSBlock;
    const int shortData = shortBlocks.ncDataCodeWord;
    const int correctionWords = shortBlocks.ncAllCodeWord - shortData;
    const int correctionStart = version.ncDataCodeWord[m_nLevel];
    m_ncAllCodeWord = version.ncAllCodeWord;

    const std::uint8_t* data = m_byDataCodeWord.data();
    for (int block = 0; block < blocks; ++block) {
        const bool isLong = block >= shortBlocks.ncRSBlock;
        const int dataWords = shortData + (isLong ? 1 : 0);
        for (int word = 0; word < shortData; ++word)
            m_byAllCodeWord[blocks * word + block] = data[word];
        if (isLong)
            m_byAllCodeWord[blocks * shortData + block - shortBlocks.ncRSBlock] = data[shortData];

        m_byRSWork.fill(0);
        std::copy_n(data, dataWords, m_byRSWork.begin());
        GetRSCodeWord(m_byRSWork, dataWords, correctionWords);
        for (int word = 0; word < correctionWords; ++word)
            m_byAllCodeWord[correctionStart + blocks * word + block] = m_byRSWork[dataWords + word];
        data += dataWords;
    }
}

void TCQRCode::FormatModule()
{
    Matrix matrix(m_nVersion, m_nLevel, std::span(m_byAllCodeWord).first(m_ncAllCodeWord));
    if (m_nMaskingNo == -1)
        m_nMaskingNo = matrix.BestMask();
    const ModuleGrid& modules = matrix.Masked(m_nMaskingNo);

    m_nSymbleSize = modules.Size;
    m_byModuleData = {};
    for (int x = 0; x < modules.Size; ++x) {
        for (int y = 0; y < modules.Size; ++y)
            m_byModuleData[x][y] = modules.Columns.Test(x, y) ? 1 : 0;
    }
}

} // namespace Kivaro
