/*
 * Edits one measurement, new or stored, as a header with name and comment plus a grid of items
 * that are filled from a catalogue of terms. Loading copies the data sets in m_rows into the
 * controls and the grid; saving goes the other way, emptying the item and value sets and
 * rebuilding them from the grid before the module stores them. The view state decides between the
 * new and the edit path throughout. Changes in the controls end in MarkModified, which also
 * refreshes the tool bar, and m_signRequested tells the save whether to write a signature.
 */
#include "Measurement_NewEdit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DataSetRecord.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MeasurementCatalog.h"
#include "MeasurementFacade.h"
#include "MeasurementItemGrid.h"
#include "MeasurementSettings.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The paper never shrinks below this; the work space scrolls instead.
constexpr QSize kMinimumBackSize(700, 400);

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;

// Width of the row header, which serves as the drag handle of the rows.
constexpr int kFixedColumnWidth = 20;
// The widths of columns 1 to 7 with the catalogue closed and open.
constexpr int kClosedWidths[] = {150, 130, 85, 81, 69, 30, 140};
// Entry 0 belongs to kColName. The open catalogue takes 30, 10 and 5 pixels from the first three
// columns, which brings the sum from 685 down to 640.
constexpr int kOpenWidths[] = {120, 120, 80, 81, 69, 30, 140};

// The result may be null for an unknown id, and the callers below test for that before they read
// the term.
TzvTerm* TermOf(int termId)
{
    return SessionFrameData().GetTerm(termId);
}

// Joins date and time for storage. A date without a time becomes midnight, which LoadItems reads
// back as no time; without a date the result is invalid and a time alone is not stored.
QDateTime ItemDateOf(const TZVMeasurementItemRow& item)
{
    if (!item.date.isValid())
        return QDateTime();
    return QDateTime(item.date, item.time.isValid() ? item.time : QTime(0, 0));
}

