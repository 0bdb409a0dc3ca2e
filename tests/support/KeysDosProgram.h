#pragma once

#include <QByteArray>
#include <QString>

// A real DOS program that stands in for the map editor in the end-to-end
// tests, a .COM image like FakeDosProgram: it writes its command tail into
// TAIL.TXT in its own folder, then reads keys through the BIOS (INT 16h)
// until Esc, writes the characters it got (at most 64, Esc left out) into
// KEYS.TXT there, and exits.
namespace KeysDosProgram {

QByteArray image();

// Writes the program to a path, replacing any file there.
bool write(const QString &path);

} // namespace KeysDosProgram
