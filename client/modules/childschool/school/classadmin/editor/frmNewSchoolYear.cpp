/*
 * Creates a school year and, if asked, copies the class structure of an existing year into it.
 * Showing the dialog fills the list of years to inherit from, and OK runs ValidateSchoolYear and
 * then AddSchoolYear. The year is stored first, because the copy needs its id, and that id is
 * found by reading the years again and matching name and start day.
 */
#include "frmNewSchoolYear.h"

#include "ClassAdminFacade.h"
#include "ClassAdmin_Data.h"
#include "DataSet.h"
#include "DialogButtons.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"

#include <QDialogButtonBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

QLabel* NamedLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TfrmSchoolYear::TfrmSchoolYear(QWidget* owner, TZVClassAdminData& module)
    : TZVStoredPosForm(owner, QStringLiteral("frmSchoolYear")), m_module(module), m_name(new QLineEdit(this)),
      m_fromDate(new TZVDropDownMonthCalendar(this)), m_toDate(new TZVDropDownMonthCalendar(this)),
      m_inherit(new QCheckBox(tr("Inherit class structurer"), this)), m_schoolYears(new QComboBox(this))
{
    setWindowTitle(tr("New school year"));
    SetHelpContext(kHelpContext);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setMaxLength(kNameInputLength);
    m_fromDate->setObjectName(QStringLiteral("txtFromDate"));
    m_toDate->setObjectName(QStringLiteral("txtToDate"));
    // Both dates may be empty so that ValidateSchoolYear can tell a day not yet chosen from a real
    // one.
    m_fromDate->SetAllowEmpty(true);
    m_toDate->SetAllowEmpty(true);
    m_inherit->setObjectName(QStringLiteral("chkInherit"));
    m_schoolYears->setObjectName(QStringLiteral("cboSchoolYear"));
    // Starts disabled to match the unchecked box; the toggled signal keeps the two in step from
    // then on.
    m_schoolYears->setEnabled(false);
    auto* fields = new QFormLayout;
    fields->addRow(NamedLabel(this, tr("Name:"), "lblName"), m_name);
    fields->addRow(NamedLabel(this, tr("From date:"), "lblFromDate"), m_fromDate);
    fields->addRow(NamedLabel(this, tr("To date:"), "lblToDate"), m_toDate);
    fields->addRow(m_inherit, m_schoolYears);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOk"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TfrmSchoolYear::OkClicked);
    connect(m_inherit, &QCheckBox::toggled, m_schoolYears, &QComboBox::setEnabled);
    AfterConstruction();
}

void TfrmSchoolYear::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // The years are read on each show event, which also drops any choice made before. Code that
    // never shows the dialog has to call LoadSchoolYears itself.
    LoadSchoolYears();
}

void TfrmSchoolYear::LoadSchoolYears()
{
    m_schoolYears->clear();
    auto years = FacadeProxy::Call(m_module.Session(), GetSchoolYears);
    for (years->First(); !years->Eof(); years->Next())
        m_schoolYears->addItem(years->FieldByName(kName).AsString(), years->FieldByName(kSchoolYearId).AsInteger());
    // Filling an empty combo box selects its first entry, so the selection is removed again.
    // Otherwise the check for a missing choice would never apply and the first year would be
    // inherited by accident.
    m_schoolYears->setCurrentIndex(-1);
}

bool TfrmSchoolYear::ValidateSchoolYear()
{
    const auto refuse = [](const QString& message, QWidget* control) {
        ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
        control->setFocus();
        return false;
    };
    // The first failing check decides the message and where the focus goes, so a missing year to
    // inherit from is reported before an empty name.
    if (m_inherit->isChecked() && m_schoolYears->currentIndex() < 0)
        return refuse(tr("Please choose school year to inherit from."), m_schoolYears);
    m_name->setText(m_name->text().trimmed());
    if (m_name->text().isEmpty())
        return refuse(tr("Please enter a name for the new school year."), m_name);
    if (m_fromDate->IsDateEmpty())
        return refuse(tr("Please set start date."), m_fromDate);
    if (m_toDate->IsDateEmpty())
        return refuse(tr("Please set end date."), m_toDate);
    // Equal days are refused as well: from 2026-08-15 to 2026-08-15 is no school year.
    if (m_fromDate->GetDate() >= m_toDate->GetDate())
        return refuse(tr("Please set a start date that is earlier then end date"), m_fromDate);
    return true;
}

// Takes the fields as they are, so ValidateSchoolYear must have passed: it trims the name and
// makes sure both dates are set.
bool TfrmSchoolYear::AddSchoolYear()
{
    const FacadeSession session = m_module.Session();
    auto year = FacadeProxy::Call(session, NewSchoolYear);
    year->Append();
    year->FieldByName(kName).SetAsString(m_name->text());
    year->FieldByName(kStartDate).SetAsDateTime(m_fromDate->GetDate().startOfDay());
    year->FieldByName(kEndDate).SetAsDateTime(m_toDate->GetDate().startOfDay());
    year->Post();
    try {
        // A refusal from the server is shown in its own words, and the fields keep their content
        // for another try.
        FacadeProxy::Call(session, SaveSchoolYear, *year);
    } catch (const EOleException& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    // Reading the years again gives the id to copy into; if no row matches, the id is 0 and no
    // classes are copied.
    if (m_inherit->isChecked())
        if (const int saved = SavedSchoolYearId(*FacadeProxy::Call(session, GetSchoolYears)); saved > 0)
            FacadeProxy::Call(session, CopyClassStructure, m_schoolYears->currentData().toInt(), saved, 0);
    return true;
}

// The year just stored: the last of that name and start day (the newest when it is the last row).
int TfrmSchoolYear::SavedSchoolYearId(DataSet& years) const
{
    // The loop runs to the end on purpose, so a later match replaces an earlier one. Matching by
    // name and day finds 2023/24 even when 2025/26 is the last row.
    int saved = 0;
    for (years.First(); !years.Eof(); years.Next())
        if (years.FieldByName(kName).AsString() == m_name->text() &&
            years.FieldByName(kStartDate).AsDateTime().date() == m_fromDate->GetDate())
            saved = years.FieldByName(kSchoolYearId).AsInteger();
    return saved;
}

void TfrmSchoolYear::OkClicked()
{
    if (ValidateSchoolYear() && AddSchoolYear())
        accept();
}

} // namespace qor
