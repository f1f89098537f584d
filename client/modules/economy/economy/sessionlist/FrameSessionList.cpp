#include "FrameSessionList.h"

#include "AddressFacade.h"
#include "Clock.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EcReportFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ListExport.h"
#include "SelectListPrintOut.h"
#include "SessionListColumns.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kSessionListHelpContext = 113016;
const QString kTransList = QStringLiteral("Economy_TransList");
const QString kTransListPerArticle = QStringLiteral("Economy_TransListPerArticle");

template <typename Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QString CellText(const DataSet& row, const QString& fieldName)
{
    const Field* field = row.FindField(fieldName);
    if (!field || field->IsNull())
        return {};
    switch (field->DataType()) {
    case FieldType::Currency:
        return EcAmountText(field->AsCurrencyRaw());
    case FieldType::DateTime: {
        const QDateTime when = field->AsDateTime();
        return DateToShortStr(when.time() != QTime(0, 0), when);
    }
    default:
        return field->AsString();
    }
}

// The article lines' cells of the transaction view by TrMainID, in their order.
QHash<int, QList<QStringList>> LineCellsByTransaction(DataSet& lines)
{
    QHash<int, QList<QStringList>> cells;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        QStringList texts;
        for (const TSessionListColumn& column : TransactionLineColumns())
            texts << CellText(lines, column.field);
        cells[lines.FieldByName(kTrMainID).AsInteger()] << texts;
    }
    return cells;
}

QStringList Captions(const QList<TSessionListColumn>& columns, const QString& unitCaption)
{
    QStringList captions;
    for (const TSessionListColumn& column : columns)
        captions << (column.caption == kUnitCaption ? unitCaption : column.caption);
    return captions;
}

void SetColumnCaptions(TZVTreeList& grid, const QList<TSessionListColumn>& columns, const QString& unitCaption)
{
    const QStringList captions = Captions(columns, unitCaption);
    grid.SetColCount(int(captions.size()));
    for (int index = 0; index < captions.size(); ++index)
        grid.GetColumn(index)->SetCaption(captions.at(index));
}

QList<int> VisibleColumns(const TZVTreeList& grid)
{
    QList<int> visible;
    for (int index = 0; index < grid.GetColCount(); ++index) {
        if (grid.GetColumn(index)->GetVisible())
            visible << index;
    }
    return visible;
}

QStringList CellTexts(const TZVTreeListRow& row, const QList<int>& columns)
{
    QStringList texts;
    for (const int column : columns)
        texts << row.GetCell(column)->GetText();
    return texts;
}

QList<TSessionListColumn> TransactionGridColumns()
{
    return ManagedPaymentColumns() + AlwaysShownPaymentColumns();
}

QList<TSessionListColumn> ArticleGridColumns()
{
    return ManagedArticleColumns() + AlwaysShownArticleColumns();
}

void SetCells(TZVTreeListRow& row, const QStringList& texts)
{
    for (int index = 0; index < texts.size(); ++index)
        row.GetCell(index)->SetText(texts.at(index));
}

// Listed rows under the text of their group.
using TListedGroups = QList<QPair<QString, QList<const TListedRow*>>>;

// The rows to list, each once under a group per text of the group column (-1: no groups) in the
// order the groups first occur, and only those whose filter column's text holds the filter text
// (-1 or empty: all).
TListedGroups GroupedRows(const QList<TListedRow>& rows, int groupColumn, int filterColumn, const QString& filterText)
{
    const bool filtered = filterColumn >= 0 && !filterText.isEmpty();
    TListedGroups groups;
    for (const TListedRow& row : rows) {
        if (filtered && !row.cells.value(filterColumn).contains(filterText, Qt::CaseInsensitive))
            continue;
        const QString group = groupColumn >= 0 ? row.cells.value(groupColumn) : QString();
        auto found = std::find_if(groups.begin(), groups.end(), [&group](const auto& listed) { return listed.first == group; });
        if (found == groups.end())
            found = groups.insert(groups.end(), {group, {}});
        found->second << &row;
    }
    return groups;
}

} // namespace

