/*
 * Lets the user enter or change an accident: date, event, scene, circumstance, body parts and
 * comment. The term lists are loaded first, then ShowRow selects the stored terms in them, and
 * StoreRow writes the controls back into the row. The body parts are not part of that row, so
 * StoreAndSign gathers the ticked ones into a dataset and saves both together. Control signals all
 * end in Changed, which marks the frame modified only while it is idle, so that filling the
 * controls does not count as an edit.
 */
#include "Accident_Edit.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVMonthCalendar.h"
#include "ZVShadowPanel.h"
#include "ZvTerm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AccidentFacade;
using namespace AccidentFacade::Fields;

// Item data of the empty entry in the scene and circumstance lists; StoreTerm turns it back into
// null.
constexpr int kNoTerm = -1;
const QDate kEarliestDate(1752, 9, 14);

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

// Keeps the term id as item data beside the name. Adding the first item to an empty combo box
// makes it current, so callers set the index afterwards.
void AddTerms(QComboBox& list, DataSet& terms)
{
    for (terms.First(); !terms.Eof(); terms.Next())
        list.addItem(Text(terms, TermFields::kTermName), terms.FieldByName(TermFields::kTermID).AsInteger());
}

// The term's name from the session's term cache; empty for an unknown term.
QString CachedTermName(int termId)
{
    TzvTerm* term = SessionFrameData().GetTerm(termId);
    return term ? term->termName : QString();
}

// The index of the last item carrying the term in the combo box, the term appended when none does.
int IndexOfTerm(QComboBox& list, int termId)
{
    for (int index = list.count() - 1; index >= 0; --index)
        if (list.itemData(index).toInt() == termId)
            return index;
    // A stored term that the loaded list does not offer is still shown this way, with its cached
    // name; otherwise opening the accident would lose the choice.
    list.addItem(CachedTermName(termId), termId);
    return list.count() - 1;
}

// The check list's counterpart of IndexOfTerm: finds the item by its term id or appends an
// unticked one, so a term never gets a second item here.
QListWidgetItem* BodyPartItem(QListWidget& list, int termId)
{
    for (int index = list.count() - 1; index >= 0; --index)
        if (list.item(index)->data(Qt::UserRole).toInt() == termId)
            return list.item(index);
    auto* item = new QListWidgetItem(CachedTermName(termId), &list);
    item->setData(Qt::UserRole, termId);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Without a check state an item shows no box, even when it is user checkable.
    item->setCheckState(Qt::Unchecked);
    return item;
}

// The chosen term of the combo box into its id and text fields; null for none or the empty item.
void StoreTerm(DataSet& row, const QComboBox& list, const QString& idField, const QString& textField)
{
    // The index is tested by itself because with nothing chosen currentData is invalid and reads
    // as 0, which is not kNoTerm.
    if (list.currentIndex() < 0 || list.currentData().toInt() == kNoTerm) {
        row.FieldByName(idField).Clear();
        row.FieldByName(textField).Clear();
        return;
    }
    row.FieldByName(idField).SetAsInteger(list.currentData().toInt());
    row.FieldByName(textField).SetAsString(list.currentText());
}

// The picked date; the date the row was stored with keeps its time of day, which the calendar
// does not show.
QDateTime PickedDateOfAccident(const DataSet& row, const QDate& picked)
{
    // With 4 March 14:30 stored, picking 4 March keeps 14:30, while picking 5 March gives 5 March
    // at the start of the day.
    const Field& stored = row.FieldByName(kDateOfAccident);
    if (!stored.IsNull() && stored.AsDateTime().date() == picked)
        return stored.AsDateTime();
    return picked.startOfDay();
}

} // namespace

