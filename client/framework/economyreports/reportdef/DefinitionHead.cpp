/*
 * Edits the name, print definition and states of a definition. Setup stores the document and a
 * pointer to the state rows, then fills the controls; it must run before the other operations, and
 * the rows must outlive their use here. State changes go straight into the document's include or
 * exclude list, with "Exclude" deciding which. Name and print definition are only kept here, for
 * the owner to read.
 */
#include "DefinitionHead.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcReportFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "SelectStates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

using namespace EcReportFacade;
using namespace EcReportFacade::Fields;

TDefinitionHead::TDefinitionHead(const TKind& kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_name(new QLineEdit(this)), m_printDefinitions(new QComboBox(this)),
      m_states(new QListWidget(this)), m_exclude(new QCheckBox(QStringLiteral("Exclude"), this))
{
    m_name->setObjectName(kind.nameObject);
    m_printDefinitions->setObjectName(QStringLiteral("ComboBoxPrintDef"));
    m_states->setObjectName(QStringLiteral("ListBoxStates"));
    m_exclude->setObjectName(QStringLiteral("CheckBoxExcludeState"));
    auto* selectState = new QPushButton(tr("Select state"), this);
    selectState->setObjectName(QStringLiteral("ButtonSelectState"));

    auto* form = new QFormLayout(this);
    form->addRow(kind.nameCaption, m_name);
    form->addRow(tr("Print definition:"), m_printDefinitions);
    auto* stateColumn = new QVBoxLayout;
    stateColumn->addWidget(m_states);
    auto* stateButtons = new QHBoxLayout;
    stateButtons->addWidget(selectState);
    stateButtons->addWidget(m_exclude);
    stateColumn->addLayout(stateButtons);
    form->addRow(tr("States:"), stateColumn);

    connect(selectState, &QPushButton::clicked, this, &TDefinitionHead::SelectStates);
    // Uses clicked, not toggled, so that setChecked in LoadStates does not run ToggleExclude,
    // which would rewrite the document's lists while they are being loaded.
    connect(m_exclude, &QCheckBox::clicked, this, &TDefinitionHead::ToggleExclude);
    connect(m_printDefinitions, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_printDefinitionID = index < 0 ? 0 : m_printDefinitions->itemData(index).toInt(); });
}

void TDefinitionHead::Setup(const FacadeSession& facade, const TXMLEcReport& document, const DataSet& states,
                            int printDefinitionID, const QString& name)
{
    m_facade = facade;
    m_document = document;
    m_stateRows = &states;
    // Set before FillPrintDefinitions, which takes it as the definition to preselect.
    m_printDefinitionID = printDefinitionID;
    m_name->setText(name);
    FillPrintDefinitions();
    LoadStates();
}

QString TDefinitionHead::Name() const
{
    return m_name->text();
}

// Fetches the offered definitions anew and tries to keep the current choice. With 3 and 5 offered,
// 5 is found at index 2 and stays; 9 is not found, so entry 0 is chosen and the ID becomes 0.
void TDefinitionHead::FillPrintDefinitions()
{
    const int wanted = m_printDefinitionID;
    const QSignalBlocker quiet(m_printDefinitions);
    m_printDefinitions->clear();
    m_printDefinitions->addItem(tr("No print definition"), 0);
    const FacadeDataSet rows = FacadeProxy::Call(m_facade, GetPrintDefinitions, m_kind.reportItem);
    for (rows->First(); !rows->Eof(); rows->Next())
        m_printDefinitions->addItem(rows->FieldByName(kName).AsString(), rows->FieldByName(kReportDefID).AsInteger());
    const int index = m_printDefinitions->findData(wanted);
    m_printDefinitions->setCurrentIndex(index > 0 ? index : 0);
    // Signals are blocked, so the handler that normally keeps this ID does not run and it is set
    // by hand.
    m_printDefinitionID = m_printDefinitions->currentData().toInt();
}

// Shows one list only: if both have entries, the included states win. If both are empty, the list
// is empty and "Exclude" stays as it was.
void TDefinitionHead::LoadStates()
{
    m_states->clear();
    const TXMLReportCond condition = m_document->ReportCond();
    const QStringList included = condition.IncludeState().Values();
    const QStringList excluded = condition.ExcludeState().Values();
    if (!included.isEmpty()) {
        m_exclude->setChecked(false);
        m_states->addItems(included);
    } else if (!excluded.isEmpty()) {
        m_exclude->setChecked(true);
        m_states->addItems(excluded);
    }
}

// The ASCII variant changes a to z only: "skåne" becomes "SKåNE", where toUpper gives "SKÅNE". For
// "k" that is 107 - 97 + 65 = 75, "K".
QString TDefinitionHead::UpperCased(const QString& state) const
{
    if (!m_kind.asciiUpperCase)
        return state.toUpper();
    QString upper = state;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

void TDefinitionHead::SelectStates()
{
    if (m_stateRows->IsEmpty()) {
        MessageDlgWithCaption(tr("Select states"), tr("No states available in state list"), MsgDlgType::mtError, mbOK, 0, 0);
        return;
    }
    TFormSelectStates picker(this);
    picker.Setup(*m_states, *m_stateRows);
    // Cancelling leaves both the document and the shown list untouched, because nothing is cleared
    // before this point.
    if (picker.exec() != QDialog::Accepted)
        return;
    TXMLReportCond condition = m_document->ReportCond();
    TXMLReportStringList included = condition.IncludeState();
    TXMLReportStringList excluded = condition.ExcludeState();
    // Both lists are emptied though only one is refilled, so that states are never left in the
    // list "Exclude" does not point to.
    included.Clear();
    excluded.Clear();
    m_states->clear();
    const QListWidget& selected = picker.ListBoxSelectedStates();
    for (int i = 0; i < selected.count(); ++i) {
        const QString state = selected.item(i)->text().toUpper();
        m_states->addItem(state);
        (m_exclude->isChecked() ? excluded : included).Add(UpperCased(state));
    }
}

// Runs after the click has changed the checkbox, so isChecked is already the new choice. Checking
// it with states A and B shown empties the include list and writes A and B to the exclude list.
void TDefinitionHead::ToggleExclude()
{
    TXMLReportCond condition = m_document->ReportCond();
    TXMLReportStringList from = m_exclude->isChecked() ? condition.IncludeState() : condition.ExcludeState();
    TXMLReportStringList to = m_exclude->isChecked() ? condition.ExcludeState() : condition.IncludeState();
    from.Clear();
    // The target list is emptied too, since entries it already had would otherwise be doubled or
    // mixed with the shown ones.
    to.Clear();
    for (int i = 0; i < m_states->count(); ++i)
        to.Add(UpperCased(m_states->item(i)->text()));
}

} // namespace qor