TFrameSessionList::TFrameSessionList(int ecModuleId, const FacadeSession& ecClient, QWidget* parent, TZVParty* party)
    : QFrame(parent), m_ecModuleId(ecModuleId), m_ecClient(ecClient), m_party(party),
      m_data([](int dataId) { return dataId < 1 ? QString() : SessionFrameData().GetUserByDataID(dataId).Name(); },
             [](int unitId) { return SessionFrameData().GetUnit(unitId).name; })
{
    setObjectName(QStringLiteral("FrameSessionList"));
    SetHelpContext(this, kSessionListHelpContext);
    auto* top = Named(new QWidget(this), QStringLiteral("PanelTop"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 2, 4, 2);
    topLayout->addWidget(Named(new QLabel(tr("List"), top), QStringLiteral("LabelList")));
    m_listType = Named(new QLabel(tr(" - payments"), top), QStringLiteral("LabelListType"));
    topLayout->addWidget(m_listType);
    topLayout->addStretch();
    BuildGrids();
    m_panel = BuildPanel();

    auto* grids = new QVBoxLayout;
    grids->setContentsMargins(0, 0, 0, 0);
    grids->addWidget(top);
    grids->addWidget(BuildListOptionBars());
    grids->addWidget(m_transactionGrid, 1);
    grids->addWidget(m_articleGrid, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grids, 1);
    layout->addWidget(m_panel);
    m_articleGrid->hide();
    EnableArticleBoxes(false);
}

TFrameSessionList::~TFrameSessionList() = default;

void TFrameSessionList::BuildGrids()
{
    m_transactionGrid = Named(new TZVTreeList(this), QStringLiteral("cxGrid1"));
    m_articleGrid = Named(new TZVTreeList(this), QStringLiteral("cxGrid2"));
    SetColumnCaptions(*m_transactionGrid, TransactionGridColumns(), UnitCaption());
    SetColumnCaptions(*m_articleGrid, ArticleGridColumns(), UnitCaption());
    for (TZVTreeList* grid : {m_transactionGrid, m_articleGrid}) {
        grid->ApplyWorkspaceColors();
        grid->SetOnRowDblClick([this](TZVTreeListRow&) { OpenCurrentTransaction(); });
        grid->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                key = 0;
                OpenCurrentTransaction();
            }
        });
    }
}

QWidget* TFrameSessionList::BuildPanel()
{
    auto* panel = Named(new QWidget(this), QStringLiteral("PanelListSetting"));
    auto* scroll = Named(new QScrollArea(panel), QStringLiteral("ScrollBox2"));
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content);
    auto* update = Named(new QPushButton(tr("Update"), content), QStringLiteral("ButtonUpdate"));
    connect(update, &QPushButton::clicked, this, [this] { Update(); });
    contentLayout->addWidget(update);
    auto* options = Named(new QGroupBox(tr("List options"), content), QStringLiteral("GroupBoxListOptions"));
    auto* fields = Named(new QGroupBox(tr("Select fields"), content), QStringLiteral("GroupBoxSelectFields"));
    auto* optionsLayout = new QVBoxLayout(options);
    auto* fieldsLayout = new QVBoxLayout(fields);
    const QStringList listOptions = {kShowEnableFilter, kShowEnableGrouping, kShowViewAsArticle};
    for (const TSessionListBox& box : SessionListBoxes()) {
        auto* check = Named(new QCheckBox(box.caption == kUnitCaption ? UnitCaption() : box.caption, content), box.name);
        check->setChecked(m_choices.IsTicked(box.name));
        connect(check, &QCheckBox::toggled, this, [this, name = box.name](bool on) { m_choices.SetTicked(name, on); });
        (listOptions.contains(box.name) ? optionsLayout : fieldsLayout)->addWidget(check);
        m_boxes.insert(box.name, check);
    }
    connect(m_boxes.value(kShowViewAsArticle), &QCheckBox::clicked, this, [this](bool on) { EnableArticleBoxes(on); });
    contentLayout->addWidget(options);
    contentLayout->addWidget(fields);
    contentLayout->addStretch();
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return panel;
}

