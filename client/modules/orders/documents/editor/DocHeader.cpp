/*
 * Shows and edits the head of a document: name, headline, receiver, direction, type, evaluation
 * and tracking. User input arrives through the signals connected in BuildControls and leaves as
 * notifications about a change or about the send state. The receiver's ids are kept through the
 * frame's getters and setters, while the tree holds the texts. m_treeEditable decides whether
 * these may be typed over, m_acceptsDocuments feeds CanSend, and m_filling keeps the code's own
 * writes to the tree from counting as edits. The party set by SetParty supplies the session for
 * the server calls.
 */
#include "DocHeader.h"

#include "DataSet.h"
#include "DocWatch.h"
#include "DocumentFacade.h"
#include "PartySession.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// Column 0 holds the caption and the row number, column 1 the text that the user may change.
constexpr int kValueColumn = 1;
// The order must match TReceiverRow, since BuildAddressTree turns the position into the row. The
// entries are only marked for translation here; tr() translates them when the tree is built.
constexpr std::array kRowCaptions = {QT_TRANSLATE_NOOP("TDocHeader", "Person"),    QT_TRANSLATE_NOOP("TDocHeader", "Title"),
                                     QT_TRANSLATE_NOOP("TDocHeader", "Name"),      QT_TRANSLATE_NOOP("TDocHeader", "Address 1"),
                                     QT_TRANSLATE_NOOP("TDocHeader", "Address 2"), QT_TRANSLATE_NOOP("TDocHeader", "Zipcode"),
                                     QT_TRANSLATE_NOOP("TDocHeader", "City")};
const QColor kPanelColor(0xF0, 0xF4, 0xFA);

QString Text(DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

} // namespace

// The receiver tree: a value cell is edited only where the header allows it.
class TDocHeader::AddressTree : public QTreeWidget {
public:
    AddressTree(TDocHeader& header, QWidget* parent) : QTreeWidget(parent), m_header(header) {}

protected:
    // AllEditTriggers lets each click or key try to open an editor, so the decision falls here at
    // that moment. No item flags have to be updated when the receiver changes.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        if (index.column() != kValueColumn)
            return false;
        QTreeWidgetItem* item = itemFromIndex(index);
        // The row number is stored in column 0 by BuildAddressTree; position alone would not do,
        // as the rows are nested.
        const auto row = TReceiverRow(item->data(0, Qt::UserRole).toInt());
        if (!m_header.MayEditRow(row))
            return false;
        return QTreeWidget::edit(index, trigger, event);
    }

    // The caption column never holds the current cell: entering the tree lands on a value.
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeWidget::focusInEvent(event);
        if (!currentIndex().isValid() && topLevelItemCount() > 0)
            setCurrentIndex(model()->index(0, kValueColumn));
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTreeWidget::currentChanged(current, previous);
        // This calls currentChanged again, now with the value column, where the condition is
        // false, so it ends after one step.
        if (current.isValid() && current.column() != kValueColumn)
            setCurrentIndex(current.siblingAtColumn(kValueColumn));
    }

private:
    TDocHeader& m_header;
};

// BuildControls has to come before BuildAddressTree, which fills the tree created there.
TDocHeader::TDocHeader(QWidget* owner) : TDocFrame(owner)
{
    SetReportName(QStringLiteral("Document_Head"));
    SetSendable(true);
    BuildControls();
    BuildAddressTree();
    // The designed size is where the header starts: in the editor it takes the work area's width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    resize(kWidth, kHeight);
}

TDocHeader::~TDocHeader() = default;

