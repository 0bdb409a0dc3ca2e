#pragma once

#include "platform/FileAssociations.h"

#include <QMap>

// Associations a test sets up: extension to class, class to open command.
class FakeFileAssociations : public FileAssociations {
public:
    QMap<QString, QString> classes;  // ".pcx" -> "pcxfile"
    QMap<QString, QString> commands; // "pcxfile" -> "\"C:\\Apps\\Pic.exe\" \"%1\""

    QString classOf(const QString &extension) const override { return classes.value(extension); }
    QString openCommand(const QString &fileClass) const override { return commands.value(fileClass); }
};
