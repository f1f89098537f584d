/*
 * Puts a stored health issue row on screen and takes the edited details back. ShowRow fills the
 * controls and StoreRow writes the row through the details alone, so register and name are display
 * only. Save wraps the base frame's Save and adds a message about a second row.
 */
#include "HealthIssues_Edit.h"

#include "AdminHealthIssuesFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HealthIssueDetails.h"
#include "HealthIssueFacade.h"
#include "HealthIssues_Data.h"
#include "HelpService.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace qor {

using namespace HealthIssueFacade::Fields;

TfrmHealthIssuesEdit::TfrmHealthIssuesEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miHealthIssue, tr("New health issue"), tr("Edit health issue"), bus),
      m_registers(Named(new QComboBox(BackPanel()), QStringLiteral("cmbRegisters"))),
      m_name(Named(new QLabel(BackPanel()), QStringLiteral("lblName"))),
      m_details(Named(new THealthIssueDetails(BackPanel()), QStringLiteral("Details")))
{
    SetHelpContext(this, kHelpContext);
    m_registers->setEnabled(false);
    auto* layout = new QFormLayout(BackPanel());
    layout->addRow(tr("Registers:"), m_registers);
    layout->addRow(tr("Name"), m_name);
    layout->addRow(m_details);
    // An edit in the details is what this frame passes on as a modification.
    connect(m_details, &THealthIssueDetails::Edited, this, [this] { MarkModified(); });
}

// The issue types offered, and the row's register as the only one, disabled.
void TfrmHealthIssuesEdit::FillLists(const DataSet& row)
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    const std::unique_ptr<DataSet> types = module.IssueTypes();
    m_details->FillIssueTypes(*types);
    const std::unique_ptr<DataSet> registers = module.Registers();
    const QString name = RegisterName(*registers, row);
    // A register that yields no name leaves the box empty instead of showing a blank entry.
    if (!name.isEmpty())
        m_registers->addItem(name, row.FieldByName(kHealthIssuesListID).AsInteger());
    m_listsFilled = true;
}

void TfrmHealthIssuesEdit::ShowRow(const DataSet& row)
{
    // Filled once, so that showing a row again does not add the register twice, and before Show,
    // so that the issue types are on offer by then.
    if (!m_listsFilled)
        FillLists(row);
    m_name->setText(row.FieldByName(kName).AsString());
    m_details->Show(row);
}

void TfrmHealthIssuesEdit::StoreRow(DataSet& row)
{
    m_details->Store(row);
}

bool TfrmHealthIssuesEdit::Save()
{
    // Read before the base Save, so the id does not depend on what saving does to the row. No row,
    // no such field and a null value all give -1.
    const Field* discontinuation = Row() ? Row()->FindField(kCancelDataRowID) : nullptr;
    const int cancelDataRowId = discontinuation && !discontinuation->IsNull() ? discontinuation->AsInteger() : -1;
    if (!TZVDataRowEditFrame::Save())
        return false;
    // Reached only after a successful save: an id of 57 announces row 57, while -1 or 0 announces
    // nothing.
    if (cancelDataRowId > 0)
        PostDataRowChanged(cancelDataRowId);
    return true;
}

} // namespace qor
