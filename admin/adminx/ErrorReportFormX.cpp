/*
 * Lists the incidents recorded on the server page by page, with filters by computer, user, facade,
 * software, version and date. StartOnServer fills the filter lists and runs the first query;
 * UpdateExecute turns the filters into a callback from which m_incidents gets its pages. Showing
 * and saving both take the incident id from column 0 of that model and ask the server for the full
 * record. UpdateExecute enables the save button only if the query returned rows.
 */
#include "ErrorReportFormX.h"

#include "AdminErrorLogFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "DialogService.h"
#include "Error.h"
#include "ErrorLogFileEntry.h"
#include "ErrorViewForm.h"
#include "LogFilters.h"
#include "LogPageModel.h"
#include "QorAdminUtils.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QTableView>

namespace qor {

namespace errorlog = AdminErrorLogFacade;

namespace {

// IncidentID has to stay first: ShowExecute and SaveReports read the id as Value(row, 0).
const QList<TLogColumn> kIncidentColumns = {
    {"EventID", "IncidentID", 60},   {"Time", "IncidentDateTime", 120}, {"Computer", "ComputerName", 100},
    {"User", "LANUserName", 100},    {"Client", "SoftwareClient", 100}, {"Version", "SoftwareVersion", 65},
    {"Facade", "FacadeServer", 100},
};

} // namespace

TZVErrorReportFormX::TZVErrorReportFormX(QWidget* parent)
    : TZVAdminFormX(parent), m_incidents(new TLogPageModel(kIncidentColumns, errorlog::kIncidentPageRows, this)),
      m_grid(new QTableView(this)), m_dates(this, QTime(8, 44, 57), QTime(8, 45, 44))
{
    setObjectName(QStringLiteral("ZVErrorReportFormX"));
    m_grid->setObjectName(QStringLiteral("grdIncidents"));
    m_incidents->SetUpGrid(*m_grid);
    auto* show = new QAction(tr("Show"), m_grid);
    show->setObjectName(QStringLiteral("actShow"));
    m_grid->addAction(show);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(show, &QAction::triggered, this, [this] { RunCommand([this] { ShowExecute(); }); });
    connect(m_grid, &QTableView::doubleClicked, this, [this] { RunCommand([this] { ShowExecute(); }); });

    auto* filters = new QGridLayout;
    m_computer = AddFilterList(*this, *filters, 0, 0, tr("&Computer:"), "cmbComputer");
    m_user = AddFilterList(*this, *filters, 1, 0, tr("Us&er:"), "cmbUser");
    m_facade = AddFilterList(*this, *filters, 2, 0, tr("&Facade:"), "cmbFacade");
    m_software = AddFilterList(*this, *filters, 3, 0, tr("&Software:"), "cmbSoftware");
    m_version = AddFilterList(*this, *filters, 4, 0, tr("&Version:"), "cmbVersion");
    m_dates.AddTo(*filters, 0, 2, tr("Da&te:"));
    AddCommandButton(*filters, 3, 3, tr("&Update"), "btnUpdate", [this] { UpdateExecute(); });
    m_saveToFile = AddCommandButton(*filters, 4, 3, tr("Save to file..."), "btnSaveToFile", [this] { SaveToFileExecute(); });
    filters->setColumnStretch(4, 1);
    // activated is emitted for the user's choices only, so filling the list in StartOnServer
    // doesn't trigger SoftwareChanged.
    connect(m_software, &QComboBox::activated, this,
            [this](int index) { RunCommand([this, index] { SoftwareChanged(index); }); });

    PlaceAbovePanel(*m_grid, *filters);
}

void TZVErrorReportFormX::StartOnServer()
{
    m_incidents->Close();
    m_dates.SetDaysUpToToday(2);
    const TRemoteFacade errors = CoAdminErrorLog::CreateRemote(FacadeServer());
    FillFilterList(*m_computer, *errors.Call(Ticket(), errorlog::GetComputerNames), QStringLiteral("ComputerName"));
    FillFilterList(*m_user, *errors.Call(Ticket(), errorlog::GetLanUserNames), QStringLiteral("LANUserName"));
    FillFilterList(*m_facade, *errors.Call(Ticket(), errorlog::GetFacadeServers), QStringLiteral("FacadeServer"));
    FillFilterList(*m_software, *errors.Call(Ticket(), errorlog::GetSoftwareClients), QStringLiteral("SoftwareClient"));
    UpdateExecute();
}

void TZVErrorReportFormX::SoftwareChanged(int index)
{
    // Versions are fetched only for an entry after the first; index 0 or -1 just empties the
    // version list.
    if (index <= 0) {
        m_version->clear();
        return;
    }
    FillFilterList(
        *m_version,
        *CoAdminErrorLog::CreateRemote(FacadeServer()).Call(Ticket(), errorlog::GetSoftwareVersions, m_software->currentText()),
        QStringLiteral("SoftwareVersion"));
}

bool TZVErrorReportFormX::UpdateExecute()
{
    const QString computer = FilterText(*m_computer);
    const QString user = FilterText(*m_user);
    const QString facade = FilterText(*m_facade);
    const QString software = FilterText(*m_software);
    const QString version = FilterText(*m_version);
    // A refused date order ends here, before the grid, the button or the server is touched.
    if (!m_dates.CheckOrder())
        return false;
    // Disabled before the query, so that the button stays off if Open throws.
    m_saveToFile->setEnabled(false);
    // The callback holds its own copies of the ticket, filters and dates. Pages that the model
    // asks for later therefore match the first page even if the user has changed the filters
    // since.
    m_incidents->Open([errors = CoAdminErrorLog::CreateRemote(FacadeServer()), ticket = Ticket(), computer, user, software,
                       version, facade, from = m_dates.From(), to = m_dates.To()](int firstRow) {
        return errors.Call(ticket, errorlog::FindIncidents, computer, user, software, version, facade, from, to, firstRow);
    });
    m_saveToFile->setEnabled(m_incidents->rowCount() > 0);
    return true;
}

void TZVErrorReportFormX::ShowExecute()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!m_incidents->IsOpen() || m_incidents->rowCount() == 0)
        return;
    // With rows but no current one, the first row is shown.
    const int row = current.isValid() ? current.row() : 0;
    ShowErrorView(Ticket(), FacadeServer(), m_incidents->Value(row, 0).toInt(), m_snapinWindow);
}

