/*
 * Edits a lab result in one grid where a sample row is followed by the rows of its analyses. The
 * records live in m_rows, each a sample or an analysis; m_model holds the matching cell texts, so
 * InsertRow and RemoveRows change both. A loaded result or order passes through TResultGroups into
 * rows, cell editors change the records, ShowRow writes them to the cells again, and Groups()
 * turns the rows back for storing. Save closes the open editor and drops empty rows before it
 * reads them.
 */
#include "Lab_EditQuickResult.h"

#include "ControlHelpers.h"
#include "DateUtils.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FormAnaGroups.h"
#include "LabFrames.h"
#include "Lab_Data.h"
#include "MessageDialogs.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVGridEditLink.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;
using namespace QlabEditLinks;

// Starting widths in column order, one per column. The two date columns are widened later to fit
// their contents.
constexpr int kColumnWidths[TfrmQuickResultEdit::kColumnCount] = {20, 146, 81, 69, 102, 80, 26, 179};

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// The record at that 0-based position of the view.
void GoToPosition(DataSet& rows, int position)
{
    // MoveBy counts from the current record, so the cursor goes to the first one before it;
    // position 3 then lands on the fourth record.
    rows.First();
    rows.MoveBy(position);
}

QString ShortDate(const QDate& date)
{
    return DateToShortStr(date);
}

// GroupOf() is the way back. The group id is given by the caller, as the group itself has none,
// and it is not carried back.
TSampleResultRec SampleOf(const TSampleOrderRec& group, int groupId)
{
    TSampleResultRec sample;
    sample.Specimen = group.specimen;
    sample.Location = group.location;
    sample.GroupComment = group.groupComment;
    sample.GroupId = groupId;
    sample.SampleDate = group.sampleTime.date();
    // Midnight counts as no time given: 08:30 is kept, while 00:00 leaves SampleTime invalid and
    // the Time cell empty. GroupOf() turns an invalid time into 00:00 again, so the round trip
    // loses nothing.
    if (group.sampleTime.time() != QTime(0, 0))
        sample.SampleTime = group.sampleTime.time();
    sample.ReportedTime = group.reportedTime;
    return sample;
}

// Copies the same fields as LineOf() does the other way. A new field has to be added to both, or
// it is lost on loading or on saving.
TAnaResultRec AnalysisOf(const TAnaOrderRec& line)
{
    TAnaResultRec analysis;
    analysis.Analysis = line.analysis;
    analysis.AnalysisComment = line.analysisComment;
    analysis.ExternalCode = line.externalCode;
    analysis.Result = line.result;
    analysis.Unit = line.unit;
    analysis.ResultText = line.resultText;
    analysis.ResultImage = line.image;
    analysis.Status = line.status;
    analysis.Range = line.range;
    analysis.ResultExtId = line.resultExtId;
    analysis.Pathological = line.pathological;
    // Set for rows that come from a stored result or an order; LineOf() does not carry it back.
    analysis.Touched = true;
    return analysis;
}

TSampleOrderRec GroupOf(const TSampleResultRec& sample)
{
    TSampleOrderRec group;
    group.specimen = sample.Specimen;
    group.location = sample.Location;
    group.groupComment = sample.GroupComment;
    // A time without a valid date is dropped, as the two are stored as one moment.
    if (sample.SampleDate.isValid())
        group.sampleTime = QDateTime(sample.SampleDate, sample.SampleTime.isValid() ? sample.SampleTime : QTime(0, 0));
    group.reportedTime = sample.ReportedTime;
    return group;
}

TAnaOrderRec LineOf(const TAnaResultRec& analysis)
{
    TAnaOrderRec line;
    line.analysis = analysis.Analysis;
    line.analysisComment = analysis.AnalysisComment;
    line.externalCode = analysis.ExternalCode;
    line.result = analysis.Result;
    line.unit = analysis.Unit;
    line.resultText = analysis.ResultText;
    line.image = analysis.ResultImage;
    line.status = analysis.Status;
    line.range = analysis.Range;
    line.resultExtId = analysis.ResultExtId;
    line.pathological = analysis.Pathological;
    return line;
}

