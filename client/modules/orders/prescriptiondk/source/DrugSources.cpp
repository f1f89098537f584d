/*
 * Finds a working drug source for the Danish frames, either a spreadsheet or a web service, from
 * addresses the application server hands out. GetDrugDatabase() loads the list at its first call,
 * tries the address connected last and then goes down the list; ConnectDrugSource() parses an
 * address, makes the source and remembers the address. The remembered address is what later calls
 * try first and what the version box shows.
 */
#include "DrugSources.h"

#include "DialogService.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PrescDkFacade.h"
#include "SoapErrors.h"
#include "StrUtils.h"
#include "VexSpreadsheet.h"
#include "VexWebClient.h"
#include "ZVFrameData.h"

#include <QRandomGenerator>

namespace qor::vex {

namespace {

const QString kSpreadsheetAddress = QStringLiteral("VEX.xls");
const QString kPathMark = QStringLiteral("//");
constexpr int kMaxPathLength = 2000;

void ShowError(const QString& text)
{
    Dialogs().ShowMessage({QString(), text, MsgDlgType::mtError, mbOK});
}

} // namespace

// A spreadsheet address is the file name alone or followed by "//" and a path:
// "VEX.xls///srv/a.xls" gives "/srv/a.xls", the third slash belonging to the path. Anything else,
// such as "VEX.xlsx" or "VEX.xls/x", is taken unchanged as a web address. A path is cut after
// kMaxPathLength characters.
DrugSourceAddress ParseDrugSourceAddress(const QString& address)
{
    const int nameLength = int(kSpreadsheetAddress.size());
    if (address.startsWith(kSpreadsheetAddress, Qt::CaseInsensitive) && address.mid(nameLength, 2) == kPathMark)
        return {true, address.mid(nameLength + 2, kMaxPathLength)};
    if (address.compare(kSpreadsheetAddress, Qt::CaseInsensitive) == 0)
        return {true, QString()};
    return {false, address};
}

QString DrugSourceDefaults::ConfiguredWebEndpoint()
{
    return ConfiguredVexDefaultEndpoint();
}

QString DrugSourceDefaults::ProgramFolder()
{
    return VEXDummy::DefaultProgramFolder();
}

TZVDrugSources::TZVDrugSources(DrugServerSettingsSource source, DrugSourceRandom random, DrugSourceDefaults defaults)
    : m_source(std::move(source)), m_random(std::move(random)), m_defaults(std::move(defaults))
{
    // An empty function means the caller gave no draw of its own; calling it unfilled would throw.
    if (!m_random)
        m_random = [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}

void TZVDrugSources::LoadDrugServerListDk()
{
    if (m_listLoaded)
        return;
    // Set before the server is asked, so a call that throws is not repeated: later calls find the
    // list empty.
    m_listLoaded = true;
    const DrugServerSettings settings = m_source();
    if (settings.urlList.isEmpty())
        return;
    // A blank line stays in the list as an empty address, which stands for the web client on its
    // default endpoint.
    m_list = TextLines(settings.urlList);
    for (QString& address : m_list)
        address = address.trimmed();
    // The list is rotated, not shuffled: a draw of 1 turns a, b, c into b, c, a. A draw of 0
    // leaves it as it is, and a single address needs no draw.
    if (settings.randomize && m_list.size() > 1)
        for (int moves = m_random(int(m_list.size())); moves > 0; --moves)
            m_list.move(0, m_list.size() - 1);
}

DrugDatabase TZVDrugSources::GetDrugDatabase()
{
    LoadDrugServerListDk();
    // No return here: an address connected earlier through ConnectDrugSource() can still serve
    // without a list.
    if (m_list.isEmpty())
        ShowError(QStringLiteral("VEX server-settings not found."));
    DrugDatabase source;
    if (m_currentUrl)
        source = ConnectDrugSource(*m_currentUrl);
    // Runs only while there is no source, so a current address that connects leaves the list
    // untouched.
    for (int i = 0; !source && i < m_list.size(); ++i)
        source = ConnectDrugSource(m_list.at(i));
    if (!source)
        ShowError(QStringLiteral("VEX server connection failed."));
    return source;
}

DrugDatabase TZVDrugSources::ConnectDrugSource(const QString& address)
{
    const DrugSourceAddress parsed = ParseDrugSourceAddress(address);
    DrugDatabase source;
    try {
        // The defaults fill in what the address leaves open: the folder for a spreadsheet without
        // a path, the endpoint for an empty web address.
        if (parsed.spreadsheet)
            source = std::make_shared<VEXDummy>(parsed.path, m_defaults.programFolder);
        else
            source = std::make_shared<VEXObj>(parsed.path, m_defaults.webEndpoint);
    } catch (const SoapError&) {
        return nullptr; // the next address is tried
    }
    // Reached only on success, so a failed attempt leaves the former current address in place.
    m_currentUrl = address;
    return source;
}

DrugServerSettings DrugServerSettingsFromServer(const FacadeSession& session)
{
    const FacadeDataSet rows = FacadeProxy::Call(session, PrescDkFacade::GetDrugServerSettings);
    if (rows->IsEmpty())
        return {};
    rows->First();
    return {rows->FieldByName(PrescDkFacade::Fields::kURLList).AsString(),
            rows->FieldByName(PrescDkFacade::Fields::kRandomize).AsBoolean()};
}

TZVDrugSources& DanishDrugSources()
{
    // The session is looked up when the list is loaded, not when this object is made. The object
    // lives as long as the process, and so does the list it loaded.
    static TZVDrugSources sources([] { return DrugServerSettingsFromServer(SessionFrameData().Facade()); });
    return sources;
}

QString DrugDatabaseVersionText(vexWebSoap& source, const QString& currentUrl)
{
    const std::optional<VEXVersion> version = source.getVEXVersion();
    if (!version)
        return {};
    return QStringList{QStringLiteral("VEX Url :"),
                       QStringLiteral("  ") + currentUrl,
                       QString(),
                       QStringLiteral("Id version : ") + version->VersionId,
                       QStringLiteral("VEX version : ") + version->VersionVEX,
                       QStringLiteral("LMS version : ") + version->VersionLMS,
                       QStringLiteral("Euro version : ") + version->VersionEuro,
                       QStringLiteral("HK version : ") + version->VersionHK}
        .join(QStringLiteral("\r\n"));
}

void ShowDrugDatabaseVersion(vexWebSoap& source)
{
    // The address comes from the process's sources and not from the source passed in, so the two
    // belong together only if that source was the last one connected there.
    const QString text = DrugDatabaseVersionText(source, DanishDrugSources().GetCurrentDrugSourceUrl());
    if (!text.isEmpty())
        Dialogs().ShowMessage({QString(), text, MsgDlgType::mtInformation, mbOK});
}

} // namespace qor::vex