TfrmAccidentEdit::TfrmAccidentEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miAccident, tr("New accident"), tr("Edit accident"), bus),
      m_cboDateOfAccident(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("cboDateOfAccident"))),
      m_cboEvent(Named(new QComboBox(this), QStringLiteral("cboEvent"))),
      m_cboSiteOfAccident(Named(new QComboBox(this), QStringLiteral("cboSiteOfAccident"))),
      m_cboCircumstance(Named(new QComboBox(this), QStringLiteral("cboCircumstance"))),
      m_chkBodyPart(Named(new QListWidget(this), QStringLiteral("chkBodyPart"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment")))
{
    SetHelpContext(this, kHelpContext);
    (new QVBoxLayout(BackPanel()))->addWidget(BuildEntries());
}

QWidget* TfrmAccidentEdit::BuildEntries()
{
    auto* entries = new QWidget(this);
    auto* form = new QFormLayout(entries);
    m_cboDateOfAccident->Calendar()->setMinimumDate(kEarliestDate);
    form->addRow(tr("Date of accident:"), m_cboDateOfAccident);
    form->addRow(tr("Event:"), m_cboEvent);
    form->addRow(tr("Scene of accident:"), m_cboSiteOfAccident);
    form->addRow(tr("Circumstance:"), m_cboCircumstance);
    form->addRow(tr("Body part:"), m_chkBodyPart);
    form->addRow(tr("Comment:"), m_memComment);
    connect(m_cboDateOfAccident, &TZVDropDownMonthCalendar::OnChange, this, &TfrmAccidentEdit::Changed);
    for (QComboBox* list : {m_cboEvent, m_cboSiteOfAccident, m_cboCircumstance})
        connect(list, &QComboBox::currentIndexChanged, this, &TfrmAccidentEdit::Changed);
    // itemChanged also fires when a box is ticked or cleared, which makes a body part change count
    // as an edit.
    connect(m_chkBodyPart, &QListWidget::itemChanged, this, &TfrmAccidentEdit::Changed);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, &TfrmAccidentEdit::Changed);
    return entries;
}

TZVAccidentData& TfrmAccidentEdit::Module() const
{
    return AccidentModuleOf(*this);
}

void TfrmAccidentEdit::Changed()
{
    if (IsIdle())
        MarkModified();
}

// The event list has no empty entry, so its index is -1 until an event is chosen.
bool TfrmAccidentEdit::NoteButtonsAllowed() const
{
    return m_cboEvent->currentIndex() >= 0;
}

void TfrmAccidentEdit::InitializeFrame()
{
    AutoCorrection().Attach(m_memComment);
    // Must come before anything is selected: run later, it would reset the event to none and the
    // other two lists to their empty entry.
    LoadLists();
    TZVDataRowEditFrame::InitializeFrame();
    // Only editing needs an existing row, and it is looked for after the base class has
    // initialised the frame.
    if (ViewState() == TViewState::vsEdit && (!Row() || Row()->IsEmpty()))
        throw Exception(tr("The accident does not exist"));
    if (m_cboDateOfAccident->isEnabled())
        m_cboDateOfAccident->setFocus();
}

// The facade calls all come before the first control is touched, so if one throws, the lists are
// still unfilled.
void TfrmAccidentEdit::LoadLists()
{
    const FacadeSession session = Module().Session();
    const FacadeDataSet events = FacadeProxy::Call(session, GetEvents);
    const FacadeDataSet bodyParts = FacadeProxy::Call(session, GetBodyParts);
    const FacadeDataSet sites = FacadeProxy::Call(session, GetSitesOfAccident);
    const FacadeDataSet circumstances = FacadeProxy::Call(session, GetCircumstances);
    // Filling the lists fires their change signals; while the frame is busy, Changed ignores them.
    const TZVFrameBusyScope busy(*this);
    AddTerms(*m_cboEvent, *events);
    // Undoes the automatic selection of the first event, so the user has to make a choice.
    m_cboEvent->setCurrentIndex(-1);
    // Goes through BodyPartItem, so a term id that occurs twice gives one item; the name from the
    // facade replaces the cached one.
    for (bodyParts->First(); !bodyParts->Eof(); bodyParts->Next())
        BodyPartItem(*m_chkBodyPart, bodyParts->FieldByName(TermFields::kTermID).AsInteger())
            ->setText(Text(*bodyParts, TermFields::kTermName));
    for (const auto& [list, terms] :
         {std::pair{m_cboSiteOfAccident, sites.get()}, std::pair{m_cboCircumstance, circumstances.get()}}) {
        // Scene and circumstance may be left out, so their lists start with an empty entry that is
        // chosen at first.
        list->addItem(QString(), kNoTerm);
        AddTerms(*list, *terms);
        list->setCurrentIndex(0);
    }
}

void TfrmAccidentEdit::ShowRow(const DataSet& row)
{
    // A new accident has nothing stored to show, so the controls keep the state LoadLists gave
    // them.
    if (ViewState() == TViewState::vsNew)
        return;
    // The body parts are fetched for the version in the row, so that an older version is not shown
    // with newer parts.
    auto [version, bodyParts] = Module().Accident(DataRowID(), row.FieldByName(QStringLiteral("Version")).AsInteger());
    SelectTerms(row, *bodyParts);
    m_memComment->setPlainText(Text(row, kComment));
    m_cboDateOfAccident->SetDate(row.FieldByName(kDateOfAccident).AsDateTime().date());
}

void TfrmAccidentEdit::SelectTerms(const DataSet& row, DataSet& bodyParts)
{
    for (const auto& [list, field] : {std::pair{m_cboEvent, &kEvent}, std::pair{m_cboSiteOfAccident, &kSiteOfAccident},
                                      std::pair{m_cboCircumstance, &kCircumstance}}) {
        const int termId = row.FieldByName(*field).AsInteger();
        // A null or 0 id leaves the list at its present choice.
        if (termId > 0)
            list->setCurrentIndex(IndexOfTerm(*list, termId));
    }
    // Ticks are cleared first, or those of an accident shown before would remain among the new
    // ones.
    for (int index = 0; index < m_chkBodyPart->count(); ++index)
        m_chkBodyPart->item(index)->setCheckState(Qt::Unchecked);
    for (bodyParts.First(); !bodyParts.Eof(); bodyParts.Next()) {
        const int termId = bodyParts.FieldByName(BodyPartFields::kBodyPart).AsInteger();
        if (termId <= 0)
            continue;
        // A stored part that the check list lacks is appended, so it stays visible and is saved
        // again with the others.
        QListWidgetItem* item = BodyPartItem(*m_chkBodyPart, termId);
        item->setCheckState(Qt::Checked);
        m_chkBodyPart->setCurrentItem(item);
    }
}

void TfrmAccidentEdit::StoreRow(DataSet& row)
{
    // Checked before the first field is written, so a missing date leaves the row unchanged.
    if (m_cboDateOfAccident->IsDateEmpty())
        throw Exception(tr("The date of accident is not a date"));
    // PickedDateOfAccident reads the old date from the same row, so it has to run before the field
    // is overwritten.
    row.FieldByName(kDateOfAccident).SetAsDateTime(PickedDateOfAccident(row, m_cboDateOfAccident->GetDate()));
    row.FieldByName(kEvent).SetAsInteger(m_cboEvent->currentData().toInt());
    row.FieldByName(kEventText).SetAsString(m_cboEvent->currentText());
    StoreTerm(row, *m_cboSiteOfAccident, kSiteOfAccident, kSiteOfAccidentText);
    StoreTerm(row, *m_cboCircumstance, kCircumstance, kCircumstanceText);
    // Trimming turns a comment of blanks alone into an empty one.
    row.FieldByName(kComment).SetAsString(m_memComment->toPlainText().trimmed());
}

void TfrmAccidentEdit::StoreAndSign(DataSet& row, bool sign)
{
    // A change of the body parts alone makes a version too.
    row.MarkModified();
    const FacadeSession session = Module().Session();
    // Only the body part dataset of the new accident is used, as the container with the right
    // fields; the row to save is the one passed in.
    const FacadeDataSet bodyParts = std::get<1>(FacadeProxy::Call(session, GetNewAccident));
    // The full set of ticked parts is sent on each save, not just the differences.
    for (int index = 0; index < m_chkBodyPart->count(); ++index) {
        const QListWidgetItem& item = *m_chkBodyPart->item(index);
        if (item.checkState() != Qt::Checked)
            continue;
        bodyParts->Append();
        bodyParts->FieldByName(BodyPartFields::kBodyPart).SetAsInteger(item.data(Qt::UserRole).toInt());
        bodyParts->FieldByName(BodyPartFields::kBodyPartText).SetAsString(item.text());
        bodyParts->Post();
    }
    // The answered id identifies the accident from here on, which matters for a new one that had
    // none before.
    const int dataRowId = FacadeProxy::Call(session, SaveAccident, row, *bodyParts);
    if (!sign)
        return;
    // Signing needs a version number and saving answers only the id, so the newest version is read
    // back to get it.
    auto [saved, parts] = Module().Accident(dataRowId);
    saved->First();
    FacadeProxy::Call(session, SignAccident, dataRowId, saved->FieldByName(QStringLiteral("Version")).AsInteger());
}

} // namespace qor