void TDocHeader::BuildControls()
{
    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    // A child widget does not paint its own background by default, so without this the panel
    // colour would not show.
    m_panel1->setAutoFillBackground(true);
    QPalette palette = m_panel1->palette();
    palette.setColor(QPalette::Window, kPanelColor);
    m_panel1->setPalette(palette);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel1);

    // Returns the plain widget type, so each use casts back to the type it has just created.
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    m_edtDocName = static_cast<QLineEdit*>(named(new QLineEdit(m_panel1), "edtDocName"));
    m_edtDocName->setMaxLength(DocumentFacade::kDocNameSize);
    m_lblHeadline = new QLabel(tr("&Headline:"), m_panel1);
    m_cbDocHeadID = static_cast<QComboBox*>(named(new QComboBox(m_panel1), "cbDocHeadID"));
    m_memComment = static_cast<QPlainTextEdit*>(named(new QPlainTextEdit(m_panel1), "memComment"));
    m_memComment->setMaximumHeight(70);
    m_lblAddress = static_cast<QLabel*>(named(new QLabel(tr("Address:"), m_panel1), "lblAddress"));
    m_btnAddress1 = static_cast<QPushButton*>(named(new QPushButton(tr("&Address..."), m_panel1), "btnAddress1"));
    m_btnRemAddr1 = static_cast<QPushButton*>(named(new QPushButton(tr("De&lete address"), m_panel1), "btnRemAddr1"));
    m_cxTAddr = new AddressTree(*this, m_panel1);
    m_cxTAddr->setObjectName(QStringLiteral("cxTAddr"));
    m_cxTAddr->setColumnCount(2);
    m_cxTAddr->header()->hide();
    // Opens editing widely; AddressTree::edit then refuses what MayEditRow does not allow.
    m_cxTAddr->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_cxTAddr->setMinimumHeight(110);
    m_cmbType = static_cast<QComboBox*>(named(new QComboBox(m_panel1), "cmbType"));
    m_cbxOut = static_cast<QCheckBox*>(named(new QCheckBox(tr("O&utgoing"), m_panel1), "cbxOut"));
    m_cbxIn = static_cast<QCheckBox*>(named(new QCheckBox(tr("&Incoming"), m_panel1), "cbxIn"));

    m_pageControl1 = static_cast<QTabWidget*>(named(new QTabWidget(m_panel1), "PageControl1"));
    m_pageControl1->setMinimumHeight(190);
    // The pages are made without a parent; addTab hands them over to the tab widget, which then
    // owns them.
    auto* ttsValid = named(new QWidget, "ttsValid");
    auto* ttsTracking = named(new QWidget, "ttsTracking");
    auto* ttsSettings = named(new QWidget, "ttsSettings");
    m_pageControl1->addTab(ttsValid, tr("Status"));
    m_pageControl1->addTab(ttsTracking, tr("Tracking"));
    m_pageControl1->addTab(ttsSettings, tr("Settings"));
    m_lblValidated = static_cast<QLabel*>(named(new QLabel(tr("Evaluation:"), ttsValid), "lblValidated"));
    m_cmbValidation = static_cast<QComboBox*>(named(new QComboBox(ttsValid), "cmbValidation"));
    m_lblPrio = static_cast<QLabel*>(named(new QLabel(tr("Priority:"), ttsValid), "lblPrio"));
    m_cmbVPrio = static_cast<QComboBox*>(named(new QComboBox(ttsValid), "cmbVPrio"));
    m_memVComment = static_cast<QPlainTextEdit*>(named(new QPlainTextEdit(ttsValid), "memVComment"));
    m_memVComment->setMinimumHeight(50);
    m_cbxIsConfirmed = static_cast<QCheckBox*>(named(new QCheckBox(ttsValid), "cbxIsConfirmed"));
    m_cbxIsAnswered = static_cast<QCheckBox*>(named(new QCheckBox(ttsValid), "cbxIsAnswered"));
    m_cbxTBValidate = static_cast<QCheckBox*>(named(new QCheckBox(tr("Evaluated"), ttsSettings), "cbxTBValidate"));
    m_cbxTBAnswer = static_cast<QCheckBox*>(named(new QCheckBox(tr("Answered"), ttsSettings), "cbxTBAnswer"));
    m_cbxTBConfirm = static_cast<QCheckBox*>(named(new QCheckBox(tr("Confirmed"), ttsSettings), "cbxTBConfirm"));
    m_lblSentstatus = static_cast<QLabel*>(named(new QLabel(m_panel1), "lblSentstatus"));
    m_lblSentDate = static_cast<QLabel*>(named(new QLabel(m_panel1), "lblSentDate"));
    m_lblDocDate = static_cast<QLabel*>(named(new QLabel(m_panel1), "lblDocDate"));
    m_lblYourRef = static_cast<QLabel*>(named(new QLabel(m_panel1), "lblYourRef"));
    m_lblParentID = static_cast<QLabel*>(named(new QLabel(m_panel1), "lblParentID"));
    m_watch = new TDocWatch(ttsTracking);

    // The item data is the document type, which differs from the position: "Confirmation" is item
    // 1 with type 2. Code that needs the type must use the data.
    m_cmbType->addItem(QStringLiteral(" "), 0);
    m_cmbType->addItem(tr("Confirmation"), 2);
    m_cmbType->addItem(tr("Preliminary answer"), 3);
    m_cmbType->addItem(tr("Final Answer"), 4);
    // Nothing is selected at first, which ShowTypePages treats like the blank entry.
    m_cmbType->setCurrentIndex(-1);
    // The positions are fixed by the code methods: 0, 1 and 2 stand for "U", "A" and "N".
    m_cmbValidation->addItems({QStringLiteral(" "), tr("Accepted"), tr("Not accepted")});
    m_cmbValidation->setCurrentIndex(0);
    // Positions 0, 1 and 2 stand for "L", "N" and "H" in the priority methods, so reordering the
    // texts would change what is stored.
    m_cmbVPrio->addItems({tr("Low"), tr("Normal"), tr("High")});
    m_cmbVPrio->setCurrentIndex(1);

    auto* nameLabel = new QLabel(tr("&Name:"), m_panel1);
    nameLabel->setBuddy(m_edtDocName);
    m_lblHeadline->setBuddy(m_cbDocHeadID);
    auto* commentLabel = new QLabel(tr("C&omment:"), m_panel1);
    commentLabel->setBuddy(m_memComment);
    auto* typeLabel = new QLabel(tr("Type"), m_panel1);
    typeLabel->setBuddy(m_cmbType);
    auto* grid = new QGridLayout(m_panel1);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_edtDocName, 0, 1, 1, 3);
    grid->addWidget(m_lblHeadline, 1, 0);
    grid->addWidget(m_cbDocHeadID, 1, 1, 1, 3);
    grid->addWidget(commentLabel, 2, 0);
    grid->addWidget(m_memComment, 2, 1, 1, 3);
    grid->addWidget(m_lblAddress, 3, 0);
    grid->addWidget(m_btnAddress1, 3, 1);
    grid->addWidget(m_btnRemAddr1, 3, 2);
    grid->addWidget(m_cxTAddr, 4, 0, 1, 4);
    grid->addWidget(typeLabel, 5, 0);
    grid->addWidget(m_cmbType, 5, 1);
    grid->addWidget(m_cbxOut, 5, 2);
    grid->addWidget(m_cbxIn, 5, 3);
    grid->addWidget(m_pageControl1, 6, 0, 1, 4);
    auto* status = new QHBoxLayout;
    for (QLabel* label : {m_lblSentstatus, m_lblSentDate, m_lblDocDate, m_lblYourRef, m_lblParentID})
        status->addWidget(label);
    status->addStretch();
    grid->addLayout(status, 7, 0, 1, 4);
    grid->setRowStretch(6, 1);

    auto* valid = new QFormLayout(ttsValid);
    valid->addRow(m_lblValidated, m_cmbValidation);
    valid->addRow(m_lblPrio, m_cmbVPrio);
    valid->addRow(tr("Text:"), m_memVComment);
    valid->addRow(tr("Confirmed:"), m_cbxIsConfirmed);
    valid->addRow(tr("Answered:"), m_cbxIsAnswered);
    auto* settings = new QVBoxLayout(ttsSettings);
    settings->addWidget(new QLabel(tr("To Be:"), ttsSettings));
    settings->addWidget(m_cbxTBValidate);
    settings->addWidget(m_cbxTBAnswer);
    settings->addWidget(m_cbxTBConfirm);
    settings->addStretch();
    auto* tracking = new QVBoxLayout(ttsTracking);
    tracking->addWidget(m_watch);

    WatchEditKeys(m_memComment);
    WatchEditKeys(m_memVComment);
    WatchEditKeys(m_cxTAddr);
    const auto modified = [this] { NotifyModified(1); };
    // textEdited is sent for typing only, so SetDocName can fill the field without reporting a
    // change. activated on the lists and clicked on the boxes below work in the same way.
    connect(m_edtDocName, &QLineEdit::textEdited, this, [this](const QString& name) {
        NotifyNameChanged(name);
        NotifyModified(1);
    });
    connect(m_cbDocHeadID, &QComboBox::activated, this, modified);
    // textChanged is also sent when code sets the text, which is why SetComment blocks the signals
    // of this control.
    connect(m_memComment, &QPlainTextEdit::textChanged, this, modified);
    // The type is stored before the notification, so a listener that asks for it gets the new one.
    connect(m_cmbType, &QComboBox::activated, this, [this](int index) {
        m_documentType = m_cmbType->itemData(index).toInt();
        NotifyModified(1);
        ShowTypePages();
    });
    connect(m_cbxOut, &QCheckBox::clicked, this, &TDocHeader::cbxOutClick);
    connect(m_cbxIn, &QCheckBox::clicked, this, &TDocHeader::cbxInClick);
    for (QComboBox* list : {m_cmbValidation, m_cmbVPrio})
        connect(list, &QComboBox::activated, this, modified);
    connect(m_memVComment, &QPlainTextEdit::textChanged, this, modified);
    for (QCheckBox* box : {m_cbxIsConfirmed, m_cbxIsAnswered, m_cbxTBValidate, m_cbxTBAnswer, m_cbxTBConfirm})
        connect(box, &QCheckBox::clicked, this, modified);
    // itemChanged is also sent for texts written by code; m_filling tells those from the user's
    // edits.
    connect(m_cxTAddr, &QTreeWidget::itemChanged, this, [this] {
        if (!m_filling)
            NotifyModified(1);
    });
    // Clearing the tree sends this with no item, and rebuilding can send it with a half-built
    // tree; both are kept out here.
    connect(m_cxTAddr, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_filling && item)
            NotifyReceiverNodeChanged(item->data(0, Qt::UserRole).toInt());
    });
    connect(m_btnAddress1, &QPushButton::clicked, this, [this] {
        // An open cell editor is a child of the tree. Moving the focus to the tree makes it hand
        // over its text before the callback can replace the receiver.
        if (QWidget* editor = m_cxTAddr->focusWidget(); editor && editor != m_cxTAddr)
            m_cxTAddr->setFocus(); // ends a cell edit
        if (m_onChooseAddress)
            m_onChooseAddress();
    });
    connect(m_btnRemAddr1, &QPushButton::clicked, this, &TDocHeader::btnRemAddr1Click);
}