QString TFrameSessionList::UnitCaption() const
{
    return m_settings ? m_settings->EcUnitCaption() : GenericCashRegisterUnitCaption();
}

void TFrameSessionList::SetEcModuleSettings(IXMLEcModuleCommonSettings settings)
{
    m_settings = std::move(settings);
    const QString caption = UnitCaption();
    m_boxes.value(QStringLiteral("ShowEconomyUnit"))->setText(caption);
    SetColumnCaptions(*m_transactionGrid, TransactionGridColumns(), caption);
    SetColumnCaptions(*m_articleGrid, ArticleGridColumns(), caption);
    ApplyPaymentColumns();
    ApplyArticleColumns();
}

void TFrameSessionList::EnableArticleBoxes(bool articleView)
{
    m_boxes.value(kShowTax)->setEnabled(!articleView);
    for (const TSessionListBox& box : SessionListBoxes()) {
        if (box.articleOnly)
            m_boxes.value(box.name)->setEnabled(articleView);
    }
}

void TFrameSessionList::ApplyColumns(TZVTreeList& grid, const QList<TSessionListColumn>& managed,
                                     QList<TSessionListColumn> TSessionListBox::*columns)
{
    for (int index = 0; index < managed.size(); ++index)
        grid.GetColumn(index)->SetVisible(false);
    for (const TSessionListBox& box : SessionListBoxes()) {
        if (!m_choices.IsTicked(box.name))
            continue;
        for (const TSessionListColumn& column : box.*columns)
            grid.GetColumn(int(managed.indexOf(column)))->SetVisible(true);
    }
}

void TFrameSessionList::ApplyPaymentColumns()
{
    ApplyColumns(*m_transactionGrid, ManagedPaymentColumns(), &TSessionListBox::paymentColumns);
}

void TFrameSessionList::ApplyArticleColumns()
{
    ApplyColumns(*m_articleGrid, ManagedArticleColumns(), &TSessionListBox::articleColumns);
}

void TFrameSessionList::SaveColumnChoices()
{
    // Kept in the client's settings tree, when there is a session.
    if (TZVFrameData* session = FrameData(); session && session->Settings())
        m_choices.Save(*session->Settings());
}

void TFrameSessionList::LoadColumnChoices()
{
    if (TZVFrameData* session = FrameData(); session && session->Settings())
        m_choices.Load(*session->Settings());
    for (auto box = m_boxes.cbegin(); box != m_boxes.cend(); ++box) {
        const QSignalBlocker quiet(box.value());
        box.value()->setChecked(m_choices.IsTicked(box.key()));
    }
}

void TFrameSessionList::Update()
{
    ApplyListOptions();
    ApplyPaymentColumns();
    ApplyArticleColumns();
    ShowTransactionView();
    SaveColumnChoices();
}

QWidget* TFrameSessionList::BuildListOptionBars()
{
    auto* bars = new QWidget(this);
    auto* layout = new QHBoxLayout(bars);
    layout->setContentsMargins(4, 0, 4, 0);
    m_groupBox = Named(new QWidget(bars), QStringLiteral("GroupByBox"));
    m_groupColumn = Named(new QComboBox(m_groupBox), QStringLiteral("ComboBoxGroupBy"));
    auto* groupLayout = new QHBoxLayout(m_groupBox);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(new QLabel(tr("Group by:"), m_groupBox));
    groupLayout->addWidget(m_groupColumn);
    m_filterBox = Named(new QWidget(bars), QStringLiteral("FilterBox"));
    m_filterColumn = Named(new QComboBox(m_filterBox), QStringLiteral("ComboBoxFilterColumn"));
    m_filterText = Named(new QLineEdit(m_filterBox), QStringLiteral("EditFilterText"));
    auto* filterLayout = new QHBoxLayout(m_filterBox);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->addWidget(new QLabel(tr("Filter:"), m_filterBox));
    filterLayout->addWidget(m_filterColumn);
    filterLayout->addWidget(m_filterText, 1);
    layout->addWidget(m_groupBox);
    layout->addWidget(m_filterBox, 1);
    for (QComboBox* choice : {m_groupColumn, m_filterColumn})
        connect(choice, &QComboBox::activated, this, [this] { PutListedRows(); });
    connect(m_filterText, &QLineEdit::textChanged, this, [this] { PutListedRows(); });
    m_groupBox->hide();
    m_filterBox->hide();
    return bars;
}

