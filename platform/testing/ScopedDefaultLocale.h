#pragma once

#include <QLocale>
#include <QString>

namespace qor::test {

// Makes the locale named so (for instance "lv_LV") the default and restores the one before when it goes.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_saved); }

    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    const QLocale m_saved;
};

} // namespace qor::test
