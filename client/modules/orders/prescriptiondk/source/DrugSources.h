#pragma once

#include "DrugDbDenmark.h"
#include "FacadeSession.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace qor::vex {

// What the application server hands out: the drug-source addresses, one per line, and whether
// the start of the list is chosen at random.
struct DrugServerSettings {
    QString urlList;
    bool randomize = false;
};
using DrugServerSettingsSource = std::function<DrugServerSettings()>;
// A number from 0 to bound - 1.
using DrugSourceRandom = std::function<int(int bound)>;

// What an address names: the spreadsheet source ("VEX.xls", or "VEX.xls//" and the workbook's
// path) or the web-service client on the address.
struct DrugSourceAddress {
    bool spreadsheet = false;
    QString path; // the workbook's path or the web address; empty for the workbook beside the program
};
DrugSourceAddress ParseDrugSourceAddress(const QString& address);

// Where the sources look when the address leaves it open.
struct DrugSourceDefaults {
    QString webEndpoint = ConfiguredWebEndpoint();
    QString programFolder = ProgramFolder();

    static QString ConfiguredWebEndpoint();
    static QString ProgramFolder();
};

// The Danish frames' way to a drug source: the address list of the application server (loaded
// once per run and rotated when it asks for it), the address connected last, and connecting.
class TZVDrugSources {
public:
    explicit TZVDrugSources(DrugServerSettingsSource source, DrugSourceRandom random = {}, DrugSourceDefaults defaults = {});

    // A working source: the address connected last, else the first of the list that yields
    // one; nullptr after "VEX server connection failed.". An empty list says "VEX server-settings
    // not found." first. A failure of the server list passes to the caller, and the list stays
    // empty for the run.
    DrugDatabase GetDrugDatabase();
    // The source the address names, which becomes the current address; nullptr when the SOAP
    // layer fails while it is made.
    DrugDatabase ConnectDrugSource(const QString& address);

    // Empty before the first connection.
    QString GetCurrentDrugSourceUrl() const { return m_currentUrl.value_or(QString()); }
    const QStringList& DrugSourceList() const { return m_list; }

private:
    void LoadDrugServerListDk();

    DrugServerSettingsSource m_source;
    DrugSourceRandom m_random;
    DrugSourceDefaults m_defaults;
    bool m_listLoaded = false;
    QStringList m_list;
    std::optional<QString> m_currentUrl;
};

// The addresses the application server hands out to the session (IPrescDk.GetDrugServerSettings).
DrugServerSettings DrugServerSettingsFromServer(const FacadeSession& session);

// The process's, over the session's application server.
TZVDrugSources& DanishDrugSources();

// The information box text of a source's data version; empty when the source gives none.
QString DrugDatabaseVersionText(vexWebSoap& source, const QString& currentUrl);
// Shows it for the process's current address (nothing when the source gives no version).
void ShowDrugDatabaseVersion(vexWebSoap& source);

} // namespace qor::vex
