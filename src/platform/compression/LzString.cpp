#include "platform/compression/LzString.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace compression {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerSymbol = 6;

// Codes 0 and 1 announce an 8-bit or 16-bit literal, 2 ends the stream; the
// dictionary's own codes start after them.
constexpr std::uint32_t kLiteral8 = 0;
constexpr std::uint32_t kLiteral16 = 1;
constexpr std::uint32_t kEndOfStream = 2;
constexpr std::uint32_t kFirstCode = 3;

// The compressor's dictionary as a trie: (code of a prefix, next unit) -> code
// of the longer phrase. Prefix 0 is the root, whose children are the single
// units. Open addressing keeps the 5 MB payloads of a wake-up cheap.
class PhraseTable {
public:
    PhraseTable() { rehash(1 << 12); }

    // The code stored under (prefix, unit), or 0 when there is none.
    std::uint32_t find(std::uint32_t prefix, char16_t unit) const
    {
        const std::uint64_t key = makeKey(prefix, unit);
        for (std::size_t i = slot(key);; i = (i + 1) & m_mask) {
            if (m_codes[i] == 0) return 0;
            if (m_keys[i] == key) return m_codes[i];
        }
    }

    void insert(std::uint32_t prefix, char16_t unit, std::uint32_t code)
    {
        if ((m_size + 1) * 2 > m_codes.size()) rehash(m_codes.size() * 2);
        place(makeKey(prefix, unit), code);
        ++m_size;
    }

private:
    static std::uint64_t makeKey(std::uint32_t prefix, char16_t unit) { return (std::uint64_t(prefix) << 16) | unit; }
    std::size_t slot(std::uint64_t key) const { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & m_mask; }

    void place(std::uint64_t key, std::uint32_t code)
    {
        std::size_t i = slot(key);
        while (m_codes[i] != 0) i = (i + 1) & m_mask;
        m_keys[i] = key;
        m_codes[i] = code;
    }

    void rehash(std::size_t capacity)
    {
        std::vector<std::uint64_t> keys(capacity);
        std::vector<std::uint32_t> codes(capacity, 0);
        keys.swap(m_keys);
        codes.swap(m_codes);
        m_mask = capacity - 1;
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] != 0) place(keys[i], codes[i]);
    }

    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_codes;  // 0 marks a free slot: no phrase has code 0
    std::size_t m_mask = 0;
    std::size_t m_size = 0;
};

// Bits go in lowest first; each symbol fills from its top bit down.
class SymbolWriter {
public:
    explicit SymbolWriter(std::string &out) : m_out(out) {}

    void write(std::uint32_t value, int bits)
    {
        for (int i = 0; i < bits; ++i) {
            m_symbol = (m_symbol << 1) | (value & 1);
            value >>= 1;
            if (++m_filled == kBitsPerSymbol) pushSymbol();
        }
    }

    // Pads the last symbol with zeros; a full last symbol still gets a
    // symbol of padding after it, as the other terminals' encoder does.
    void finish()
    {
        do {
            m_symbol <<= 1;
        } while (++m_filled < kBitsPerSymbol);
        pushSymbol();
    }

private:
    void pushSymbol()
    {
        m_out.push_back(kAlphabet[m_symbol]);
        m_symbol = 0;
        m_filled = 0;
    }

    std::string &m_out;
    std::uint32_t m_symbol = 0;
    int m_filled = 0;
};

}  // namespace

QString compressToBase64(QStringView text)
{
    std::string out;
    out.reserve(std::size_t(text.size() / 2 + 16));
    SymbolWriter writer(out);
    PhraseTable phrases;
    // Units seen but not yet sent as a literal: the first use of a unit's code
    // sends the literal instead.
    std::vector<std::uint8_t> literalPending(kFirstCode, 0);

    std::uint32_t nextCode = kFirstCode;
    std::uint32_t enlargeIn = 2;
    int codeBits = 2;
    const auto countDown = [&] {
        if (--enlargeIn == 0) {
            enlargeIn = std::uint32_t(1) << codeBits;
            ++codeBits;
        }
    };

    std::uint32_t w = 0;  // code of the current phrase, 0 while empty
    char16_t wUnit = 0;   // its unit when the phrase is a single unit
    bool wSingle = false;
    const auto emitPhrase = [&] {
        if (wSingle && literalPending[w]) {
            if (wUnit < 256) {
                writer.write(kLiteral8, codeBits);
                writer.write(wUnit, 8);
            } else {
                writer.write(kLiteral16, codeBits);
                writer.write(wUnit, 16);
            }
            countDown();
            literalPending[w] = 0;
        } else {
            writer.write(w, codeBits);
        }
        countDown();
    };

    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        std::uint32_t cCode = phrases.find(0, c);
        if (cCode == 0) {
            cCode = nextCode++;
            phrases.insert(0, c, cCode);
            literalPending.push_back(1);
        }
        if (w == 0) {
            w = cCode;
            wUnit = c;
            wSingle = true;
            continue;
        }
        if (const std::uint32_t longer = phrases.find(w, c)) {
            w = longer;
            wSingle = false;
            continue;
        }
        emitPhrase();
        phrases.insert(w, c, nextCode++);
        literalPending.push_back(0);
        w = cCode;
        wUnit = c;
        wSingle = true;
    }
    if (w != 0) emitPhrase();
    writer.write(kEndOfStream, codeBits);
    writer.finish();

    static constexpr const char *kPadding[] = {"", "===", "==", "="};
    out += kPadding[out.size() % 4];
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