void TZVErrorReportFormX::SaveToFileExecute()
{
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.directory = QStringLiteral("QorErrorLog.elf");
    request.defaultSuffix = QStringLiteral("elf");
    // value(0) is an empty string when no file was chosen, and then nothing is written.
    const QString fileName = Dialogs().ChooseFiles(request).value(0);
    if (!fileName.isEmpty())
        SaveReports(fileName);
}

void TZVErrorReportFormX::SaveReports(const QString& fileName)
{
    // Opened before the server is asked, so a path that can't be written fails at once; an
    // existing file is emptied.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(tr("Cannot create file %1: %2").arg(fileName, file.errorString()));
    const TRemoteFacade errors = CoAdminErrorLog::CreateRemote(FacadeServer());
    const QModelIndex current = m_grid->currentIndex();
    m_grid->setUpdatesEnabled(false);
    try {
        // The model may hold only the pages loaded so far, while the file is to contain every
        // incident the query matches.
        m_incidents->FetchAll();
        for (int row = 0; row < m_incidents->rowCount(); ++row) {
            const FacadeDataSet incident = errors.Call(Ticket(), errorlog::GetIncident, m_incidents->Value(row, 0).toInt());
            incident->First();
            // An incident the server no longer returns adds nothing: the entry is empty, and
            // writing 0 bytes passes the size check below.
            const QByteArray entry = incident->Eof() ? QByteArray()
                                                     : ErrorLogFileEntry(incident->FieldByName("BugReport").AsString());
            if (file.write(entry) != entry.size())
                throw Exception(tr("Cannot write file %1: %2").arg(fileName, file.errorString()));
        }
        m_grid->setCurrentIndex(current);
    } catch (...) {
        // Updates must be turned on again on failure too, or the grid would stay frozen; the
        // exception goes on to the caller.
        m_grid->setUpdatesEnabled(true);
        throw;
    }
    m_grid->setUpdatesEnabled(true);
}

} // namespace qor
