/*
 * Edits one medical advice: two tick lists, a health issue list with a preview slide, and a
 * comment. On load PrepareLoadedRow fetches the record with its entries, then ShowRow fills the
 * lists once, ticks the entries and selects the health issue. On save the health issue is checked
 * first, StoreRow writes the plain fields and StoreAndSign turns the ticked items into entries.
 * List items carry their database id in Qt::UserRole, which is what ticking, selecting and saving
 * go by, not the row position or text. Change signals mark the frame modified only while IsIdle
 * holds.
 */
#include "MedicalAdvice_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldLabel.h"
#include "HealthIssueFacade.h"
#include "HelpService.h"
#include "MedicalAdviceFacade.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "ZVCustomSettings.h"
#include "ZVAutoCorrection.h"
#include "ZVDRFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVdaModule.h"
#include "ZvTerm.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

namespace qor {

namespace {

using namespace MedicalAdviceFacade::Fields;

// Shared by LoadLocalSettings and SaveLocalSettings; with another text, states stored earlier
// would no longer be found.
const QString kPreviewStateKey = QStringLiteral("PreViewMedicalAdviceHealthIssue");

} // namespace

TfrmMedicalAdviceEdit::TfrmMedicalAdviceEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miMedicalAdvice, tr("New medical advice"), tr("Edit medical advice"), bus),
      m_healthIssues(Named(new QListWidget(BackPanel()), QStringLiteral("chkHealthIssues"))),
      m_previewSlide(Named(new TZVPreViewSlide(BackPanel()), QStringLiteral("ZVPreViewSlide1"))),
      m_givenTo(CheckList("chkGivenTo")), m_givenBy(CheckList("chkGivenBy")),
      m_comment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment")))
{
    SetHelpContext(this, kHelpContext);
    // Set before the connect below, so this first state cannot reach the handler while the frame
    // is still being built.
    m_previewSlide->Button()->SetMiniMized(false);
    // Nothing is loaded into a minimised slide, so its content can lag behind the selection;
    // opening it has to build the preview for the issue selected now.
    connect(m_previewSlide, &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (!miniMized)
            ShowHealthIssuePreview();
    });
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AutoCorrection().Attach(m_comment);
    auto* paper = new QGridLayout(BackPanel());
    paper->addWidget(Named(NewFieldLabel(tr("Regarding health issue:"), *m_healthIssues), QStringLiteral("Label1")), 0, 0);
    paper->addWidget(m_healthIssues, 1, 0);
    paper->addWidget(m_previewSlide, 2, 0);
    paper->addWidget(Named(NewFieldLabel(tr("Given to:"), *m_givenTo), QStringLiteral("lblGivenTo")), 0, 1);
    paper->addWidget(m_givenTo, 1, 1);
    paper->addWidget(Named(NewFieldLabel(tr("Given by:"), *m_givenBy), QStringLiteral("lblGivenBy")), 0, 2);
    paper->addWidget(m_givenBy, 1, 2);
    paper->addWidget(Named(NewFieldLabel(tr("Comment:"), *m_comment), QStringLiteral("lblComment")), 3, 0);
    paper->addWidget(m_comment, 4, 0, 1, 3);
    // Also raised when code changes the row, hence the idle check. SelectHealthIssue therefore
    // refreshes the preview itself and doesn't rely on this handler.
    connect(m_healthIssues, &QListWidget::currentRowChanged, this, [this] {
        if (!IsIdle())
            return;
        MarkModified();
        ShowHealthIssuePreview();
    });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
}

TfrmMedicalAdviceEdit::~TfrmMedicalAdviceEdit() = default;

