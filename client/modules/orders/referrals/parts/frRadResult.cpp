/*
 * Edits a radiology result as a tree in which examinations hold methods and methods hold findings,
 * with one page of detail fields per kind of row. The tree rows are the working data: typing
 * writes names, codes and the location's text straight into the focused row, while the
 * examination's date, comment and location code reach it only through StoreEdits. Loading turns a
 * parsed result into rows, saving and printing walk the rows back into plain structures. The flag
 * m_suppress, shared by nearly all methods, keeps fields filled by code from counting as typing,
 * so code that fills them must raise it first and restore it afterwards.
 */
#include "frRadResult.h"

#include "AttachmentParts.h"
#include "DataSet.h"
#include "EdifactCodes.h"
#include "MessageDialogs.h"
#include "RadiologyLocation.h"
#include "RadiologyResultPrint.h"
#include "RadiologyResultXML.h"
#include "ReferralParts.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVHyperLinkLabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace qor {

using namespace Referrals;

namespace {

// The location column shows the caption only. Its code, like the other hidden values, is kept as
// item data on the name column, so a reader of a role must ask for NameColumn whatever the role
// describes.
enum Column { NameColumn = 0, CodeColumn = 1, LocationColumn = 2 };

// The hidden values of a row.
enum Role { DateRole = Qt::UserRole + 1, CommentRole, ReferenceRole, NodeTypeRole, LocationCodeRole };

// The row must not be null and must come from NewRow, which stores the type. A row without it
// would read as 0, which is no NodeType.
TZVRadiologyResult::NodeType TypeOf(const QTreeWidgetItem* row)
{
    return TZVRadiologyResult::NodeType(row->data(NameColumn, NodeTypeRole).toInt());
}

QLineEdit* NewEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// The page starts without a parent and is owned by the tab widget once addTab takes it. The fields
// were created as children of the editor and move to the page here, so they are shown and
// destroyed with it.
QWidget* DetailPage(const QString& name, const QList<std::pair<QString, QWidget*>>& fields)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QFormLayout(page);
    for (const auto& [caption, field] : fields) {
        field->setParent(page);
        layout->addRow(caption, field);
    }
    return page;
}

// A row holds data when it, its first child or that child's first child has a name.
bool HoldsData(const QTreeWidgetItem* row)
{
    const QTreeWidgetItem* node = row;
    for (int depth = 0; node && depth < 3; ++depth) {
        // Only the first child is followed at each level. An unnamed examination whose first
        // method is blank but whose second is named therefore counts as holding no data, and
        // RemoveRow deletes it without asking.
        if (!node->text(NameColumn).trimmed().isEmpty())
            return true;
        node = node->childCount() > 0 ? node->child(0) : nullptr;
    }
    return false;
}

} // namespace

// BuildForm has to come first because the later steps use its widgets, and BindEvents last, so
// that filling the lists reaches no handler. The detail fields stay disabled until a row exists to
// receive their text, which AddRow or LoadFromStream brings about.
TZVRadiologyResult::TZVRadiologyResult(QWidget* owner) : TReferralEditor(owner)
{
    SetReportName(kRadiologyResultReport);
    setFixedSize(kWidth, kHeight);
    BuildForm();
    m_suppress = true;
    FillLists();
    m_details->setEnabled(false);
    m_suppress = false;
    m_reference->SetHtmlATag(QString());
    m_reference->setEnabled(false);
    BindEvents();
}

TZVRadiologyResult::~TZVRadiologyResult() = default;