// Text for the Pat. column; a value other than Yes or NotStated leaves the cell empty.
QString PathologicalMark(int pathological)
{
    return pathological == TAnaResultRec::Yes         ? QStringLiteral("*")
           : pathological == TAnaResultRec::NotStated ? QStringLiteral("N/S")
                                                      : QString();
}

} // namespace

TfrmQuickResultEdit::TfrmQuickResultEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TLabResultEditFrame(owner, bus), m_model(new QStandardItemModel(0, kColumnCount, this)), m_links(*this)
{
    // Both calls append to the layout of the back panel, so this order puts the head rows above
    // the grid.
    BuildHead();
    BuildGrid();
    QToolBar& toolBar = *ToolBar();
    m_btnAddSample = AddTextToolButton(toolBar, QStringLiteral("btnAddSample"), tr("Add sampl&e"));
    m_btnAddAnalysis = AddTextToolButton(toolBar, QStringLiteral("btnAddAnalysis"), tr("&Add analysis"));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete"));
    // Delete follows the modified state from here on, through MarkModified() and ClearModified().
    m_btnDelete->setEnabled(false);
    m_btnGroups = AddTextToolButton(toolBar, QStringLiteral("btnGroups"), tr("G&roups..."));
    connect(m_btnGroups, &QToolButton::clicked, this, [this] { ChooseFromGroups(); });
    connect(m_btnAddSample, &QToolButton::clicked, this, [this] { AddSample(); });
    connect(m_btnAddAnalysis, &QToolButton::clicked, this, [this] { AddAnalysis(); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { DeleteCurrent(); });
    // Cancel drops the empty rows first, so that they alone ask nothing.
    QToolButton* cancel = findChild<QToolButton*>(QStringLiteral("btnAvbryt"));
    // Removes any handler that this frame already has on the button; a second one would close the
    // frame without the steps below.
    disconnect(cancel, &QToolButton::clicked, this, nullptr);
    connect(cancel, &QToolButton::clicked, this, [this] {
        // The editor is closed before pruning, so that a name still being typed counts and its row
        // is kept.
        m_delegate->CloseOpenEditor();
        PruneEmptyRows();
        CloseFrame();
    });
    connect(m_btnSave, &QToolButton::clicked, this, [this] { ReportingFailures([this] { CloseAfterSave(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignWith(lab::SignResult); }); });
}

TfrmQuickResultEdit::~TfrmQuickResultEdit()
{
    // An open cell editor would store into the rows while they are freed.
    m_delegate->CloseOpenEditor();
}

void TfrmQuickResultEdit::BuildHead()
{
    auto* head = new QFormLayout;
    static_cast<QVBoxLayout*>(BackPanel()->layout())->addLayout(head);
    AddHeadRows(*head, BackPanel());
    connect(m_cmbLab, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Changes made while the frame is busy, and an index outside m_entries, are not a choice
        // by the user.
        if (!IsIdle() || index < 0 || index >= m_entries.size())
            return;
        // AddSample() leaves two rows, a sample and an unnamed analysis. More rows than that, or a
        // name in row 1, count as entered; a specimen alone does not.
        const bool entered = m_rows.size() > 2 || (AnalysisAt(1) && !AnalysisAt(1)->Analysis.isEmpty());
        const TLabChange change = ConfirmLabChange(index, entered);
        if (change == TLabChange::Refused)
            return;
        // The new entry is taken before the rows are replaced. If the change neither was refused
        // nor drops the entries, the rows stay as they are.
        TakeEntry(m_entries[index]);
        if (change == TLabChange::EntriesDropped) {
            RemoveRows(0, int(m_rows.size()));
            AddSample();
        }
    });
}

void TfrmQuickResultEdit::BuildGrid()
{
    m_grid = Named(new QTableView(BackPanel()), QStringLiteral("AdvStringGrid1"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    for (int column = 0; column < kColumnCount; ++column)
        m_grid->setColumnWidth(column, kColumnWidths[column]);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grid->setTabKeyNavigation(true);
    m_delegate = new TZVEditLinkDelegate(m_grid);
    // The editor depends on the row as well as the column, since one column holds the sample date
    // in a sample row and the result in an analysis row.
    m_delegate->SetOnGetEditLink(
        [this](const QModelIndex& index) -> TZVEditLink* { return m_links.LinkFor(index.row(), index.column()); });
    m_grid->setItemDelegate(m_delegate);
    // Lets GridKey() see Tab and the Alt arrows before the grid handles them.
    m_grid->installEventFilter(this);
    // The editors change the record and not the cell, so the row is written to the model again
    // once an editor closes.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this, [this] { ShowRow(m_grid->currentIndex().row()); });
    // The header texts depend on the kind of the current row, so a change of row is enough here,
    // while skipping the merged cell needs each change of cell.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowHeader(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmQuickResultEdit::SkipMergedCell);
    static_cast<QVBoxLayout*>(BackPanel()->layout())->addWidget(m_grid, 1);
    ShowHeader();
}

void TfrmQuickResultEdit::InitializeFrame()
{
    TLabResultEditFrame::InitializeFrame();
    // Read after the base class has initialised, so that a lab fixed during that step counts. Such
    // a lab has no pick lists to add from.
    for (QToolButton* button : {m_btnAddSample, m_btnAddAnalysis, m_btnGroups})
        button->setEnabled(!m_labFixed);
    m_grid->setFocus();
}

void TfrmQuickResultEdit::StartWithoutOrder()
{
    if (!ShowRememberedEntry())
        return;
    // AddSample() ends in RowEdited(), which marks the frame as modified when it is idle. The busy
    // scope keeps the starting rows from counting as an edit.
    const TZVFrameBusyScope busy(*this);
    AddSample();
}

void TfrmQuickResultEdit::LoadCatalog(int catId)
{
    // An open editor keeps the lists it was given.
    m_delegate->CloseOpenEditor();
    // The sets used here and below are 0 for the analyses, 1 for the locations, 3 for the groups
    // and 4 for the members of the groups.
    m_register = FacadeProxy::Call(Session(), lab::GetCatalog, catId);
    DataSet& analyses = *std::get<0>(m_register);
    DataSet& locations = *std::get<1>(m_register);
    QList<TAnaCataRec> entries;
    QStringList specimens;
    for (analyses.First(); !analyses.Eof(); analyses.Next()) {
        entries.append({TextOf(analyses, kAnalysis), TextOf(analyses, kExternalCode), TextOf(analyses, kUnit)});
        specimens << TextOf(analyses, kSpecimen);
    }
    std::sort(entries.begin(), entries.end(),
              [](const TAnaCataRec& left, const TAnaCataRec& right) { return left.Analysis < right.Analysis; });
    QStringList locationNames;
    for (locations.First(); !locations.Eof(); locations.Next())
        locationNames << TextOf(locations, kLocation);
    // Empty names go first and one empty choice is put back last, so it heads the list: Serum,
    // empty, Plasma, Serum becomes empty, Plasma, Serum.
    for (QStringList* list : {&specimens, &locationNames}) {
        list->removeAll(QString());
        list->sort();
        list->removeDuplicates();
        list->prepend(QString());
    }
    m_links.SingleSel().SetLists(specimens, locationNames, entries);
}

QString TfrmQuickResultEdit::LookupUnit(const QString& analysis) const
{
    // The scan moves the cursor of the shared catalogue set although the method is const, so a
    // caller must not rely on its position. The first exact match wins, and an unknown analysis
    // gives an empty unit.
    DataSet& analyses = *std::get<0>(m_register);
    for (analyses.First(); !analyses.Eof(); analyses.Next())
        if (TextOf(analyses, kAnalysis) == analysis)
            return TextOf(analyses, kUnit);
    return QString();
}

void TfrmQuickResultEdit::ShowLabByName()
{
    m_labFixed = true;
    m_links.SetLabFixed(true);
    // The lists shrink to one empty choice and no analyses, so nothing from a catalogue loaded
    // earlier is offered.
    m_links.SingleSel().SetLists({QString()}, {QString()}, {});
}

void TfrmQuickResultEdit::ShowResult()
{
    ShowGroups(GroupsFromResult(*std::get<1>(m_result), *std::get<2>(m_result)));
}

void TfrmQuickResultEdit::ShowOrder(LabFacade::OrderSet& order)
{
    // Kept for Save(), which passes it on when the result is new.
    m_referredBy = std::get<0>(order)->FieldByName(kReferredBy).AsInteger();
    ShowGroups(GroupsFromOrder(*std::get<1>(order), Party()->GetDataDate(),
                               [this](const QString& analysis) { return LookupUnit(analysis); }));
}

void TfrmQuickResultEdit::ShowGroups(const TResultGroups& groups)
{
    // The old rows go first, so showing replaces the content. InsertRow() does not call
    // RowEdited(), so loading leaves the modified state alone.
    RemoveRows(0, int(m_rows.size()));
    int groupId = 0;
    for (const TSampleOrderRec& group : groups) {
        // Without an order the samples are numbered 1, 2, 3 in display order; with an order they
        // all get 0.
        InsertRow(int(m_rows.size()), SampleOf(group, m_orderId >= 0 ? 0 : ++groupId));
        for (const TAnaOrderRec& line : group.lines)
            InsertRow(int(m_rows.size()), AnalysisOf(line));
    }
}

// An analysis belongs to the nearest sample above it. An analysis row before the first sample
// would be left out, so the rows have to begin with a sample.
TResultGroups TfrmQuickResultEdit::Groups() const
{
    TResultGroups groups;
    for (const TRow& row : m_rows) {
        if (const auto* sample = std::get_if<TSampleResultRec>(&row))
            groups << GroupOf(*sample);
        else if (!groups.isEmpty())
            groups.last().lines << LineOf(std::get<TAnaResultRec>(row));
    }
    return groups;
}

TSampleResultRec* TfrmQuickResultEdit::SampleAt(int row)
{
    // Gives null for a row out of range, such as the -1 of an invalid index, and for an analysis
    // row. The pointer goes into m_rows and must not be kept across an insert or a removal.
    return row >= 0 && row < int(m_rows.size()) ? std::get_if<TSampleResultRec>(&m_rows[row]) : nullptr;
}

TAnaResultRec* TfrmQuickResultEdit::AnalysisAt(int row)
{
    return row >= 0 && row < int(m_rows.size()) ? std::get_if<TAnaResultRec>(&m_rows[row]) : nullptr;
}

void TfrmQuickResultEdit::RowEdited()
{
    if (IsIdle())
        MarkModified();
}

bool TfrmQuickResultEdit::MarkModified()
{
    const bool modified = TLabEditFrame::MarkModified();
    // Asks IsModified() again instead of assuming true, so the button shows the state that the
    // base class settled on.
    m_btnDelete->setEnabled(IsModified());
    return modified;
}

void TfrmQuickResultEdit::ClearModified()
{
    TLabEditFrame::ClearModified();
    m_btnDelete->setEnabled(IsModified());
}

// Walks upwards from the row. With the rows sample, analysis, analysis, sample, analysis, row 2
// gives 0 and row 4 gives 3. A row past the end starts at the last one, and -1 means that there is
// no sample at or above it.
int TfrmQuickResultEdit::SampleRowOf(int row) const
{
    for (int at = std::min(row, int(m_rows.size()) - 1); at >= 0; --at)
        if (std::holds_alternative<TSampleResultRec>(m_rows[at]))
            return at;
    return -1;
}

// The end is exclusive: in sample, analysis, analysis, sample it gives 3 for row 0. A sample
// without analyses gives the row right after itself.
int TfrmQuickResultEdit::EndOfSample(int sampleRow) const
{
    int end = sampleRow + 1;
    while (end < int(m_rows.size()) && std::holds_alternative<TAnaResultRec>(m_rows[end]))
        ++end;
    return end;
}

void TfrmQuickResultEdit::InsertRow(int at, TRow row)
{
    // Samples are expanded before the rows shift. IsSampleExpanded() looks at the first analysis
    // row alone, so a sample with some rows hidden and some shown would be misjudged.
    ExpandAll();
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_model->insertRow(at);
    MergeResultCells();
    // Comes last, as it needs both the record and the model row at this position.
    ShowRow(at);
}

void TfrmQuickResultEdit::RemoveRows(int from, int count)
{
    // Lets callers clear a grid that has no rows.
    if (count <= 0)
        return;
    ExpandAll();
    m_rows.erase(m_rows.begin() + from, m_rows.begin() + from + count);
    m_model->removeRows(from, count);
    MergeResultCells();
}

void TfrmQuickResultEdit::MergeResultCells()
{
    // Spans are set by row number, so they are built anew after each insert or removal. An
    // analysis joins the two columns that a sample row uses for its date and time.
    m_grid->clearSpans();
    for (int row = 0; row < int(m_rows.size()); ++row)
        if (std::holds_alternative<TAnaResultRec>(m_rows[row]))
            m_grid->setSpan(row, colResult, 1, 2);
}

void TfrmQuickResultEdit::ShowRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const auto put = [&](int column, const QString& text) { m_model->setData(m_model->index(row, column), text); };
    if (const TSampleResultRec* sample = SampleAt(row)) {
        // The texts stand in column order, and a sample without analyses shows a minus, as it
        // counts as expanded.
        const QString texts[] = {IsSampleExpanded(row) ? QStringLiteral("-") : QStringLiteral("+"),
                                 sample->Specimen,
                                 ShortDate(sample->SampleDate),
                                 sample->SampleTime.isValid() ? TimeToShortStr(sample->SampleTime) : QString(),
                                 sample->Location,
                                 ShortDate(sample->ReportedTime.date()),
                                 QString(),
                                 sample->GroupComment};
        QFont bold = m_grid->font();
        bold.setBold(true);
        for (int column = 0; column < kColumnCount; ++column) {
            put(column, texts[column]);
            m_model->setData(m_model->index(row, column), bold, Qt::FontRole);
        }
        WidenDateColumns();
        return;
    }
    const TAnaResultRec& analysis = *AnalysisAt(row);
    const QString texts[] = {QString(),
                             analysis.Analysis,
                             analysis.Result,
                             QString(),
                             analysis.Unit,
                             analysis.Range,
                             PathologicalMark(analysis.Pathological),
                             analysis.AnalysisComment};
    // The empty variant matters: it takes the highlight colour away again when the mark of an
    // analysis is changed from Yes.
    const QVariant color = analysis.Pathological == TAnaResultRec::Yes
                               ? QVariant(SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor())
                               : QVariant();
    for (int column = 0; column < kColumnCount; ++column) {
        put(column, texts[column]);
        m_model->setData(m_model->index(row, column), color, Qt::ForegroundRole);
    }
}

void TfrmQuickResultEdit::ShowHeader()
{
    static const char* const sampleHeader[] = {"", "Specimen", "Sample Date", "Time", "Location", "Reported Date", "", "Comment"};
    static const char* const analysisHeader[] = {"", "Analysis", "Result", "", "Unit", "Range", "Pat.", "Comment"};
    // With no current row the index is -1 and AnalysisAt() gives null, so an empty grid shows the
    // sample header.
    const bool analysis = AnalysisAt(m_grid->currentIndex().row()) != nullptr;
    for (int column = 0; column < kColumnCount; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, tr(analysis ? analysisHeader[column] : sampleHeader[column]));
    WidenDateColumns();
}

void TfrmQuickResultEdit::WidenDateColumns()
{
    for (const int column : {colSampleDate, colReported})
        WidenColumnToContents(*m_grid, column);
}

bool TfrmQuickResultEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && GridKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    return TLabEditFrame::eventFilter(watched, event);
}

bool TfrmQuickResultEdit::GridKey(const QKeyEvent& key)
{
    const QModelIndex current = m_grid->currentIndex();
    // Shift+Tab can arrive as Backtab or as Tab with Shift held; both count as going back.
    const bool backTab = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    // Tab leaves the grid at its ends: backwards from the Analysis column of row 0, as the column
    // before it holds just the node sign, and forwards from the last column of the last row not
    // hidden.
    const bool leaves = backTab
                            ? current.row() == 0 && current.column() == colAnalysis
                            : key.key() == Qt::Key_Tab && current.row() == LastShownRow() && current.column() == kColumnCount - 1;
    if (leaves) {
        // Closed before the focus moves on, so that the text being typed is stored.
        m_delegate->CloseOpenEditor();
        focusNextPrevChild(!backTab);
        return true;
    }
    const bool altAlone = key.modifiers() == Qt::AltModifier;
    // On a sample row Alt+Right expands and Alt+Left collapses. On an analysis row the key is left
    // to the grid.
    if (altAlone && SampleAt(current.row()) && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right)) {
        SetSampleExpanded(current.row(), key.key() == Qt::Key_Right);
        return true;
    }
    return false;
}

