#pragma once

#include "FakeFacadeServer.h"
#include "ZVFrameData.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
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

    // A plug-in's library as GetPluginLibrary gives it.
    struct Library {
        QString name;
        int runParam = 0;
        QByteArray dll;
        QByteArray signature;
    };

    std::vector<Plugin> plugins;
    std::map<QString, Library> libraries; // by plug-in id
    bool offerPluginReports = true;       // false: GetPluginReports fails as on a server without it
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
