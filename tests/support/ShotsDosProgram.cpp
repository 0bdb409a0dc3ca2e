#include "support/ShotsDosProgram.h"

#include "support/FileBytes.h"

namespace ShotsDosProgram {

QByteArray image()
{
    // org 100h: two files created in the current folder, four bytes each.
    static const unsigned char code[] = {
        0xBA, 0x29, 0x01,                                                 // 0100 mov dx,0x129
        0xE8, 0x0B, 0x00,                                                 // 0103 call 0x111
        0xBA, 0x36, 0x01,                                                 // 0106 mov dx,0x136
        0xE8, 0x05, 0x00,                                                 // 0109 call 0x111
        0xB8, 0x00, 0x4C,                                                 // 010C mov ax,0x4c00
        0xCD, 0x21,                                                       // 010F int 0x21
        0x31, 0xC9,                                                       // 0111 xor cx,cx
        0xB4, 0x3C,                                                       // 0113 mov ah,0x3c
        0xCD, 0x21,                                                       // 0115 int 0x21
        0x72, 0x0F,                                                       // 0117 jb 0x128
        0x93,                                                             // 0119 xchg bx,ax
        0xBA, 0x43, 0x01,                                                 // 011A mov dx,0x143
        0xB9, 0x04, 0x00,                                                 // 011D mov cx,0x4
        0xB4, 0x40,                                                       // 0120 mov ah,0x40
        0xCD, 0x21,                                                       // 0122 int 0x21
        0xB4, 0x3E,                                                       // 0124 mov ah,0x3e
        0xCD, 0x21,                                                       // 0126 int 0x21
        0xC3,                                                             // 0128 ret
        'D',  'U',  'K',  'E', '0', '0', '0', '0', '.', 'P', 'C', 'X', 0, // 0129
        'D',  'U',  'K',  'E', '0', '0', '0', '1', '.', 'T', 'G', 'A', 0, // 0136
        's',  'h',  'o',  't',                                            // 0143
    };
    return QByteArray(reinterpret_cast<const char *>(code), sizeof code);
}

bool write(const QString &path)
{
    return putFile(path, image());
}

} // namespace ShotsDosProgram