namespace {

// 0..63 for the alphabet, -1 for anything else.
struct SymbolValues {
    std::int8_t value[128];
    constexpr SymbolValues() : value()
    {
        for (auto &v : value) v = -1;
        for (int i = 0; i < 64; ++i) value[int(kAlphabet[i])] = std::int8_t(i);
    }
};
constexpr SymbolValues kSymbolValues;

class SymbolReader {
public:
    SymbolReader(QStringView symbols) : m_symbols(symbols) {}

    bool exhausted() const { return m_mask == 0 && m_next >= m_symbols.size(); }

    // False when the stream ends inside the value.
    bool read(int bits, std::uint32_t &value)
    {
        value = 0;
        for (int i = 0; i < bits; ++i) {
            if (m_mask == 0) {
                if (m_next >= m_symbols.size()) return false;
                m_symbol = std::uint32_t(kSymbolValues.value[m_symbols[m_next++].unicode()]);
                m_mask = 1u << (kBitsPerSymbol - 1);
            }
            if (m_symbol & m_mask) value |= std::uint32_t(1) << i;
            m_mask >>= 1;
        }
        return true;
    }

private:
    QStringView m_symbols;
    qsizetype m_next = 0;
    std::uint32_t m_symbol = 0;
    std::uint32_t m_mask = 0;
};

// A phrase is a run of the output written so far: every phrase is either a
// literal just written or an earlier phrase plus the unit that followed it.
struct Phrase {
    std::uint32_t offset;
    std::uint32_t length;
};

const QString kTruncated = QStringLiteral("LZ-string: the stream ends before its end mark");

}  // namespace

Result<QString> decompressFromBase64(QStringView base64, qsizetype maxOutputBytes)
{
    QStringView symbols = base64;
    while (symbols.endsWith(u'=')) symbols.chop(1);
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        const char16_t c = symbols[i].unicode();
        if (c >= 128 || kSymbolValues.value[c] < 0)
            return Error{QStringLiteral("LZ-string: character %1 is not base64").arg(i)};
    }
    const std::uint64_t maxUnits =
        std::min<std::uint64_t>(std::uint64_t(std::max<qsizetype>(maxOutputBytes, 0)) / 2, std::numeric_limits<std::uint32_t>::max());
    const Error tooLarge{QStringLiteral("LZ-string: the text passes %1 bytes").arg(maxOutputBytes)};

    SymbolReader reader(symbols);
    std::u16string out;
    std::vector<Phrase> dictionary(kFirstCode + 1, Phrase{0, 0});

    std::uint32_t code = 0;
    if (!reader.read(2, code)) return Error{kTruncated};
    std::uint32_t unit = 0;
    switch (code) {
    case kLiteral8:
    case kLiteral16:
        if (!reader.read(code == kLiteral8 ? 8 : 16, unit)) return Error{kTruncated};
        break;
    case kEndOfStream: return QString();
    default: return Error{QStringLiteral("LZ-string: the stream does not start with a literal")};
    }
    if (maxUnits < 1) return tooLarge;
    out.push_back(char16_t(unit));
    dictionary[kFirstCode] = Phrase{0, 1};
    Phrase w{0, 1};

    std::uint64_t enlargeIn = 4;
    int codeBits = 3;
    const auto countDown = [&] {
        if (--enlargeIn == 0) {
            enlargeIn = std::uint64_t(1) << codeBits;
            ++codeBits;
        }
    };

    for (;;) {
        if (reader.exhausted() || codeBits > 32 || !reader.read(codeBits, code)) return Error{kTruncated};
        const std::size_t start = out.size();
        Phrase entry{std::uint32_t(start), 0};
        if (code == kLiteral8 || code == kLiteral16) {
            if (!reader.read(code == kLiteral8 ? 8 : 16, unit)) return Error{kTruncated};
            if (start + 1 > maxUnits) return tooLarge;
            out.push_back(char16_t(unit));
            entry.length = 1;
            dictionary.push_back(entry);
            countDown();
        } else if (code == kEndOfStream) {
            return QString(reinterpret_cast<const QChar *>(out.data()), qsizetype(out.size()));
        } else {
            if (code > dictionary.size())
                return Error{QStringLiteral("LZ-string: code %1 is not in the dictionary yet").arg(code)};
            // The one code not defined yet is the phrase being defined now:
            // the last phrase followed by its own first unit.
            const bool selfReference = code == dictionary.size();
            const Phrase source = selfReference ? w : dictionary[code];
            entry.length = source.length + (selfReference ? 1 : 0);
            if (start + entry.length > maxUnits) return tooLarge;
            out.resize(start + entry.length);
            std::memcpy(out.data() + start, out.data() + source.offset, source.length * sizeof(char16_t));
            if (selfReference) out[start + source.length] = out[w.offset];
        }
        dictionary.push_back(Phrase{w.offset, w.length + 1});
        countDown();
        w = entry;
    }
}

}  // namespace compression
