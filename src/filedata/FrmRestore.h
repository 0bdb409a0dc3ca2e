#pragma once

#include "filedata/Dependants.h"
#include "frame/ProgramContext.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;

// The dependant files restore: lists the game files backed up and the
// dependant files copied before the last game, and on Yes takes the copies
// out and puts the backed-up files back.
class FrmRestore : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmRestore(ProgramContext &ctx);

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // The file whose game it waits for (umfi), shown in the caption.
    QString gameFile;

    enum Answer { NotShown, Yes, No };
    // Shows the restore modally for the game of gameFile. It is not shown
    // when only backups were made (nothing to take out). On Yes the caller
    // empties the selected file name umfi.
    static Answer offer(ProgramContext &ctx, const QString &gameFile);

    void activated() override;
    void SubRestore();

protected:
    // There is no close box; Esc does not close it either.
    void reject() override {}

private:
    void yes();
    void no();

    ProgramContext &m_ctx;
    Answer m_answer = NotShown;
};

namespace Dependants {

// The inputs of this moment: the game folder, game program and batch options
// from the options page, the program folder, Depend.dat and the clock; the
// caller gives the properties' dependant list and target and the launched file.
DependantInputs inputs(ProgramContext &ctx, const QStringList &entries, const QString &target,
                       const QString &launchedPath);

struct LaunchCopy {
    DependantOutcome outcome;
    FrmRestore::Answer restore = FrmRestore::NotShown; // the restore of an abandoned copy
};

// The dependant copy of a launch (which has offered a dependant log an
// earlier run left already, FrmDependantsData::offerBeforeLaunch): the copy;
// when it gave up after copying, the notice and the restore; then the report
// of an unexpected failure.
LaunchCopy CopyDependants(ProgramContext &ctx, const DependantInputs &in);

} // namespace Dependants