void TZVRadiologyResult::BuildForm()
{
    QVBoxLayout* layout = NewBarredColumn(this, kRadiologyBarColour);
    m_title = new QLabel(tr("Radiology result"), this);
    m_title->setObjectName(QStringLiteral("lblRadRes"));
    layout->addWidget(m_title);
    layout->addWidget(new QLabel(tr("Performed examinations:"), this));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("cxTLExam"));
    m_tree->setHeaderLabels({tr("Name"), tr("Code"), tr("Location")});
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_tree, 1);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("Add"), this);
    m_add->setObjectName(QStringLiteral("btnAdd"));
    m_remove = new QPushButton(tr("Remove"), this);
    m_remove->setObjectName(QStringLiteral("btnRemove"));
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_examName = NewEdit(QStringLiteral("edtExName"), this);
    m_examCode = NewEdit(QStringLiteral("edtExCode"), this);
    m_location = new QComboBox(this);
    m_location->setObjectName(QStringLiteral("cmbLocation"));
    m_location->setEditable(true);
    m_examDate = new TZVDropDownMonthCalendar(this);
    m_examDate->setObjectName(QStringLiteral("dpExDate"));
    m_examDate->SetAllowEmpty(true);
    m_examComment = new QPlainTextEdit(this);
    m_examComment->setObjectName(QStringLiteral("memExComment"));
    m_methodName = NewEdit(QStringLiteral("edtMethodName"), this);
    m_methodCode = NewEdit(QStringLiteral("edtMethodCode"), this);
    m_findingName = NewEdit(QStringLiteral("edtFindingName"), this);
    m_findingCode = NewEdit(QStringLiteral("edtFindingCode"), this);
    m_details = new QTabWidget(this);
    m_details->setObjectName(QStringLiteral("pgcExam"));
    // The order of the three pages must match NodeType: FocusedRowChanged takes the page index as
    // the type's number less one, so Examination (1) opens page 0 and Finding (3) page 2.
    m_details->addTab(DetailPage(QStringLiteral("tsExams"), {{tr("Name:"), m_examName},
                                                             {tr("Code:"), m_examCode},
                                                             {tr("Location:"), m_location},
                                                             {tr("Date:"), m_examDate},
                                                             {tr("Comment:"), m_examComment}}),
                      tr("Examinations"));
    m_details->addTab(DetailPage(QStringLiteral("tsMethod"), {{tr("Name:"), m_methodName}, {tr("Code:"), m_methodCode}}),
                      tr("Methods"));
    m_details->addTab(DetailPage(QStringLiteral("tsFindings"), {{tr("Name:"), m_findingName}, {tr("Code:"), m_findingCode}}),
                      tr("Findings"));
    // The tab follows the focused row; the user cannot switch it.
    m_details->tabBar()->setEnabled(false);
    layout->addWidget(m_details);
    m_reference = new TZVHyperLinkLabel(this);
    m_reference->setObjectName(QStringLiteral("HyperLbl"));
    layout->addWidget(m_reference);
    auto* statusLine = new QHBoxLayout;
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("cmbStatus"));
    statusLine->addWidget(new QLabel(tr("Status:"), this));
    statusLine->addWidget(m_status, 1);
    layout->addLayout(statusLine);
    layout->addWidget(new QLabel(tr("Medical opinion:"), this));
    m_opinion = new QPlainTextEdit(this);
    m_opinion->setObjectName(QStringLiteral("memMedOpinion"));
    layout->addWidget(m_opinion);
}

// Both lists start on their first entry. The status names come from the same code table that
// SaveToStream uses to turn the chosen name back into a value.
void TZVRadiologyResult::FillLists()
{
    m_location->addItems(LocationCaptions());
    m_location->setCurrentIndex(0);
    QStringList statuses;
    CreateEdifactCodes().GetNames(statuses);
    m_status->addItems(statuses);
    m_status->setCurrentIndex(0);
}

