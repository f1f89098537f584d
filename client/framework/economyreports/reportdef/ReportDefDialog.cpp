/*
 * Edits one economy report or list definition as a document held in memory and stores it through
 * the facade. LoadDefinition comes first: it fetches the lookup datasets, opens or creates the
 * document and builds the panels that fit the kind. The panels work on that one document, so
 * StoreDefinition has them write their pending input before it serialises the document into a
 * dataset record. In instant mode neither a head nor an output panel is built, and loading stores
 * the definition right away.
 */
#include "ReportDefDialog.h"

#include "ConditionEditor.h"
#include "ConditionGrid.h"
#include "ConditionList.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DefinitionHead.h"
#include "EcReportFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ReportDefOutput.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

using namespace EcReportFacade;
using namespace EcReportFacade::Fields;

TFrameListHead::TFrameListHead(QWidget* parent)
    : QWidget(parent),
      m_head(new TDefinitionHead(
          {tr("List name:"), QStringLiteral("EditListName"), QString::fromLatin1(kTransListPerArticleItem), false}, this))
{
    setObjectName(QStringLiteral("FrameListHead"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_head);
}

// Calls OnConditionSelected itself, so the callback has to be assigned before Setup. The condition
// IDs are assigned before the head gets the document. A document without row conditions selects
// nothing.
void TFrameListHead::Setup(const FacadeSession& facade, const TXMLEcReport& document, const DataSet& states,
                           int printDefinitionID, const QString& name)
{
    AssignEcReportConditionIDs(document);
    m_head->Setup(facade, document, states, printDefinitionID, name);
    if (document.RowCond().Count() > 0 && OnConditionSelected)
        OnConditionSelected(document.RowCond().Item(0));
}

// The condition editor takes m_mainPanel as its parent, which relies on m_mainPanel being
// declared, and so initialised, before m_condition.
TFormEconomyReportDef::TFormEconomyReportDef(QWidget* owner)
    : TZVStoredPosForm(owner), m_headPanel(new QWidget(this)), m_mainPanel(new QWidget(this)),
      m_condition(new TFrameCondition(m_mainPanel))
{
    setObjectName(QStringLiteral("FormEconomyReportDef"));
    setWindowTitle(tr("Report definition"));
    auto* headLayout = new QVBoxLayout(m_headPanel);
    headLayout->setContentsMargins(0, 0, 0, 0);
    auto* mainLayout = new QVBoxLayout(m_mainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_condition);
    m_condition->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headPanel);
    layout->addWidget(m_mainPanel, 1);
    layout->addWidget(buttons);
    // OK does not close the dialog by itself. Only a successful StoreDefinition accepts it, so
    // refused input stays open for correction.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormEconomyReportDef::ButtonOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defaulted here because destroying the owned datasets needs the complete DataSet type, which the
// header only declares.
TFormEconomyReportDef::~TFormEconomyReportDef() = default;

// The dialog owns the results for its whole life, since the output frame keeps a plain pointer to
// m_items.
void TFormEconomyReportDef::FetchLookups()
{
    m_items = FacadeProxy::Call(m_facade, GetReportItems, m_ecModuleID);
    m_articles = FacadeProxy::Call(m_facade, GetReportArticles, m_ecModuleID);
    m_itemTypes = FacadeProxy::Call(m_facade, GetReportItemTypes, m_ecModuleID);
    m_states = FacadeProxy::Call(m_facade, GetReportStates);
}

// A caller's dataset that has a row wins over the id; the stored record is fetched only when that
// dataset is null or empty. An id without a record ends in an exception, before any document
// exists.
void TFormEconomyReportDef::OpenExisting()
{
    DataSet* record = m_reportData;
    if (!record || record->IsEmpty()) {
        m_ownReportData = FacadeProxy::Call(m_facade, GetEcReportRecord, m_ecReportID);
        record = m_ownReportData.get();
    }
    if (record->IsEmpty())
        throw Exception(tr("The report definition does not exist any more"));
    record->First();
    m_document = LoadEcReport(record->FieldByName(kReportDef).AsString().toUtf8());
}

// Starts the document with one row and one column condition, so that LoadDefinition can show row
// condition 0 in instant mode. A dataset passed by the caller stays the target.
void TFormEconomyReportDef::CreateNew()
{
    if (!m_reportData) {
        m_ownReportData = FacadeProxy::Call(m_facade, NewEcReportRecord);
        m_reportData = m_ownReportData.get();
    }
    m_document = NewEcReport();
    const TXMLEcReport& document = m_document->Root();
    InitReportCondition(document.RowCond().Add(), 1, 1, false);
    InitReportCondition(document.ColCond().Add(), 1, 2, m_kind == dkList);
}

void TFormEconomyReportDef::LoadDefinition(int ecModuleID, DataSet* reportData, bool instant, int printDefinitionID, TKind kind,
                                           const QString& name, int ecReportID)
{
    m_ecModuleID = ecModuleID;
    m_reportData = reportData;
    m_instant = instant;
    m_printDefinitionID = printDefinitionID;
    // An instant definition is stored as a list, type 2, whatever kind the caller passes.
    m_kind = instant ? dkList : kind;
    m_name = name;
    m_ecReportID = ecReportID;
    FetchLookups();
    // With a null or empty dataset, id 0 makes a new definition and id 7 opens record 7.
    if ((reportData && !reportData->IsEmpty()) || ecReportID != 0)
        OpenExisting();
    else
        CreateNew();
    m_condition->Setup(*m_items, *m_articles, *m_itemTypes);
    const TXMLEcReport& document = m_document->Root();

    if (m_instant) {
        // The editor needs the condition before storing, because StoreDefinition begins by writing
        // the editor's condition.
        ShowCondition(document.RowCond().Item(0));
        StoreDefinition();
    } else if (m_kind == dkReport) {
        m_conditionList = new TFrameConditionList(m_headPanel);
        m_headPanel->layout()->addWidget(m_conditionList);
        m_conditionList->OnConditionSelected = [this](const TXMLConditionType& c) { ShowCondition(c); };
        m_conditionList->OnConditionDeleting = [this](const TXMLConditionType& c) { m_condition->ForgetCondition(c); };
        // The signal arrives after the switch and names only the new page, so m_page remembers the
        // one being left. The output cells are written before UpdatePages can rebuild the output
        // grid from the document.
        connect(&m_conditionList->PageControlConditionList(), &QTabWidget::currentChanged, this, [this](int page) {
            PageChanging(m_page);
            m_page = page;
            UpdatePages();
        });
        m_conditionList->Setup(m_facade, document, *m_states, printDefinitionID, name);
        m_output = new TFrameReportDefOutput(m_mainPanel);
        m_mainPanel->layout()->addWidget(m_output);
        m_output->hide();
    } else {
        m_listHead = new TFrameListHead(m_headPanel);
        m_headPanel->layout()->addWidget(m_listHead);
        m_listHead->OnConditionSelected = [this](const TXMLConditionType& c) { ShowCondition(c); };
        m_listHead->Setup(m_facade, document, *m_states, printDefinitionID, name);
    }
    UpdatePages();
}

void TFormEconomyReportDef::ShowCondition(const TXMLConditionType& condition)
{
    m_condition->SetCondition(condition);
}

// Shows either the condition editor or the output grid in the main panel. List definitions and
// instant mode have no condition list and so only the editor. The output grid is rebuilt on each
// entry to its page, which picks up conditions changed in the meantime.
void TFormEconomyReportDef::UpdatePages()
{
    if (!m_conditionList) {
        m_condition->show();
        return;
    }
    const int page = m_conditionList->PageControlConditionList().currentIndex();
    m_conditionList->ButtonNew().show();
    m_conditionList->ButtonDelete().show();
    if (page != TFrameConditionList::pgOutput) {
        m_condition->show();
        m_output->hide();
        if (page == TFrameConditionList::pgRows)
            m_conditionList->SelectRowCondition();
        else
            m_conditionList->SelectColumnCondition();
        return;
    }
    m_condition->hide();
    // Until Setup has finished, cell changes caused by the rebuilding must not reach the item
    // chooser.
    m_output->MarkNotReady();
    m_output->show();
    m_output->Setup(m_document->Root(), *m_items, m_conditionList->RowGrid(), m_conditionList->ColumnGrid());
}

void TFormEconomyReportDef::PageChanging(int leaving)
{
    // A refused check leaves the document's output cells as they were; the page changes anyway.
    if (leaving == TFrameConditionList::pgOutput && m_output)
        m_output->CheckAndWrite();
}

// Fetches the record again rather than reusing the one read on opening. It is returned in edit or
// append state, for the caller to fill and post.
std::unique_ptr<DataSet> TFormEconomyReportDef::EditedRecord() const
{
    if (m_ecReportID != 0) {
        std::unique_ptr<DataSet> record = FacadeProxy::Call(m_facade, GetEcReportRecord, m_ecReportID);
        if (record->IsEmpty())
            throw Exception(tr("The report definition does not exist any more"));
        record->First();
        record->Edit();
        return record;
    }
    std::unique_ptr<DataSet> record = FacadeProxy::Call(m_facade, NewEcReportRecord);
    record->Append();
    record->FieldByName(kEcModuleID).SetAsInteger(m_ecModuleID);
    return record;
}

void TFormEconomyReportDef::WriteRecord(DataSet& record, const QString& name) const
{
    // Instant mode passes a null name to leave the field as it is; an empty name that is not null
    // is written.
    if (!name.isNull())
        record.FieldByName(kName).SetAsString(name);
    record.FieldByName(kType).SetAsInteger(m_kind);
    record.FieldByName(kActive).SetAsBoolean(true);
    record.FieldByName(kReportDef).SetAsString(m_document->ToString());
}

// The editor's input goes into the document first, then the output cells and sort orders, and only
// then is the document serialised. A refused output check returns before any record is fetched,
// with the dialog still open.
bool TFormEconomyReportDef::StoreDefinition()
{
    m_condition->WriteCondition();
    if (m_instant) {
        // A dataset without fields first gets the field definitions of a report record, which the
        // field access below needs.
        if (m_reportData->FieldCount() == 0)
            CopyFieldDefs(*m_reportData, *FacadeProxy::Call(m_facade, NewEcReportRecord),
                          {kEcReportID, kEcModuleID, kName, kReportDefID, kType, kActive, kReportDef});
        // The instant dataset holds its definition in the first row, which is added once and
        // overwritten afterwards.
        if (m_reportData->IsEmpty()) {
            m_reportData->Append();
            m_reportData->FieldByName(kEcModuleID).SetAsInteger(m_ecModuleID);
        } else {
            m_reportData->First();
            m_reportData->Edit();
        }
        WriteRecord(*m_reportData, QString());
        m_reportData->Post();
        accept();
        return true;
    }
    if (m_kind == dkReport) {
        // This succeeds without touching the document when the output page was never shown, so
        // stored output cells survive.
        if (!m_output->CheckAndWrite())
            return false;
        m_conditionList->WriteSortOrders();
    }
    const TDefinitionHead& head = m_conditionList ? m_conditionList->Head() : m_listHead->Head();
    std::unique_ptr<DataSet> record = EditedRecord();
    WriteRecord(*record, head.Name());
    // Zero or a negative id stands for no print definition and is stored as a cleared field, not
    // as a number.
    if (head.PrintDefinitionID() > 0)
        record->FieldByName(kReportDefID).SetAsInteger(head.PrintDefinitionID());
    else
        record->FieldByName(kReportDefID).Clear();
    record->Post();
    // The returned id replaces the 0 of a new definition, so storing again would edit that record
    // instead of adding another.
    m_ecReportID = FacadeProxy::Call(m_facade, SaveEcReports, *record);
    accept();
    return true;
}

void TFormEconomyReportDef::ButtonOKClick()
{
    ReportingFailures([this] {
        if (!m_instant) {
            const TDefinitionHead& head = m_conditionList ? m_conditionList->Head() : m_listHead->Head();
            // Trimming serves the test only: a name of blanks is refused, while an accepted name
            // is passed on untrimmed.
            if (head.Name().trimmed().isEmpty()) {
                ShowMessageDlg(tr("Report/list name must not be empty."), MsgDlgType::mtWarning, mbOK);
                return;
            }
        }
        StoreDefinition();
    });
}

} // namespace qor