// Builds the rows anew with empty values, so it also serves to wipe the receiver in
// btnRemAddr1Click.
void TDocHeader::BuildAddressTree()
{
    m_filling = true;
    m_cxTAddr->clear();
    QTreeWidgetItem* root = nullptr;
    for (int i = 0; i < int(kRowCaptions.size()); ++i) {
        const auto row = TReceiverRow(i);
        // "Person" and "Name" become top nodes, and the rows after each go below it: "Title" under
        // the first, the two address lines, zip code and city under the second.
        const bool top = row == TReceiverRow::Person || row == TReceiverRow::Name;
        auto* item = top ? new QTreeWidgetItem(m_cxTAddr) : new QTreeWidgetItem(root);
        if (top)
            root = item;
        item->setText(0, tr(kRowCaptions[i]));
        item->setData(0, Qt::UserRole, i);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    Row(TReceiverRow::Name)->setExpanded(true);
    m_cxTAddr->resizeColumnToContents(0);
    m_filling = false;
}

// Turns a row into its node by arithmetic on the layout of BuildAddressTree. Title is row 1, so
// its child index is 1 - 1 = 0; City is row 6, so it is 6 - 3 = 3 below "Name". A row added to the
// enum needs both offsets checked.
QTreeWidgetItem* TDocHeader::Row(TReceiverRow row) const
{
    const bool personGroup = row == TReceiverRow::Person || row == TReceiverRow::Title;
    QTreeWidgetItem* top = m_cxTAddr->topLevelItem(personGroup ? 0 : 1);
    if (row == TReceiverRow::Person || row == TReceiverRow::Name)
        return top;
    return top->child(int(row) - (personGroup ? 1 : 3));
}

// Sends itemChanged, so callers set m_filling around it unless the write should count as an edit.
void TDocHeader::SetRowText(TReceiverRow row, const QString& text)
{
    Row(row)->setText(kValueColumn, text);
}

QString TDocHeader::ReceiverText(TReceiverRow row) const
{
    return Row(row)->text(kValueColumn);
}

// An id of -1 means that nothing stored is chosen. Without an address each row may be typed. With
// address 12 and person -1 only Person and Title may, so City stays as stored. With both ids set
// no row is open.
bool TDocHeader::MayEditRow(TReceiverRow row) const
{
    if (!m_treeEditable)
        return false;
    if (GetReceiverAddressID() == -1)
        return true;
    return GetReceiverPersonID() == -1 && (row == TReceiverRow::Person || row == TReceiverRow::Title);
}

// The tracking page makes use of the party too, so both must be changed together.
void TDocHeader::SetParty(TZVParty* party)
{
    m_party = party;
    m_watch->SetParty(party);
}

// Unlike a choice by the user this reports no change. A kind that is not in the list gives
// position -1 and shows the untyped pages, while m_documentType still keeps the kind.
void TDocHeader::SetDocumentType(int kind)
{
    m_documentType = kind;
    m_cmbType->setCurrentIndex(m_cmbType->findData(kind));
    ShowTypePages();
}

void TDocHeader::SetTypeEnabled(bool enabled)
{
    m_cmbType->setEnabled(enabled);
}

void TDocHeader::ShowTypePages()
{
    // Covers -1 for no selection and 0 for the blank entry. Type 2 is position 1, so the tabs and
    // the headline disappear.
    const bool untyped = m_cmbType->currentIndex() <= 0;
    m_pageControl1->setVisible(untyped);
    m_lblHeadline->setVisible(untyped);
    m_cbDocHeadID->setVisible(untyped);
}

void TDocHeader::SetEvaluationCode(const QString& code)
{
    // A code other than "A" or "N" selects the blank entry, which GetEvaluationCode returns as
    // "U".
    m_cmbValidation->setCurrentIndex(code == QLatin1String("A") ? 1 : code == QLatin1String("N") ? 2 : 0);
}

// An unknown code leaves the selection as it is, which is "Normal" in a new header.
void TDocHeader::SetPriorityCode(const QString& code)
{
    if (code == QLatin1String("L"))
        m_cmbVPrio->setCurrentIndex(0);
    else if (code == QLatin1String("N"))
        m_cmbVPrio->setCurrentIndex(1);
    else if (code == QLatin1String("H"))
        m_cmbVPrio->setCurrentIndex(2);
}

QString TDocHeader::GetEvaluationCode() const
{
    switch (m_cmbValidation->currentIndex()) {
    case 1:
        return QStringLiteral("A");
    case 2:
        return QStringLiteral("N");
    default:
        return QStringLiteral("U");
    }
}

QString TDocHeader::GetPriorityCode() const
{
    switch (m_cmbVPrio->currentIndex()) {
    case 0:
        return QStringLiteral("L");
    case 2:
        return QStringLiteral("H");
    // Covers "Normal" as well as no selection at all.
    default:
        return QStringLiteral("N");
    }
}

// State 1 means that an earlier version was sent, state 2 that this one was, shown in the marking
// colour. Both labels are cleared and recoloured first, so going back to another state leaves no
// old text behind.
void TDocHeader::ShowSentState(int state, const QString& text)
{
    const bool sent = state == 2;
    for (QLabel* label : {m_lblSentstatus, m_lblSentDate}) {
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, sent ? MarkingColor() : palette().color(QPalette::WindowText));
        label->setPalette(colors);
        label->clear();
    }
    if (state == 1)
        m_lblSentstatus->setText(tr("Previous version has been sent."));
    else if (sent)
        m_lblSentstatus->setText(tr("This document has been sent."));
    if (state == 1 || sent)
        m_lblSentDate->setText(text);
}

