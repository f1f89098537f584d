/*
 * Edits one note in a dataset that the frame owns. Binding loads the row into the controls, and
 * Save copies the controls back into the row, hands it to the facade and loads again.
 */
#include "frmDemoNoteEdit.h"

#include "DataSet.h"
#include "DemoNote_Data.h"
#include "DemoNoteModule.h"
#include "ModuleParamCommand.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <limits>

namespace qor {

TfrmDemoNoteEdit::TfrmDemoNoteEdit(QWidget* owner)
    : TZVFrame(owner), m_edtNote(new QPlainTextEdit(this)), m_edtValue(new QSpinBox(this))
{
    m_edtNote->setObjectName(QStringLiteral("edtNote"));
    m_edtValue->setObjectName(QStringLiteral("edtValue"));
    // A QSpinBox ranges from 0 to 99 by default and clamps what it is given: a stored 150 would
    // show as 99 and be saved as 99.
    m_edtValue->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Note"), m_edtNote);
    layout->addRow(tr("Value"), m_edtValue);
}

TfrmDemoNoteEdit::~TfrmDemoNoteEdit() = default;

void TfrmDemoNoteEdit::BindToModule(const TModuleFrameBinding& binding)
{
    // The base binds first, because LoadRow needs the frame's data module, parameters and view
    // state.
    TZVFrame::BindToModule(binding);
    LoadRow();
}

void TfrmDemoNoteEdit::LoadRow()
{
    const TZVDRFacade& facade = DemoNoteFacade(*this);
    TZVModuleParamCommand params(Params());
    m_row = ViewState() == TViewState::vsNew ? facade.NewDataRow() : facade.GetDataRow(params.DataRowID());
    // A row that is not found leaves blank controls and an empty m_row, which makes Save answer
    // false.
    const bool found = !m_row->IsEmpty();
    m_edtNote->setPlainText(found ? m_row->FieldByName(DemoNoteFields::kNote).AsString() : QString());
    m_edtValue->setValue(found ? m_row->FieldByName(DemoNoteFields::kValue).AsInteger() : 0);
}

bool TfrmDemoNoteEdit::Save()
{
    if (!TZVFrame::Save() || !m_row || m_row->IsEmpty())
        return false;
    m_row->Edit();
    m_row->FieldByName(DemoNoteFields::kNote).SetAsString(m_edtNote->toPlainText());
    m_row->FieldByName(DemoNoteFields::kValue).SetAsInteger(m_edtValue->value());
    m_row->Post();
    DemoNoteFacade(*this).SaveDataRows(*m_row);
    LoadRow();
    return true;
}

} // namespace qor
