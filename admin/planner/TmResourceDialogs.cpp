/*
 * Provides two planner dialogs: one for a resource's own data, and one that shares resources of
 * other units with the current unit. The second loads the units each time it is shown, lists a
 * unit's resources once the user picks it, and on OK sends one share call per selected row. Server
 * name, ticket and own unit id are members that must be set before it is shown, because loading
 * starts in the show event.
 */
#include "TmResourceDialogs.h"

#include "AdminFacades.h"
#include "AdminTmFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "QorAdminUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace resources = AdminTmResourceFacade;

// List items carry their resource id under this role, since the list sorts itself and a row number
// says nothing about the record.
constexpr int kIdRole = Qt::UserRole;

} // namespace

TfrmTmResource::TfrmTmResource(QWidget* owner)
    : TZVNameDescriptionForm(owner, QStringLiteral("frmTmResource"), tr("Time manager resource"))
{
    cbActive = new QCheckBox(tr("Active"), this);
    cbActive->setObjectName(QStringLiteral("cbActive"));
    lbUnit = new QListWidget(this);
    lbUnit->setObjectName(QStringLiteral("lbUnit"));
    // Rows of this list cannot be selected, so a selection says nothing about which units share
    // the resource.
    lbUnit->setSelectionMode(QAbstractItemView::NoSelection);
    lbUnit->setFixedHeight(90);
    // The base constructor has already added name and description, so these rows follow them.
    Fields().addRow(QString(), cbActive);
    Fields().addRow(tr("Shared to:"), lbUnit);
}

bool TfrmTmResource::Active() const
{
    return cbActive->isChecked();
}

void TfrmTmResource::SetActive(bool active)
{
    cbActive->setChecked(active);
}

TfrmAddTmResource::TfrmAddTmResource(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmAddTmResource"))
{
    setWindowTitle(tr("Select resource"));
    setSizeGripEnabled(true);
    CBUnits = new QComboBox(this);
    CBUnits->setObjectName(QStringLiteral("CBUnits"));
    // activated is emitted for the user's choice alone, not for changes made in code, so clearing
    // and filling the box in FormShow causes no resource queries.
    connect(CBUnits, &QComboBox::activated, this, [this] { CBUnitsChange(); });
    SrcList = new QListWidget(this);
    SrcList->setObjectName(QStringLiteral("SrcList"));
    SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SrcList->setSortingEnabled(true);

    auto* fields = new QFormLayout();
    fields->addRow(tr("Unit:"), CBUnits);
    fields->addRow(tr("Resources:"), SrcList);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        // A failing share ends the sharing and is shown; the dialog still closes with OK.
        try {
            OKBtnClick();
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        }
        accept();
    });
    resize(320, 360);
}

void TfrmAddTmResource::showEvent(QShowEvent* event)
{
    // The base class handles the event before the lists are loaded.
    TZVStoredPosForm::showEvent(event);
    FormShow();
}

void TfrmAddTmResource::FormShow()
{
    CBUnits->clear();
    SrcList->clear();
    const FacadeDataSet units = CoAdminTmResource::CreateRemote(m_serverName).Call(m_ticket, resources::GetUnits);
    for (units->First(); !units->Eof(); units->Next()) {
        const int unitId = units->FieldByName(QStringLiteral("UnitID")).AsInteger();
        // The own unit is left out, as its resources need no sharing with itself.
        if (unitId != m_unitId)
            CBUnits->addItem(units->FieldByName(QStringLiteral("Name")).AsString(), unitId);
    }
    // A combo box selects the first item added to it. Undoing that makes the user choose a unit,
    // and the empty resource list then matches the empty choice.
    CBUnits->setCurrentIndex(-1);
}

// Offers the resources that are active, owned by the chosen unit and not yet available to the own
// unit. If unit 2 is chosen and the own unit already has resource 5, then of 5 and 6, owned by
// unit 2, and 7, owned by unit 3, just 6 is listed.
void TfrmAddTmResource::CBUnitsChange()
{
    SrcList->clear();
    if (CBUnits->currentIndex() < 0)
        return;
    const int chosenUnitId = CBUnits->currentData().toInt();
    const FacadeDataSet offered =
        CoAdminTmResource::CreateRemote(m_serverName).Call(m_ticket, resources::GetUnitResources, chosenUnitId);
    const FacadeDataSet received =
        CoAdminTmResource::CreateRemote(m_serverName).Call(m_ticket, resources::GetUnitResources, m_unitId);
    // The own unit's ids are gathered first, so that each offered resource needs a lookup instead
    // of another pass over the recordset.
    QSet<int> receivedIds;
    for (received->First(); !received->Eof(); received->Next())
        receivedIds.insert(received->FieldByName(QStringLiteral("TmResourceID")).AsInteger());
    for (offered->First(); !offered->Eof(); offered->Next()) {
        const int resourceId = offered->FieldByName(QStringLiteral("TmResourceID")).AsInteger();
        if (offered->FieldByName(QStringLiteral("Active")).AsBoolean() &&
            offered->FieldByName(QStringLiteral("OwnedBy")).AsInteger() == chosenUnitId && !receivedIds.contains(resourceId)) {
            // Passing the list as parent inserts the item at its sorted place; the id is set
            // through the pointer, so that place does not matter.
            auto* item = new QListWidgetItem(offered->FieldByName(QStringLiteral("Name")).AsString(), SrcList);
            item->setData(kIdRole, resourceId);
        }
    }
}

// Each selected resource is a separate server call. If the second of three fails, the exception
// leaves the loop: the first stays shared and the third is not sent. With nothing selected, no
// call is made.
void TfrmAddTmResource::OKBtnClick()
{
    for (int i = 0; i < SrcList->count(); ++i) {
        const QListWidgetItem& item = *SrcList->item(i);
        if (item.isSelected())
            CoAdminTmResource::CreateRemote(m_serverName)
                .Call(m_ticket, resources::ShareResource, m_unitId, item.data(kIdRole).toInt());
    }
}

} // namespace qor
