#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The Windows-1252 code page, the host's 8-bit form of the player's own
// files. Its bytes 0x80 to 0x9F hold letters and signs Latin-1 lacks (the
// euro sign, the dashes, the curly quotes); the five it leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of their
// own value both ways, as Windows maps them. Every other byte is the
// character of its own value.
namespace Windows1252 {

// The character a byte stands for.
char16_t character(unsigned char byte);

// The bytes of a text, or nothing when a character has no byte.
std::optional<QByteArray> encode(QStringView text);
QString decode(QByteArrayView bytes);

} // namespace Windows1252
