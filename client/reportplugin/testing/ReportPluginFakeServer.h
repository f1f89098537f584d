#pragma once

#include "FakeFacadeServer.h"
#include "ZVFrameData.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace qor::test {

// A report plug-in server in this process, its plug-ins and test patients in memory, and the
// frame data's session on it at the administrator level given. Patients the server knows are
// the test patients and those in knownPatients. The report server knows no report item, so a
// report manager on it prints nothing.
class ReportPluginFakeServer {
public:
    struct Plugin {
        QString id;
        QString name;
        QString description;
    };
    struct Patient {
        int id = 0;
        QString name;
        QString sex;
        QString codeNumberType;
        QString codeNumber;
        QDateTime birthDate;
    };

    explicit ReportPluginFakeServer(int adminLevel);
    ~ReportPluginFakeServer();

    TZVFrameData& FrameData() { return m_frameData; }

    std::vector<Plugin> plugins;
    bool offerPluginReports = true; // false: GetPluginReports fails as on a server without it
    std::vector<Patient> testPatients;
    std::vector<Patient> knownPatients;
    std::vector<int> added;
    std::vector<int> removed;
    // RunPluginQuery: "id|query|parameters" per call; each answer is one row, field "Query".
    QStringList queries;

private:
    FakeFacadeServer m_server;
    TZVFrameData m_frameData;
};

} // namespace qor::test