// Stores an empty text as null rather than as an empty string.
void SetOrNull(Field& field, const QString& text)
{
    if (text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

} // namespace

// The catalogue reads through lambdas that look up the module's session and the party when they
// run, so the journal type is the one valid at the time of the fetch.
TfrmMeasurementNewEdit::TfrmMeasurementNewEdit(QWidget* owner)
    : TZVNoteEditFrame(owner), m_btnSave(AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_tbNew(AddTextToolButton(*ToolBar(), QStringLiteral("tbNew"), tr("&Add"))),
      m_tbDelete(AddTextToolButton(*ToolBar(), QStringLiteral("tbDelete"), tr("&Delete"))),
      m_tbToggleSplit(AddTextToolButton(*ToolBar(), QStringLiteral("tbToggleSplit"), tr("S&how Catalog"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_name(Named(new QLineEdit(this), QStringLiteral("EditHeader"))),
      m_comment(Named(new QPlainTextEdit(this), QStringLiteral("BlobEditHeader"))),
      m_grid(Named(new TMeasurementItemGrid(&TermOf, this), QStringLiteral("AdvStringGrid1"))),
      m_catalog(Named(
          new TMeasurementCatalog(
              {[this] { return FacadeProxy::Call(Module().Session(), GetMeasurementItemList); },
               [this] { return FacadeProxy::Call(Module().Session(), GetMeasurementTemplates, Party()->JournalTypeID()); },
               [this](int templateId) { return FacadeProxy::Call(Module().Session(), GetTemplateItems, templateId); }, &TermOf},
              this),
          QStringLiteral("pnlCatalog"))),
      m_splitter(Named(new QSplitter(Qt::Horizontal, this), QStringLiteral("cxSplitter1")))
{
    SetCaption(tr("New measurement"));
    SetModuleId(TModuleID::miMeasurement);
    SetHelpContext(this, kHelpContext);
    SetNoteButtons(m_btnSave, m_btnSign);
    QToolButton* cancel = NewTextToolButton(ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    // Inserted before the first action, so Cancel stands ahead of the buttons already added in the
    // initialiser list.
    ToolBar()->insertWidget(ToolBar()->actions().first(), cancel);
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmMeasurementNewEdit::SaveClicked);
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmMeasurementNewEdit::SignClicked);
    connect(cancel, &QToolButton::clicked, this, [this] { CloseFrame(); });
    // The Add button does not touch the grid itself: the catalogue turns its selection into term
    // ids and hands them back through the AddTerms signal.
    connect(m_tbNew, &QToolButton::clicked, m_catalog, &TMeasurementCatalog::AddSelection);
    // Only a row that was really removed counts as a change; with an empty row current the note
    // stays as it was.
    connect(m_tbDelete, &QToolButton::clicked, this, [this] {
        if (m_grid->DeleteCurrentItem())
            MarkModified();
        UpdateToolBar();
    });
    connect(m_tbToggleSplit, &QToolButton::clicked, this, [this] { SetCatalogOpen(!IsCatalogOpen()); });
    connect(m_catalog, &TMeasurementCatalog::AddTerms, this, &TfrmMeasurementNewEdit::AddTerms);
    // An edit that ends with the same text does not mark the note, and neither does one reported
    // while the frame is busy.
    connect(m_grid, &TMeasurementItemGrid::ItemEdited, this, [this](bool changed) {
        if (changed && IsIdle())
            MarkModified();
    });
    connect(m_grid, &TMeasurementItemGrid::RowsMoved, this, [this] { MarkModified(); });
    connect(m_name, &QLineEdit::textChanged, this, [this] { MarkModified(); });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
    AutoCorrection().Attach(m_comment);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);

    auto* items = new QWidget(m_splitter);
    auto* header = new QFormLayout;
    header->addRow(tr("Name:"), m_name);
    // Limits the comment to the height of two name fields, which leaves the remaining height to
    // the grid.
    m_comment->setMaximumHeight(m_name->sizeHint().height() * 2);
    header->addRow(tr("Comment:"), m_comment);
    auto* itemsLayout = new QVBoxLayout(items);
    itemsLayout->addLayout(header);
    itemsLayout->addWidget(m_grid, 1);
    m_splitter->addWidget(m_catalog);
    m_splitter->addWidget(items);
    // Extra width goes to the item side, index 1; the catalogue at index 0 has no stretch.
    m_splitter->setStretchFactor(1, 1);
    BackPanel()->setMinimumSize(kMinimumBackSize);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(m_splitter);
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
}

TfrmMeasurementNewEdit::~TfrmMeasurementNewEdit() = default;

TZVMeasurementData& TfrmMeasurementNewEdit::Module() const
{
    return MeasurementModuleOf(*this);
}

// The three values are only kept here. LoadFromParams uses the two for the catalogue and FillRows
// the one for empty items, so they have to be read before InitializeFrame runs to have an effect
// on the first load.
void TfrmMeasurementNewEdit::LoadUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::LoadUserSettings(item);
    const TZVMeasurementSettings settings(&item);
    m_removeEmpty = settings.GetRemoveEmpty();
    m_catalogStarts = settings.GetCatalogStarts();
    m_templatesExpanded = settings.GetTemplatesExp();
}

// The party is handed to the strip before the data is loaded into it. The final LayoutGrid matters
// for a view state that is neither edit nor new, where SetCatalogOpen has not run.
void TfrmMeasurementNewEdit::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    m_grid->SetHighlightColor(SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    LoadFromParams();
    LayoutGrid();
}

void TfrmMeasurementNewEdit::LoadFromParams()
{
    TZVModuleParamCommand params(Params());
    // The catalogue is filled even for an edit, where it starts closed, so that opening it later
    // needs no loading step.
    m_catalog->Load(m_templatesExpanded, m_catalogStarts);
    if (ViewState() == TViewState::vsEdit) {
        SetCatalogOpen(false);
        LoadMeasurement(params.DataRowID());
        SetCaption(tr("Edit measurement"));
        m_strip->show();
        // Runs after the items are in the grid, because the Delete button depends on them.
        UpdateToolBar();
        m_grid->setFocus();
    } else if (ViewState() == TViewState::vsNew) {
        LoadNewMeasurement();
        m_strip->hide();
        SetCatalogOpen(true);
        UpdateToolBar();
        m_name->setFocus();
    }
}

// Posts one blank header row at once, since FillHeader moves to the first row and edits it instead
// of appending one.
void TfrmMeasurementNewEdit::LoadNewMeasurement()
{
    m_rows = Module().NewMeasurement();
    m_rows.measurement->Append();
    m_rows.measurement->Post();
}

void TfrmMeasurementNewEdit::LoadMeasurement(int dataRowID)
{
    // Setting the name and comment fires the textChanged signals connected to MarkModified, so the
    // fill runs as a busy section. It must end with EndBusy, as the ItemEdited handler ignores
    // edits until the frame is idle again.
    BeginBusy();
    m_dataRowID = dataRowID;
    m_rows = Module().LoadMeasurement(dataRowID);
    DataSet& measurement = *m_rows.measurement;
    measurement.First();
    m_strip->LoadFromRow(measurement);
    if (!measurement.IsEmpty()) {
        // The version is kept together with m_dataRowID for SignClicked, which signs the stored
        // row without saving it.
        m_version = measurement.FieldByName(kVersion).AsInteger();
        m_name->setText(measurement.FieldByName(kName).AsString());
        m_comment->setPlainText(measurement.FieldByName(kComment).AsString());
    }
    LoadItems();
    EndBusy();
}

// Turns each item record and its value records into a row object. It adds to the grid without
// clearing it, so it expects the grid in its initial state.
void TfrmMeasurementNewEdit::LoadItems()
{
    DataSet& items = *m_rows.items;
    DataSet& values = *m_rows.values;
    for (items.First(); !items.Eof(); items.Next()) {
        auto item = std::make_unique<TZVMeasurementItemRow>();
        const int termId = items.FieldByName(kTermID).AsInteger();
        const TzvTerm* term = TermOf(termId);
        item->value.SetTermID(termId, term);
        item->termID = termId;
        item->name = items.FieldByName(kTermName).AsString();
        // Name and unit come from the stored record, but the description is not stored with the
        // item and is taken from the cached term; for an unknown term it is empty.
        item->description = term ? term->description : QString();
        item->unit = items.FieldByName(kUnit).AsString();
        item->deviation = items.FieldByName(kDeviation).AsBoolean();
        item->comment = items.FieldByName(kComment).AsString();
        const QDateTime itemDate = items.FieldByName(kItemDate).AsDateTime();
        item->date = itemDate.date();
        // Midnight stands for no time given: 08:30 sets the time, 00:00 leaves it unset and the
        // cell without a time of its own.
        if (itemDate.time().hour() != 0 || itemDate.time().minute() != 0)
            item->time = itemDate.time();
        const QVariant itemId = items.FieldByName(kItemID).Value();
        // The value set holds the values of all items, so it is narrowed to this item's id. With
        // values tagged 1, 1 and 2, item 1 gets two entries and item 2 gets one.
        values.SetFilter([itemId](const Record& value) { return value[kItemID].Value() == itemId; });
        values.SetFiltered(true);
        for (values.First(); !values.Eof(); values.Next())
            item->value.values.append({values.FieldByName(kTermName).AsString(), values.FieldByName(kTermID).AsInteger()});
        values.SetFiltered(false);
        // Free values live in the item record itself and become a single entry with term id 0. A
        // choice without value records stays empty.
        if (item->value.values.isEmpty() && !item->value.IsChoice())
            item->value.values.append({items.FieldByName(kTermValue).AsString(), 0});
        m_grid->AddItem(std::move(item));
    }
}

// Builds a row with its defaults: name, description and unit from the term, empty if the term is
// unknown, and the date from the party's data date. The time stays unset. The caller owns the
// result until it passes it to the grid.
std::unique_ptr<TZVMeasurementItemRow> TfrmMeasurementNewEdit::NewItem(int termId) const
{
    auto item = std::make_unique<TZVMeasurementItemRow>();
    const TzvTerm* term = TermOf(termId);
    item->value.SetTermID(termId, term);
    // A value that is not a choice starts with one blank entry, the same shape LoadItems produces,
    // while a choice starts with none.
    if (!item->value.IsChoice())
        item->value.values.append({QString(), 0});
    item->termID = termId;
    item->name = term ? term->termName : QString();
    item->description = term ? term->description : QString();
    item->unit = term ? term->unit : QString();
    item->date = Party()->GetDataDate().date();
    return item;
}

int TfrmMeasurementNewEdit::AddItemRow(int termId)
{
    const int position = m_grid->AddItem(NewItem(termId));
    MarkModified();
    UpdateToolBar();
    // Counts from 1, so position 0 gives 1, the same numbering FillRows uses for item ids.
    return position + 1;
}

void TfrmMeasurementNewEdit::AddTerms(const QList<int>& termIds, const QString& name)
{
    for (const int termId : termIds)
        AddItemRow(termId);
    // The suggested name only fills an empty field; a name typed by the user or taken from an
    // earlier template is kept.
    if (m_name->text().isEmpty())
        m_name->setText(name);
}

// Returns false, with nothing sent to the module, if the name is blank or the base class refuses.
// Otherwise the rows are rebuilt and stored, and the change is announced as a changed or an added
// row depending on the view state.
bool TfrmMeasurementNewEdit::Save()
{
    // Has to come first: a value still in an open cell editor reaches its row object only when the
    // editor closes, and FillRows reads the objects.
    m_grid->CloseEditor();
    if (m_name->text().trimmed().isEmpty()) {
        ShowMessageDlg(tr("Measurement name missing."), MsgDlgType::mtError, mbOK);
        if (m_name->isEnabled())
            m_name->setFocus();
        return false;
    }
    if (!TZVNoteEditFrame::Save())
        return false;
    FillRows();
    const int dataRowID = Module().SaveMeasurement(m_rows);
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(dataRowID);
    else
        PostDataRowAdded();
    // Reached only after SaveMeasurement has returned, so an exception from it leaves the note
    // marked as modified.
    ClearModified();
    return true;
}

void TfrmMeasurementNewEdit::FillRows()
{
    // Item ids are assigned anew below, so the old values must go along with the old items or they
    // would attach to the wrong ones.
    DeleteAllRecords(*m_rows.items);
    DeleteAllRecords(*m_rows.values);
    FillHeader();
    for (int position = 0; position < m_grid->rowCount(); ++position) {
        const TZVMeasurementItemRow* item = m_grid->ItemAt(position);
        // Empty items are dropped only from a new measurement and only if the setting asks for it;
        // an edit keeps them.
        if (!item || (ViewState() == TViewState::vsNew && m_removeEmpty && item->value.IsEmpty()))
            continue;
        // The id follows the shown order, so dragging a row renumbers the items. A dropped row
        // leaves a gap: with the second of three rows empty, the ids are 1 and 3.
        AppendItem(*item, position + 1);
    }
}

// Writes the controls into the single header row. A new measurement takes patient, journal type,
// unit, owner and date from the party; an existing one keeps its stored values, and only a change
// in the strip replaces owner, date and time use.
void TfrmMeasurementNewEdit::FillHeader()
{
    const TZVParty& party = *Party();
    DataSet& measurement = *m_rows.measurement;
    measurement.First();
    measurement.Edit();
    if (ViewState() == TViewState::vsNew) {
        measurement.FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
        measurement.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
        measurement.FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
        measurement.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        measurement.FieldByName(kDataDate).SetAsDateTime(party.GetDataDate());
        measurement.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        measurement.FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
    } else if (m_strip->IsChanged()) {
        measurement.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_strip->GetCareLiableID());
        measurement.FieldByName(kDataDate).SetAsDateTime(m_strip->GetDataDate());
        measurement.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_strip->UseTime());
    }
    // Written on every save: a signing save stores the party's care liable person, a plain save
    // clears the field whatever it held.
    Field& signedBy = measurement.FieldByName(QStringLiteral("SignedBy"));
    if (m_signRequested)
        signedBy.SetAsInteger(party.CareLiable().DataID());
    else
        signedBy.Clear();
    measurement.FieldByName(kName).SetAsString(m_name->text());
    SetOrNull(measurement.FieldByName(kComment), m_comment->toPlainText());
    measurement.Post();
    // A change of the items alone is a new version of the measurement too.
    measurement.MarkModified();
}

