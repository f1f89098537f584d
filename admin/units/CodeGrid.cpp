/*
 * Edits an owner's codes in a two-column table, with a fixed term name on the left and the code on
 * the right. Fill loads the rows and resets the changed flag, the user edits cells through links
 * supplied by the term editor, and Collect writes the cells back into a code data set without
 * sending it to the server. The term id stored in each value cell ties these steps together. Call
 * CloseOpenEditor before Changed or Collect, so that a value still being typed is counted.
 */
#include "CodeGrid.h"

#include "AdminUnitFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVGridEditLink.h"
#include "ZVTermEditor.h"
#include "ZvTerm.h"

#include <QHeaderView>

namespace qor {

namespace {

using namespace AdminUnitFacade::Fields;

// Limit handed to the delegate for the length of a typed code.
constexpr int kCodeSize = 50;

} // namespace

TZVCodeGrid::TZVCodeGrid(const FacadeSession& session, const TCodeTermLookups& lookups, QWidget* parent)
    : QTableWidget(parent), m_session(session), m_lookups(lookups), m_delegate(new TZVEditLinkDelegate(this)),
      m_termEditor(std::make_unique<TZVTermEditor>())
{
    setObjectName(QStringLiteral("CodeGrid"));
    setColumnCount(2);
    setHorizontalHeaderLabels({tr("Codesystem"), tr("Value")});
    setColumnWidth(0, 150);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_delegate->SetMaxEditLength(kCodeSize);
    // The delegate asks for an edit link by cell, and the term editor then asks for the term's
    // details through GetTermInfo. Both callbacks capture this grid.
    m_delegate->SetOnGetEditLink([this](const QModelIndex& index) { return CodeEditLink(index); });
    setItemDelegateForColumn(1, m_delegate);
    m_termEditor->SetOnGetTermInfo(
        [this](TZVTermEditLink*, int termId, QStringList& values, TTermRecord& term) { GetTermInfo(termId, values, term); });
    m_termEditor->SetOnChange([this](TZVTermEditLink*) { m_changed = true; });
    connect(this, &QTableWidget::itemChanged, this, [this] { m_changed = true; });
}

// The members, m_termEditor among them, are destroyed before the QTableWidget base deletes the
// delegate as its child, so the editor has to be closed here.
TZVCodeGrid::~TZVCodeGrid()
{
    // An open cell editor goes before the term editor whose link made it.
    m_delegate->CloseOpenEditor();
}

void TZVCodeGrid::Fill(DataSet& terms, DataSet& codes)
{
    // Setting items emits itemChanged, which would mark the grid as changed and reach outside
    // listeners while it is only being loaded.
    const QSignalBlocker quiet(this);
    setEnabled(!terms.IsEmpty());
    setRowCount(terms.RecordCount());
    int row = 0;
    for (terms.First(); !terms.Eof(); terms.Next(), ++row) {
        const int termId = terms.FieldByName(kTermID).AsInteger();
        const QString name = terms.FieldByName(kTermName).AsString();
        const QString description = terms.FieldByName(kDescription).AsString();
        auto* term = new QTableWidgetItem(name);
        // Enabled but neither editable nor selectable, so the term name stays fixed despite
        // AllEditTriggers.
        term->setFlags(Qt::ItemIsEnabled);
        term->setToolTip(description.isEmpty() ? name : name + QStringLiteral("\r\n") + description);
        setItem(row, 0, term);
        // Locate moves codes to the term's row, and the code is read from there. A term without a
        // code gets an empty cell.
        auto* value = new QTableWidgetItem(codes.Locate(kTermID, termId) ? codes.FieldByName(kCode).AsString() : QString());
        value->setData(Qt::UserRole, termId);
        setItem(row, 1, value);
    }
    m_changed = false;
}

// The stored row and the cell decide each case: an empty cell deletes a stored row or skips a
// missing one, a filled cell edits or appends. Trimming serves only the emptiness test, so three
// spaces count as empty, while " A1" is stored with its leading space.
void TZVCodeGrid::Collect(DataSet& codes, const QString& ownerField, int ownerId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem* value = item(row, 1);
        const int termId = value->data(Qt::UserRole).toInt();
        const bool stored = codes.Locate(kTermID, termId);
        if (value->text().trimmed().isEmpty()) {
            if (stored)
                codes.Delete();
            continue;
        }
        if (stored)
            codes.Edit();
        else
            codes.Append();
        codes.FieldByName(kTermID).SetAsInteger(termId);
        codes.FieldByName(kCode).SetAsString(value->text());
        codes.FieldByName(ownerField).SetAsInteger(ownerId);
        codes.Post();
    }
}

void TZVCodeGrid::CloseOpenEditor()
{
    m_delegate->CloseOpenEditor();
}

TRemoteFacade TZVCodeGrid::Lookups() const
{
    return TRemoteFacade(m_lookups.coClass, m_session.serverName);
}

TZVEditLink* TZVCodeGrid::CodeEditLink(const QModelIndex& index)
{
    // Only the value column has an edit link; its term's input kind is fetched from the server on
    // each request and picks the link.
    if (index.column() != 1)
        return nullptr;
    const int termId = item(index.row(), 1)->data(Qt::UserRole).toInt();
    const FacadeDataSet key = Lookups().Call(m_session.ticket, m_lookups.termKey, termId);
    return m_termEditor->GetEditLink(TermInputKindFromText(key->FieldByName(kInputType).AsString()), termId);
}

// Makes one call for the key, one for the list of value ids and one more per value, so a term with
// three values costs five calls, all on one facade object. A value named Left with id 7 is
// appended to values as "Left=7".
void TZVCodeGrid::GetTermInfo(int termId, QStringList& values, TTermRecord& term)
{
    const TRemoteFacade lookups = Lookups();
    const FacadeDataSet key = lookups.Call(m_session.ticket, m_lookups.termKey, termId);
    term.termId = termId;
    term.regExp = key->FieldByName(kRegExp).AsString();
    term.kind = TermInputKindFromText(key->FieldByName(kInputType).AsString());
    term.unit = key->FieldByName(kUnit).AsString();
    term.name.clear();
    term.description.clear();
    const FacadeDataSet valueIds = lookups.Call(m_session.ticket, m_lookups.termValues, termId);
    for (valueIds->First(); !valueIds->Eof(); valueIds->Next()) {
        const int valueId = valueIds->FieldByName(kValueID).AsInteger();
        const FacadeDataSet value = lookups.Call(m_session.ticket, m_lookups.termValue, valueId);
        values << value->FieldByName(kTermName).AsString() + u'=' + QString::number(valueId);
    }
}

} // namespace qor
