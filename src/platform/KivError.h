#pragma once

#include <QString>
#include <cerrno>
#include <exception>

// Error numbers that the program tests and shows.
namespace ErrNo {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int FileExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;

// The number for a host error (errno). notFound is what a missing name
// means to the caller: 53 for a file it reads, 76 for a folder it writes in.
inline int fromHostError(int error, int notFound = FileNotFound)
{
    switch (error) {
    case ENOENT:
        return notFound;
    case ENOTDIR:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFull;
    case EEXIST:
        return FileExists;
    default:
        return PathFileAccess;
    }
}
} // namespace ErrNo

// The one exception type of the platform layer and the conversions: a failure
// carries the error number that handlers branch on and show.
class KivError : public std::exception {
public:
    KivError(int number, QString description) : m_number(number), m_description(std::move(description))
    {
        m_what = m_description.toLocal8Bit();
    }

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

// A failure its layer has already told the player about (the settings store
// names its file and what to do). A handler that would only repeat the
// message stays quiet; one that reports faults still may.
class ToldError : public KivError {
public:
    using KivError::KivError;
};