// Writes one item and, for a choice, its values. The item id links the two sets and also serves as
// sort order, so reloading gives the order of the grid.
void TfrmMeasurementNewEdit::AppendItem(const TZVMeasurementItemRow& item, int itemId)
{
    DataSet& items = *m_rows.items;
    items.Append();
    items.FieldByName(kItemID).SetAsInteger(itemId);
    items.FieldByName(kTermID).SetAsInteger(item.value.termID);
    // Falls back to the name shown in the row when the value carries no term name.
    items.FieldByName(kTermName).SetAsString(item.value.termName.isEmpty() ? item.name : item.value.termName);
    items.FieldByName(kUnit).SetAsString(item.unit);
    items.FieldByName(kDeviation).SetAsBoolean(item.deviation);
    if (const QDateTime itemDate = ItemDateOf(item); itemDate.isValid())
        items.FieldByName(kItemDate).SetAsDateTime(itemDate);
    items.FieldByName(kSortOrder).SetAsInteger(itemId);
    SetOrNull(items.FieldByName(kComment), item.comment);
    // Free values go into the item record; a choice gets one value record per entry. A choice with
    // id 3 and two entries writes two records, both with item id 3, and one without entries writes
    // none.
    if (!item.value.IsChoice()) {
        items.FieldByName(kTermValue).SetAsString(item.value.FirstValue());
    } else {
        DataSet& values = *m_rows.values;
        for (const TItemValueEntry& value : item.value.values) {
            values.Append();
            values.FieldByName(kItemID).SetAsInteger(itemId);
            values.FieldByName(kTermID).SetAsInteger(value.termId);
            values.FieldByName(kTermName).SetAsString(value.text);
            values.Post();
        }
    }
    items.Post();
}

