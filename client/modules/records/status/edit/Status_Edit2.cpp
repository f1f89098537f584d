/*
 * Builds and runs the form in which a status check is filled in or changed. InitializeFrame either
 * fetches a new check and lets a template lay out the grid, or loads a stored check and fills the
 * grid from its items. The cells then hold the values until Save copies them into m_rowData and
 * m_itemData and hands both to the server. Grid rows, template items and check items are matched
 * by position, so their order must agree. Filling runs inside a TZVFrameBusyScope, during which
 * change signals neither mark the frame modified nor apply the remark rule.
 */
#include "Status_Edit2.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "StatusFrames.h"
#include "Status_Data.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace StatusCheckFacade;

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// Table items are editable by default and the grid uses AllEditTriggers, so the flag is removed to
// keep a name cell from opening an editor.
QTableWidgetItem* FixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The mark lives in the check state, not in the cell's text, and StoreItems reads it from there.
QTableWidgetItem* RemarkItem(bool checked)
{
    auto* item = new QTableWidgetItem;
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

// Members are initialised in declaration order, which this list follows: m_delegate comes last
// because it needs m_grid. The signals are connected after the controls are set up, so the setup
// itself reaches none of the handlers.
TfrmStatusEdit1::TfrmStatusEdit1(QWidget* owner)
    : TZVNoteEditFrame(owner), m_btnAvbryt(AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"))),
      m_btnSave(AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_btnDefault(AddTextToolButton(*ToolBar(), QStringLiteral("btnDefault"), tr("S&et default values"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_cmbTemplateList(Named(new QComboBox(BackPanel()), QStringLiteral("cmbTemplateList"))),
      m_memComment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment"))),
      m_grid(Named(new QTableWidget(BackPanel()), QStringLiteral("StatusGrid"))), m_delegate(new TZVEditLinkDelegate(m_grid))
{
    SetModuleId(TModuleID::miStatus);
    SetCaption(tr("New status check"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    SetNoteButtons(m_btnSave, m_btnSign);
    m_btnSave->setEnabled(false);
    // LoadTemplate enables this button, and just for a new check: in vsEdit it returns before that
    // step, so default values cannot replace stored ones.
    m_btnDefault->setEnabled(false);
    auto* paper = new QVBoxLayout(BackPanel());
    auto* templateLabel = new QLabel(tr("Template:"), BackPanel());
    templateLabel->setBuddy(m_cmbTemplateList);
    auto* commentLabel = new QLabel(tr("Comment:"), BackPanel());
    commentLabel->setBuddy(m_memComment);
    for (QWidget* control : std::initializer_list<QWidget*>{templateLabel, m_cmbTemplateList, commentLabel, m_memComment, m_grid})
        paper->addWidget(control);
    m_memComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memComment->setMaximumHeight(80);
    AutoCorrection().Attach(m_memComment);
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    m_grid->setItemDelegate(m_delegate);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(21);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The editor is chosen per cell, because the value column mixes items whose terms have
    // different input kinds.
    m_delegate->SetOnGetEditLink([this](const QModelIndex& index) { return EditLinkOf(index); });
    m_termEditor.SetOnGetTermInfo(
        [this](TZVTermEditLink*, int termID, QStringList& values, TTermRecord& term) { FillTermInfo(termID, values, term); });
    m_termEditor.SetOnChange([this](TZVTermEditLink*) { MarkModifiedWhenIdle(); });
    m_commentLink.SetOnChange([this] { MarkModifiedWhenIdle(); });
    LayOutGrid(0);

    // An exception must not escape from a slot into Qt's event loop. Save signals a missing
    // template or a refused check by throwing, and the wrapper turns that into a message to the
    // user.
    connect(m_btnSave, &QToolButton::clicked, this, [this] { ReportingFailures([this] { btnSaveClick(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { btnSignClick(); }); });
    connect(m_btnDefault, &QToolButton::clicked, this, [this] { btnDefaultClick(); });
    connect(m_cmbTemplateList, &QComboBox::currentIndexChanged, this, [this] { ReportingFailures([this] { LoadTemplate(); }); });
    connect(m_memComment, &QPlainTextEdit::textChanged, this, [this] { MarkModifiedWhenIdle(); });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Code that fills cells holds the busy scope, so a change that gets past this test was
        // made outside a fill.
        if (!IsIdle())
            return;
        // Setting the check state in there raises itemChanged again, now for colRemark. That
        // nested call does not apply the rule a second time, so the recursion ends after one step.
        if (item->column() == colValue)
            ApplyRemarkRule(item->row());
        // Comment cells are left out because m_commentLink reports their edits through its own
        // change callback.
        if (item->column() == colRemark || item->column() == colValue)
            MarkModified();
    });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if ((column == colValue || column == colComment) && m_grid->hasFocus())
            m_grid->edit(m_grid->model()->index(row, column));
    });
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmStatusEdit1::~TfrmStatusEdit1() = default;

TZVStatusData& TfrmStatusEdit1::Module() const
{
    return StatusModuleOf(*this);
}

// A new check has nothing to hand on here: its strip stays hidden, and Save takes owner and date
// from the party instead.
std::optional<NoteStripInput> TfrmStatusEdit1::NoteStrip() const
{
    if (ViewState() != TViewState::vsEdit)
        return std::nullopt;
    return m_strip->ToolBarInput();
}

// The strip is given its party before LoadRow fills it from the record, and the parameters are
// read before either branch uses them.
void TfrmStatusEdit1::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    TZVModuleParamCommand params(Params());
    m_dataRowID = params.DataRowID();
    // toInt gives 0 for a missing or non-numeric parameter. FillTemplateList accepts ids from 1
    // upwards, so 0 means that no template was asked for.
    m_templateParam = params.ParamList().GetParam(kStatusTemplateParam).trimmed().toInt();
    m_termNameParam = params.ParamList().GetParam(kStatusTermNameParam);
    // Held to the end of the method, so the text, rows and marks put in below do not count as the
    // user's changes.
    const TZVFrameBusyScope busy(*this);
    if (ViewState() == TViewState::vsEdit) {
        LoadRow(m_dataRowID);
        SetCaption(tr("Edit status check"));
        m_strip->show();
        m_rowData->First();
        // The first entry added to an empty combo box becomes current. currentData therefore gives
        // LoadTemplate the section ID, and currentText gives Save the name it writes back.
        m_cmbTemplateList->addItem(Text(*m_rowData, Fields::kSectionName),
                                   m_rowData->FieldByName(Fields::kSectionID).AsInteger());
        m_cmbTemplateList->setEnabled(false);
        FillGridFromItems();
    } else {
        auto [row, items] = FacadeProxy::Call(Module().Session(), GetNewStatusCheck);
        m_rowData = std::move(row);
        m_itemData = std::move(items);
        // Stays disabled until LoadTemplate has run, because that step clears the comment.
        m_memComment->setEnabled(false);
        FillTemplateList();
    }
    UpdateNoteButtons();
}

// Throws on an empty result before any member is replaced. m_version keeps the number of the
// version read here, and btnSignClick sends it so that the signature applies to what the user saw.
void TfrmStatusEdit1::LoadRow(int dataRowID)
{
    auto [row, items] = Module().StatusCheck(dataRowID);
    if (row->IsEmpty())
        throw Exception(tr("The status check no longer exists"));
    m_rowData = std::move(row);
    m_itemData = std::move(items);
    m_rowData->First();
    m_strip->LoadFromRow(*m_rowData);
    m_version = m_rowData->FieldByName(QStringLiteral("Version")).AsInteger();
}

void TfrmStatusEdit1::FillTemplateList()
{
    m_templates = Module().Templates(Party()->JournalTypeID());
    // addItem makes the first entry current. Without the blocker that would load a template nobody
    // chose.
    const QSignalBlocker quiet(m_cmbTemplateList);
    for (m_templates->First(); !m_templates->Eof(); m_templates->Next())
        m_cmbTemplateList->addItem(Text(*m_templates, TemplateFields::kTermName),
                                   m_templates->FieldByName(TemplateFields::kTermID).AsInteger());
    m_cmbTemplateList->setCurrentIndex(-1);
    // A name takes precedence and there is no fallback to the id: if "Eye status" is not in the
    // list, findText gives -1 and m_templateParam is not tried. The -1 then makes SelectTemplate
    // drop the list down.
    const int chosen = !m_termNameParam.isEmpty() ? m_cmbTemplateList->findText(m_termNameParam, Qt::MatchExactly)
                       : m_templateParam >= 1     ? m_cmbTemplateList->findData(m_templateParam)
                                                  : -1;
    SelectTemplate(chosen);
}

// The request is kept in a flag because the list can open only under a visible combo box. On a
// hidden frame, showEvent picks the request up later.
void TfrmStatusEdit1::DropTemplateList()
{
    m_dropListWhenShown = true;
    if (isVisible())
        DropTemplateListWhenLaidOut();
}

void TfrmStatusEdit1::DropTemplateListWhenLaidOut()
{
    // Queued, and after the pending layouts: the container sizes a placed frame later, and the
    // list comes up where the combo box then stands.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested again when the queued call runs. An earlier call may have opened the list
            // already, or the frame may have been hidden meanwhile; in that case the flag stays
            // set for the next showEvent.
            if (!m_dropListWhenShown || !m_cmbTemplateList->isVisible())
                return;
            m_dropListWhenShown = false;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            m_cmbTemplateList->showPopup();
        },
        Qt::QueuedConnection);
}

void TfrmStatusEdit1::showEvent(QShowEvent* event)
{
    TZVNoteEditFrame::showEvent(event);
    if (m_dropListWhenShown)
        DropTemplateListWhenLaidOut();
}

void TfrmStatusEdit1::SelectTemplate(int index)
{
    if (index < 0) {
        DropTemplateList();
        return;
    }
    m_cmbTemplateList->setCurrentIndex(index);
    // FillTemplateList calls this method with the combo box's signals blocked, so the new index
    // does not trigger the load by itself.
    LoadTemplate();
}

// For a new check this rebuilds the grid and empties the comment, so picking another template
// discards what was entered. For an edit it stops once m_templateItems is fetched, which
// ApplyRemarkRule needs, and leaves the stored rows alone.
void TfrmStatusEdit1::LoadTemplate()
{
    const QVariant templateID = m_cmbTemplateList->currentData();
    if (!templateID.isValid())
        return;
    m_templateItems = FacadeProxy::Call(Module().Session(), GetTemplateItems, templateID.toInt());
    if (ViewState() != TViewState::vsNew)
        return;
    {
        const TZVFrameBusyScope busy(*this);
        LayOutGrid(m_templateItems->RecordCount());
        int row = 0;
        for (m_templateItems->First(); !m_templateItems->Eof(); m_templateItems->Next(), ++row) {
            m_grid->setItem(row, colName, FixedItem(Text(*m_templateItems, TemplateFields::kTermName)));
            auto* value = new QTableWidgetItem;
            // The term ID travels with the value cell: EditLinkOf reads it to pick the editor, and
            // StoreItems writes it as the item ID.
            value->setData(Qt::UserRole, m_templateItems->FieldByName(TemplateFields::kTermID).AsInteger());
            m_grid->setItem(row, colValue, value);
            m_grid->setItem(row, colComment, new QTableWidgetItem);
            m_grid->setItem(row, colRemark, RemarkItem(false));
        }
        // row has counted the items by now, so a template without items leaves the grid disabled.
        m_grid->setEnabled(row > 0);
        m_btnDefault->setEnabled(true);
        m_memComment->setEnabled(true);
        m_memComment->clear();
    }
    if (m_grid->isEnabled())
        m_grid->setFocus();
    // A freshly laid out check counts as unchanged, which keeps the save button disabled until
    // something is entered.
    ClearModified();
}

void TfrmStatusEdit1::LayOutGrid(int itemCount)
{
    // clear() removes the header labels along with the items, so the labels are set again below
    // and callers must place their items after this method.
    m_grid->clear();
    m_grid->setColumnCount(kColumnCount);
    m_grid->setRowCount(itemCount);
    m_grid->setHorizontalHeaderLabels({QString(), tr("Value"), tr("Comment"), tr("Remark")});
    const int widths[kColumnCount] = {310, 174, 174, 60};
    for (int column = 0; column < kColumnCount; ++column)
        m_grid->setColumnWidth(column, widths[column]);
}

void TfrmStatusEdit1::FillGridFromItems()
{
    using namespace ItemFields;
    // The sort decides which record a grid row stands for. StoreItems sets the same one before
    // writing back; with another order, values would land on the wrong items.
    m_itemData->SetSort(QStringLiteral("SortOrder ASC"));
    m_memComment->setPlainText(Text(*m_rowData, Fields::kComment));
    LayOutGrid(m_itemData->RecordCount());
    int row = 0;
    for (m_itemData->First(); !m_itemData->Eof(); m_itemData->Next(), ++row) {
        m_grid->setItem(row, colName, FixedItem(Text(*m_itemData, kItemName)));
        auto* value = new QTableWidgetItem(Text(*m_itemData, kItemValue));
        value->setData(Qt::UserRole, m_itemData->FieldByName(kItemID).AsInteger());
        m_grid->setItem(row, colValue, value);
        m_grid->setItem(row, colComment, new QTableWidgetItem(Text(*m_itemData, kComment)));
        m_grid->setItem(row, colRemark, RemarkItem(m_itemData->FieldByName(kRemark).AsBoolean()));
    }
    LoadTemplate();
    if (m_grid->isEnabled())
        m_grid->setFocus();
}

// A null ID and an unknown term both give an empty string.
QString TfrmStatusEdit1::TermName(const QVariant& termID) const
{
    const TzvTerm* term = termID.isNull() ? nullptr : SessionFrameData().GetTerm(termID.toInt());
    return term ? term->termName : QString();
}

// Moves the shared cursor of m_templateItems, so callers read their fields right after it: row 0
// stays on the first record, row 1 moves one further. False means that no template is loaded or
// that the row lies beyond its items.
bool TfrmStatusEdit1::GoToTemplateItem(int row)
{
    if (!m_templateItems || row < 0 || row >= m_templateItems->RecordCount())
        return false;
    m_templateItems->First();
    m_templateItems->MoveBy(row);
    return true;
}

// Compares names, because the cell holds text and not a term ID. With the remark value "Absent",
// entering "Absent" checks the mark and entering "Normal" clears it, even if the user had set it
// by hand.
void TfrmStatusEdit1::ApplyRemarkRule(int row)
{
    if (!GoToTemplateItem(row) || m_templateItems->FieldByName(TemplateFields::kRemarkValue).IsNull())
        return;
    const bool remark = TermName(m_templateItems->FieldByName(TemplateFields::kRemarkValue).Value()) ==
                        m_grid->item(row, colValue)->text();
    m_grid->item(row, colRemark)->setCheckState(remark ? Qt::Checked : Qt::Unchecked);
}

// The busy scope keeps the itemChanged handler from applying the remark rule, which could clear
// marks. The loop ends at the first row without a template item, and skipped items keep the value
// they had.
void TfrmStatusEdit1::SetDefaultValues()
{
    const TZVFrameBusyScope busy(*this);
    for (int row = 0; row < m_grid->rowCount() && GoToTemplateItem(row); ++row) {
        const TzvTerm* term = SessionFrameData().GetTerm(m_templateItems->FieldByName(TemplateFields::kTermID).AsInteger());
        const Field& defaultValue = m_templateItems->FieldByName(TemplateFields::kDefaultValue);
        if (!term || term->inputKind != TermInputKind::SingleChoice || defaultValue.IsNull())
            continue;
        const QString value = TermName(defaultValue.Value());
        m_grid->item(row, colValue)->setText(value);
        // A default that is the remark value marks the item; no default clears a mark.
        const Field& remarkValue = m_templateItems->FieldByName(TemplateFields::kRemarkValue);
        if (!remarkValue.IsNull() && TermName(remarkValue.Value()) == value)
            m_grid->item(row, colRemark)->setCheckState(Qt::Checked);
    }
}

// Marks the frame after SetDefaultValues has returned, since its busy scope would make the idle
// test fail. The frame counts as modified even if no item had a default value.
void TfrmStatusEdit1::btnDefaultClick()
{
    ReportingFailures([this] { SetDefaultValues(); });
    MarkModifiedWhenIdle();
}

// textChanged also fires when code fills the comment field, so the idle test tells loading from
// typing.
void TfrmStatusEdit1::MarkModifiedWhenIdle()
{
    if (IsIdle())
        MarkModified();
}

// Null for the name and remark columns. A value cell whose term ID is 0 or unknown is edited as
// plain text.
TZVEditLink* TfrmStatusEdit1::EditLinkOf(const QModelIndex& index)
{
    if (index.column() == colComment)
        return &m_commentLink;
    if (index.column() != colValue)
        return nullptr;
    const int termID = index.data(Qt::UserRole).toInt();
    const TzvTerm* term = termID > 0 ? SessionFrameData().GetTerm(termID) : nullptr;
    return m_termEditor.GetEditLink(quint8(term ? term->inputKind : TermInputKind::Text), termID);
}

// The fallback to text matches the one in EditLinkOf; the two must agree on how an unknown term is
// edited.
void TfrmStatusEdit1::FillTermInfo(int termID, QStringList& values, TTermRecord& term) const
{
    if (TzvTerm* found = termID > 0 ? SessionFrameData().GetTerm(termID) : nullptr)
        qor::TZVTermEditor::FillTermInfo(*found, values, term);
    else
        term.kind = TermInputKind::Text;
}

// A new check gets one appended record per row, numbered from 0 in grid order. For a stored check
// the existing records are edited in place; their item ID and SortOrder are not written, so Post
// does not move a record during the walk.
void TfrmStatusEdit1::StoreItems()
{
    using namespace ItemFields;
    const bool isNew = ViewState() == TViewState::vsNew;
    if (!isNew) {
        m_itemData->SetSort(QStringLiteral("SortOrder ASC"));
        m_itemData->First();
    }
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (isNew) {
            m_itemData->Append();
            m_itemData->FieldByName(kItemID).SetAsInteger(m_grid->item(row, colValue)->data(Qt::UserRole).toInt());
            m_itemData->FieldByName(kSortOrder).SetAsInteger(row);
        } else if (m_itemData->Eof()) {
            // A row past the last stored item has no record to go to.
            break;
        } else {
            m_itemData->Edit();
        }
        m_itemData->FieldByName(kItemName).SetAsString(m_grid->item(row, colName)->text());
        m_itemData->FieldByName(kItemValue).SetAsString(m_grid->item(row, colValue)->text());
        m_itemData->FieldByName(kComment).SetAsString(m_grid->item(row, colComment)->text());
        m_itemData->FieldByName(kRemark).SetAsBoolean(m_grid->item(row, colRemark)->checkState() == Qt::Checked);
        m_itemData->Post();
        if (!isNew)
            m_itemData->Next();
    }
}

// Failure leaves by exception; the only value returned is true. The server call comes before the
// posted message and ClearModified, so a refused save announces nothing and the frame stays
// modified.
bool TfrmStatusEdit1::Save()
{
    // An open cell editor may still hold typed text. Closing it first brings that text into the
    // cell, where StoreItems reads it.
    m_delegate->CloseOpenEditor();
    TZVNoteEditFrame::Save();
    const TZVParty& party = *Party();
    const bool isNew = ViewState() == TViewState::vsNew;
    if (isNew && m_cmbTemplateList->currentIndex() < 0)
        throw Exception(tr("Choose a template first"));
    if (m_rowData->IsEmpty())
        m_rowData->Append();
    else
        m_rowData->Edit();
    if (isNew) {
        m_rowData->FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
        m_rowData->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
        m_rowData->FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
        m_rowData->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        m_rowData->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        m_rowData->FieldByName(Fields::kSectionID).SetAsInteger(m_cmbTemplateList->currentData().toInt());
        m_rowData->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        m_rowData->FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
    } else if (m_strip->IsChanged()) {
        m_rowData->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_strip->GetCareLiableID());
        m_rowData->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(m_strip->GetDataDate());
        m_rowData->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_strip->UseTime());
    }
    m_rowData->FieldByName(Fields::kSectionName).SetAsString(m_cmbTemplateList->currentText());
    m_rowData->FieldByName(Fields::kComment).SetAsString(m_memComment->toPlainText());
    m_rowData->Post();
    if (!isNew)
        m_rowData->MarkModified(); // a save is a new version, also when only items changed
    StoreItems();
    // The returned ID replaces m_dataRowID, which is how a new check gets its own.
    m_dataRowID = FacadeProxy::Call(Module().Session(), SaveStatusCheck, *m_rowData, *m_itemData, m_signing);
    if (isNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(m_dataRowID);
    ClearModified();
    return true;
}

void TfrmStatusEdit1::btnSaveClick()
{
    if (Save())
        CloseFrame();
}

// A new or changed check goes through Save, which passes m_signing along, so storing and signing
// travel in one call. An unchanged check is not stored again: the version in m_version is signed
// as it stands, so version 1 stays version 1.
void TfrmStatusEdit1::btnSignClick()
{
    m_signing = true;
    if (IsModified() || ViewState() == TViewState::vsNew) {
        if (!Save())
            return;
    } else {
        FacadeProxy::Call(Module().Session(), SignStatusCheck, m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
    }
    CloseFrame();
}

bool RegisterStatusEditFrames()
{
    StatusFrameMakers::SetClass<TfrmStatusEdit1>(TStatusFrame::Edit);
    return true;
}

} // namespace qor
