/*
 * Edits one document's follow-up in a panel of inputs backed by a data set, m_watch, that is read
 * and saved through the document facade. LoadWatch fills the inputs from it, so the party, data
 * row id and journal type must be set first. The connected input signals end in Changed, which
 * marks the follow-up modified and calls the owner's handler unless m_loading is set. SaveWatch
 * copies the inputs back into the record, sends it and posts a notice on the application bus.
 */
#include "DocWatch.h"

#include "BusMessages.h"
#include "Clock.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "FacadeProxy.h"
#include "OptionalDateEdit.h"
#include "PartySession.h"
#include "ZVAutoCorrection.h"
#include "ZVBusDispatcher.h"
#include "ZVDateEdit.h"
#include "ZVParty.h"
#include "frDocBase.h"
#include "frmDocWatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// Watch dates are stored as midnight of the day, as the fields hold a date with time.
QDateTime DayOf(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

TDocWatch::TDocWatch(QWidget* parent)
    : QFrame(parent), m_cbxWatch(new QCheckBox(tr("&To be tracked by:"), this)), m_cbWatch(new QComboBox(this)),
      m_lblFrom(new QLabel(tr("From:"), this)), m_dtpFrom(new TZVDateEdit(this)), m_lblDue(new QLabel(tr("Due:"), this)),
      m_dtpReadyBef(new TOptionalDateEdit(this)), m_lblComment(new QLabel(tr("Comment to tracking:"), this)),
      m_memWComm(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("DocWatch"));
    BuildControls();
    EnableInputs(false);
}

TDocWatch::~TDocWatch() = default;

void TDocWatch::BuildControls()
{
    m_cbxWatch->setObjectName(QStringLiteral("cbxWatch"));
    m_cbWatch->setObjectName(QStringLiteral("cbWatch"));
    m_dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    m_dtpFrom->setCalendarPopup(true);
    m_dtpReadyBef->setObjectName(QStringLiteral("dtpReadyBef"));
    m_memWComm->setObjectName(QStringLiteral("memWComm"));
    m_memWComm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_lblFrom->setBuddy(m_dtpFrom);
    m_lblDue->setBuddy(m_dtpReadyBef);
    m_lblComment->setBuddy(m_memWComm);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_cbxWatch, 0, 0);
    layout->addWidget(m_cbWatch, 0, 1, 1, 3);
    layout->addWidget(m_lblFrom, 1, 0);
    layout->addWidget(m_dtpFrom, 1, 1);
    layout->addWidget(m_lblDue, 1, 2);
    layout->addWidget(m_dtpReadyBef, 1, 3);
    layout->addWidget(m_lblComment, 2, 0, 1, 4);
    layout->addWidget(m_memWComm, 3, 0, 1, 4);
    layout->setRowStretch(3, 1);

    // The memo's key presses have to pass through eventFilter, which handles Escape and
    // auto-correction.
    m_memWComm->installEventFilter(this);
    // Uses clicked, which setChecked does not emit. LoadWatch can therefore tick the box without
    // cbxWatchClick replacing the loaded user and start date with defaults.
    connect(m_cbxWatch, &QCheckBox::clicked, this, &TDocWatch::cbxWatchClick);
    connect(m_cbWatch, &QComboBox::currentIndexChanged, this, &TDocWatch::Changed);
    connect(m_dtpFrom, &QDateEdit::dateChanged, this, &TDocWatch::Changed);
    connect(m_dtpReadyBef, &QDateEdit::dateChanged, this, &TDocWatch::Changed);
    connect(m_memWComm, &QPlainTextEdit::textChanged, this, &TDocWatch::Changed);
}

void TDocWatch::LoadWatch()
{
    // Filling the inputs fires their change signals; the flag keeps Changed from taking them for
    // edits by the user.
    m_loading = true;
    const FacadeSession session = PartySession(m_party);
    const std::unique_ptr<DataSet> users = FacadeProxy::Call(session, DocumentFacade::GetWatchUsers, session.unitId,
                                                             m_journalTypeId);
    m_cbWatch->clear();
    // The blank entry with data 0 stands for no user. SelectUser falls back to it, and SaveWatch
    // stores it as null.
    m_cbWatch->addItem(QString(), 0);
    for (users->First(); !users->Eof(); users->Next()) {
        if (users->FieldByName(kActive).AsBoolean())
            m_cbWatch->addItem(users->FieldByName(kName).AsString(), users->FieldByName(kUserId).AsInteger());
    }
    m_watch = FacadeProxy::Call(session, DocumentFacade::GetDocWatch, m_dataRowId);
    if (!m_watch->IsEmpty()) {
        m_cbxWatch->setChecked(true);
        EnableInputs(true);
        m_memWComm->setPlainText(m_watch->FieldByName(kComment).AsString());
        m_dtpFrom->setDate(m_watch->FieldByName(kWatchFrom).AsDateTime().date());
        const Field& userId = m_watch->FieldByName(kUserId);
        SelectUser(userId.AsInteger());
        const Field& due = m_watch->FieldByName(kDoneBefore);
        // A null date becomes an invalid QDate, which empties the field.
        m_dtpReadyBef->SetDate(due.IsNull() ? QDate() : due.AsDateTime().date());
    } else {
        m_cbxWatch->setChecked(false);
        EnableInputs(false);
        // Adds a blank record so that SaveWatch has one to edit if the box gets ticked. Its data
        // row id stays null until then.
        m_watch->Append();
        m_watch->Post();
        m_dtpFrom->setDate(Today());
        m_memWComm->clear();
    }
    m_modified = false;
    m_loading = false;
}

