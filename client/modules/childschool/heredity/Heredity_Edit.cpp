/*
 * Builds and runs the heredity editor, with a term list on the left and the chosen lines, their
 * marks and their comment on the right. Line n of m_chosen stands for record n of Row(); that
 * pairing and the dataset's cursor are the state the methods share. ShowLine() moves the cursor to
 * a line's record and fills the controls, whose signal handlers then write to the record under the
 * cursor. Filling happens inside a TZVFrameBusyScope, and the handlers return unless IsIdle(), so
 * loaded values are not taken for input. Save() stamps and stores new rows together and leaves an
 * existing row to the base class.
 */
#include "Heredity_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "HeredityFacade.h"
#include "Heredity_Data.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace HeredityFacade::Fields;

// Leaves the cursor on the record with this 0-based index, where the next Edit() or Delete() will
// act. MoveBy() counts from the current record, hence First() before it: index 2 is the first
// record and two steps on.
void GoToRecord(DataSet& rows, int index)
{
    rows.First();
    rows.MoveBy(index);
}

// The party's patient, casebook type, unit, care provider, working date and marks on a new row
// in edit state.
void StampNewRow(DataSet& row, const TZVParty& party)
{
    const auto set = [&row](const char* field, const QVariant& value) {
        row.FieldByName(QString::fromLatin1(field)).SetValue(value);
    };
    set("PatientID", party.Patient().ID());
    set("JournalTypeID", party.JournalTypeID());
    set("UnitID", SessionFrameData().UnitID());
    set("OwnedBy", party.CareLiable().DataID());
    set("DataDate", party.GetDataDate());
    set("UseTime", party.UseTime());
    set("Private", party.NewRowsPrivate());
}

} // namespace

TfrmHeredityEdit::TfrmHeredityEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miHeredity, tr("New heredity"), tr("Edit heredity"), bus)
{
    SetHelpContext(this, kHelpContext);
    auto* paper = new QGridLayout(BackPanel());
    // Has to run before the button column is laid out, because CreateTermSide() also creates
    // m_btnAdd and m_btnRemove.
    paper->addWidget(CreateTermSide(), 0, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnRemove);
    buttons->addStretch();
    paper->addLayout(buttons, 0, 1);
    paper->addWidget(CreateChosenSide(), 0, 2);
}

QWidget* TfrmHeredityEdit::CreateTermSide()
{
    auto* side = new QWidget(BackPanel());
    m_terms = NewCaptionedList(side, QStringLiteral("TreeList"), tr("Name"));
    m_btnAdd = Named(new QPushButton(tr("&Add"), BackPanel()), QStringLiteral("btnAdd"));
    m_btnRemove = Named(new QPushButton(tr("&Remove"), BackPanel()), QStringLiteral("btnRemove"));
    connect(m_btnAdd, &QPushButton::clicked, this, &TfrmHeredityEdit::btnAddClick);
    connect(m_btnRemove, &QPushButton::clicked, this, &TfrmHeredityEdit::btnRemoveClick);
    connect(m_terms, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ViewState() == TViewState::vsNew)
            btnAddClick();
    });
    auto* layout = new QVBoxLayout(side);
    layout->addWidget(Named(NewFieldLabel(tr("Hered&ity:"), *m_terms), QStringLiteral("lblHeredity")));
    layout->addWidget(m_terms);
    return side;
}

QWidget* TfrmHeredityEdit::CreateChosenSide()
{
    auto* side = new QWidget(BackPanel());
    m_chosen = NewCaptionedList(side, QStringLiteral("Grid"), tr("Name"));
    m_comment = Named(new QPlainTextEdit(side), QStringLiteral("memComment"));
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AutoCorrection().Attach(m_comment);
    // With no current line the pointer is null, the index becomes -1 and ShowLine() returns
    // without touching the controls.
    connect(m_chosen, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* line) { ShowLine(m_chosen->indexOfTopLevelItem(line)); });
    // The chosen list stays enabled in vsEdit, so without this test a double click there would
    // delete the row being edited.
    connect(m_chosen, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ViewState() == TViewState::vsNew)
            btnRemoveClick();
    });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        if (!IsIdle())
            return;
        if (!m_comment->toPlainText().isEmpty() && HasCurrentRow()) {
            Row()->Edit();
            Row()->FieldByName(kComment).SetAsString(m_comment->toPlainText());
            Row()->Post();
        }
        MarkModified();
    });
    auto* layout = new QVBoxLayout(side);
    layout->addWidget(Named(NewFieldLabel(tr("Chosen heredit&y:"), *m_chosen), QStringLiteral("lblChoosed")));
    layout->addWidget(m_chosen);
    layout->addWidget(CreateOccurrence());
    layout->addWidget(Named(NewFieldLabel(tr("C&omment:"), *m_comment), QStringLiteral("lblComment")));
    layout->addWidget(m_comment);
    return side;
}

