/*
 * Holds the controls for the working date, optional time and care provider, and turns them into
 * values for the caller. The caller sets frame data and journal type, then calls LoadWorkForUsers;
 * a care provider set earlier is remembered and selected once the list is there. Mode, journal
 * type and container kind together decide which controls show, so each of their setters ends in
 * UpdateChoiceControls. The rows of the care-provider box and m_users always have the same order,
 * and an index into one is used for the other.
 */
#include "frmGetDate_WokFor.h"

#include "Clock.h"
#include "Error.h"
#include "ZVCustomSettings.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kAlwaysShowPath = QStringLiteral("dbUser\\Module\\frmWorkFor");

// Drops seconds and milliseconds, which the HH:mm editor does not show but would otherwise keep
// and hand back.
QTime ToMinute(const QTime& time)
{
    return QTime(time.hour(), time.minute());
}

QTime NowRoundedDownToFiveMinutes()
{
    const QTime now = Now().time();
    // At 14:38 the remainder is 3, which gives 14:35; at 14:35 it is 0 and the time stays.
    return QTime(now.hour(), now.minute() - now.minute() % 5);
}

QCheckBox* NamedCheck(const QString& name, const QString& caption, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

} // namespace

TfrmGetDate_WokFor::TfrmGetDate_WokFor(QWidget* parent)
    : QFrame(parent), m_message(new QLabel(this)), m_choice(new QFrame(this)), m_date(new TZVDropDownMonthCalendar(m_choice)),
      m_useTime(NamedCheck(QStringLiteral("chkUseTime"), QStringLiteral("Use time"), m_choice)), m_time(new QTimeEdit(m_choice)),
      m_workFor(new QComboBox(m_choice)),
      m_patientPrivate(NamedCheck(QStringLiteral("chkPatientPrivate"), QStringLiteral("Patient Private"), m_choice)),
      m_defaultInNew(NamedCheck(QStringLiteral("chkDefaultInNew"), QStringLiteral("Default when opening a casebook"), m_choice)),
      m_alwaysShow(
          NamedCheck(QStringLiteral("chkAlwaysShow"), QStringLiteral("Always show this dialogue when opening a casebook"), this))
{
    setObjectName(QStringLiteral("frmGetDate_WokFor"));
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setWordWrap(true);
    m_message->hide();
    m_choice->setObjectName(QStringLiteral("pnlChoice"));
    m_date->setObjectName(QStringLiteral("edtDate"));
    m_time->setObjectName(QStringLiteral("edtTime"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setTime(NowRoundedDownToFiveMinutes());
    // Matches the unchecked "Use time" box. The connection below reacts only to a change, so the
    // first state is set by hand.
    m_time->setEnabled(false);
    m_workFor->setObjectName(QStringLiteral("cbWorkFor"));
    connect(m_useTime, &QCheckBox::toggled, m_time, &QWidget::setEnabled);

    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_useTime);
    timeRow->addWidget(m_time, 1);
    auto* choice = new QFormLayout(m_choice);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addRow(QStringLiteral("Working date:"), m_date);
    choice->addRow(QString(), timeRow);
    choice->addRow(QStringLiteral("Document for:"), m_workFor);
    choice->addRow(QString(), m_patientPrivate);
    choice->addRow(QString(), m_defaultInNew);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_choice);
    layout->addWidget(m_alwaysShow);
    layout->addStretch();
    // Applies the visibility rules for the initial mode, journal type and container kind, before
    // any setter has run.
    UpdateChoiceControls();
}

void TfrmGetDate_WokFor::SetFrameData(TZVFrameData* frameData)
{
    m_frameData = frameData;
    // Without frame data or settings, or with nothing stored yet, the box is unchecked.
    const bool stored = frameData && frameData->Settings() &&
                        TZVCustomSettings(frameData->Settings()).ReadBool(kAlwaysShowPath, false);
    m_alwaysShow->setChecked(stored);
}

void TfrmGetDate_WokFor::SetJournalTypeID(int journalTypeId)
{
    m_journalTypeId = journalTypeId;
    UpdateChoiceControls();
}

void TfrmGetDate_WokFor::SetCareLiableID(int userDataId)
{
    m_careLiableDataId = userDataId;
    // Does nothing while the list is empty; LoadWorkForUsers then makes the selection from the
    // remembered ID.
    SelectCareLiable();
}

void TfrmGetDate_WokFor::SetDataDate(const QDateTime& dataDate)
{
    m_date->SetDate(dataDate.date());
    m_time->setTime(ToMinute(dataDate.time()));
}

void TfrmGetDate_WokFor::SetUseTime(bool useTime)
{
    m_useTime->setChecked(useTime);
}