bool TfrmQuickResultEdit::IsSampleExpanded(int sampleRow) const
{
    // A sample without analyses counts as expanded. Otherwise its first analysis row speaks for
    // them all, as SetSampleExpanded() hides and shows them together.
    return EndOfSample(sampleRow) == sampleRow + 1 || !m_grid->isRowHidden(sampleRow + 1);
}

void TfrmQuickResultEdit::SetSampleExpanded(int sampleRow, bool expanded)
{
    for (int row = sampleRow + 1; row < EndOfSample(sampleRow); ++row)
        m_grid->setRowHidden(row, !expanded);
    m_model->setData(m_model->index(sampleRow, colNode), expanded ? QStringLiteral("-") : QStringLiteral("+"));
}

void TfrmQuickResultEdit::ExpandAll()
{
    for (int row = 0; row < int(m_rows.size()); ++row)
        if (SampleAt(row) && !IsSampleExpanded(row))
            SetSampleExpanded(row, true);
}

// Skips the hidden analyses of a collapsed last sample. It gives -1 when there are no rows.
int TfrmQuickResultEdit::LastShownRow() const
{
    int row = int(m_rows.size()) - 1;
    while (row > 0 && m_grid->isRowHidden(row))
        --row;
    return row;
}

void TfrmQuickResultEdit::SkipMergedCell(const QModelIndex& current, const QModelIndex& previous)
{
    if (!current.isValid() || current.column() != colResultMerged || !AnalysisAt(current.row()))
        return;
    // The move goes on in the direction it came from: from Result to Unit, and from Unit back to
    // Result. Coming from another row counts as from the left. SetCurrent() triggers this slot
    // again, but the new column ends it at the check above.
    const bool fromTheLeft = previous.row() != current.row() || previous.column() < colResultMerged;
    SetCurrent(current.row(), fromTheLeft ? colUnit : colResult);
}