QWidget* TfrmHeredityEdit::CreateOccurrence()
{
    auto* box = new QWidget(BackPanel());
    m_occurrence = Named(new QGroupBox(tr("Occurence: "), box), QStringLiteral("grpboxOccurence"));
    m_cbMother = Named(new QCheckBox(tr("&Mother"), m_occurrence), QStringLiteral("cbMother"));
    m_cbFather = Named(new QCheckBox(tr("&Father"), m_occurrence), QStringLiteral("cbFather"));
    m_cbSiblings = Named(new QCheckBox(tr("Si&blings"), m_occurrence), QStringLiteral("cbSiblings"));
    m_cbOther = Named(new QCheckBox(tr("O&ther"), m_occurrence), QStringLiteral("cbOther"));
    m_editOther = Named(new QLineEdit(m_occurrence), QStringLiteral("editOther"));
    m_cbRisk = Named(new QCheckBox(tr("Ris&k"), box), QStringLiteral("cbRisk"));
    // "Other" is not in this table because its box also governs the text field; it has its own
    // handler, OtherToggled().
    const std::pair<QCheckBox*, const QString*> flags[] = {
        {m_cbMother, &kMother}, {m_cbFather, &kFather}, {m_cbSiblings, &kSibling}, {m_cbRisk, &kOtherRisk}};
    // The lambdas copy the two pointers, so they don't depend on the local array once this method
    // returns.
    for (const auto& [flag, field] : flags)
        connect(flag, &QCheckBox::toggled, this, [this, flag, field](bool checked) { BoxToggled(flag, *field, checked); });
    connect(m_cbOther, &QCheckBox::toggled, this, &TfrmHeredityEdit::OtherToggled);
    connect(m_editOther, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!IsIdle())
            return;
        // The text belongs to the row only while "Other" is checked. Clearing the field after the
        // box was unchecked therefore writes nothing from here; OtherToggled() empties the stored
        // text itself.
        if (m_cbOther->isChecked() && HasCurrentRow()) {
            Row()->Edit();
            Row()->FieldByName(kOtherRelativeText).SetAsString(text);
            Row()->Post();
        }
        MarkModified();
    });
    auto* relatives = new QGridLayout(m_occurrence);
    relatives->addWidget(m_cbMother, 0, 0);
    relatives->addWidget(m_cbFather, 0, 1);
    relatives->addWidget(m_cbSiblings, 1, 0);
    relatives->addWidget(m_cbOther, 1, 1);
    relatives->addWidget(m_editOther, 2, 0, 1, 2);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_occurrence);
    layout->addWidget(m_cbRisk);
    return box;
}

void TfrmHeredityEdit::InitializeFrame()
{
    TZVDataRowEditFrame::InitializeFrame();
    // An empty dataset is fine for a new entry, since btnAddClick() appends the records, but there
    // is nothing to show when editing.
    if (!Row() || (ViewState() == TViewState::vsEdit && Row()->IsEmpty())) {
        CloseFrame();
        return;
    }
    FillTerms();
    const bool editing = ViewState() == TViewState::vsEdit;
    // While editing, the term is fixed: the term list and both buttons are off and only the marks
    // and comment can change. For a new entry it is the reverse, and the details stay off until a
    // first line is added.
    m_terms->setEnabled(!editing);
    m_btnAdd->setEnabled(!editing && m_terms->topLevelItemCount() > 0);
    m_btnRemove->setEnabled(false);
    SetDetailsEnabled(editing);
    // Selecting the first term lets Add work at once, as btnAddClick() does nothing without a
    // current term.
    if (!editing && m_terms->topLevelItemCount() > 0) {
        m_terms->setCurrentItem(m_terms->topLevelItem(0));
        m_terms->setFocus();
    }
}

// Lists the active terms in the order HeredityTerms() gives them, each item keeping its TermID
// under Qt::UserRole, where btnAddClick() reads it. Clearing first keeps a repeated call from
// doubling the list.
void TfrmHeredityEdit::FillTerms()
{
    m_terms->clear();
    const std::unique_ptr<DataSet> terms = HeredityModuleOf(*this).HeredityTerms();
    for (terms->First(); !terms->Eof(); terms->Next()) {
        if (!terms->FieldByName(QStringLiteral("Active")).AsBoolean())
            continue;
        auto* item = new QTreeWidgetItem(m_terms, {terms->FieldByName(QStringLiteral("TermName")).AsString()});
        item->setData(0, Qt::UserRole, terms->FieldByName(QStringLiteral("TermID")).AsInteger());
    }
}

