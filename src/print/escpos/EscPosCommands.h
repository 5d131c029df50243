#pragma once
// The command bytes the terminal's slips rely on, each written once: the
// builder and utils::cutCommand both take them from here.
#include <QByteArray>
#include <QByteArrayView>

namespace escpos {
inline constexpr char ESC = 0x1b;
inline constexpr char GS = 0x1d;
inline constexpr char FS = 0x1c;
inline constexpr char LF = 0x0a;

inline constexpr QByteArrayView kReset("\x1b\x40", 2);                               // ESC @
inline constexpr QByteArrayView kFontA("\x1b\x4d\x00", 3);                           // ESC M 0: 48 characters a line
inline constexpr QByteArrayView kFullCut("\x0a\x0a\x0a\x0a\x0a\x1d\x56\x30", 8);     // five feeds, GS V 0
inline constexpr QByteArrayView kPartialCut("\x0a\x0a\x0a\x0a\x0a\x1d\x56\x31", 8);  // five feeds, GS V 1
inline constexpr QByteArrayView kChineseOn("\x1c\x26", 2);                           // FS &
inline constexpr QByteArrayView kChineseOff("\x1c\x2e", 2);                          // FS .
inline constexpr QByteArrayView kDrawerPulse("\x1b\x70\x30\x33\x30", 5);             // ESC p 48 51 48
// Raw bytes go out behind FS ., so a Chinese mode left on cannot swallow them.
inline constexpr QByteArrayView kRawPrefix = kChineseOff;

// ESC d n: print and feed n lines.
inline QByteArray feed(quint8 lines)
{
    const char bytes[] = {ESC, 'd', static_cast<char>(lines)};
    return QByteArray(bytes, 3);
}
inline QByteArray raw(QByteArrayView bytes) { return kRawPrefix.toByteArray() + bytes.toByteArray(); }
}  // namespace escpos
