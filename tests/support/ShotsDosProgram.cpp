#include "support/ShotsDosProgram.h"

#include "support/FileBytes.h"

namespace ShotsDosProgram {

QByteArray image()
{
    // org 100h: about two seconds of play (37 BIOS ticks), then two files
    // created in the current folder, four bytes each.
    static const unsigned char code[] = {
        0x30, 0xE4,       // 0100 xor ah,ah
        0xCD, 0x1A,       // 0102 int 1Ah            ; BIOS ticks in cx:dx
        0x89, 0xD6,       // 0104 mov si,dx
        0x30, 0xE4,       // 0106 xor ah,ah
        0xCD, 0x1A,       // 0108 int 0x1a
        0x89, 0xD0,       // 010A mov ax,dx
        0x29, 0xF0,       // 010C sub ax,si
        0x83, 0xF8, 0x25, // 010E cmp ax,37          ; about two seconds
        0x72, 0xF3,       // 0111 jb 0x106
        0xBA, 0x3C, 0x01, // 0113 mov dx,0x13c
        0xE8, 0x0B, 0x00, // 0116 call 0x124
        0xBA, 0x49, 0x01, // 0119 mov dx,0x149
        0xE8, 0x05, 0x00, // 011C call 0x124
        0xB8, 0x00, 0x4C, // 011F mov ax,0x4c00
        0xCD, 0x21,       // 0122 int 21h            ; exit
        0x31, 0xC9,       // 0124 xor cx,cx
        0xB4, 0x3C,       // 0126 mov ah,0x3c
        0xCD, 0x21,       // 0128 int 21h            ; create
        0x72, 0x0F,       // 012A jb 0x13b
        0x93,             // 012C xchg bx,ax
        0xBA, 0x56, 0x01, // 012D mov dx,0x156
        0xB9, 0x04, 0x00, // 0130 mov cx,0x4
        0xB4, 0x40,       // 0133 mov ah,0x40
        0xCD, 0x21,       // 0135 int 21h            ; write
        0xB4, 0x3E,       // 0137 mov ah,0x3e
        0xCD, 0x21,       // 0139 int 21h            ; close
        0xC3,             // 013B ret
        'D',  'U',  'K',  'E', '0', '0', '0', '0', '.', 'P', 'C', 'X', 0, // 013C
        'D',  'U',  'K',  'E', '0', '0', '0', '1', '.', 'T', 'G', 'A', 0, // 0149
        's',  'h',  'o',  't',                                            // 0156
    };
    return QByteArray(reinterpret_cast<const char *>(code), sizeof code);
}

bool write(const QString &path)
{
    return putFile(path, image());
}

} // namespace ShotsDosProgram