void TZVRadiologyResult::BindEvents()
{
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { FocusedRowChanged(current, previous); });
    connect(m_add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { RemoveRow(); });
    // The three name fields can share one handler, as can the three code fields, because only the
    // page of the focused row's kind is shown. Whatever is typed therefore belongs to the tree's
    // current item.
    for (QLineEdit* name : {m_examName, m_methodName, m_findingName})
        connect(name, &QLineEdit::textChanged, this, [this](const QString& text) { TypeName(text); });
    for (QLineEdit* code : {m_examCode, m_methodCode, m_findingCode})
        connect(code, &QLineEdit::textChanged, this, [this](const QString& text) { TypeCode(text); });
    connect(m_location, &QComboBox::currentTextChanged, this, [this](const QString& text) { TypeLocation(text); });
    // These fields have no copy in the tree while they are being edited, so a change only marks
    // the document. The examination's comment and date are collected later by StoreEdits.
    const auto changed = [this] { MarkChanged(); };
    connect(m_examComment, &QPlainTextEdit::textChanged, this, changed);
    connect(m_opinion, &QPlainTextEdit::textChanged, this, changed);
    connect(m_examDate, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, changed);
    connect(m_status, &QComboBox::currentIndexChanged, this, changed);
    connect(m_reference, &TZVHyperLinkLabel::Click, this, [this] { OpenLink(m_reference->Url(), m_reference->Caption()); });
    WatchEditKeys(m_opinion);
    WatchEditKeys(m_examComment);
}

QWidget* TZVRadiologyResult::MainControl() const
{
    return m_add;
}

void TZVRadiologyResult::Initialize()
{
    CheckReceiverAcceptsResult();
}

// The message type's Active column is not looked at.
void TZVRadiologyResult::CheckReceiverAcceptsResult()
{
    m_receiverAcceptsResult = ReceiverTakes(kMessageType, false);
}

// --- The tree and the detail fields ---

void TZVRadiologyResult::FocusedRowChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // The page and the reference link follow the focus even while m_suppress is set. Callers that
    // move the focus under the flag rely on this and fill or clear the fields themselves.
    if (current)
        m_details->setCurrentIndex(int(TypeOf(current)) - 1);
    if (!m_suppress) {
        // The old row must be stored before the new one is shown, because examinations share one
        // set of fields and ShowRow would overwrite what was typed for the previous one.
        if (previous)
            StoreEdits(previous);
        ShowRow(current);
    }
    ShowReference(current);
}

// The link is reset first, so a row without a reference, or no row at all, leaves an empty and
// disabled label instead of the previous row's link.
void TZVRadiologyResult::ShowReference(const QTreeWidgetItem* row)
{
    m_reference->SetHtmlATag(QString());
    m_reference->setEnabled(false);
    const QString reference = row ? row->data(NameColumn, ReferenceRole).toString() : QString();
    if (!reference.trimmed().isEmpty()) {
        m_reference->SetHtmlATag(reference);
        m_reference->setEnabled(true);
    }
}

// Copies the fields of the row's own kind into the row and then empties all fields. A caller that
// keeps the row focused must call ShowRow afterwards, as SaveToStream does, or the fields stay
// blank.
void TZVRadiologyResult::StoreEdits(QTreeWidgetItem* row)
{
    switch (TypeOf(row)) {
    case NodeType::Examination: {
        row->setText(NameColumn, m_examName->text());
        row->setText(CodeColumn, m_examCode->text());
        row->setData(NameColumn, LocationCodeRole, LocationCode(m_location->currentText()));
        row->setText(LocationColumn, m_location->currentText());
        const QDate date = m_examDate->GetDate();
        // An empty date is stored as an invalid QVariant. A QVariant built from an invalid QDate
        // would itself be valid, and the isValid checks in ShowRow, ResultFromTree and Print would
        // take it for a date.
        row->setData(NameColumn, DateRole, date.isValid() ? QVariant(date) : QVariant());
        row->setData(NameColumn, CommentRole, m_examComment->toPlainText());
        break;
    }
    case NodeType::Method:
        row->setText(NameColumn, m_methodName->text());
        row->setText(CodeColumn, m_methodCode->text());
        break;
    case NodeType::Finding:
        row->setText(NameColumn, m_findingName->text());
        row->setText(CodeColumn, m_findingCode->text());
        break;
    }
    ClearEdits();
}