bool TDocHeader::IsAddressed() const
{
    // A name typed by hand is enough here, without a stored address; CanSend is stricter and asks
    // for an address id.
    return !m_toBeAddressed || !ReceiverText(TReceiverRow::Name).isEmpty();
}

// Null and empty data sets are treated alike. Without a person the Person and Title rows are
// blanked; without an address the address rows keep their texts.
void TDocHeader::FillAddressTree(DataSet* personRows, DataSet* addressRows)
{
    m_filling = true;
    const bool person = personRows && !personRows->IsEmpty();
    if (person)
        personRows->First();
    SetRowText(TReceiverRow::Person, person ? Text(*personRows, kName) : QString());
    SetRowText(TReceiverRow::Title, person ? Text(*personRows, kTitle) : QString());
    if (addressRows && !addressRows->IsEmpty()) {
        addressRows->First();
        SetRowText(TReceiverRow::Name, Text(*addressRows, kName));
        SetRowText(TReceiverRow::Address1, Text(*addressRows, kAddress1));
        SetRowText(TReceiverRow::Address2, Text(*addressRows, kAddress2));
        SetRowText(TReceiverRow::ZipCode, Text(*addressRows, kZipCode));
        SetRowText(TReceiverRow::City, Text(*addressRows, kCity));
    }
    m_cxTAddr->viewport()->update();
    m_filling = false;
}

