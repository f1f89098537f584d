/*
 * Shows the log of opened casebooks in a grid that is filled page by page from the server.
 * StartOnServer fills the filter lists and runs a first query; UpdateExecute checks the filters,
 * turns a typed patient code into an id through PatientOfTypedCode and hands TLogPageModel a
 * function that fetches the page starting at a given row. The model keeps that function for the
 * later pages.
 */
#include "JournalAccessLogReportX.h"

#include "AdminJournalAccessLogFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "LogFilters.h"
#include "LogPageModel.h"
#include "MessageDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace qor {

namespace openings = AdminJournalAccessLogFacade;

namespace {

// Caption, field and width; the field is looked up by name in the rows FindOpenings returns, and
// SetUpGrid scales the width to the font.
const QList<TLogColumn> kOpeningColumns = {
    {"Unit", "UnitName", 100},        {"Casebook", "JournalTypeName", 100},
    {"User", "UserName", 100},        {"Patient ID code", "CodeNumber", 100},
    {"Patient", "PatientName", 100},  {"Opened", "AccessDateTime", 110},
    {"Closed", "CloseDateTime", 110},
};

void Say(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtCustom, mbOK);
}

} // namespace

TZVJournalAccessLogReportX::TZVJournalAccessLogReportX(QWidget* parent)
    : TZVAdminFormX(parent), m_openings(new TLogPageModel(kOpeningColumns, openings::kOpeningPageRows, this)),
      m_grid(new QTableView(this)), m_allPatients(new QRadioButton(tr("All patients"), this)),
      m_byPatient(new QRadioButton(tr("Select by Patient ID"), this)), m_patientCode(new QLineEdit(this)),
      m_dates(this, QTime(10, 11, 48), QTime(10, 11, 55))
{
    setObjectName(QStringLiteral("ZVJournalAccessLogReportX"));
    m_grid->setObjectName(QStringLiteral("grdOpenings"));
    m_openings->SetUpGrid(*m_grid);
    m_allPatients->setObjectName(QStringLiteral("rbAllPatients"));
    m_byPatient->setObjectName(QStringLiteral("rbByPatient"));
    m_patientCode->setObjectName(QStringLiteral("edtPatientID"));
    // Connected before StartOnServer checks m_allPatients, so that first check already disables
    // the code box.
    connect(m_allPatients, &QRadioButton::toggled, this, [this](bool on) { m_patientCode->setEnabled(!on); });

    auto* filters = new QGridLayout;
    filters->addWidget(m_allPatients, 0, 0, 1, 2);
    filters->addWidget(m_byPatient, 1, 0, 1, 2);
    auto* codeLabel = new QLabel(tr("&Patient ID:"), this);
    codeLabel->setBuddy(m_patientCode);
    filters->addWidget(codeLabel, 2, 0);
    filters->addWidget(m_patientCode, 2, 1);
    m_unit = AddFilterList(*this, *filters, 0, 2, tr("&Unit:"), "cmbUnit");
    m_casebook = AddFilterList(*this, *filters, 1, 2, tr("&Casebook:"), "cmbCasebook");
    m_user = AddFilterList(*this, *filters, 2, 2, tr("&User:"), "cmbUser");
    m_dates.AddTo(*filters, 0, 4, tr("&Date:"));
    AddCommandButton(*filters, 2, 5, tr("&Update"), "btnUpdate", [this] { UpdateExecute(); });
    filters->setColumnStretch(6, 1);
    PlaceAbovePanel(*m_grid, *filters);
}

void TZVJournalAccessLogReportX::StartOnServer()
{
    // The old openings go first, so none stay in the grid beside newly set filters if a server
    // call below throws.
    m_openings->Close();
    m_dates.SetDaysUpToToday(0);
    m_allPatients->setChecked(true);
    const TRemoteFacade log = CoAdminJournalAccessLog::CreateRemote(FacadeServer());
    FillFilterList(*m_unit, *log.Call(Ticket(), openings::GetUnits), QStringLiteral("Name"), QStringLiteral("UnitID"));
    FillFilterList(*m_casebook, *log.Call(Ticket(), openings::GetJournalTypes), QStringLiteral("Name"),
                   QStringLiteral("JournalTypeID"));
    FillFilterList(*m_user, *log.Call(Ticket(), openings::GetUsers), QStringLiteral("Name"), QStringLiteral("UserID"));
    UpdateExecute();
}

int TZVJournalAccessLogReportX::PatientOfTypedCode() const
{
    const FacadeDataSet patients =
        CoAdminJournalAccessLog::CreateRemote(FacadeServer()).Call(Ticket(), openings::FindPatientsByCode, m_patientCode->text());
    // No match and several matches are refused with the same message, since exactly one id must
    // come out; the 0 returned is the failure mark that UpdateExecute tests.
    if (patients->RecordCount() != 1) {
        Say(tr("Cannot find patient with specified ID."));
        return 0;
    }
    patients->First();
    return patients->FieldByName("PatientID").AsInteger();
}

bool TZVJournalAccessLogReportX::UpdateExecute()
{
    const int unitId = FilterId(*m_unit);
    const int journalTypeId = FilterId(*m_casebook);
    const int userId = FilterId(*m_user);
    // The dates are checked before the patient lookup, so a wrong range costs no server call.
    if (!m_dates.CheckOrder())
        return false;
    // Stays 0 when all patients are wanted, like the 0 FilterId gives for a blank list.
    int patientId = 0;
    if (m_byPatient->isChecked()) {
        if (m_patientCode->text().isEmpty()) {
            Say(tr("Specify patient ID."));
            return false;
        }
        if (!(patientId = PatientOfTypedCode()))
            return false;
    }
    // The filter values are captured by value because the model calls this again while the user
    // scrolls, when the boxes may already show something else. Between calls only firstRow
    // changes, starting at 0.
    m_openings->Open([log = CoAdminJournalAccessLog::CreateRemote(FacadeServer()), ticket = Ticket(), unitId, journalTypeId,
                      patientId, userId, from = m_dates.From(), to = m_dates.To()](int firstRow) {
        return log.Call(ticket, openings::FindOpenings, unitId, journalTypeId, patientId, userId, from, to, firstRow);
    });
    return true;
}

} // namespace qor
