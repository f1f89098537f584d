/*
 * Shows a module's rows in a two-column grid inside a mini frame, leaving the rows themselves to
 * the derived class. Loading, refreshing and the module's own row messages all end in Fill(),
 * after the base class has done its part. Fill() is pure virtual here, so the constructor only
 * prepares an empty grid.
 */
#include "MedicationMini.h"

#include "BusMessages.h"
#include "OpenModuleCommand.h"
#include "ZVMiniStringGrid.h"

#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kDateWidth = 70;
constexpr int kTextWidth = 350;

} // namespace

TfrmMedicationMini::TfrmMedicationMini(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this)), m_moduleId(moduleId)
{
    SetCaption(caption);
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    m_grid->SetColCount(2);
    m_grid->SetColWidth(0, kDateWidth);
    m_grid->SetColWidth(1, kTextWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmMedicationMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Fill();
}

void TfrmMedicationMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Fill();
}

QString TfrmMedicationMini::GetNewCaption() const
{
    return tr("prescription");
}

void TfrmMedicationMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    // The command goes out as text, so the module ID is written as a number.
    command.SetModuleID(ModuleIDToInt(m_moduleId));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmMedicationMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    // The sender has to match too, as a row message from another module says nothing about these
    // rows.
    if (rowsChanged && senderModuleID == m_moduleId) {
        Fill();
        ClearMessageQueue();
    }
}

} // namespace qor
