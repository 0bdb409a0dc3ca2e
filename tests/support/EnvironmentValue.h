#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// Sets an environment variable for the life of the object and puts the old
// value (or its absence) back.
class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const QByteArray &value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        qputenv(name, value);
    }
    // Unsets the variable for the life of the object.
    EnvironmentValue(const char *name, std::nullopt_t) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        qunsetenv(name);
    }
    ~EnvironmentValue()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_old;
};
