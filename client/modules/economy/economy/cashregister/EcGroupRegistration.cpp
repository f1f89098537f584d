/*
 * Collects patients into a DataSet the caller owns and shows the same entries in a grid, where the
 * visit date can be changed. A click on the add button runs PickOnePatient, and AddPatient fetches
 * the patient through the facade, appends a record and then a grid row that remembers the record's
 * position. An edit in the grid comes back through itemChanged to VisitDateEdited, which uses that
 * position to update the record. The list, not the grid, is what ButtonOKClick checks and what the
 * caller reads afterwards, so both must keep the same order.
 */
#include "EcGroupRegistration.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "PatientFinder.h"
#include "ZVDateItemDelegate.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace EcClientFacade::Fields;

const QString kVisitDate = QStringLiteral("VisitDate");
constexpr int kNameSize = 50;

// The patient's name column: shown, never edited.
class TGroupNameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Qt's editable flag belongs to a whole tree row, not to one column. Returning no editor is
    // therefore what keeps the name fixed while the date beside it can be edited.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

} // namespace

std::unique_ptr<DataSet> NewGroupList()
{
    auto group = std::make_unique<DataSet>();
    group->AddFieldDef({kPatientID, FieldType::Integer});
    group->AddFieldDef({kName, FieldType::String, kNameSize});
    group->AddFieldDef({kVisitDate, FieldType::DateTime});
    return group;
}

TFormGroupRegistration::TFormGroupRegistration(DataSet& group, const FacadeSession& facade, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormGroupRegistration")), m_group(group), m_facade(facade),
      m_grid(new QTreeWidget(this)), m_addPatient(new QPushButton(tr("&Add patient..."), this))
{
    setWindowTitle(tr("Group registration"));
    m_grid->setObjectName(QStringLiteral("cxGridGroup"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({tr("Name"), tr("Visit date")});
    // Only the visit date is edited, by double click or from the keyboard.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setItemDelegateForColumn(colName, new TGroupNameDelegate(m_grid));
    m_grid->setItemDelegateForColumn(colVisitDate, new TZVDateItemDelegate(m_grid));
    m_addPatient->setObjectName(QStringLiteral("ButtonAddPatient"));
    m_addPatient->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select patient:"), this));
    layout->addWidget(m_grid, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_ok = buttons.ok;
    buttons.box->addButton(m_addPatient, QDialogButtonBox::ActionRole);
    layout->addWidget(buttons.box);

    connect(m_addPatient, &QPushButton::clicked, this, &TFormGroupRegistration::ButtonAddPatientClick);
    connect(m_ok, &QPushButton::clicked, this, &TFormGroupRegistration::ButtonOKClick);
    connect(m_grid, &QTreeWidget::itemChanged, this, &TFormGroupRegistration::VisitDateEdited);
}

std::optional<int> PickOnePatient()
{
    PatientFinderOptions options;
    options.patientListVisible = true;
    options.offerNewPatient = true;
    options.journalSelectVisible = false;
    // The finder can return several patients, or an empty array. Only the first is used, and an
    // empty array counts the same as a cancel.
    const std::optional<TDynIntegerArray> chosen = RequirePatientFinder().ChoosePatientsWith(options);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return chosen->first();
}

void TFormGroupRegistration::ButtonAddPatientClick()
{
    const std::optional<int> patientId = PickOnePatient();
    if (!patientId)
        return;
    AddPatient(*patientId);
    m_grid->setFocus();
    m_grid->setCurrentItem(m_grid->topLevelItem(m_grid->topLevelItemCount() - 1), colVisitDate);
}

void TFormGroupRegistration::AddPatient(int patientId)
{
    const FacadeDataSet patient = FacadeProxy::Call(m_facade, EcClientFacade::GetEcPatient, patientId);
    patient->First();
    const QDateTime now = CurrentClock().Now();
    m_group.Append();
    m_group.FieldByName(kPatientID).SetAsInteger(patient->FieldByName(kPatientID).AsInteger());
    // The list's Name field is defined with kNameSize, so a longer name is cut to 50 characters
    // before it is stored.
    m_group.FieldByName(kName).SetAsString(patient->FieldByName(kName).AsString().left(kNameSize));
    m_group.FieldByName(kVisitDate).SetAsDateTime(now);
    m_group.Post();
    // Setting the row's data would emit itemChanged and run VisitDateEdited before the row knows
    // its record. The missing position would read as 0, and today's date could overwrite the first
    // patient's visit date.
    const QSignalBlocker blocker(m_grid);
    auto* row = new QTreeWidgetItem(m_grid, {m_group.FieldByName(kName).AsString()});
    row->setData(colVisitDate, Qt::EditRole, now.date());
    // Position of the record just appended, counted from 0: the third record gets 2. It holds only
    // while records are neither removed nor reordered.
    row->setData(colName, Qt::UserRole, m_group.RecordCount() - 1);
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    // The names whole.
    m_grid->resizeColumnToContents(colName);
}

void TFormGroupRegistration::VisitDateEdited(QTreeWidgetItem* row, int column)
{
    if (column != colVisitDate)
        return;
    const QDate visitDate = row->data(colVisitDate, Qt::EditRole).toDate();
    m_group.First();
    m_group.MoveBy(row->data(colName, Qt::UserRole).toInt());
    // An invalid date leaves the record as it was. An unchanged day also returns early, which
    // keeps the time of day that AddPatient stored.
    if (!visitDate.isValid() || m_group.FieldByName(kVisitDate).AsDateTime().date() == visitDate)
        return;
    m_group.Edit();
    // An edited date is stored as the start of that day, so today passes the check in
    // ButtonOKClick at any hour, while tomorrow's midnight is still later than now and is refused.
    m_group.FieldByName(kVisitDate).SetAsDateTime(visitDate.startOfDay());
    m_group.Post();
}

void TFormGroupRegistration::ButtonOKClick()
{
    const QDateTime now = CurrentClock().Now();
    for (m_group.First(); !m_group.Eof(); m_group.Next()) {
        if (m_group.FieldByName(kVisitDate).AsDateTime() > now) {
            Dialogs().ShowMessage({tr("Visit date"), tr("Wrong visit date"), MsgDlgType::mtInformation, mbOK});
            return;
        }
    }
    accept();
}

bool TFormGroupRegistration::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_addPatient && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_ok->setDefault(event->type() == QEvent::FocusOut);
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
