#pragma once

#include "frame/ProgramContext.h"

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

// The About box: version, build and maker, and the way to the maker's page.
class FrmAbout : public QDialog, public Activatable {
    Q_OBJECT

public:
    explicit FrmAbout(ProgramContext &ctx);

    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr;
    LinkLabel *Label5 = nullptr, *Label9 = nullptr;
    QPushButton *Command1 = nullptr;

    void activated() override;

protected:
    // The close box unloads the box; "&Close" only hides it.
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void openHomePage();

    ProgramContext &m_ctx;
};
