#include "frZVMeasure.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "GroupFacade.h"
#include "ImageModules.h"
#include "MeasureFacade.h"
#include "MeasureSearch.h"
#include "MessageDialogs.h"
#include "ZVAutoCorrection.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace GroupFacade;
namespace Items = MeasureFacade::ItemFields;
namespace Lists = MeasureFacade::ListFields;

enum Column { NameColumn = 0, CodeColumn = 1 };
constexpr int kFolderRole = Qt::UserRole + 1;

// A result list of one row.
std::unique_ptr<DataSet> OneResult(const QString& name, const QString& code)
{
    auto result = std::make_unique<DataSet>();
    for (const FieldDef& def : MeasureFacade::SearchFieldDefs())
        result->AddFieldDef(def);
    result->Append();
    result->FieldByName(Items::kName).SetAsString(name);
    if (!code.isEmpty())
        result->FieldByName(Items::kCode).SetAsString(code);
    result->Post();
    return result;
}

} // namespace

TfrMeasure::TfrMeasure(const FacadeSession& session, int journalTypeId, QWidget* owner)
    : QFrame(owner), m_session(session), m_journalTypeId(journalTypeId),
      m_lblMeasureLists(Named(new QLabel(tr("R&egister:"), this), QStringLiteral("lblMeasureLists"))),
      m_cbMeasureLists(Named(new QComboBox(this), QStringLiteral("cbMeasureLists"))),
      m_pgcMeasure(Named(new QTabWidget(this), QStringLiteral("pgcMeasure"))),
      m_edtMSeek(Named(new QLineEdit, QStringLiteral("edtMSeek"))),
      m_btnSeek(Named(new QPushButton(tr("Find")), QStringLiteral("btnSeek"))),
      m_cbFulltextSearch(Named(new QCheckBox(tr("Freetext search")), QStringLiteral("cbFulltextSearch"))),
      m_cxgMeasure(Named(new QTreeWidget, QStringLiteral("cxgMeasure"))),
      m_cxtlMeasureFolder(Named(new QTreeWidget, QStringLiteral("cxtlMeasureFolder"))),
      m_memMeasureFullName(Named(new QPlainTextEdit(this), QStringLiteral("memMeasureFullName"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment"))),
      m_btnAdd(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnAdd"))),
      m_btnCancel(Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel")))
{
    setObjectName(QStringLiteral("frMeasure"));
    m_btnSeek->setEnabled(false);
    m_memMeasureFullName->setReadOnly(true);
    m_memMeasureFullName->setMaximumHeight(48);
    AutoCorrection().Attach(m_memComment);
    for (QTreeWidget* list : {m_cxgMeasure, m_cxtlMeasureFolder}) {
        list->setColumnCount(2);
        list->setHeaderLabels({tr("Name"), tr("Code")});
        // Codes are short: the names take the width they leave.
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        list->header()->setSectionResizeMode(CodeColumn, QHeaderView::ResizeToContents);
        list->setSortingEnabled(true);
        list->sortByColumn(NameColumn, Qt::AscendingOrder);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) { FocusedRowChanged(row); });
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
            if (row && !row->data(NameColumn, kFolderRole).toBool() && row->text(NameColumn) != kNoneFound)
                m_btnAdd->click();
        });
    }
    m_cxgMeasure->setRootIsDecorated(false);
    for (QWidget* watched : std::initializer_list<QWidget*>{m_cxgMeasure, m_cxtlMeasureFolder})
        watched->installEventFilter(this);
    KeepDefaultWhileFocused(*m_edtMSeek, *m_btnSeek, true);
    connect(m_cxtlMeasureFolder, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* folder) {
        if (folder->childCount() > 0)
            m_cxtlMeasureFolder->scrollToItem(folder->child(folder->childCount() - 1));
        m_cxtlMeasureFolder->scrollToItem(folder);
    });

    auto* seek = Named(new QWidget, QStringLiteral("ttsSeek"));
    auto* seekLayout = new QGridLayout(seek);
    seekLayout->addWidget(m_edtMSeek, 0, 0);
    seekLayout->addWidget(m_btnSeek, 0, 1);
    seekLayout->addWidget(m_cbFulltextSearch, 1, 0, 1, 2);
    seekLayout->addWidget(new QLabel(tr("Searchresults:")), 2, 0, 1, 2);
    seekLayout->addWidget(m_cxgMeasure, 3, 0, 1, 2);
    auto* folders = Named(new QWidget, QStringLiteral("ttsFolders"));
    (new QVBoxLayout(folders))->addWidget(m_cxtlMeasureFolder);
    m_pgcMeasure->addTab(seek, tr("&Find"));
    m_pgcMeasure->addTab(folders, tr("&Register"));

    m_listTimer.SetInterval(kListDelayMs);
    m_listTimer.SetSingleShot(true);
    connect(m_cbMeasureLists, &QComboBox::activated, this, [this] { m_listTimer.Start(); });
    connect(&m_listTimer, &Timer::timeout, this, [this] { ReportingFailures([this] { ListChosen(); }); });
    connect(m_edtMSeek, &QLineEdit::textChanged, this, [this](const QString& text) { m_btnSeek->setEnabled(!text.isEmpty()); });
    connect(m_btnSeek, &QPushButton::clicked, this, &TfrMeasure::Search);
    connect(m_pgcMeasure, &QTabWidget::currentChanged, this, [this] {
        if (m_pgcMeasure->currentIndex() == 0)
            m_edtMSeek->setFocus();
        UpdatePage();
    });
    connect(m_btnAdd, &QPushButton::clicked, this, &TfrMeasure::TakeChoice);

    auto* layout = new QGridLayout(this);
    m_lblMeasureLists->setBuddy(m_cbMeasureLists);
    layout->addWidget(m_lblMeasureLists, 0, 0);
    layout->addWidget(m_cbMeasureLists, 0, 1);
    layout->addWidget(m_pgcMeasure, 1, 0, 1, 2);
    layout->addWidget(m_memMeasureFullName, 2, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Comment:"), this), 3, 0, 1, 2);
    layout->addWidget(m_memComment, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons, 5, 0, 1, 2);
}

TfrMeasure::~TfrMeasure() = default;

void TfrMeasure::SetPreset(int listId, const QString& code, const QString& name)
{
    m_presetListId = listId;
    m_presetCode = code;
    m_presetName = name;
}

void TfrMeasure::Initialise()
{
    LoadLists();
    if (m_currentListId <= 0) {
        m_pgcMeasure->setCurrentIndex(1);
        m_pgcMeasure->setEnabled(false);
        m_cbMeasureLists->setEnabled(false);
        m_lblMeasureLists->setEnabled(false);
    } else {
        LoadCatalogue();
        UpdatePage();
    }
    if (!m_presetName.isEmpty()) {
        m_results = OneResult(m_presetName, m_presetCode);
        ShowResults();
        m_memMeasureFullName->clear();
        connect(m_memComment, &QPlainTextEdit::textChanged, this, [this] { m_btnAdd->setEnabled(true); });
    }
    m_cbFulltextSearch->setChecked(true);
    m_btnAdd->setEnabled(false);
}

void TfrMeasure::LoadLists()
{
    const std::unique_ptr<DataSet> lists = FacadeProxy::Call(m_session, GetMeasureLists, m_journalTypeId);
    m_cbMeasureLists->clear();
    for (lists->First(); !lists->Eof(); lists->Next())
        if (lists->FieldByName(Lists::kActive).AsBoolean())
            m_cbMeasureLists->addItem(lists->FieldByName(Lists::kName).AsString(),
                                      lists->FieldByName(Lists::kMeasureListId).AsInteger());
    m_currentListId = 0;
    if (m_cbMeasureLists->count() == 0)
        return;
    m_cbMeasureLists->setCurrentIndex(std::max(m_cbMeasureLists->findData(m_presetListId), 0));
    m_currentListId = m_cbMeasureLists->currentData().toInt();
}

void TfrMeasure::LoadCatalogue()
{
    m_currentListId = m_cbMeasureLists->currentData().toInt();
    const std::unique_ptr<DataSet> items = FacadeProxy::Call(m_session, GetMeasureItems, m_currentListId);
    m_cxtlMeasureFolder->clear();
    QHash<int, QTreeWidgetItem*> rows;
    const QList<QIcon>& pictures = ImageModule().Measure_Edit16().Icons();
    for (items->First(); !items->Eof(); items->Next()) {
        const int parent = items->FieldByName(Items::kParentMeasureItemId).AsInteger();
        auto* row = parent == MeasureFacade::kTopLevel || !rows.contains(parent) ? new QTreeWidgetItem(m_cxtlMeasureFolder)
                                                                                 : new QTreeWidgetItem(rows.value(parent));
        const bool folder = items->FieldByName(Items::kFolder).AsBoolean();
        row->setText(NameColumn, items->FieldByName(Items::kName).AsString());
        row->setText(CodeColumn, items->FieldByName(Items::kCode).AsString());
        row->setData(NameColumn, kFolderRole, folder);
        row->setIcon(NameColumn, pictures.value(folder ? 0 : 3));
        rows.insert(items->FieldByName(Items::kMeasureItemId).AsInteger(), row);
    }
    if (m_cxtlMeasureFolder->topLevelItemCount() > 0)
        m_cxtlMeasureFolder->setCurrentItem(m_cxtlMeasureFolder->topLevelItem(0));
}

void TfrMeasure::ListChosen()
{
    const bool focused = m_cbMeasureLists->hasFocus();
    const bool droppedDown = m_cbMeasureLists->view()->isVisible();
    LoadCatalogue();
    UpdatePage();
    if (!focused)
        return;
    m_cbMeasureLists->setFocus();
    if (droppedDown)
        m_cbMeasureLists->showPopup();
}

void TfrMeasure::Search()
{
    m_results = SearchMeasures(m_session, FindMeasures, m_currentListId, m_edtMSeek->text(), m_cbFulltextSearch->isChecked(),
                               TMeasureNameText::Trimmed);
    if (m_results->RecordCount() == 0)
        m_results = OneResult(kNoneFound, {});
    ShowResults();
    if (HasRealHit())
        m_cxgMeasure->setFocus();
    else
        m_memMeasureFullName->clear();
    m_btnAdd->setEnabled(HasRealHit());
}

void TfrMeasure::ShowResults()
{
    m_cxgMeasure->clear();
    for (m_results->First(); !m_results->Eof(); m_results->Next()) {
        auto* row = new QTreeWidgetItem(m_cxgMeasure);
        row->setText(NameColumn, m_results->FieldByName(Items::kName).AsString());
        row->setText(CodeColumn, m_results->FieldByName(Items::kCode).AsString());
    }
    if (m_cxgMeasure->topLevelItemCount() > 0)
        m_cxgMeasure->setCurrentItem(m_cxgMeasure->topLevelItem(0));
}

bool TfrMeasure::HasRealHit() const
{
    const QTreeWidgetItem* row = m_cxgMeasure->currentItem();
    return row && row->text(NameColumn) != kNoneFound;
}

void TfrMeasure::FocusedRowChanged(QTreeWidgetItem* row)
{
    if (!row)
        return;
    m_memMeasureFullName->setPlainText(row->text(NameColumn));
    OfferRow(row);
}

void TfrMeasure::OfferRow(const QTreeWidgetItem* row)
{
    const bool measure = row->treeWidget() == m_cxtlMeasureFolder ? !row->data(NameColumn, kFolderRole).toBool()
                                                                  : row->text(NameColumn) != kNoneFound;
    m_btnAdd->setEnabled(measure);
    m_btnAdd->setDefault(measure);
}

bool TfrMeasure::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (const QTreeWidgetItem* row = static_cast<QTreeWidget*>(watched)->currentItem())
            OfferRow(row);
    return QFrame::eventFilter(watched, event);
}

void TfrMeasure::UpdatePage()
{
    if (!m_pgcMeasure->isEnabled())
        return;
    if (m_pgcMeasure->currentIndex() == 1) {
        m_cxtlMeasureFolder->setFocus();
        FocusedRowChanged(m_cxtlMeasureFolder->currentItem());
    } else if (HasRealHit()) {
        FocusedRowChanged(m_cxgMeasure->currentItem());
    } else {
        m_btnAdd->setEnabled(false);
        m_memMeasureFullName->clear();
    }
}

void TfrMeasure::TakeChoice()
{
    m_presetName.clear();
    m_presetCode.clear();
    const QTreeWidgetItem* row = nullptr;
    if (m_pgcMeasure->currentIndex() == 1)
        row = m_cxtlMeasureFolder->currentItem();
    else if (HasRealHit())
        row = m_cxgMeasure->currentItem();
    if (!row || row->data(NameColumn, kFolderRole).toBool())
        return;
    const auto rightTrimmed = [](QString text) {
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    };
    m_presetName = rightTrimmed(row->text(NameColumn));
    m_presetCode = rightTrimmed(row->text(CodeColumn));
}

} // namespace qor
