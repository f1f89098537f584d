/*
 * Lets the user pick a centre and a responsible, lists the matching children and moves the checked
 * ones to another responsible. The choices depend on each other in order: the centre decides the
 * responsibles offered, and both decide the list. Since filling a combo box also fires its change
 * signal, m_filling silences the handlers while the code itself fills them, and the list is then
 * loaded once. Confirm reads the item ids back from the list's cells, so LoadList must have stored
 * them there.
 */
#include "frmResponsibles.h"

#include "ChildCareCentres.h"
#include "ChildCareFacade.h"
#include "ChildCareTexts.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "OverviewRows.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QCborArray>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

} // namespace

// Only builds the dialog and keeps the two initial choices; no facade call is made by the code
// here until FillAndLoad runs.
TZVResponsible::TZVResponsible(TZVChildCareData& module, int responsibleId, int centreId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("TZVResponsible")), m_module(module), m_initialResponsible(responsibleId),
      m_initialCentre(centreId)
{
    setWindowTitle(tr("Change responsible"));
    qor::SetHelpContext(this, kHelpContext);
    m_cbSelectUnit = Named(new QComboBox(this), QStringLiteral("cbSelectUnit"));
    m_cbSelectCareliable = Named(new QComboBox(this), QStringLiteral("cbSelectCareliable"));
    m_cbSelectCareliableTo = Named(new QComboBox(this), QStringLiteral("cbSelectCareliableTo"));
    m_treeList = Named(new TZVTreeList(this), QStringLiteral("TreeList"));
    // The columns must follow the order of the Column enum, since cells are written and read by
    // its values. The last two have no title and carry the patient and item ids.
    m_treeList->SetColumns({{tr("Patient ID"), 120},
                            {tr("Name"), 150},
                            {tr("Child care center"), 120, false},
                            {tr("Responsible"), 150},
                            {QString(), 30, false},
                            {QString(), 30, false}});
    m_treeList->SetOptions(tgoChecked);
    m_btnOK = Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));

    auto* form = new QFormLayout;
    form->addRow(tr("Child care center:"), m_cbSelectUnit);
    form->addRow(tr("Responsible:"), m_cbSelectCareliable);
    auto* buttons = new QHBoxLayout;
    // An empty widget with all the stretch pushes the buttons to the right edge.
    buttons->addWidget(new QWidget(this), 1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* to = new QFormLayout;
    to->addRow(tr("Change responsible to:"), m_cbSelectCareliableTo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_treeList, 1);
    layout->addLayout(to);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(m_btnOK, &QPushButton::clicked, this, &TZVResponsible::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { Help().ShowHelpTopic(kHelpContext); });
    // A new centre brings new responsibles, so that list is refilled before the children are
    // loaded. FillResponsibles mutes its own signals, and LoadList therefore runs once and not
    // again for each change.
    connect(m_cbSelectUnit, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        FillResponsibles();
        LoadList();
    });
    connect(m_cbSelectCareliable, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            LoadList();
    });
    // Runs when a check changes and lets OK follow the number of checked rows.
    m_treeList->SetOnChecked([this](TZVTreeListRow&) { m_btnOK->setEnabled(m_treeList->GetCheckedCount() > 0); });
    AfterConstruction();
}

// Fills on the first show only. A dialog filled earlier through FillAndLoad, or hidden and shown
// again, keeps its choices and checks.
void TZVResponsible::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (!m_filled)
        FillAndLoad();
}

// Gives 0 when no centre is selected.
int TZVResponsible::SelectedCentre() const
{
    return m_cbSelectUnit->currentIndex() >= 0 ? m_cbSelectUnit->currentData().toInt() : 0;
}

void TZVResponsible::FillAndLoad()
{
    // Set before the facade calls, so a later show does not start the filling again even if one of
    // them throws.
    m_filled = true;
    m_treeList->ApplyWorkspaceColors();
    {
        m_filling = true;
        FillCentres();
        // An initial centre that isn't in the list leaves the selection as FillCentres made it.
        if (const int index = m_cbSelectUnit->findData(m_initialCentre); index >= 0)
            m_cbSelectUnit->setCurrentIndex(index);
        // Must come after the centre is selected, as it asks for that centre's responsibles.
        FillResponsibles();
        // An initial responsible of 0 selects nothing, and the box stays on "[All Responsibles]".
        if (const int index = m_cbSelectCareliable->findData(m_initialResponsible); index >= 0 && m_initialResponsible > 0)
            m_cbSelectCareliable->setCurrentIndex(index);
        m_filling = false;
    }
    // The handlers were muted above, so the list has to be loaded here.
    LoadList();
}

