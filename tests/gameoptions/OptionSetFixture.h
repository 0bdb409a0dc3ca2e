#pragma once

#include "GameOptionsFixture.h"

#include "frame/OptionControls.h"
#include "gameoptions/FrmLoadConfig.h"

#include <QMap>

// A run with the stored game options loaded onto the page, and helpers for
// the saved option set sections.
class OptionSetTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().LoadDOFromReg();
    }

    static QString slotSection(int slot) { return QStringLiteral("SavedConfig %1").arg(slot, 2, 10, QLatin1Char('0')); }
    QString storedIn(int slot, const char *key)
    {
        return p.stored(slotSection(slot), QLatin1String(key), QStringLiteral("<missing>"));
    }
    // Writes the slot's keys straight into the store.
    void storeSlot(int slot, const QMap<QString, QString> &values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            p.store(slotSection(slot), it.key(), it.value());
    }
    // A slot as the program saves it, every value usable.
    QMap<QString, QString> goodSlot()
    {
        return {{"Description", "Nine"},
                {"Add Switches1", "-x"},
                {"Sound Effects", "1"},
                {"Game Music", "1"},
                {"Level No.", "4"},
                {"Episode No.", "2"},
                {"MultiPlayOption", "3"},
                {"Weapon Order", "1234567890"},
                {"Config", inGame(QStringLiteral("ALT.CFG"))},
                {"Spawn", "3"},
                {"Enemies", "1"},
                {"Skill Level", "2"},
                {"Skill LevelDE", "3"},
                {"Fake Multiplayer", "1"},
                {"Intelligence", "0"},
                {"Memory Skip", "1"},
                {"Network Mode", "1"},
                {"Network Mode Value", "1"},
                {"Packet Level", "1"},
                {"Packet Level Value", "2"},
                {"Slow Serial", "1"},
                {"Network Game", "1"},
                {"Number Players", "6"},
                {"GameCon File", inGame(QStringLiteral("ALT.CON"))},
                {"sww1", "-x"},
                {"Load Option", "0"}};
    }
    QStringList weaponRows()
    {
        QStringList rows;
        for (int i = 0; i < page().wol->count(); ++i)
            rows << page().wol->item(i)->text();
        return rows;
    }
    static int box(const QCheckBox *b) { return OptionControls::boxValue(b); }
};
