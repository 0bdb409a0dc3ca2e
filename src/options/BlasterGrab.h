#pragma once

#include "frame/Conversions.h"

#include <QString>

// Builds the SET BLASTER line from the sound-card values of the game's
// configuration file.
namespace BlasterGrab {

struct Details {
    QString address;   // hexadecimal, without its "0x"
    QString type;      // the card type
    QString interrupt; // the interrupt
    QString dma;       // the 8-bit DMA channel
};

enum class Outcome {
    Found,     // all four searches ran; a value not found within its 100 items stays empty
    EndOfFile, // the file ended during a search
    Refused,   // a value holds characters that do not belong in it
};

struct Result {
    Outcome outcome = Outcome::EndOfFile;
    Details details;
};

// Looks for the address, type, interrupt and 8-bit DMA keys one after the
// other, each search going on from where the previous one stopped and reading
// at most 100 items. The line ends up in a batch file, so the address must be
// hexadecimal digits and the other three decimal digits.
Result scan(Conv::ItemReader &items);

// "SET BLASTER=A220 I5 D1 T6".
QString blasterLine(const Details &details);

} // namespace BlasterGrab