void TFrameSessionList::ApplyListOptions()
{
    m_grouping = m_choices.IsTicked(kShowEnableGrouping);
    m_filtering = m_choices.IsTicked(kShowEnableFilter);
    m_groupBox->setVisible(m_grouping);
    m_filterBox->setVisible(m_filtering);
    if (!m_grouping)
        m_groupColumn->setCurrentIndex(0);
    if (!m_filtering) {
        const QSignalBlocker quiet(m_filterText);
        m_filterText->clear();
        m_filterColumn->setCurrentIndex(0);
    }
}

void TFrameSessionList::FillColumnChoices()
{
    const TZVTreeList& grid = m_showsArticles ? *m_articleGrid : *m_transactionGrid;
    for (QComboBox* choice : {m_groupColumn, m_filterColumn}) {
        const QSignalBlocker quiet(choice);
        const QString chosen = choice->currentText();
        choice->clear();
        choice->addItem(QString(), -1);
        for (int index = 0; index < grid.GetColCount(); ++index) {
            if (grid.GetColumn(index)->GetVisible())
                choice->addItem(grid.GetColumn(index)->GetCaption(), index);
        }
        choice->setCurrentIndex(std::max(0, choice->findText(chosen)));
    }
}

QString TFrameSessionList::ListTypeText() const
{
    return m_listType->text();
}

void TFrameSessionList::LoadTransactions(const TLoadRequest& request)
{
    const FacadeSession& facade = m_ecClient;
    const bool first = !m_data.HasPaymentItems();
    if (first)
        m_data.SetPaymentItems(*FacadeProxy::Call(facade, EcClientFacade::GetEcPaymentTypes, m_ecModuleId, 0));
    FacadeDataSet transactions;
    FacadeDataSet lines;
    if (request.mode == TMode::Period)
        std::tie(transactions, lines) = FacadeProxy::Call(facade, EcClientFacade::GetTransactionList, m_ecModuleId,
                                                          request.fromDate, request.toDate, 0);
    else if (request.mode == TMode::Session)
        std::tie(transactions, lines) = FacadeProxy::Call(facade, EcClientFacade::GetTransactionList, m_ecModuleId,
                                                          EmptyListDate(), LargestListDate(), request.trSessionId);
    else
        std::tie(transactions, lines) = FacadeProxy::Call(facade, EcReportFacade::GetTransactionsByArticles,
                                                          EcReportFacade::IdSelection{request.trArticleIds});
    if (!m_loaded) {
        m_headerSessionId = request.trSessionId;
        m_headerCashRegId = request.ecCashRegId;
        m_headerCashRegName = request.cashRegisterName;
        m_loaded = true;
    }
    m_header = request;
    m_data.Load(*transactions, *lines);
    ShowTransactionView();
}

void TFrameSessionList::ShowTransactionView()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_showsArticles = m_choices.IsTicked(kShowViewAsArticle);
    EnableArticleBoxes(m_showsArticles);
    m_data.FilterShownView(m_showsArticles);
    FillColumnChoices();
    if (m_showsArticles) {
        m_transactionGrid->hide();
        m_transactionGrid->Clear();
        FillArticleGrid();
        m_articleGrid->show();
        m_listType->setText(tr(" - articles"));
    } else {
        m_articleGrid->hide();
        m_articleGrid->Clear();
        FillTransactionGrid();
        m_transactionGrid->show();
        m_listType->setText(tr(" - payments"));
    }
}