void TfrmHeredityEdit::ShowRow(const DataSet& row)
{
    if (ViewState() != TViewState::vsEdit || row.IsEmpty())
        return;
    m_chosen->clear();
    AddChosenLine(row.FieldByName(kHeredityText).AsString());
}

// Adds a line for a record that must already be posted: ShowLine() ignores an index that is not
// below RecordCount(), and the controls would keep the previous line's values.
void TfrmHeredityEdit::AddChosenLine(const QString& name)
{
    auto* line = new QTreeWidgetItem(m_chosen, {name});
    // The item is already in the list when it is counted, so the first line stores 1, while line
    // and record indexes start at 0.
    line->setData(0, Qt::UserRole, m_chosen->topLevelItemCount());
    m_chosen->setCurrentItem(line);
    ShowLine(m_chosen->topLevelItemCount() - 1);
}

// Tells whether a control may write to the dataset. Both halves count, since Row() can hold a
// record that no line stands for yet, and a mark must not land in it.
bool TfrmHeredityEdit::HasCurrentRow() const
{
    return m_chosen->topLevelItemCount() > 0 && Row() && !Row()->IsEmpty();
}

void TfrmHeredityEdit::ShowLine(int index)
{
    if (index < 0 || !Row() || index >= Row()->RecordCount())
        return;
    // Setting the boxes and texts below fires their signals; the busy scope keeps the handlers
    // from writing the values back or marking the frame modified.
    const TZVFrameBusyScope busy(*this);
    DataSet& rows = *Row();
    GoToRecord(rows, index);
    const std::pair<QCheckBox*, const QString*> boxes[] = {{m_cbMother, &kMother},
                                                           {m_cbFather, &kFather},
                                                           {m_cbSiblings, &kSibling},
                                                           {m_cbOther, &kOtherRelative},
                                                           {m_cbRisk, &kOtherRisk}};
    for (const auto& [box, field] : boxes)
        box->setChecked(rows.FieldByName(*field).AsBoolean());
    m_editOther->setText(rows.FieldByName(kOtherRelativeText).AsString());
    // The box's own enabled state counts too, so showing a line while the details are switched off
    // does not open the text field.
    m_editOther->setEnabled(m_cbOther->isEnabled() && m_cbOther->isChecked());
    m_comment->setPlainText(rows.FieldByName(kComment).AsString());
}

void TfrmHeredityEdit::ClearDetails()
{
    const TZVFrameBusyScope busy(*this);
    m_comment->clear();
    m_editOther->clear();
    for (QCheckBox* box : {m_cbMother, m_cbFather, m_cbSiblings, m_cbOther, m_cbRisk})
        box->setChecked(false);
}

// Switches all detail controls together, except that the other relative's text also needs "Other"
// checked.
void TfrmHeredityEdit::SetDetailsEnabled(bool enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_occurrence, m_cbMother, m_cbFather, m_cbSiblings, m_cbOther, m_cbRisk, m_comment})
        control->setEnabled(enabled);
    m_editOther->setEnabled(enabled && m_cbOther->isChecked());
}

// Puts the current term into the record that the next line will stand for, then adds that line.
// The same term may be added repeatedly, as nothing looks for duplicates.
void TfrmHeredityEdit::btnAddClick()
{
    QTreeWidgetItem* term = m_terms->currentItem();
    if (!term || !Row())
        return;
    DataSet& rows = *Row();
    // Reuses a record that has no line yet before appending one. With no lines and one record,
    // lines is 1 and record 0 is edited; on the next Add lines is 2, above the count of 1, so a
    // record is appended.
    const int lines = m_chosen->topLevelItemCount() + 1;
    if (rows.RecordCount() < lines) {
        rows.Append();
    } else {
        GoToRecord(rows, lines - 1);
        rows.Edit();
    }
    rows.FieldByName(kHeredityText).SetAsString(term->text(0));
    rows.FieldByName(kHeredity).SetAsInteger(term->data(0, Qt::UserRole).toInt());
    rows.Post();
    // Comes before AddChosenLine(), because ShowLine() reads whether m_cbOther is enabled when it
    // sets the text field's state.
    SetDetailsEnabled(true);
    AddChosenLine(term->text(0));
    MarkModified();
    m_btnRemove->setEnabled(true);
}