void TDocWatch::SaveWatch()
{
    if (!m_modified || !m_watch)
        return;
    m_watch->First();
    if (m_cbxWatch->isChecked()) {
        m_watch->Edit();
        const QString comment = m_memWComm->toPlainText();
        // A comment of blanks only is stored as null; any other keeps its outer blanks, because
        // the trimmed text serves only for the test.
        m_watch->FieldByName(kComment).SetValue(comment.trimmed().isEmpty() ? QVariant() : QVariant(comment));
        m_watch->FieldByName(kWatchFrom).SetAsDateTime(DayOf(m_dtpFrom->date()));
        const int userId = m_cbWatch->currentData().toInt();
        m_watch->FieldByName(kUserId).SetValue(userId == 0 ? QVariant() : QVariant(userId));
        const QDate due = m_dtpReadyBef->Date();
        m_watch->FieldByName(kDoneBefore).SetValue(due.isValid() ? QVariant(DayOf(due)) : QVariant());
        // Only a record that LoadWatch added lacks the id; one read from the server keeps its own.
        if (m_watch->FieldByName(kDataRowId).IsNull())
            m_watch->FieldByName(kDataRowId).SetAsInteger(m_dataRowId);
        m_watch->Post();
    } else if (!m_watch->IsEmpty()) {
        // Removes the loaded follow-up, or just the blank record LoadWatch added when there was
        // none.
        m_watch->Delete();
    }
    FacadeProxy::Call(PartySession(m_party), DocumentFacade::SaveDocWatch, *m_watch);
    // Comes after the call, so that an exception from it leaves m_modified set and a later save
    // sends the follow-up again.
    m_watch->AcceptChanges();
    m_modified = false;
    ApplicationBus().Post(WM_NOTIFY_CODE, 0, kWatchChangedNotifyCode);
}

bool TDocWatch::IsWatched() const
{
    return m_cbxWatch->isChecked();
}

void TDocWatch::SetWatched(bool watched)
{
    m_cbxWatch->setChecked(watched);
    // Called by hand because setChecked emits no clicked signal. The defaults are filled in even
    // if the box was already in the wanted state.
    cbxWatchClick();
}

void TDocWatch::SetDueDate(const QDate& date)
{
    m_dtpReadyBef->SetDate(date);
}

QString TDocWatch::SummaryText() const
{
    if (!IsWatched())
        return QString();
    QStringList words;
    // Without a user the text starts with "from", and without a due date it ends after the start
    // date.
    if (m_cbWatch->currentData().toInt() != 0)
        words << m_cbWatch->currentText();
    words << tr("from") << m_dtpFrom->text().trimmed();
    if (m_dtpReadyBef->Date().isValid())
        words << tr("due") << m_dtpReadyBef->text().trimmed();
    QString text = words.join(QLatin1Char(' '));
    if (const QString comment = m_memWComm->toPlainText().trimmed(); !comment.isEmpty())
        text += QLatin1Char('\n') + comment;
    return text;
}

bool TDocWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memWComm && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Climbs to the nearest owner that can be closed, a document part or the tracking
            // dialog. Handled this way, Escape does not stop at the memo; with neither owner the
            // key goes on to it as usual.
            for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget()) {
                if (auto* part = qobject_cast<TDocFrame*>(owner)) {
                    part->CloseOwnerFrame();
                    return true;
                }
                if (auto* form = qobject_cast<TDocWatchForm*>(owner)) {
                    form->reject();
                    return true;
                }
            }
            return false;
        }
        int code = key->key();
        AutoCorrection().ControlKeyDown(m_memWComm, code, key->modifiers());
    }
    return QFrame::eventFilter(watched, event);
}

void TDocWatch::EnableInputs(bool enabled)
{
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_cbWatch, m_lblFrom, m_dtpFrom, m_lblDue, m_dtpReadyBef, m_lblComment, m_memWComm})
        input->setEnabled(enabled);
}

void TDocWatch::SelectUser(int userId)
{
    // findData gives -1 for a user who is not in the list, such as an inactive one, and the blank
    // entry is chosen instead.
    const int index = m_cbWatch->findData(userId);
    m_cbWatch->setCurrentIndex(index < 0 ? 0 : index);
}

void TDocWatch::cbxWatchClick()
{
    const bool checked = m_cbxWatch->isChecked();
    {
        const bool loading = m_loading;
        m_loading = true; // one change, told once below
        EnableInputs(checked);
        if (checked) {
            SelectUser(m_party ? m_party->CareLiable().DataID() : 0);
            m_dtpFrom->setDate(Today());
        } else {
            SelectUser(0);
            m_dtpReadyBef->Clear();
            m_memWComm->clear();
        }
        // Puts back the earlier value rather than false, so a call made during loading would not
        // end the silence early.
        m_loading = loading;
    }
    Changed();
}

void TDocWatch::Changed()
{
    if (m_loading)
        return;
    // Set before the handler runs, so a handler that asks Modified() already gets true.
    m_modified = true;
    if (m_onChange)
        m_onChange(this, 1);
}

} // namespace qor