void TZVRadiologyResult::ClearEdits()
{
    // The former value is put back instead of false, so a caller that has already raised the flag,
    // such as AddRow, stays suppressed after this call. Without the flag, clearing the name field
    // would blank the focused row's name through TypeName.
    const bool suppress = std::exchange(m_suppress, true);
    for (QLineEdit* edit : {m_examName, m_examCode, m_methodName, m_methodCode, m_findingName, m_findingCode})
        edit->clear();
    m_examComment->clear();
    m_examDate->Clear();
    m_location->setCurrentIndex(0);
    m_suppress = suppress;
}

// Fills only the fields of the row's kind and leaves the other pages alone. A null row changes
// nothing, so fields that should be empty then have to be cleared by the caller.
void TZVRadiologyResult::ShowRow(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const bool suppress = std::exchange(m_suppress, true);
    switch (TypeOf(row)) {
    case NodeType::Examination: {
        m_examName->setText(row->text(NameColumn));
        m_examCode->setText(row->text(CodeColumn));
        // The stored code is turned into its caption and looked up in the list that filled the
        // combo box. A caption not in that list gives -1, which selects no entry.
        const int index = int(LocationCaptions().indexOf(LocationCaption(row->data(NameColumn, LocationCodeRole).toString())));
        m_location->setCurrentIndex(index);
        const QVariant date = row->data(NameColumn, DateRole);
        if (date.isValid())
            m_examDate->SetDate(date.toDate());
        else
            m_examDate->Clear();
        m_examComment->setPlainText(row->data(NameColumn, CommentRole).toString());
        break;
    }
    case NodeType::Method:
        m_methodName->setText(row->text(NameColumn));
        m_methodCode->setText(row->text(CodeColumn));
        break;
    case NodeType::Finding:
        m_findingName->setText(row->text(NameColumn));
        m_findingCode->setText(row->text(CodeColumn));
        break;
    }
    m_suppress = suppress;
}

// Writing each keystroke into the row keeps the tree's text current and lets HasContent, which
// reads the tree, see a new name before the focus moves.
void TZVRadiologyResult::TypeName(const QString& text)
{
    if (m_suppress)
        return;
    if (QTreeWidgetItem* row = m_tree->currentItem())
        row->setText(NameColumn, text);
    MarkChanged();
}

void TZVRadiologyResult::TypeCode(const QString& text)
{
    if (m_suppress)
        return;
    if (QTreeWidgetItem* row = m_tree->currentItem())
        row->setText(CodeColumn, text);
    MarkChanged();
}

void TZVRadiologyResult::TypeLocation(const QString& text)
{
    if (m_suppress)
        return;
    // Only the visible caption follows the typing. The code in LocationCodeRole is worked out from
    // the finished text in StoreEdits.
    if (QTreeWidgetItem* row = m_tree->currentItem(); row && TypeOf(row) == NodeType::Examination)
        row->setText(LocationColumn, text);
    MarkChanged();
}

void TZVRadiologyResult::MarkChanged()
{
    // ContentChanged is called for the first change only; once the document counts as modified,
    // further typing passes without a call.
    if (!m_suppress && !IsModified())
        ContentChanged();
}

// With a parent the row becomes its last child, without one a top-level row. Either way the tree
// owns it from here on, and deleting a row also deletes its children.
QTreeWidgetItem* TZVRadiologyResult::NewRow(QTreeWidgetItem* parent, NodeType type, const QString& reference)
{
    auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    row->setData(NameColumn, NodeTypeRole, int(type));
    if (!reference.isEmpty())
        row->setData(NameColumn, ReferenceRole, reference);
    if (type == NodeType::Examination) {
        // A new examination needs both the code and the caption, since ResultFromTree reads the
        // code and Print the column's text.
        row->setData(NameColumn, LocationCodeRole, QStringLiteral("N"));
        row->setText(LocationColumn, LocationCaption(QString()));
    }
    return row;
}

