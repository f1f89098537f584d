#pragma once

#include "ExternalTools.h"

#include <QStringList>

namespace qor::test {

// Installed as the tool launcher while it lives; notes each program start as "program|arg|..."
// and each opened address.
class RecordingToolLauncher final : public IToolLauncher {
public:
    RecordingToolLauncher() { InstallToolLauncher(this); }
    ~RecordingToolLauncher() override { InstallToolLauncher(nullptr); }
    void StartProgram(const QString& program, const QStringList& arguments) override
    {
        started.append((QStringList{program} + arguments).join(QLatin1Char('|')));
    }
    void OpenAddress(const QString& address) override { opened.append(address); }

    QStringList started;
    QStringList opened;
};

} // namespace qor::test