void TfrmQuickResultEdit::SetCurrent(int row, int column)
{
    m_grid->setCurrentIndex(m_model->index(row, column));
}

void TfrmQuickResultEdit::AddSample()
{
    TSampleResultRec sample;
    // Without a party the date stays invalid and its cell empty.
    if (const TZVParty* party = Party())
        sample.SampleDate = party->GetDataDate().date();
    const int at = int(m_rows.size());
    InsertRow(at, sample);
    // The sample comes with an unnamed analysis, which becomes the current row so that typing can
    // start there. PruneEmptyRows() takes both away again if no name is entered.
    InsertRow(at + 1, TAnaResultRec());
    SetCurrent(at + 1, colAnalysis);
    RowEdited();
    m_grid->setFocus();
}

void TfrmQuickResultEdit::AddAnalysis()
{
    // With no current row the search starts at row 0. If there is no sample at all, AddSample()
    // brings the empty analysis itself.
    const int sampleRow = SampleRowOf(std::max(m_grid->currentIndex().row(), 0));
    if (sampleRow < 0) {
        AddSample();
        return;
    }
    // The new row goes below the last analysis of the sample, wherever in the sample the current
    // row is.
    const int at = EndOfSample(sampleRow);
    InsertRow(at, TAnaResultRec());
    SetCurrent(at, colAnalysis);
    RowEdited();
}