// The blank finding gives the user a row to fill in at once. Left unnamed, it is dropped by
// ResultFromTree when the result is saved.
QTreeWidgetItem* TZVRadiologyResult::NewMethodWithFinding(QTreeWidgetItem* examination)
{
    QTreeWidgetItem* method = NewRow(examination, NodeType::Method);
    NewRow(method, NodeType::Finding);
    method->setExpanded(true);
    return method;
}

QTreeWidgetItem* TZVRadiologyResult::NewExaminationWithChildren()
{
    QTreeWidgetItem* examination = NewRow(nullptr, NodeType::Examination);
    NewMethodWithFinding(examination);
    examination->setExpanded(true);
    return examination;
}

// The focused row decides what is added: with an examination or nothing focused, a whole new
// examination with a blank method and finding; with a method, a sibling method with a blank
// finding; with a finding, one more finding under the same method.
void TZVRadiologyResult::AddRow()
{
    m_details->setEnabled(true);
    m_suppress = true;
    QTreeWidgetItem* focused = m_tree->currentItem();
    QTreeWidgetItem* added = nullptr;
    if (!focused || TypeOf(focused) == NodeType::Examination)
        added = NewExaminationWithChildren();
    else if (TypeOf(focused) == NodeType::Method)
        added = NewMethodWithFinding(focused->parent());
    else
        added = NewRow(focused->parent(), NodeType::Finding);
    // Under the flag this only turns to the right page and resets the link. The call to ClearEdits
    // that follows makes the fields match the blank row.
    m_tree->setCurrentItem(added);
    ClearEdits();
    m_suppress = false;
}

void TZVRadiologyResult::RemoveRow()
{
    QTreeWidgetItem* row = m_tree->currentItem();
    if (!row)
        return;
    // A blank row goes without a question. For one that holds data, any answer other than Yes
    // keeps it.
    if (HoldsData(row) && MessageDlgWithCaption(tr("Delete"), tr("Do you want to remove the item "), MsgDlgType::mtConfirmation,
                                                mbYesNo, mbYes, 0) != mrYes)
        return;
    QTreeWidgetItem* parent = row->parent();
    const int index = parent ? parent->indexOfChild(row) : m_tree->indexOfTopLevelItem(row);
    // The focus goes to the previous sibling, else to the parent. Removing the third of three
    // findings (index 2) focuses the one at index 1; removing the only finding (index 0) focuses
    // its method. It must be worked out before the deletion, while the row still has its place.
    QTreeWidgetItem* next = index > 0 ? (parent ? parent->child(index - 1) : m_tree->topLevelItem(index - 1)) : parent;
    // Deleting the focused row makes the tree move its focus. The flag keeps FocusedRowChanged
    // from storing the fields into the row that is being destroyed.
    const bool suppress = std::exchange(m_suppress, true);
    delete row;
    // Without a previous sibling or a parent, the row the tree focused in its place is shown.
    if (!next)
        next = m_tree->currentItem();
    if (next)
        m_tree->setCurrentItem(next);
    m_suppress = suppress;
    // The fields still show the deleted row. They are cleared before ShowRow because that fills
    // one page at most, and none when the tree has become empty.
    ClearEdits();
    ShowRow(next);
}

// --- The editor's questions ---

bool TZVRadiologyResult::HasContent() const
{
    if (!m_opinion->toPlainText().trimmed().isEmpty())
        return true;
    // Only the names of examinations count. A named method under an unnamed examination, or an
    // examination with just a code, is no content by itself.
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index)
        if (!m_tree->topLevelItem(index)->text(NameColumn).trimmed().isEmpty())
            return true;
    return false;
}

