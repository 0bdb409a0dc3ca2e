#include "frame/OptionControls.h"

#include "frame/Conversions.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace OptionControls {

namespace {

constexpr int invalidPropertyValue = 380;

[[noreturn]] void refuse()
{
    throw KivError(invalidPropertyValue, QStringLiteral("Invalid property value"));
}

} // namespace

bool ticked(const QCheckBox *box)
{
    return boxValue(box) == 1;
}

int boxValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void setBoxValue(QCheckBox *box, int value)
{
    switch (value) {
    case 0:
        box->setCheckState(Qt::Unchecked);
        break;
    case 1:
        box->setCheckState(Qt::Checked);
        break;
    case 2:
        // A greyed box stays two-state for the player: once it leaves the
        // greyed state a click only ticks or unticks it.
        if (!box->property("kivGreyable").toBool()) {
            box->setProperty("kivGreyable", true);
            QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
                if (state != Qt::PartiallyChecked)
                    box->setTristate(false);
            });
        }
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        break;
    default:
        refuse();
    }
}

void setBoxFromText(QCheckBox *box, const QString &text)
{
    setBoxValue(box, Conv::toInt16(text));
}

void setIndexFromText(QComboBox *list, const QString &text)
{
    const int index = Conv::toInt16(text);
    if (index < -1 || index >= list->count())
        refuse();
    list->setCurrentIndex(index);
}

void takeAnyLength(QWidget *window)
{
    const int qtDefault = QLineEdit().maxLength();
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->maxLength() == qtDefault)
            box->setMaxLength(INT_MAX);
}

QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace OptionControls