void TZVResponsible::FillCentres()
{
    FillCentreChoice(*m_cbSelectUnit, m_module.Session(), Now());
}

void TZVResponsible::FillResponsibles()
{
    if (m_cbSelectUnit->currentIndex() < 0)
        return;
    // The old value is put back at the end, not false: when FillAndLoad calls this with m_filling
    // already true, the handlers stay muted until FillAndLoad is done.
    const bool filling = m_filling;
    m_filling = true;
    m_cbSelectCareliable->clear();
    m_cbSelectCareliableTo->clear();
    // Both fixed rows carry the value 0, so the value can't tell them apart. LoadList goes by the
    // index, which means "[All Responsibles]" must stay first.
    m_cbSelectCareliable->addItem(tr("[All Responsibles]"), 0);
    m_cbSelectCareliable->addItem(tr("[No responsible]"), 0);
    m_cbSelectCareliableTo->addItem(tr("[No responsible]"), 0);
    const std::unique_ptr<DataSet> responsibles = FacadeProxy::Call(m_module.Session(), facade::GetCentreResponsibles,
                                                                    SelectedCentre());
    for (responsibles->First(); !responsibles->Eof(); responsibles->Next())
        for (QComboBox* list : {m_cbSelectCareliable, m_cbSelectCareliableTo})
            list->addItem(responsibles->FieldByName(kName).AsString(), responsibles->FieldByName(kPersonID).AsInteger());
    m_cbSelectCareliable->setCurrentIndex(0);
    m_cbSelectCareliableTo->setCurrentIndex(0);
    m_filling = filling;
}

// Index 0 asks for all children of the centre. Any other index asks by responsible: index 1, "[No
// responsible]", sends 0, and index 2 sends the first person's id. Without a selection the method
// returns and leaves the list alone.
void TZVResponsible::LoadList()
{
    if (m_cbSelectCareliable->currentIndex() < 0)
        return;
    // Checks are lost with the rows, so a change of centre or responsible starts a new selection.
    m_treeList->Clear();
    const QDateTime now = Now();
    const std::unique_ptr<DataSet> children =
        m_cbSelectCareliable->currentIndex() == 0
            ? FacadeProxy::Call(m_module.Session(), facade::GetCentreChildren, SelectedCentre(), now)
            : FacadeProxy::Call(m_module.Session(), facade::GetResponsibleChildren, m_cbSelectCareliable->currentData().toInt(),
                                SelectedCentre(), now);
    for (children->First(); !children->Eof(); children->Next()) {
        TZVTreeListRow* row = m_treeList->AddRow(0, false, ChildCodeNumber(*children));
        SetCellText(*row, colName, children->FieldByName(kName).AsString());
        SetCellText(*row, colCentre, children->FieldByName(kChildCareCentralID).AsString());
        SetCellText(*row, colResponsible, ResponsibleText(*children));
        SetCellText(*row, colPatientID, children->FieldByName(kPatientID).AsString());
        // The item id is what Confirm sends, so this cell must be filled for every row.
        SetCellText(*row, colItemID, children->FieldByName(kCCItemID).AsString());
    }
}

// With nothing checked no call is made, yet the dialog is still accepted. If the call throws,
// accept is not reached and the dialog stays open.
void TZVResponsible::Confirm()
{
    QCborArray itemIds;
    // Collects the ids as text, in list order: with rows 0 and 2 of three checked, the array holds
    // two ids.
    for (int index = 0; index < m_treeList->GetRowCount(); ++index)
        if (const TZVTreeListRow* row = m_treeList->GetRow(index); row->GetChecked())
            itemIds.append(CellText(row, colItemID));
    if (!itemIds.isEmpty())
        FacadeProxy::Call(m_module.Session(), facade::SetResponsible, m_cbSelectCareliableTo->currentData().toInt(), itemIds);
    accept();
}

} // namespace qor