void TfrmHeredityEdit::btnRemoveClick()
{
    const int index = m_chosen->indexOfTopLevelItem(m_chosen->currentItem());
    if (index < 0 || !Row())
        return;
    // If this was the last line, no ShowLine() follows, so the deleted row's marks would otherwise
    // stay on screen.
    ClearDetails();
    GoToRecord(*Row(), index);
    Row()->Delete();
    {
        const TZVFrameBusyScope busy(*this);
        // takeTopLevelItem() hands ownership to the caller, so the item is deleted here.
        delete m_chosen->takeTopLevelItem(index);
    }
    if (const int lines = m_chosen->topLevelItemCount(); lines > 0) {
        m_chosen->setCurrentItem(m_chosen->topLevelItem(lines - 1));
        ShowLine(lines - 1);
        return;
    }
    // With no lines left the frame is back at its start, with nothing to save, so it no longer
    // counts as modified.
    m_btnRemove->setEnabled(false);
    SetDetailsEnabled(false);
    ClearModified();
    m_terms->setFocus();
}

void TfrmHeredityEdit::WriteFlag(const QString& field, bool value)
{
    Row()->Edit();
    Row()->FieldByName(field).SetAsBoolean(value);
    Row()->Post();
}

// Stores the mark before Checkrisk() clears the opposite side, whose boxes come back through the
// toggle handlers. If Risk is on and Mother gets checked, Mother is written as true, then Risk is
// unchecked and written as false; that second call has checked == false and goes no further.
void TfrmHeredityEdit::BoxToggled(QCheckBox* box, const QString& field, bool checked)
{
    if (!IsIdle())
        return;
    if (HasCurrentRow()) {
        WriteFlag(field, checked);
        if (checked)
            Checkrisk(box);
    }
    MarkModified();
}

void TfrmHeredityEdit::OtherToggled(bool checked)
{
    if (!IsIdle())
        return;
    m_editOther->setEnabled(checked);
    if (!checked)
        m_editOther->clear();
    if (HasCurrentRow()) {
        WriteFlag(kOtherRelative, checked);
        if (checked) {
            Checkrisk(m_cbOther);
        } else {
            // Needed because clearing m_editOther above could not reach the row: its handler
            // writes only while "Other" is checked.
            Row()->Edit();
            Row()->FieldByName(kOtherRelativeText).SetAsString(QString());
            Row()->Post();
        }
    }
    MarkModified();
}

// Enforces that risk and relatives exclude each other, given the box that was just checked. It
// only unchecks boxes, and unchecking never calls it again, so the two sides cannot trigger each
// other endlessly.
void TfrmHeredityEdit::Checkrisk(QCheckBox* sender)
{
    if (sender != m_cbRisk) {
        m_cbRisk->setChecked(false);
        return;
    }
    for (QCheckBox* box : {m_cbMother, m_cbFather, m_cbSiblings, m_cbOther})
        box->setChecked(false);
    m_editOther->clear();
    m_editOther->setEnabled(false);
}

// Copies the controls into the row, without the term, which this frame doesn't change in vsEdit.
// The other relative's text without its mark, and an empty comment, are stored as null rather than
// as empty strings.
void TfrmHeredityEdit::StoreRow(DataSet& row)
{
    row.FieldByName(kMother).SetAsBoolean(m_cbMother->isChecked());
    row.FieldByName(kFather).SetAsBoolean(m_cbFather->isChecked());
    row.FieldByName(kSibling).SetAsBoolean(m_cbSiblings->isChecked());
    row.FieldByName(kOtherRisk).SetAsBoolean(m_cbRisk->isChecked());
    row.FieldByName(kOtherRelative).SetAsBoolean(m_cbOther->isChecked());
    row.FieldByName(kOtherRelativeText).SetValue(m_cbOther->isChecked() ? QVariant(m_editOther->text()) : QVariant());
    const QString comment = m_comment->toPlainText();
    row.FieldByName(kComment).SetValue(comment.isEmpty() ? QVariant() : QVariant(comment));
}

// For new rows it calls TZVNoteEditFrame::Save() directly, past TZVDataRowEditFrame, because
// several records are saved at once. It answers false, storing nothing through the facade, when no
// line has been chosen.
bool TfrmHeredityEdit::Save()
{
    if (ViewState() != TViewState::vsNew)
        return TZVDataRowEditFrame::Save();
    TZVNoteEditFrame::Save();
    if (!Row() || Row()->IsEmpty() || m_chosen->topLevelItemCount() == 0)
        return false;
    DataSet& rows = *Row();
    // The marks and comments are already in the records; only the party's data is still to be set,
    // on each one before the joint save.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        StampNewRow(rows, *Party());
        rows.Post();
    }
    SaveAndSign(HeredityModuleOf(*this).Facade(), rows, SignWhenSaving());
    PostDataRowAdded();
    ClearModified();
    return true;
}

} // namespace qor