void TfrmQuickResultEdit::DeleteCurrent()
{
    const int row = m_grid->currentIndex().row();
    // An analysis goes without a question, even when it is the last one of its sample.
    if (AnalysisAt(row)) {
        RemoveRows(row, 1);
        RowEdited();
        return;
    }
    if (!SampleAt(row) || MessageDlgWithCaption(tr("Delete"), tr("Do you want to delete the sample and all its analysis"),
                                                MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes)
        return;
    // Takes the sample and its analyses in one step: a sample at row 0 that ends at 3 gives a
    // count of 3.
    RemoveRows(row, EndOfSample(row) - row);
    RowEdited();
    // A new result with no rows left holds nothing to save. When a stored result is edited, the
    // removal stays a change.
    if (m_rows.empty() && ViewState() == TViewState::vsNew)
        ClearModified();
}

void TfrmQuickResultEdit::PruneEmptyRows()
{
    // Runs from the bottom up, so that a removal does not shift the rows still to be visited. The
    // name alone decides: a row with a value but no analysis name goes as well.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row)
        if (const TAnaResultRec* analysis = AnalysisAt(row); analysis && analysis->Analysis.trimmed().isEmpty())
            RemoveRows(row, 1);
    // Samples come second, as the first pass may have taken their last analysis.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row)
        if (SampleAt(row) && EndOfSample(row) == row + 1)
            RemoveRows(row, 1);
    if (m_rows.empty())
        ClearModified();
}

void TfrmQuickResultEdit::ChooseFromGroups()
{
    DataSet& analyses = *std::get<0>(m_register);
    DataSet& groups = *std::get<3>(m_register);
    DataSet& members = *std::get<4>(m_register);
    // Gives the position of the first analysis with that name, or -1 if the catalogue lacks it,
    // and moves the cursor of the set while searching.
    const auto positionOf = [&analyses](const QString& analysis) {
        int position = 0;
        for (analyses.First(); !analyses.Eof(); analyses.Next(), ++position)
            if (TextOf(analyses, kAnalysis) == analysis)
                return position;
        return -1;
    };
    TZVFormAnaGroups dialog(this);
    QTreeWidget& tree = dialog.Tree();
    tree.clear();
    for (groups.First(); !groups.Eof(); groups.Next()) {
        // Offers groups that are both active and marked for results.
        if (!groups.FieldByName(kActive).AsBoolean() || !groups.FieldByName(kResultGroup).AsBoolean())
            continue;
        auto* group = new QTreeWidgetItem(&tree, {TextOf(groups, kName)});
        const QString groupId = TextOf(groups, QStringLiteral("GroupID"));
        for (members.First(); !members.Eof(); members.Next()) {
            // A member of another group, or one whose analysis is not in the catalogue, gets -1
            // and is left out of the tree.
            const int position = TextOf(members, kGroupID) == groupId ? positionOf(TextOf(members, kAnalysis)) : -1;
            if (position < 0)
                continue;
            GoToPosition(analyses, position);
            const QString specimen = TextOf(analyses, kSpecimen);
            auto* member = new QTreeWidgetItem(group, {specimen.isEmpty()
                                                           ? TextOf(analyses, kAnalysis)
                                                           : TextOf(analyses, kAnalysis) + QStringLiteral(", ") + specimen});
            // The position in the analyses set is what AddCatalogAnalysis() takes, so the order of
            // that set must not change while the dialog is open.
            member->setData(0, Qt::UserRole, position);
        }
    }
    tree.expandAll();
    if (tree.topLevelItemCount() > 0)
        tree.setCurrentItem(tree.topLevelItem(0));
    if (dialog.exec() != QDialog::Accepted || analyses.IsEmpty() || !dialog.SelectedNode())
        return;
    // The item belongs to the tree of the local dialog and stays valid until this method returns.
    // A chosen analysis is added alone, a chosen group with all its members.
    const QTreeWidgetItem& chosen = *dialog.SelectedNode();
    if (chosen.parent()) {
        AddCatalogAnalysis(chosen.data(0, Qt::UserRole).toInt());
        return;
    }
    for (int child = 0; child < chosen.childCount(); ++child)
        AddCatalogAnalysis(chosen.child(child)->data(0, Qt::UserRole).toInt());
}

void TfrmQuickResultEdit::AddCatalogAnalysis(int position)
{
    DataSet& analyses = *std::get<0>(m_register);
    GoToPosition(analyses, position);
    TAnaResultRec analysis;
    analysis.Analysis = TextOf(analyses, kAnalysis);
    analysis.Unit = TextOf(analyses, kUnit);
    analysis.ExternalCode = TextOf(analyses, kExternalCode);
    const QString specimen = TextOf(analyses, kSpecimen).trimmed();
    // The untouched rows of AddSample(), with no specimen and no analysis name, are replaced so
    // that no blank sample stays above the chosen one.
    const bool loneEmptySample = m_rows.size() == 2 && SampleAt(0) && SampleAt(0)->Specimen.isEmpty() &&
                                 AnalysisAt(1)->Analysis.isEmpty();
    if (loneEmptySample)
        RemoveRows(0, 2);
    int sampleRow = -1;
    // Runs on after a match, so the last sample with that specimen takes the analysis. With Plasma
    // at rows 0 and 4, it goes to the one at row 4. An analysis without a specimen matches a
    // sample without one.
    for (int row = 0; row < int(m_rows.size()); ++row)
        if (SampleAt(row) && SampleAt(row)->Specimen.trimmed() == specimen)
            sampleRow = row;
    if (sampleRow < 0) {
        TSampleResultRec sample;
        sample.Specimen = specimen;
        sample.SampleDate = Party()->GetDataDate().date();
        sampleRow = int(m_rows.size());
        InsertRow(sampleRow, sample);
    }
    // The end is worked out after a possible new sample was inserted, so it fits both cases.
    InsertRow(EndOfSample(sampleRow), analysis);
    RowEdited();
}

bool TfrmQuickResultEdit::HasAnalyses() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const TRow& row) { return std::holds_alternative<TAnaResultRec>(row); });
}