void TFrameSessionList::FillTransactionGrid()
{
    const QHash<int, QList<QStringList>> lineCells = LineCellsByTransaction(m_data.TrArticleList());
    const QList<TSessionListColumn> shown = TransactionGridColumns();
    QList<TListedRow> rows;
    DataSet& transactions = m_data.TrMainList();
    for (transactions.First(); !transactions.Eof(); transactions.Next()) {
        TListedRow row;
        row.trMainId = transactions.FieldByName(kTrMainID).AsInteger();
        for (const TSessionListColumn& column : shown)
            row.cells << CellText(transactions, column.field);
        row.lines = lineCells.value(row.trMainId);
        rows << row;
    }
    m_transactionRows = rows;
    PutListedRows();
}

void TFrameSessionList::FillArticleGrid()
{
    const QList<TSessionListColumn> columns = ArticleGridColumns();
    QList<TListedRow> rows;
    DataSet& lines = m_data.ArticleExtended();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        TListedRow row;
        row.trMainId = lines.FieldByName(kTrMainID).AsInteger();
        for (const TSessionListColumn& column : columns)
            row.cells << CellText(lines, column.field);
        rows << row;
    }
    m_articleRows = rows;
    PutListedRows();
}

void TFrameSessionList::PutListedRows()
{
    const auto columnOf = [](const QComboBox& choice) { return choice.currentIndex() > 0 ? choice.currentData().toInt() : -1; };
    TZVTreeList& grid = m_showsArticles ? *m_articleGrid : *m_transactionGrid;
    const int groupColumn = m_grouping ? columnOf(*m_groupColumn) : -1;
    grid.BeginUpdate();
    const auto endUpdate = qScopeGuard([&grid] { grid.EndUpdate(); });
    grid.Clear();
    const int level = groupColumn >= 0 ? 1 : 0;
    TZVTreeListRow* last = nullptr;
    for (const auto& [group, rows] : GroupedRows(m_showsArticles ? m_articleRows : m_transactionRows, groupColumn,
                                                 m_filtering ? columnOf(*m_filterColumn) : -1, m_filterText->text())) {
        if (groupColumn >= 0)
            grid.AddRow(0, true, group)->SetIsGroup(true);
        for (const TListedRow* row : rows) {
            last = grid.AddRow(level, true, QString());
            last->SetTag(row->trMainId);
            SetCells(*last, row->cells);
            if (!row->lines.isEmpty())
                PutLines(grid.AddDetail(*last), row->trMainId, row->lines);
        }
    }
    if (groupColumn >= 0)
        grid.ExpandMarkedRows();
    if (last)
        grid.SetSelectedIndex(last->GetAbsoluteIndex());
}

void TFrameSessionList::PutLines(TZVTreeList& detail, int trMainId, const QList<QStringList>& lines)
{
    detail.setObjectName(QStringLiteral("cxGrid1DBTableView2"));
    SetColumnCaptions(detail, TransactionLineColumns(), UnitCaption());
    for (const QStringList& line : lines)
        SetCells(*detail.AddRow(0, false, QString()), line);
    for (int column = 0; column < detail.GetColCount(); ++column)
        detail.WidenColumnsToContent({column});
    detail.SetOnRowDblClick([this, trMainId](TZVTreeListRow&) { OpenTransaction(trMainId); });
    detail.SetOnKeyDown([this, trMainId](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            OpenTransaction(trMainId);
        }
    });
}

void TFrameSessionList::OpenCurrentTransaction()
{
    TZVTreeList& grid = m_showsArticles ? *m_articleGrid : *m_transactionGrid;
    const TZVTreeListRow* row = grid.GetRow(grid.GetSelectedIndex());
    // The row of a transaction's lines opens that transaction.
    if (row && row->GetIsDetail())
        row = row->GetParent();
    if (row)
        OpenTransaction(row->GetTag());
}