// Returns true when the address has no electronic address or cannot be found. In the second case
// it leaves early, and tree, flags and send state stay as they were.
bool TDocHeader::LoadReceiver(DataSet* personRows)
{
    const FacadeSession session = PartySession(m_party);
    const std::unique_ptr<DataSet> address = FacadeProxy::Call(session, DocumentFacade::GetAddress, GetReceiverAddressID());
    const std::unique_ptr<DataSet> person = FacadeProxy::Call(session, DocumentFacade::GetPerson, GetReceiverPersonID());
    if (address->IsEmpty())
        return true;
    // Remembered so that ReceiverChanged can tell a new address from the one already shown.
    m_shownAddressId = GetReceiverAddressID();
    const bool noElectronicAddress = Text(*address, kEID).trimmed().isEmpty();
    // Must come before NotifySendStateChanged, because CanSend relies on the flag that is set
    // here.
    CheckReceiverMessageTypes();
    // The stored person goes first; the caller's rows are a fallback for when the server returns
    // none.
    FillAddressTree(person->IsEmpty() && personRows ? personRows : person.get(), address.get());
    // Once sending is ticked the receiver's texts are locked against typing.
    m_treeEditable = !IsSendChecked();
    NotifySendStateChanged();
    return noElectronicAddress;
}