void TfrmGetDate_WokFor::SetPatientPrivate(bool patientPrivate)
{
    m_patientPrivate->setChecked(patientPrivate);
}

void TfrmGetDate_WokFor::SetContainerKind(ContainerType kind)
{
    m_containerKind = kind;
    UpdateChoiceControls();
}

void TfrmGetDate_WokFor::SetCancelAllowed(bool cancelAllowed)
{
    // The signal is sent only for a real change, so a listener has to read the starting value
    // itself.
    if (cancelAllowed == m_cancelAllowed)
        return;
    m_cancelAllowed = cancelAllowed;
    emit CancelAllowedChanged(cancelAllowed);
}

void TfrmGetDate_WokFor::LoadWorkForUsers()
{
    // The list depends on the session's unit and login user, so SetFrameData must have been called
    // with a non-null pointer.
    if (!m_frameData)
        throw Exception(QStringLiteral("The care providers cannot be loaded without frame data"));
    m_users = LoadWorkForUserList(*m_frameData, m_journalTypeId);
    // The old rows go before the new ones are added, which keeps each row at the index of its user
    // in m_users.
    m_workFor->clear();
    for (const WorkForUser& user : m_users)
        m_workFor->addItem(user.caption, user.userDataId);
    SelectCareLiable();
}

void TfrmGetDate_WokFor::SetMode(WorkForMode mode)
{
    m_mode = mode;
    // In this mode the box is checked and also disabled in UpdateChoiceControls, so the user
    // cannot clear it.
    if (mode == WorkForMode::MyWork)
        m_defaultInNew->setChecked(true);
    UpdateChoiceControls();
}

void TfrmGetDate_WokFor::SetMessage(const QString& message)
{
    m_message->setText(message);
    m_message->setHidden(message.isEmpty());
}

QDateTime TfrmGetDate_WokFor::GetDataDate() const
{
    // Without "Use time" the time part is midnight, whatever the disabled editor holds: 14:35 is
    // answered as 00:00.
    return QDateTime(m_date->GetDate(), GetUseTime() ? m_time->time() : QTime(0, 0));
}

bool TfrmGetDate_WokFor::GetUseTime() const
{
    return m_useTime->isChecked();
}

bool TfrmGetDate_WokFor::GetPatientPrivate() const
{
    return m_patientPrivate->isChecked();
}

bool TfrmGetDate_WokFor::GetDefaultInNew() const
{
    return m_defaultInNew->isChecked();
}

int TfrmGetDate_WokFor::GetSelectedUserDataID() const
{
    const int index = m_workFor->currentIndex();
    // An empty box has index -1 and gives -1, which callers can tell from a real ID by testing for
    // more than 0.
    return index < 0 ? -1 : m_users[index].userDataId;
}

void TfrmGetDate_WokFor::SaveAlwaysShow() const
{
    if (m_frameData && m_frameData->Settings())
        TZVCustomSettings(m_frameData->Settings()).WriteBool(kAlwaysShowPath, m_alwaysShow->isChecked());
}

// Works out all visibility from the stored state and not from what changed, so the setters can be
// called in any order.
void TfrmGetDate_WokFor::UpdateChoiceControls()
{
    const bool withJournalType = m_journalTypeId > 0;
    const bool myWork = m_mode == WorkForMode::MyWork;
    m_choice->setHidden(m_mode == WorkForMode::ChoiceHidden);
    m_useTime->setHidden(!withJournalType);
    m_time->setHidden(!withJournalType);
    // In "My work" mode the box needs a journal type; in the other modes it shows only for a
    // casebook container, with or without a journal type.
    m_patientPrivate->setHidden(myWork ? !withJournalType : m_containerKind != ContainerType::ctCasebook);
    m_defaultInNew->setEnabled(!myWork);
}

void TfrmGetDate_WokFor::SelectCareLiable()
{
    if (!m_users.isEmpty())
        m_workFor->setCurrentIndex(ChosenUserOf(m_careLiableDataId));
}

// Finds the row for a care provider, first match wins. Row 0, the login user, is the answer when
// nothing matches or the ID is 0 or less.
int TfrmGetDate_WokFor::ChosenUserOf(int userDataId) const
{
    const int userId = m_frameData && userDataId > 0 ? m_frameData->GetUserByDataID(userDataId).ID() : -1;
    for (int index = 0; index < m_users.size(); ++index) {
        // The user ID is compared as well, because the same user can be listed with another data
        // ID. If data ID 52 belongs to user 8 and the list has user 8 with data ID 60, that row is
        // still found. The test for more than 0 keeps an unknown user from matching by ID.
        if (m_users[index].userDataId == userDataId || (userId > 0 && m_users[index].userId == userId))
            return index;
    }
    return 0;
}

} // namespace qor