bool TfrmQuickResultEdit::Save()
{
    // The order matters: closing the editor stores the last typed cell, pruning then judges the
    // names, and the check below sees just the rows that are left.
    m_delegate->CloseOpenEditor();
    PruneEmptyRows();
    if (!HasAnalyses()) {
        ShowMessageDlg(tr("Analysis required"), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    TLabEditFrame::Save();
    TResultHeadEntry entry = HeadEntry();
    // A new result takes the referrer of the order it answers, or the care liable of the party
    // when none was set. A strip change overrides both below.
    if (ViewState() == TViewState::vsNew)
        entry.referredBy = m_referredBy >= 0 ? m_referredBy : Party()->CareLiable().DataID();
    if (entry.stripChange)
        entry.referredBy = entry.stripChange->ownedBy;
    StoreResult(entry, Groups());
    return true;
}

void TfrmQuickResultEdit::CloseAfterSave()
{
    // When Save() finds no analysis it returns false, and the frame stays open for more input.
    if (Save())
        CloseFrame();
}

bool RegisterLabQuickResultFrames()
{
    // Ties this class to the QuickResultEdit kind of lab frame, so it has to run before a frame of
    // that kind is asked for.
    LabFrameMakers::SetClass<TfrmQuickResultEdit>(TLabFrame::QuickResultEdit);
    return true;
}

} // namespace qor