void TFrameSessionList::OpenTransaction(int trMainId)
{
    DataSet& transactions = m_data.TrMainList();
    if (!m_data.LocateTransaction(trMainId))
        return;
    TReceiptHooks hooks;
    hooks.onViewClaim = [this](int trArticleClaimId) {
        if (OnViewClaim)
            OnViewClaim(trArticleClaimId);
    };
    if (OnCancel)
        hooks.onCancel = OnCancel;
    if (OnRefund)
        hooks.onRefund = OnRefund;
    const QString cashRegName = transactions.FieldByName(kCashRegName).AsString();
    if (m_openTransaction) {
        m_openTransaction(trMainId, cashRegName, hooks);
        return;
    }
    IFrameDataServices* frameData = m_party && m_party->FrameData() ? m_party->FrameData() : &SessionFrameData();
    ShowTransaction(*frameData, trMainId, m_party, cashRegName, m_settings, hooks);
}

TListTable TFrameSessionList::ShownTable() const
{
    const TZVTreeList& grid = m_showsArticles ? *m_articleGrid : *m_transactionGrid;
    const QList<int> columns = VisibleColumns(grid);
    // The article lines of a transaction follow it, in their columns right of the transaction's.
    const QStringList lineCaptions = m_showsArticles ? QStringList() : Captions(TransactionLineColumns(), UnitCaption());
    TListTable table;
    for (const int column : columns)
        table.captions << grid.GetColumn(column)->GetCaption();
    table.captions << lineCaptions;
    for (int index = 0; index < grid.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *grid.GetRow(index);
        if (!row.GetIsDetail()) {
            table.rows << CellTexts(row, columns) + QStringList(QList<QString>(lineCaptions.size()));
            continue;
        }
        const TZVTreeList& lines = *grid.GetDetail(*row.GetParent());
        const QList<int> lineColumns = VisibleColumns(lines);
        for (int line = 0; line < lines.GetRowCount(); ++line)
            table.rows << QStringList(QList<QString>(columns.size())) + CellTexts(*lines.GetRow(line), lineColumns);
    }
    return table;
}

std::unique_ptr<DataSet> TFrameSessionList::HeaderInformation()
{
    auto header = std::make_unique<DataSet>();
    const auto text = [](const char* name, int size) { return FieldDef{QString::fromLatin1(name), FieldType::String, size}; };
    const auto typed = [](const char* name, FieldType type) { return FieldDef{QString::fromLatin1(name), type}; };
    for (const FieldDef& def :
         {text("ListName", 50), text("ApplicationName", 50), typed("Created", FieldType::DateTime),
          typed("SessionID", FieldType::Integer), typed("FromDate", FieldType::DateTime), typed("ToDate", FieldType::DateTime),
          text("CashRegisterName", 50), typed("CashRegisterID", FieldType::Integer), text("CashRegisters", 500),
          text("CashRegUnits", 500), text("ResponsibleCareProviders", 500), text("Cashiers", 500), text("States", 500),
          text("Cities", 500), typed("FirstArticleDate", FieldType::DateTime), typed("LastArticleDate", FieldType::DateTime)})
        header->AddFieldDef(def);
    header->Append();
    const auto set = [&header](const char* name, const QVariant& value) {
        header->FieldByName(QString::fromLatin1(name)).SetValue(value);
    };
    set("ListName", m_header.listName.left(50));
    set("Created", CurrentClock().Now());
    set("ApplicationName", m_header.applicationName.left(50));
    set("SessionID", m_headerSessionId);
    set("CashRegisterID", m_headerCashRegId);
    set("CashRegisterName", m_headerCashRegName.left(50));
    set("CashRegisters", m_header.cashRegisters.left(500));
    set("CashRegUnits", m_header.cashRegUnits.left(500));
    set("ResponsibleCareProviders", m_header.responsibleCareProviders.left(500));
    set("Cashiers", m_header.cashiers.left(500));
    set("States", m_header.states.left(500));
    const TListedPeriod& period = m_data.Period();
    if (period.fromDate.isValid())
        set("FromDate", period.fromDate);
    if (period.toDate.isValid())
        set("ToDate", period.toDate);
    set("FirstArticleDate", period.firstArticleDate);
    set("LastArticleDate", period.lastArticleDate);
    header->Post();
    return header;
}