// Runs in the constructor's initialiser list, before m_comment and m_listsLoaded are set, so it
// may use the base class but not those members. itemChanged reports check state changes made by
// code as well as by the user, which is why the handler asks IsIdle.
QListWidget* TfrmMedicalAdviceEdit::CheckList(const char* name)
{
    auto* list = Named(new QListWidget(BackPanel()), QString::fromLatin1(name));
    connect(list, &QListWidget::itemChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
    return list;
}

// Fills the three lists on the first ShowRow; later rows reuse the items. Without the flag a
// second ShowRow would append every term and health issue again.
void TfrmMedicalAdviceEdit::EnsureLists()
{
    if (m_listsLoaded)
        return;
    m_listsLoaded = true;
    TZVMedicalAdviceData& module = MedicalAdviceModuleOf(*this);
    FillTerms(*m_givenTo, *module.GivenToTerms());
    FillTerms(*m_givenBy, *module.GivenByTerms());
    const std::unique_ptr<DataSet> issues = module.HealthIssues();
    for (issues->First(); !issues->Eof(); issues->Next()) {
        auto* item = new QListWidgetItem(issues->FieldByName(HealthIssueFacade::Fields::kName).AsString(), m_healthIssues);
        item->setData(Qt::UserRole, issues->FieldByName(QStringLiteral("DataRowID")).AsInteger());
    }
}

// Items follow the term id, not the alphabet. The id goes into Qt::UserRole, where TickEntries and
// AddTickedEntries read it back.
void TfrmMedicalAdviceEdit::FillTerms(QListWidget& list, DataSet& terms)
{
    terms.SetSort(QStringLiteral("TermID ASC"));
    for (terms.First(); !terms.Eof(); terms.Next()) {
        auto* item = new QListWidgetItem(terms.FieldByName(kTermName).AsString(), &list);
        item->setData(Qt::UserRole, terms.FieldByName(kTermID).AsInteger());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only once an item has a check state; the checkable flag alone shows
        // none.
        item->setCheckState(Qt::Unchecked);
    }
}

// Keeps the record, with its recipients and means, for ShowRow. With id 42 and version 3 it asks
// for version 3, or passes -1 when the newest is wanted.
void TfrmMedicalAdviceEdit::PrepareLoadedRow(DataSet& row, bool newest)
{
    row.First();
    m_loaded = MedicalAdviceModuleOf(*this).Record(row.FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                                   newest ? -1 : row.FieldByName(QStringLiteral("Version")).AsInteger());
}

void TfrmMedicalAdviceEdit::ShowRow(const DataSet& row)
{
    EnsureLists();
    // A new advice, or an edit with no loaded record, has no entries to tick and starts on the
    // first health issue; with an empty list -1 selects nothing.
    if (ViewState() != TViewState::vsEdit || !m_loaded.row) {
        SelectHealthIssue(m_healthIssues->count() > 0 ? m_healthIssues->item(0)->data(Qt::UserRole).toInt() : -1);
        return;
    }
    // The ticks come from m_loaded but the comment and health issue from row, so PrepareLoadedRow
    // must have run for the same row first.
    TickEntries(*m_givenTo, *m_loaded.givenTo, kGivenTo, kGivenToText);
    TickEntries(*m_givenBy, *m_loaded.givenBy, kGivenBy, kGivenByText);
    m_comment->setPlainText(row.FieldByName(kComment).AsString());
    SelectHealthIssue(row.FieldByName(kHealthIssuesDataRowId).AsInteger());
}

// Makes the ticks match the entries, starting from a cleared list because the items are reused
// between rows. With terms 1, 2, 3 listed and entries 2, 7, 7, term 2 is ticked, the first 7 is
// appended as a ticked item and the second 7 finds that item, so it isn't added twice.
void TfrmMedicalAdviceEdit::TickEntries(QListWidget& list, DataSet& entries, const QString& termField, const QString& textField)
{
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setCheckState(Qt::Unchecked);
    for (entries.First(); !entries.Eof(); entries.Next()) {
        const int termId = entries.FieldByName(termField).AsInteger();
        // Entries without a positive term id match no term and are passed over, even when they
        // carry a text.
        if (termId <= 0)
            continue;
        bool found = false;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->data(Qt::UserRole).toInt() == termId) {
                list.item(i)->setCheckState(Qt::Checked);
                list.setCurrentRow(i);
                found = true;
            }
        if (found)
            continue;
        // A term used by the entry but absent from the list still has to appear, or the next save
        // would drop it. Its name comes from the session's terms, else from the text stored with
        // the entry.
        const TzvTerm* term = SessionFrameData().GetTerm(termId);
        auto* item = new QListWidgetItem(term ? term->termName : entries.FieldByName(textField).AsString(), &list);
        item->setData(Qt::UserRole, termId);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TfrmMedicalAdviceEdit::SelectHealthIssue(int dataRowId)
{
    // Cleared first, so an id without a matching item ends with no selection instead of keeping
    // the previous row's issue.
    m_healthIssues->setCurrentRow(-1);
    for (int i = 0; i < m_healthIssues->count(); ++i)
        if (m_healthIssues->item(i)->data(Qt::UserRole).toInt() == dataRowId)
            m_healthIssues->setCurrentRow(i);
    ShowHealthIssuePreview();
}

int TfrmMedicalAdviceEdit::SelectedHealthIssue() const
{
    const QListWidgetItem* item = m_healthIssues->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

// Replaces the slide's content with a preview of the selected issue. preview stays null without a
// selection or without the health issue module, and SetContent then gets null, so the preview of
// an earlier issue isn't kept.
void TfrmMedicalAdviceEdit::ShowHealthIssuePreview()
{
    if (m_previewSlide->IsMiniMized())
        return;
    QWidget* preview = nullptr;
    TZVdaModule* healthIssues = SessionFrameData().FindModule(TModuleID::miHealthIssue);
    if (SelectedHealthIssue() >= 0 && healthIssues) {
        TZVOpenModuleCommand command;
        command.SetModuleID(HealthIssueFacade::kHealthIssueModuleID);
        command.SetCommand(TModuleCommand::mcPreView);
        command.ParamCommand().SetDataRowID(SelectedHealthIssue());
        healthIssues->CreateFrameForCommand(m_previewSlide, preview, command);
    }
    m_previewSlide->SetContent(preview);
}

QWidget* TfrmMedicalAdviceEdit::HealthIssuePreview() const
{
    return m_previewSlide->Content();
}

void TfrmMedicalAdviceEdit::InitializeFrame()
{
    TZVDataRowEditFrame::InitializeFrame();
    // geometry() is the full screen including task bars, so a task bar doesn't disturb the exact
    // height comparison.
    if (const QScreen* shown = screen())
        FitScreenHeight(shown->geometry().height());
}

void TfrmMedicalAdviceEdit::FitScreenHeight(int screenHeight)
{
    constexpr int kCompactScreenHeight = 768;
    if (screenHeight != kCompactScreenHeight)
        return;
    m_comment->setFixedHeight(90);
    BackPanel()->setFixedHeight(500);
}

void TfrmMedicalAdviceEdit::LoadLocalSettings(TRegItem& item)
{
    TZVDataRowEditFrame::LoadLocalSettings(item);
    const QString state = TZVCustomSettings(&item).ReadString(kPreviewStateKey, QString());
    // Values other than \"0\" and \"false\" in whatever case mean minimised: \"-1\" and \"1\"
    // minimise, \"0\" and \"False\" open. A missing or empty value leaves the slide as it is,
    // which is open after construction.
    if (!state.isEmpty())
        m_previewSlide->Button()->SetMiniMized(state != QLatin1StringView("0") &&
                                               state.compare(QLatin1StringView("false"), Qt::CaseInsensitive) != 0);
}

void TfrmMedicalAdviceEdit::SaveLocalSettings(TRegItem& item)
{
    TZVDataRowEditFrame::SaveLocalSettings(item);
    TZVCustomSettings(&item).WriteString(kPreviewStateKey,
                                         m_previewSlide->IsMiniMized() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TfrmMedicalAdviceEdit::StoreRow(DataSet& row)
{
    const QString comment = m_comment->toPlainText().trimmed();
    // A comment of blanks or line breaks alone trims to nothing and is stored as null, not as an
    // empty text.
    row.FieldByName(kComment).SetValue(comment.isEmpty() ? QVariant() : QVariant(comment));
    row.FieldByName(kHealthIssuesDataRowId).SetAsInteger(SelectedHealthIssue());
}

// Stops before the base save, so with no selection the -1 from SelectedHealthIssue isn't stored
// through this path.
bool TfrmMedicalAdviceEdit::Save()
{
    if (SelectedHealthIssue() < 0) {
        ShowMessageDlg(tr("Please choose a health issue."), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    return TZVDataRowEditFrame::Save();
}

// Appends one entry per ticked item, in list order. The item's text is stored beside the id, and
// TickEntries falls back on it when the session doesn't know the term.
void TfrmMedicalAdviceEdit::AddTickedEntries(const QListWidget& list, DataSet& entries, const QString& termField,
                                             const QString& textField)
{
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* item = list.item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        entries.Append();
        entries.FieldByName(termField).SetAsInteger(item->data(Qt::UserRole).toInt());
        entries.FieldByName(textField).SetAsString(item->text());
        entries.Post();
    }
}

// NewRecord supplies the entry sets to fill; its own row isn't used. The sets receive the full
// list of ticks, not the difference from m_loaded, so an unticked item is simply left out.
void TfrmMedicalAdviceEdit::StoreAndSign(DataSet& row, bool sign)
{
    const TZVMedicalAdviceData& module = MedicalAdviceModuleOf(*this);
    const TMedicalAdviceRecord fresh = module.NewRecord();
    AddTickedEntries(*m_givenTo, *fresh.givenTo, kGivenTo, kGivenToText);
    AddTickedEntries(*m_givenBy, *fresh.givenBy, kGivenBy, kGivenByText);
    // Changed entries alone make a new version too.
    row.MarkModified();
    const std::unique_ptr<DataSet> saved = module.SaveRecord(row, *fresh.givenTo, *fresh.givenBy);
    if (!sign)
        return;
    // Signing needs the id and version that the save returned, so it comes after SaveRecord and
    // reads them from saved, not from row.
    saved->First();
    MedicalAdviceModuleOf(*this).Facade().SignDataRow(saved->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                                      saved->FieldByName(QStringLiteral("Version")).AsInteger());
}

bool TfrmMedicalAdviceEdit::SignAllowed() const
{
    // An advice being written has no stored owner to compare, so it may be signed.
    if (ViewState() != TViewState::vsEdit)
        return true;
    const DataSet* row = Row();
    if (!row || row->IsEmpty() || !Party())
        return false;
    // OwnedBy is a user data id; any data row of the care provider's person counts.
    const int ownedBy = row->FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    return ownedBy > 0 && SessionFrameData().GetUserByDataID(ownedBy).ID() == Party()->CareLiable().ID();
}

} // namespace qor