// Resets the sign request first, because FillHeader reads it during Save. The frame stays open if
// the save is refused.
void TfrmMeasurementNewEdit::SaveClicked()
{
    m_signRequested = false;
    m_name->setFocus();
    if (Save())
        CloseFrame();
}

void TfrmMeasurementNewEdit::SignClicked()
{
    m_signRequested = true;
    // Without changes there is nothing to store, so the existing row is signed directly by its id
    // and loaded version, and no new rows are built.
    if (!IsModified()) {
        Module().SignMeasurement(m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
        CloseFrame();
        return;
    }
    // With changes, signing is part of the save through m_signRequested. After a refused save the
    // request is withdrawn, so that a later save does not sign by itself.
    if (Save())
        CloseFrame();
    else
        m_signRequested = false;
}

// Passes on the result of the base class; the override exists to bring the buttons in line with
// the new state.
bool TfrmMeasurementNewEdit::MarkModified()
{
    const bool changed = TZVNoteEditFrame::MarkModified();
    UpdateToolBar();
    return changed;
}

void TfrmMeasurementNewEdit::ClearModified()
{
    TZVNoteEditFrame::ClearModified();
    UpdateToolBar();
}

void TfrmMeasurementNewEdit::DoWorkForChanged(const TZVParty* party)
{
    TZVNoteEditFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

// Only an edit shows the strip, so a new measurement supplies no input from it.
std::optional<NoteStripInput> TfrmMeasurementNewEdit::NoteStrip() const
{
    if (ViewState() != TViewState::vsEdit)
        return std::nullopt;
    return m_strip->ToolBarInput();
}

void TfrmMeasurementNewEdit::UpdateToolBar()
{
    UpdateNoteButtons();
    // Goes by whether the grid holds an object at all, not by the current row; DeleteCurrentItem
    // checks that row itself.
    m_tbDelete->setEnabled(!m_grid->Items().isEmpty());
}

void TfrmMeasurementNewEdit::SetCatalogOpen(bool open)
{
    // Visibility is changed before the layout, because LayoutGrid reads it back through
    // IsCatalogOpen.
    m_catalog->setVisible(open);
    LayoutGrid();
}

bool TfrmMeasurementNewEdit::IsCatalogOpen() const
{
    // isHidden tells whether the catalogue itself was hidden. isVisible would also be false while
    // a parent is not shown yet, and the layout would then pick the closed widths.
    return !m_catalog->isHidden();
}

void TfrmMeasurementNewEdit::LayoutGrid()
{
    const bool open = IsCatalogOpen();
    m_grid->verticalHeader()->setFixedWidth(kFixedColumnWidth);
    const int* widths = open ? kOpenWidths : kClosedWidths;
    for (int column = kColName; column < kMeasurementColumnCount; ++column)
        m_grid->setColumnWidth(column, widths[column - kColName]);
    m_tbToggleSplit->setText(open ? tr("&Hide Catalog") : tr("S&how Catalog"));
    // Add works on the catalogue's selection, so its button is offered only while the catalogue is
    // open.
    ShowOnToolBar(m_tbNew, open);
    // Keeps focus out of the closed catalogue. Each descendant widget gets the same policy,
    // regardless of the one it had before.
    for (QWidget* control : m_catalog->findChildren<QWidget*>())
        control->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
}

// Makes this class the one created for TMeasurementFrame::Edit; the result is the constant true
// and reports no failure.
bool RegisterMeasurementEditFrame()
{
    MeasurementFrameMakers::SetClass<TfrmMeasurementNewEdit>(TMeasurementFrame::Edit);
    return true;
}

} // namespace qor
