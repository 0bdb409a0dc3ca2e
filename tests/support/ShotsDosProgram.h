#pragma once

#include <QByteArray>
#include <QString>

// A real DOS program that stands in for a game that takes two screenshots,
// a .COM image like FakeDosProgram: after about two seconds (later than the
// second its launch was prepared in) it writes DUKE0000.PCX and DUKE0001.TGA
// ("shot" each) into its current folder and exits.
namespace ShotsDosProgram {

QByteArray image();

// Writes the program to a path, replacing any file there.
bool write(const QString &path);

} // namespace ShotsDosProgram