void TDocHeader::CheckReceiverMessageTypes()
{
    // Cleared first, so that the answer for an earlier receiver cannot live on when this one has
    // no id or no fitting row.
    m_acceptsDocuments = false;
    if (GetReceiverAddressID() <= 0)
        return;
    const std::unique_ptr<DataSet> types = FacadeProxy::Call(PartySession(m_party), DocumentFacade::GetAddressMessageTypes,
                                                             GetReceiverAddressID());
    for (types->First(); !types->Eof(); types->Next()) {
        // Type and active flag must both hold in the same row; an inactive entry does not count.
        if (Text(*types, kMsgType) == QLatin1String("QorDocument") && types->FieldByName(kActive).AsBoolean())
            m_acceptsDocuments = true;
    }
}

// Reads the message types of the present receiver again without touching the tree's texts.
void TDocHeader::RefreshReceiverState()
{
    CheckReceiverMessageTypes();
    NotifySendStateChanged();
}

QString TDocHeader::DocName() const
{
    return m_edtDocName->text();
}

void TDocHeader::SetDocName(const QString& name)
{
    m_edtDocName->setText(name);
}

QString TDocHeader::Comment() const
{
    return m_memComment->toPlainText();
}

void TDocHeader::SetComment(const QString& comment)
{
    // Without the blocker, loading a document would already mark it as modified.
    const QSignalBlocker quiet(m_memComment);
    m_memComment->setPlainText(comment);
}

QString TDocHeader::EvaluationText() const
{
    return m_memVComment->toPlainText();
}

void TDocHeader::SetEvaluationText(const QString& text)
{
    const QSignalBlocker quiet(m_memVComment);
    m_memVComment->setPlainText(text);
}

bool TDocHeader::IsOutgoing() const
{
    return m_cbxOut->isChecked();
}

bool TDocHeader::IsIncoming() const
{
    return m_cbxIn->isChecked();
}

