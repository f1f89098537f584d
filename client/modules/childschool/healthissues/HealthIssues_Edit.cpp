/*
 * Edits one stored health issue in the same form that the frame for new issues builds. ShowRow
 * turns the row into a single picked entry and fills the details, an edit there marks the frame as
 * modified, and StoreRow writes the details back into the row. Save then leaves the storing to the
 * base class and adds one announcement of its own.
 */
#include "HealthIssues_Edit.h"

#include "AdminHealthIssuesFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HealthIssueDetails.h"
#include "HealthIssueFacade.h"
#include "HealthIssueForm.h"
#include "HealthIssues_Data.h"
#include "HelpService.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QTreeWidget>

namespace qor {

using namespace HealthIssueFacade::Fields;

TfrmHealthIssuesEdit::TfrmHealthIssuesEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miHealthIssue, tr("New health issue"), tr("Edit health issue"), bus),
      m_form(BuildHealthIssueForm(*BackPanel()))
{
    SetHelpContext(this, kHelpContext);
    m_form.registers->setEnabled(false);
    m_form.items->setEnabled(false);
    connect(m_form.details, &THealthIssueDetails::Edited, this, [this] { MarkModified(); });
}

// The issue types offered, and the row's register as the only one, disabled.
void TfrmHealthIssuesEdit::FillLists(const DataSet& row)
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    const std::unique_ptr<DataSet> types = module.IssueTypes();
    m_form.details->FillIssueTypes(*types);
    const std::unique_ptr<DataSet> registers = module.Registers();
    const QString name = RegisterName(*registers, row);
    if (!name.isEmpty())
        m_form.registers->addItem(name, row.FieldByName(kHealthIssuesListID).AsInteger());
    m_listsFilled = true;
}

void TfrmHealthIssuesEdit::ShowRow(const DataSet& row)
{
    // The lists are filled at the first row only; filling them for each row would add its register
    // to the combo box again.
    if (!m_listsFilled)
        FillLists(row);
    m_form.picked->clear();
    m_form.picked->setCurrentItem(new QTreeWidgetItem(m_form.picked, {row.FieldByName(kName).AsString()}));
    m_form.details->Show(row);
}

void TfrmHealthIssuesEdit::StoreRow(DataSet& row)
{
    m_form.details->Store(row);
}

bool TfrmHealthIssuesEdit::Save()
{
    // The link to the discontinuation row is read before the base class saves, so it is the one
    // the row had going in. A missing row, a missing field or a null gives -1, and then only the
    // base class's own handling applies.
    const Field* discontinuation = Row() ? Row()->FindField(kCancelDataRowID) : nullptr;
    const int cancelDataRowId = discontinuation && !discontinuation->IsNull() ? discontinuation->AsInteger() : -1;
    if (!TZVDataRowEditFrame::Save())
        return false;
    if (cancelDataRowId > 0)
        PostDataRowChanged(cancelDataRowId);
    return true;
}

} // namespace qor
