#include "options/BlasterGrab.h"

#include <QRegularExpression>

namespace BlasterGrab {

namespace {

struct Key {
    QString text;  // compared with the item's first characters, lower-cased
    int valueFrom; // the value starts at this character, counted from 1
    QString Details::*field;
    bool hexadecimal;
};

} // namespace

Result scan(Conv::ItemReader &items)
{
    static const Key keys[] = {
        {QStringLiteral("blasteraddress ="), 20, &Details::address, true},
        {QStringLiteral("blastertype ="), 14, &Details::type, false},
        {QStringLiteral("blasterinterrupt ="), 19, &Details::interrupt, false},
        {QStringLiteral("blasterdma8 ="), 14, &Details::dma, false},
    };
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]*$"));
    static const QRegularExpression decimalDigits(QStringLiteral("^[0-9]*$"));

    Result result;
    for (const Key &key : keys) {
        for (int read = 0; read < 100; ++read) {
            if (items.atEnd()) {
                result.outcome = Outcome::EndOfFile;
                return result;
            }
            const QString item = items.next();
            if (item.left(key.text.size()).toLower() == key.text) {
                result.details.*key.field = item.mid(key.valueFrom - 1, 8).trimmed();
                break;
            }
        }
        const QString &value = result.details.*key.field;
        if (!(key.hexadecimal ? hexDigits : decimalDigits).match(value).hasMatch()) {
            result.outcome = Outcome::Refused;
            return result;
        }
    }
    result.outcome = Outcome::Found;
    return result;
}

QString blasterLine(const Details &details)
{
    return QStringLiteral("SET BLASTER=A") + details.address + QStringLiteral(" I") + details.interrupt +
           QStringLiteral(" D") + details.dma + QStringLiteral(" T") + details.type;
}

} // namespace BlasterGrab