// setChecked does not send clicked, so the handler is called by hand to clear the other box and
// update label and evaluation. It reports a change like a real click. Codes other than "O" and "I"
// leave both boxes alone.
void TDocHeader::TickDirection(const QString& code)
{
    if (code == QLatin1String("O")) {
        m_cbxOut->setChecked(true);
        cbxOutClick();
    } else if (code == QLatin1String("I")) {
        m_cbxIn->setChecked(true);
        cbxInClick();
    }
}

void TDocHeader::SetDirectionEnabled(bool enabled)
{
    m_cbxOut->setEnabled(enabled);
    m_cbxIn->setEnabled(enabled);
}

bool TDocHeader::Confirmed() const
{
    return m_cbxIsConfirmed->isChecked();
}

bool TDocHeader::Answered() const
{
    return m_cbxIsAnswered->isChecked();
}

void TDocHeader::SetConfirmed(bool value)
{
    m_cbxIsConfirmed->setChecked(value);
}

void TDocHeader::SetAnswered(bool value)
{
    m_cbxIsAnswered->setChecked(value);
}

// The arguments come in the order validated, confirmed, answered, while the page shows answered
// before confirmed.
void TDocHeader::SetToBe(bool validated, bool confirmed, bool answered)
{
    m_cbxTBValidate->setChecked(validated);
    m_cbxTBConfirm->setChecked(confirmed);
    m_cbxTBAnswer->setChecked(answered);
}

bool TDocHeader::ToBeValidated() const
{
    return m_cbxTBValidate->isChecked();
}

bool TDocHeader::ToBeConfirmed() const
{
    return m_cbxTBConfirm->isChecked();
}

bool TDocHeader::ToBeAnswered() const
{
    return m_cbxTBAnswer->isChecked();
}

void TDocHeader::SetReferenceText(const QString& text)
{
    m_lblYourRef->setText(text);
}

void TDocHeader::SetDocumentDateText(const QString& text)
{
    m_lblDocDate->setText(text);
}

void TDocHeader::ClearHeadlines()
{
    m_cbDocHeadID->clear();
}

void TDocHeader::AddHeadline(const QString& name, int termId)
{
    m_cbDocHeadID->addItem(name, termId);
}

// Moves the other headlines down by one, so a position taken from HeadlineIndexOf before this call
// is out of date.
void TDocHeader::InsertHeadlineAtTop(const QString& name, int termId)
{
    m_cbDocHeadID->insertItem(0, name, termId);
}

// Gives -1 when the term is not in the list; passing that on to SelectHeadline clears the
// selection.
int TDocHeader::HeadlineIndexOf(int termId) const
{
    return m_cbDocHeadID->findData(termId);
}

int TDocHeader::HeadlineCount() const
{
    return m_cbDocHeadID->count();
}

void TDocHeader::SelectHeadline(int index)
{
    m_cbDocHeadID->setCurrentIndex(index);
}

int TDocHeader::SelectedHeadingId() const
{
    // Without a selection there is no data, and toInt would give 0, so -1 is returned to keep the
    // two apart.
    return m_cbDocHeadID->currentIndex() < 0 ? -1 : m_cbDocHeadID->currentData().toInt();
}

QString TDocHeader::SelectedHeadlineText() const
{
    return m_cbDocHeadID->currentText();
}

QString TDocHeader::EvaluationCaption() const
{
    return m_lblValidated->text();
}

QString TDocHeader::PriorityCaption() const
{
    return m_lblPrio->text();
}

QString TDocHeader::EvaluationItem(int index) const
{
    return m_cmbValidation->itemText(index);
}

QString TDocHeader::PriorityItem(int index) const
{
    return m_cmbVPrio->itemText(index);
}

bool TDocHeader::FillsClientArea()
{
    return false;
}

QColor TDocHeader::GetBackgroundColor() const
{
    return m_panel1->palette().color(QPalette::Window);
}

// An outgoing document with a stored address is needed in either case; -1 for a cleared receiver
// fails the test. A sendable header also needs a receiver that accepts documents, as found by
// CheckReceiverMessageTypes.
bool TDocHeader::CanSend()
{
    const bool addressed = m_cbxOut->isChecked() && GetReceiverAddressID() > 0;
    return Sendable() ? addressed && m_acceptsDocuments : addressed;
}

void TDocHeader::FramePlaced()
{
    NotifySendStateChanged();
}