std::unique_ptr<DataSet> TFrameSessionList::CompanyInvoiceInformation()
{
    auto company = std::make_unique<DataSet>();
    for (const auto& [name, size] : {std::pair{"Name", 50}, {"Address1", 50}, {"Address2", 50}, {"ZipCode", 10}, {"City", 10}})
        company->AddFieldDef({QString::fromLatin1(name), FieldType::String, size});
    company->AddFieldDef({QStringLiteral("InvoiceNumber"), FieldType::Integer});
    const FacadeDataSet address = FacadeProxy::Call(m_ecClient, AddressFacade::GetAddress, m_header.addressId);
    company->Append();
    for (const char* name : {"Name", "Address1", "Address2", "ZipCode", "City"}) {
        Field& field = company->FieldByName(QString::fromLatin1(name));
        const Field* source = address->IsEmpty() ? nullptr : address->FindField(field.FieldName());
        if (source)
            field.SetAsString(source->AsString().left(field.Size()));
    }
    company->FieldByName(QStringLiteral("InvoiceNumber")).SetAsInteger(m_header.invoiceNumber);
    company->Post();
    return company;
}

void TFrameSessionList::PrintTransactionList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const std::unique_ptr<DataSet> header = HeaderInformation();
    const std::unique_ptr<DataSet> company = m_header.addressId > 0 ? CompanyInvoiceInformation() : nullptr;
    TZVReportManager manager;
    manager.Party = m_party;
    manager.SetDirectPrint(false);
    if (m_showsArticles) {
        manager.ReportName = kTransListPerArticle;
        manager.AddMainDataSet(m_data.ArticleExtended(), QStringLiteral("ADODataSetArticleExtended"));
    } else {
        manager.ReportName = kTransList;
        manager.AddMainDataSet(m_data.TrMainList(), QStringLiteral("ADOTrMainList"));
        manager.AddRelaDataset(m_data.TrArticleList(), QStringLiteral("ADOTrArticleList"));
        manager.SetRelationFields(QStringLiteral("TrmainID"));
    }
    manager.AddXDataset(*header, QStringLiteral("Header_Information"));
    if (company) {
        manager.SetAddressID(m_header.addressId);
        manager.AddXDataset(*company, QStringLiteral("CompanyInvoice_Information"));
    }
    const TListTable shown = ShownTable();
    const bool print = ChoosePrintOutput(this, {[&shown](const QString& file) { WriteXlsTable(file, shown); },
                                                [&shown](const QString& file) { WriteTextTable(file, shown); }});
    if (!print)
        return;
    QApplication::restoreOverrideCursor();
    // The list's own print definition skips the choice of definitions, not the print dialog.
    if (m_showsArticles && m_header.reportDefId > 0) {
        manager.PrintReportDefinition(m_header.reportDefId, kTransListPerArticle);
    } else {
        RunReport(m_reportRunner, manager, false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TFrameSessionList* CreateSessionList(int ecModuleId, const FacadeSession& ecClient, QWidget* parent, TZVParty* party,
                                     IXMLEcModuleCommonSettings settings)
{
    auto* list = new TFrameSessionList(ecModuleId, ecClient, parent, party);
    list->hide();
    if (parent && parent->layout())
        parent->layout()->addWidget(list);
    list->show();
    list->LoadColumnChoices();
    list->ApplyPaymentColumns();
    list->ApplyArticleColumns();
    list->SetEcModuleSettings(std::move(settings));
    list->ApplyListOptions();
    return list;
}

} // namespace qor
