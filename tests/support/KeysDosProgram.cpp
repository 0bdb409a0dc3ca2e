#include "support/KeysDosProgram.h"

#include "support/FileBytes.h"

namespace KeysDosProgram {

QByteArray image()
{
    // org 100h; the program's own folder is found as FakeDosProgram finds it,
    // from the name after the environment. The key buffer lies beyond the
    // image, at 3A1h.
    static const unsigned char code[] = {
        0xFC,                                          // 0100 cld
        0x8E, 0x06, 0x2C, 0x00,                        // 0101 mov es,[2Ch]      ; environment
        0x31, 0xFF,                                    // 0105 xor di,di
        0x31, 0xC0,                                    // 0107 xor ax,ax
        0xB9, 0xFF, 0xFF,                              // 0109 mov cx,0xffff
        0xF2, 0xAE,                                    // 010C repnz scas al,es:[di]
        0xAE,                                          // 010E scas al,es:[di]
        0x75, 0xFB,                                    // 010F jne 0x10c
        0x47,                                          // 0111 inc di
        0x47,                                          // 0112 inc di
        0xBE, 0xA1, 0x02,                              // 0113 mov si,0x2a1
        0x89, 0xF3,                                    // 0116 mov bx,si
        0x26, 0x8A, 0x05,                              // 0118 mov al,es:[di]
        0x47,                                          // 011B inc di
        0x88, 0x04,                                    // 011C mov [si],al
        0x46,                                          // 011E inc si
        0x3C, 0x5C,                                    // 011F cmp al,0x5c
        0x75, 0x02,                                    // 0121 jne 0x125
        0x89, 0xF3,                                    // 0123 mov bx,si
        0x08, 0xC0,                                    // 0125 or al,al
        0x75, 0xEF,                                    // 0127 jne 0x118
        0x89, 0x1E, 0x9F, 0x01,                        // 0129 mov [names],bx
        0x1E,                                          // 012D push ds
        0x07,                                          // 012E pop es
        0xBE, 0x8D, 0x01,                              // 012F mov si,0x18d
        0xE8, 0x43, 0x00,                              // 0132 call 0x178
        0x72, 0x3C,                                    // 0135 jb 0x173
        0xBA, 0x81, 0x00,                              // 0137 mov dx,0x81
        0x8A, 0x0E, 0x80, 0x00,                        // 013A mov cl,[80h]       ; tail length
        0x30, 0xED,                                    // 013E xor ch,ch
        0xB4, 0x40,                                    // 0140 mov ah,0x40
        0xCD, 0x21,                                    // 0142 int 0x21
        0xB4, 0x3E,                                    // 0144 mov ah,0x3e
        0xCD, 0x21,                                    // 0146 int 0x21
        0xBF, 0xA1, 0x03,                              // 0148 mov di,0x3a1
        0x30, 0xE4,                                    // 014B xor ah,ah
        0xCD, 0x16,                                    // 014D int 16h            ; a key, by the BIOS
        0x3C, 0x1B,                                    // 014F cmp al,1Bh         ; Esc ends
        0x74, 0x07,                                    // 0151 je 0x15a
        0xAA,                                          // 0153 stos es:[di],al
        0x81, 0xFF, 0xE1, 0x03,                        // 0154 cmp di,0x3e1
        0x72, 0xF1,                                    // 0158 jb 0x14b
        0x89, 0xFD,                                    // 015A mov bp,di
        0xBE, 0x96, 0x01,                              // 015C mov si,0x196
        0xE8, 0x16, 0x00,                              // 015F call 0x178
        0x72, 0x0F,                                    // 0162 jb 0x173
        0xBA, 0xA1, 0x03,                              // 0164 mov dx,0x3a1
        0x89, 0xE9,                                    // 0167 mov cx,bp
        0x29, 0xD1,                                    // 0169 sub cx,dx
        0xB4, 0x40,                                    // 016B mov ah,0x40
        0xCD, 0x21,                                    // 016D int 0x21
        0xB4, 0x3E,                                    // 016F mov ah,0x3e
        0xCD, 0x21,                                    // 0171 int 0x21
        0xB8, 0x00, 0x4C,                              // 0173 mov ax,0x4c00
        0xCD, 0x21,                                    // 0176 int 0x21
        0x8B, 0x3E, 0x9F, 0x01,                        // 0178 mov di,[names]
        0xAC,                                          // 017C lods al,[si]
        0xAA,                                          // 017D stos es:[di],al
        0x08, 0xC0,                                    // 017E or al,al
        0x75, 0xFA,                                    // 0180 jne 0x17c
        0xBA, 0xA1, 0x02,                              // 0182 mov dx,0x2a1
        0x31, 0xC9,                                    // 0185 xor cx,cx
        0xB4, 0x3C,                                    // 0187 mov ah,0x3c
        0xCD, 0x21,                                    // 0189 int 0x21
        0x93,                                          // 018B xchg bx,ax
        0xC3,                                          // 018C ret
        'T',  'A',  'I',  'L',  '.', 'T', 'X', 'T', 0, // 018D tail file
        'K',  'E',  'Y',  'S',  '.', 'T', 'X', 'T', 0, // 0196 keys file
        0,    0,                                       // 019F names: where file names go in the path buffer (2A1h)
    };
    return QByteArray(reinterpret_cast<const char *>(code), sizeof code);
}

bool write(const QString &path)
{
    return putFile(path, image());
}

} // namespace KeysDosProgram