void TDocHeader::ReceiverChanged(int addressId, DataSet* address, DataSet* person)
{
    // The frame handles the change first, and the id tested next is read after that.
    TDocFrame::ReceiverChanged(addressId, address, person);
    if (GetReceiverAddressID() < 1)
        return;
    if (addressId != m_shownAddressId)
        NotifyModified(1); // the same address again is no change
    // If address 7 is loaded and 7 is chosen again, no change is reported; choosing 8 reports one
    // and makes 8 the value to compare with.
    m_shownAddressId = addressId;
    CheckReceiverMessageTypes();
    FillAddressTree(person, address);
    // Flag and texts are settled before the notification, so that a listener sees the new receiver
    // as a whole.
    m_treeEditable = !IsSendChecked();
    NotifySendStateChanged();
}

// Sets whether the tree may be typed in and returns the result, which can differ from the value
// asked for. With true and both ids set it gives false, because stored data is not typed over.
bool TDocHeader::SetReceiverEditable(bool value)
{
    m_treeEditable = false;
    if (value) {
        m_treeEditable = GetReceiverAddressID() == -1 || GetReceiverPersonID() == -1;
    } else if (GetReceiverAddressID() == -1) {
        m_treeEditable = true;
    } else if (GetReceiverPersonID() == -1) {
        // Person texts without a stored person were typed by hand, so they are dropped once
        // editing ends. m_filling keeps this from being reported as a change.
        m_filling = true;
        SetRowText(TReceiverRow::Person, QString());
        SetRowText(TReceiverRow::Title, QString());
        m_filling = false;
    }
    return m_treeEditable;
}

QWidget* TDocHeader::MainControl() const
{
    return m_edtDocName;
}

void TDocHeader::UpdateAddressLabel()
{
    const bool out = m_cbxOut->isChecked();
    const bool in = m_cbxIn->isChecked();
    // With both boxes or neither ticked the neutral caption is used.
    m_lblAddress->setText(out && !in ? tr("To:") : in && !out ? tr("From:") : tr("Address:"));
}

void TDocHeader::SetEvaluationEnabled(bool enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_lblValidated, m_cmbValidation, m_lblPrio, m_cmbVPrio, m_cbxTBValidate})
        control->setEnabled(enabled);
}

// The directions exclude each other, though both may be off. Clearing the other box calls its
// handler by hand, since setChecked sends no click. That handler finds its own box off and does
// not call back, so the nesting ends after one level.
void TDocHeader::cbxOutClick()
{
    if (m_cbxOut->isChecked() && m_cbxIn->isChecked()) {
        m_cbxIn->setChecked(false);
        cbxInClick();
    }
    UpdateAddressLabel();
    NotifySendStateChanged();
    NotifyModified(1);
    // Evaluation is closed for outgoing documents and opens again as soon as the box is cleared.
    SetEvaluationEnabled(!m_cbxOut->isChecked());
}

void TDocHeader::cbxInClick()
{
    if (m_cbxIn->isChecked() && m_cbxOut->isChecked()) {
        m_cbxOut->setChecked(false);
        cbxOutClick();
    }
    UpdateAddressLabel();
    NotifySendStateChanged();
    NotifyModified(1);
    // Clearing "Incoming" leaves the evaluation as it is. When this is called from cbxOutClick,
    // the caller sets it afterwards.
    if (m_cbxIn->isChecked())
        SetEvaluationEnabled(true);
}

// The ids go first, because MayEditRow reads them: with both at -1 each row can be typed by hand.
void TDocHeader::btnRemAddr1Click()
{
    SetReceiverPersonID(-1);
    SetReceiverAddress(-1);
    // Without this reset, choosing the address just deleted would look like no change in
    // ReceiverChanged.
    m_shownAddressId = -1;
    m_acceptsDocuments = false;
    BuildAddressTree();
    m_treeEditable = true;
    // Puts the user straight into the emptied tree, where the focus lands on a value cell.
    if (m_cxTAddr->isEnabled())
        m_cxTAddr->setFocus();
    // Sent last, when ids and flags are already cleared, so CanSend gives false to a listener that
    // asks.
    NotifySendStateChanged();
    NotifyModified(1);
}

} // namespace qor
