#include "frame/FrmCrashed.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmCrashed::FrmCrashed(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmCrashed"));
    setWindowTitle(QStringLiteral("KIV Program Fault"));
    auto *layout = new QVBoxLayout(this);
    Label3 = new QLabel(QStringLiteral("The Program has Encountered an Error... "), this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("Error Details:"), this);
    lbled = new QLabel(this);
    lbled->setObjectName(QStringLiteral("lbled"));
    Image1 = new QLabel(this);
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command2 = new QPushButton(QStringLiteral("E&xit"), this);
    Command5 = new QPushButton(QStringLiteral("&Report"), this);
    Command6 = new QPushButton(QStringLiteral("Reset"), this);
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, Label1, Label2, lbled, Command6, Command5, Command2,
                                                       Command1})
        layout->addWidget(w);
}

void FrmCrashed::activated()
{
    // filled by the fault reporting
}

void FrmCrashed::subreset() {}

void FrmCrashed::genreport() {}