// Uses the answer kept from the last receiver check instead of asking again, so that answer has to
// be renewed by Initialize or ReceiverChanged whenever the receiver may differ.
bool TZVRadiologyResult::CanSend()
{
    return GetReceiverAddressID() > 0 && m_receiverAcceptsResult && HasContent();
}

void TZVRadiologyResult::ReceiverChanged(int, DataSet*, DataSet*)
{
    // The check comes before the notification, so that a listener calling CanSend in response gets
    // the answer for the new receiver.
    CheckReceiverAcceptsResult();
    NotifySendStateChanged();
}

int TZVRadiologyResult::GetAllowedAttachmentKinds()
{
    // The result is a bit mask with one bit per attachment kind, here a single one.
    return 1 << pkImageFromFile;
}

void TZVRadiologyResult::SetTitleSuffix(const QString& text)
{
    // The title is built from the fixed caption each time, not from the label's present text, so
    // repeated calls do not pile up suffixes.
    m_title->setText(TitleWithSuffix(tr("Radiology result"), text));
}

// --- Storage and printout ---

void TZVRadiologyResult::ResultFromTree(RadiologyResult& result) const
{
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = m_tree->topLevelItem(index);
        PerformedExamination examination;
        examination.name = row->text(NameColumn).trimmed();
        examination.code = row->text(CodeColumn).trimmed();
        examination.location = row->data(NameColumn, LocationCodeRole).toString();
        if (const QVariant date = row->data(NameColumn, DateRole); date.isValid())
            examination.date = QDateTime(date.toDate(), QTime(0, 0));
        examination.comment = row->data(NameColumn, CommentRole).toString().trimmed();
        examination.reference = row->data(NameColumn, ReferenceRole).toString();
        for (int m = 0; m < row->childCount(); ++m) {
            const QTreeWidgetItem* methodRow = row->child(m);
            RadiologyMethod method{methodRow->text(NameColumn).trimmed(), methodRow->text(CodeColumn).trimmed(), {}};
            if (method.name.isEmpty())
                continue;
            for (int f = 0; f < methodRow->childCount(); ++f) {
                const QTreeWidgetItem* findingRow = methodRow->child(f);
                RadiologyFinding finding{findingRow->text(NameColumn).trimmed(), findingRow->text(CodeColumn).trimmed()};
                if (!finding.name.isEmpty())
                    method.findings << finding;
            }
            examination.methods << method;
        }
        result.examinations << examination;
    }
}

void TZVRadiologyResult::SaveToStream(QIODevice& stream)
{
    // The stream stays untouched without content, so a caller can get zero bytes back and no
    // error.
    if (!HasContent())
        return;
    if (QTreeWidgetItem* focused = m_tree->currentItem()) {
        // The focused row's date, comment and location code may so far exist only in the fields,
        // so they are stored before the tree is read. Storing empties the fields, and ShowRow
        // fills them again for the user.
        StoreEdits(focused);
        ShowRow(focused);
    }
    RadiologyResult result;
    result.status = CreateEdifactCodes().GetValue(m_status->currentText()).trimmed();
    ResultFromTree(result);
    if (!m_opinion->toPlainText().trimmed().isEmpty())
        result.medicalOpinion = m_opinion->toPlainText();
    // The references are removed from the copy about to be written. The rows keep theirs, so the
    // links go on working in the open editor and on the printout.
    for (PerformedExamination& examination : result.examinations)
        examination.reference.clear();
    stream.write(WriteRadiologyResult(result));
}

