#include "GroupAppCards.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "GroupTexts.h"
#include "Groups_Data.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ReportRunner.h"
#include "ZVFrameData.h"
#include "ZVReportManager.h"
#include "ZvTerm.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

constexpr int kHelpContext = 133007;
constexpr int kPatientPicture = 0;
enum MemberColumn { PresenceColumn = 0, NameColumn = 1, PatientIdColumn = 2 };

QDateTime DayOrEmpty(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QDateTime() : rows.FieldByName(field).AsDateTime();
}

} // namespace

TZVAppCards::TZVAppCards(TZVGroupsData& module, int appointmentId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVAppCards")), m_module(module), m_appointmentId(appointmentId),
      m_lblGroup(Named(new QLabel(this), QStringLiteral("lblGroup"))),
      m_lblAppo(Named(new QLabel(this), QStringLiteral("lblAppo"))),
      m_members(Named(new QTreeWidget(this), QStringLiteral("cxMembers"))),
      m_btnMarkAll(Named(new QPushButton(tr("Mark all"), this), QStringLiteral("btnMarkAll"))),
      m_btnUnMarkAll(Named(new QPushButton(tr("Unmark all"), this), QStringLiteral("btnUnMarkAll"))),
      m_memComm(Named(new QPlainTextEdit(this), QStringLiteral("memComm")))
{
    setWindowTitle(tr("Appointment cards"));
    SetHelpContext(kHelpContext);
    m_members->setHeaderHidden(true);
    m_members->setColumnCount(3);
    m_members->setColumnHidden(PatientIdColumn, true);
    // The check box column is as wide as its box, the names take the rest.
    m_members->header()->setSectionResizeMode(PresenceColumn, QHeaderView::ResizeToContents);
    m_members->setRootIsDecorated(false);
    auto* ok = Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        ReportingFailures([this] {
            Print();
            accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(m_btnMarkAll, &QPushButton::clicked, this, [this] { SetAllChecked(true); });
    connect(m_btnUnMarkAll, &QPushButton::clicked, this, [this] { SetAllChecked(false); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblGroup, 0, 0, 1, 3);
    layout->addWidget(m_lblAppo, 1, 0, 1, 3);
    layout->addWidget(m_members, 2, 0, 1, 3);
    layout->addWidget(m_btnMarkAll, 3, 0);
    layout->addWidget(m_btnUnMarkAll, 3, 1);
    layout->addWidget(new QLabel(tr("Comment:"), this), 4, 0, 1, 3);
    layout->addWidget(m_memComm, 5, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(help, QDialogButtonBox::HelpRole);
    layout->addWidget(buttons, 6, 0, 1, 3);
}

TZVAppCards::~TZVAppCards() = default;

bool TZVAppCards::Load()
{
    LoadAppointment();
    if (m_loadFailed)
        return false;
    LoadGroup();
    return true;
}

void TZVAppCards::LoadAppointment()
{
    auto [links, bookings, patients] = FacadeProxy::Call(m_module.Session(), GetAppointment, m_appointmentId);
    links->First();
    m_creatorGroupId = links->IsEmpty() ? -1 : links->FieldByName(kCreatorGrGroupId).AsInteger();
    bookings->First();
    if (!bookings->IsEmpty())
        m_appointmentId = bookings->FieldByName(kGrAppointmentId).AsInteger();
    m_lblAppo->setText(tr("Appointment: ") + AppointmentLine(*bookings) + tr("min"));
    m_appointment = std::move(bookings);

    const bool filtered = m_patientFilter >= 0;
    if (filtered) {
        m_members->setColumnHidden(PresenceColumn, true);
        m_btnMarkAll->hide();
        m_btnUnMarkAll->hide();
    }
    const QIcon picture = ImageModule2().Common_Images16().Icons().value(kPatientPicture);
    for (patients->First(); !patients->Eof(); patients->Next()) {
        const int patientId = patients->FieldByName(kPatientId).AsInteger();
        if (filtered && patientId != m_patientFilter)
            continue;
        auto* row = new QTreeWidgetItem(m_members);
        row->setCheckState(PresenceColumn, filtered ? Qt::Checked : Qt::Unchecked);
        row->setText(NameColumn, PatientRowName(*patients));
        row->setIcon(NameColumn, picture);
        row->setText(PatientIdColumn, QString::number(patientId));
    }
    if (filtered && m_members->topLevelItemCount() == 0) {
        ShowMessageDlg(tr("Patient is not a participant of this appointment"), MsgDlgType::mtInformation, mbOK);
        m_loadFailed = true;
    }
}

void TZVAppCards::LoadGroup()
{
    auto [group, patients, users] = FacadeProxy::Call(m_module.Session(), GetGroup, m_creatorGroupId);
    group->First();
    m_categoryText = tr("[No category]");
    if (!group->FieldByName(kCategoryId).IsNull())
        if (TzvTerm* term = SessionFrameData().GetTerm(group->FieldByName(kCategoryId).AsInteger());
            term && !term->termName.isEmpty())
            m_categoryText = term->termName;
    QString line = group->FieldByName(kName).AsString() + QStringLiteral(" - ") + m_categoryText;
    for (const QString& field : {kStartDate, kEndDate})
        if (!group->FieldByName(field).IsNull())
            line += QStringLiteral(" - ") + DateToShortStr(false, group->FieldByName(field).AsDateTime());
    m_lblGroup->setText(line);
    m_group = std::move(group);
}

void TZVAppCards::SetAllChecked(bool checked)
{
    for (int i = 0; i < m_members->topLevelItemCount(); ++i)
        m_members->topLevelItem(i)->setCheckState(PresenceColumn, checked ? Qt::Checked : Qt::Unchecked);
}

std::unique_ptr<DataSet> TZVAppCards::AppointmentRows() const
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("Date"), FieldType::DateTime});
    rows->AddFieldDef({QStringLiteral("StartTime"), FieldType::DateTime});
    rows->AddFieldDef({QStringLiteral("Duration"), FieldType::Integer});
    rows->AddFieldDef({QStringLiteral("Description"), FieldType::String, 300});
    rows->AddFieldDef({QStringLiteral("Comment"), FieldType::Memo});
    rows->AddFieldDef({QStringLiteral("CardComment"), FieldType::Memo});
    const QDateTime start = m_appointment->FieldByName(kAppStart).AsDateTime();
    rows->Append();
    rows->FieldByName(QStringLiteral("Date")).SetAsDateTime(start.date().startOfDay());
    rows->FieldByName(QStringLiteral("StartTime")).SetAsDateTime(QDateTime(QDate(1899, 12, 30), start.time()));
    rows->FieldByName(QStringLiteral("Duration"))
        .SetAsInteger(MinutesOf(start, m_appointment->FieldByName(kAppStop).AsDateTime()));
    rows->FieldByName(QStringLiteral("Description")).SetAsString(m_appointment->FieldByName(kDescription).AsString());
    rows->FieldByName(QStringLiteral("Comment")).SetAsString(m_appointment->FieldByName(kTodo).AsString());
    rows->FieldByName(QStringLiteral("CardComment")).SetAsString(m_memComm->toPlainText());
    rows->Post();
    return rows;
}

std::unique_ptr<DataSet> TZVAppCards::GroupInfoRows() const
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("Name"), FieldType::String, 100});
    rows->AddFieldDef({QStringLiteral("StartDate"), FieldType::DateTime});
    rows->AddFieldDef({QStringLiteral("EndDate"), FieldType::DateTime});
    rows->AddFieldDef({QStringLiteral("Category"), FieldType::String, 100});
    rows->Append();
    rows->FieldByName(QStringLiteral("Name")).SetAsString(m_group->FieldByName(kName).AsString());
    for (const QString& field : {kStartDate, kEndDate})
        if (const QDateTime day = DayOrEmpty(*m_group, field); day.isValid())
            rows->FieldByName(field).SetAsDateTime(day);
    rows->FieldByName(QStringLiteral("Category")).SetAsString(m_categoryText);
    rows->Post();
    return rows;
}

void TZVAppCards::Print()
{
    QList<int> patientIds;
    for (int i = 0; i < m_members->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* row = m_members->topLevelItem(i); row->checkState(PresenceColumn) == Qt::Checked)
            patientIds << row->text(PatientIdColumn).toInt();
    if (patientIds.isEmpty())
        return;
    const std::unique_ptr<DataSet> appointment = AppointmentRows();
    const std::unique_ptr<DataSet> groupInfo = GroupInfoRows();
    TZVReportManager report;
    report.Party = m_module.Party();
    report.ReportName = kAppointmentCardReport;
    report.AddMainDataSet(*appointment, QStringLiteral("Appointment"));
    report.AddXDataset(*groupInfo, QStringLiteral("GroupInfo"));
    PrintCards(patientIds, [&](int patientId, bool directPrint) {
        report.SetKeepLastReport(true);
        report.SetDirectPrint(directPrint);
        report.SetPatientID(patientId);
        return RunReport(m_module.ReportRunner(), report, directPrint);
    });
}

} // namespace qor
