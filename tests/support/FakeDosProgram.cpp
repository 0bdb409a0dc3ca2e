#include "support/FakeDosProgram.h"

#include "platform/DosView.h"

#include <QDir>
#include <QFile>

namespace FakeDosProgram {

QByteArray image()
{
    // org 100h. DOS starts a .COM with CS = DS = ES = its PSP; the command
    // tail's length is at 80h and its text at 81h, the environment's segment
    // at 2Ch, and the program's full name follows the environment's last
    // NUL and a word count.
    static const unsigned char code[] = {
        0xFC,                                          // 0100 cld
        0x8E, 0x06, 0x2C, 0x00,                        // 0101 mov es,[2Ch]      ; environment
        0x31, 0xFF,                                    // 0105 xor di,di
        0x31, 0xC0,                                    // 0107 xor ax,ax
        0xB9, 0xFF, 0xFF,                              // 0109 mov cx,0FFFFh
        0xF2, 0xAE,                                    // 010C find: repne scasb ; past the next NUL
        0xAE,                                          // 010E scasb             ; a second NUL ends it
        0x75, 0xFB,                                    // 010F jne find
        0x89, 0xFD,                                    // 0111 mov bp,di         ; environment length
        0x47,                                          // 0113 inc di
        0x47,                                          // 0114 inc di            ; skip the word count
        0xBE, 0x8D, 0x01,                              // 0115 mov si,buf
        0x89, 0xF3,                                    // 0118 mov bx,si
        0x26, 0x8A, 0x05,                              // 011A copy: mov al,es:[di] ; copy the program's name
        0x47,                                          // 011D inc di
        0x88, 0x04,                                    // 011E mov [si],al
        0x46,                                          // 0120 inc si
        0x3C, 0x5C,                                    // 0121 cmp al,'\'
        0x75, 0x02,                                    // 0123 jne noslash
        0x89, 0xF3,                                    // 0125 mov bx,si         ; just after the last '\'
        0x08, 0xC0,                                    // 0127 noslash: or al,al
        0x75, 0xEF,                                    // 0129 jnz copy
        0x89, 0xDF,                                    // 012B mov di,bx         ; where file names go
        0xBE, 0x7C, 0x01,                              // 012D mov si,tailname
        0xE8, 0x30, 0x00,                              // 0130 call create
        0x72, 0x29,                                    // 0133 jc done
        0xBA, 0x81, 0x00,                              // 0135 mov dx,81h        ; the tail
        0x8A, 0x0E, 0x80, 0x00,                        // 0138 mov cl,[80h]
        0x30, 0xED,                                    // 013C xor ch,ch
        0xB4, 0x40,                                    // 013E mov ah,40h        ; write
        0xCD, 0x21,                                    // 0140 int 21h
        0xB4, 0x3E,                                    // 0142 mov ah,3Eh        ; close
        0xCD, 0x21,                                    // 0144 int 21h
        0xBE, 0x85, 0x01,                              // 0146 mov si,envname
        0xE8, 0x17, 0x00,                              // 0149 call create
        0x72, 0x10,                                    // 014C jc done
        0x1E,                                          // 014E push ds
        0x06,                                          // 014F push es
        0x1F,                                          // 0150 pop ds            ; the environment
        0x31, 0xD2,                                    // 0151 xor dx,dx
        0x89, 0xE9,                                    // 0153 mov cx,bp
        0xB4, 0x40,                                    // 0155 mov ah,40h        ; write
        0xCD, 0x21,                                    // 0157 int 21h
        0x1F,                                          // 0159 pop ds
        0xB4, 0x3E,                                    // 015A mov ah,3Eh        ; close
        0xCD, 0x21,                                    // 015C int 21h
        0xB8, 0x00, 0x4C,                              // 015E done: mov ax,4C00h ; exit
        0xCD, 0x21,                                    // 0161 int 21h
        0xE8, 0x0B, 0x00,                              // 0163 create: call putname
        0xBA, 0x8D, 0x01,                              // 0166 mov dx,buf
        0x31, 0xC9,                                    // 0169 xor cx,cx
        0xB4, 0x3C,                                    // 016B mov ah,3Ch        ; create; CF on failure
        0xCD, 0x21,                                    // 016D int 21h
        0x93,                                          // 016F xchg bx,ax        ; bx = handle
        0xC3,                                          // 0170 ret
        0x57,                                          // 0171 putname: push di  ; [di..] = [si..] up to NUL
        0xAC,                                          // 0172 next: lodsb
        0x88, 0x05,                                    // 0173 mov [di],al
        0x47,                                          // 0175 inc di
        0x08, 0xC0,                                    // 0176 or al,al
        0x75, 0xF8,                                    // 0178 jnz next
        0x5F,                                          // 017A pop di
        0xC3,                                          // 017B ret
        'T',  'A',  'I',  'L',  '.', 'T', 'X', 'T', 0, // 017C tailname
        'E',  'N',  'V',  '.',  'T', 'X', 'T', 0,      // 0185 envname
                                                       // 018D buf: beyond the image
    };
    return QByteArray(reinterpret_cast<const char *>(code), sizeof code);
}

bool write(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(image()) == image().size();
}

} // namespace FakeDosProgram

namespace {

QString dosReachableBase()
{
    const QString temp = QDir::cleanPath(QDir::tempPath());
    for (const QString &name : temp.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (!DosView::isDosName(name))
            return QStringLiteral("/tmp");
    return temp;
}

} // namespace

DosTempDir::DosTempDir() : m_dir(dosReachableBase() + QStringLiteral("/KXXXXXX"))
{
}