// Adds rows to those already in the tree and clears none, so it expects an empty tree. The caller
// holds m_suppress, since setting the status and the opinion would otherwise mark the document as
// changed.
void TZVRadiologyResult::TreeFromResult(const RadiologyResult& result)
{
    m_status->setCurrentText(ResultStatusText(result.status));
    for (const PerformedExamination& stored : result.examinations) {
        QTreeWidgetItem* examination = NewRow(nullptr, NodeType::Examination, stored.reference);
        examination->setText(NameColumn, stored.name);
        examination->setText(CodeColumn, stored.code);
        examination->setData(NameColumn, LocationCodeRole, stored.location);
        examination->setText(LocationColumn, LocationCaption(stored.location));
        if (stored.date.isValid())
            examination->setData(NameColumn, DateRole, stored.date.date());
        examination->setData(NameColumn, CommentRole, MemoText(stored.comment));
        for (const RadiologyMethod& storedMethod : stored.methods) {
            // Methods and findings get the examination's reference too, so the link stays
            // available whichever row of the branch is focused. ResultFromTree and Print read it
            // from the examination alone.
            QTreeWidgetItem* method = NewRow(examination, NodeType::Method, stored.reference);
            method->setText(NameColumn, storedMethod.name);
            method->setText(CodeColumn, storedMethod.code);
            for (const RadiologyFinding& storedFinding : storedMethod.findings) {
                QTreeWidgetItem* finding = NewRow(method, NodeType::Finding, stored.reference);
                finding->setText(NameColumn, storedFinding.name);
                finding->setText(CodeColumn, storedFinding.code);
            }
            method->setExpanded(true);
        }
        examination->setExpanded(true);
    }
    if (!result.medicalOpinion.isEmpty())
        m_opinion->setPlainText(MemoText(result.medicalOpinion));
}

void TZVRadiologyResult::LoadFromStream(QIODevice& stream)
{
    m_suppress = true;
    try {
        // The content is parsed completely before the first row is made, so a document that fails
        // to parse leaves the tree as it was. The flag is lowered before the exception is passed
        // on, or later typing would be ignored.
        TreeFromResult(ReadRadiologyResult(stream.readAll()));
    } catch (...) {
        m_suppress = false;
        throw;
    }
    if (m_tree->topLevelItemCount() > 0) {
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
        m_details->setEnabled(true);
        // The focus change ran under the flag and set only the page and the link, so the first
        // row's values have to be filled in here.
        ShowRow(m_tree->currentItem());
    }
    m_suppress = false;
}

// Prints from the rows, not from a RadiologyResult. Texts are therefore not trimmed, methods and
// findings without a name are kept, and the location appears as its caption instead of its code.
void TZVRadiologyResult::Print()
{
    ResultPrintValues values;
    values.status = m_status->currentText();
    values.medicalOpinion = m_opinion->toPlainText();
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = m_tree->topLevelItem(index);
        ResultPrintValues::Examination examination;
        examination.name = row->text(NameColumn);
        examination.code = row->text(CodeColumn);
        examination.location = row->text(LocationColumn);
        if (const QVariant date = row->data(NameColumn, DateRole); date.isValid())
            examination.date = QDateTime(date.toDate(), QTime(0, 0));
        examination.comment = row->data(NameColumn, CommentRole).toString();
        examination.reference = row->data(NameColumn, ReferenceRole).toString();
        for (int m = 0; m < row->childCount(); ++m) {
            const QTreeWidgetItem* methodRow = row->child(m);
            RadiologyMethod method{methodRow->text(NameColumn), methodRow->text(CodeColumn), {}};
            for (int f = 0; f < methodRow->childCount(); ++f)
                method.findings << RadiologyFinding{methodRow->child(f)->text(NameColumn), methodRow->child(f)->text(CodeColumn)};
            examination.methods << method;
        }
        values.examinations << examination;
    }
    // The structure owns the data sets, and PrintReport gets plain pointers to them, so it has to
    // stay alive until that call returns.
    const ResultPrintSets sets = BuildResultPrintSets(values);
    PrintReport(Party(), kRadiologyResultReport, GetReceiverAddressID(), {sets.findings.get(), QStringLiteral("Findings")},
                {{sets.result.get(), QStringLiteral("Result")}}, DocumentInfo());
}

} // namespace qor
