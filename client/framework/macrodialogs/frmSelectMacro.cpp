#include "frmSelectMacro.h"

#include "MacroStorage.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TfrmSelectMacro::TfrmSelectMacro(const TMacroSession& session, QWidget* parent)
    : TOKBottomDlg(parent, QStringLiteral("frmSelectMacro")), m_session(session), m_macros(new TZVTreeList(Bevel()))
{
    setWindowTitle(QStringLiteral("Select macro"));
    m_macros->setObjectName(QStringLiteral("tlMacros"));
    m_macros->SetColCount(1);
    m_macros->GetColumn(0)->SetAutoWidth(true);
    auto* layout = new QVBoxLayout(Bevel());
    layout->addWidget(m_macros);

    connect(m_macros->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    m_macros->SetOnRowDblClick([this](TZVTreeListRow&) {
        if (ChosenMacroRow())
            accept();
    });
    UpdateButtons();
}

void TfrmSelectMacro::SetContext(ContainerType kind, int journalTypeID, int unitID)
{
    m_context = TMacroContext{kind, journalTypeID, unitID};
    m_macros->BeginUpdate();
    m_macros->Clear();
    AddListRows(true, QStringLiteral("My macros"));
    AddListRows(false, QStringLiteral("Common macros"));
    m_macros->ExpandAll();
    m_macros->EndUpdate();
    m_macros->SelectFirstRow();
    UpdateButtons();
}

QString TfrmSelectMacro::GetCommandText() const
{
    const TZVTreeListRow* row = ChosenMacroRow();
    if (!row)
        return QString();
    return GetMacroCommandString(m_session.settings, row->GetTag() != 0, m_context.ContextKind(), row->GetData().toString());
}

// Offered GUIDs whose macro the list does not hold are left out; a list without macros gets no
// group row.
void TfrmSelectMacro::AddListRows(bool userList, const QString& caption)
{
    const TMactoListCommand lists(m_session.settings);
    TZVTreeListRow* group = nullptr;
    for (const QString& macroID : lists.GetCasebookMacroIDs(userList, m_context.OwnerID())) {
        const QString name = lists.GetMacroName(userList, m_context.ContextKind(), macroID);
        if (name.isEmpty())
            continue;
        if (!group) {
            group = m_macros->AddRow(0, true, caption);
            group->SetIsGroup(true);
        }
        TZVTreeListRow* row = group->AddChildRow(name);
        row->SetData(macroID);
        row->SetTag(userList ? 1 : 0);
    }
}

const TZVTreeListRow* TfrmSelectMacro::ChosenMacroRow() const
{
    const TZVTreeListRow* row = m_macros->GetRow(m_macros->GetSelectedIndex());
    return row && !row->GetIsGroup() ? row : nullptr;
}

void TfrmSelectMacro::UpdateButtons()
{
    OKBtn()->setEnabled(ChosenMacroRow() != nullptr);
}

} // namespace qor
