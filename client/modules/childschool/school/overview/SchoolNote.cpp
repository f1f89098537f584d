#include "SchoolNote.h"

#include "ClassAdminFacade.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "SchoolNoteCaption.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace qor {

namespace {

namespace classes = ClassAdminFacade;
namespace fields = ClassAdminFacade::Fields;

constexpr int kHoursLength = 3;

FacadeSession Session()
{
    return SessionFrameData().Facade();
}

int SelectedId(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

int NumberOf(const QLineEdit& edit)
{
    const QString text = edit.text().trimmed();
    return text.isEmpty() ? 0 : text.toInt();
}

// The note's line: the date part of the date's display text, " (", the author, ")".
QString NoteLine(const QDateTime& created, const QString& author)
{
    const QString text = DateTimeToStr(created);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString date = blank < 0 ? text + QLatin1Char(' ') : text.left(blank + 1);
    return date + QStringLiteral(" (") + author + QLatin1Char(')');
}

bool IsDigitOrBackspace(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Backspace ||
           (key.text().size() == 1 && key.text().at(0).isDigit() && key.text().at(0).unicode() < 128);
}

} // namespace

TSchoolNotes::TSchoolNotes(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("SchoolNotes"))
{
    setWindowTitle(tr("School activities"));
    SetHelpContext(kHelpContext);
    BuildControls();
}

void TSchoolNotes::BuildControls()
{
    m_lstActivity = Named(new QListWidget(this), QStringLiteral("lstActivity"));
    m_btnNewActivity = Named(new QPushButton(tr("&New"), this), QStringLiteral("btnNewActivity"));
    m_btnDeleteActivity = Named(new QPushButton(tr("D&elete"), this), QStringLiteral("btnDeleteActivity"));
    m_btnFinishActivity = Named(new QPushButton(tr("&Finish"), this), QStringLiteral("btnFinishActivity"));
    m_chkShowFinished = Named(new QCheckBox(tr("Show finished activities"), this), QStringLiteral("chkShowFinished"));
    m_lstNotes = Named(new QListWidget(this), QStringLiteral("lstNotes"));
    m_dtmDate = Named(new TZVDateEdit(this), QStringLiteral("dtmDate"));
    m_dtmDate->setCalendarPopup(true);
    m_memAnteckning = Named(new QPlainTextEdit(this), QStringLiteral("memAnteckning"));
    m_memAnteckning->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtTimmar = Named(new QLineEdit(this), QStringLiteral("txtTimmar"));
    m_txtTimmar->setMaxLength(kHoursLength);
    m_txtMinuter = Named(new QLineEdit(this), QStringLiteral("txtMinuter"));
    m_txtMinuter->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-5]?\\d")), m_txtMinuter));
    m_btnNewNote = Named(new QPushButton(tr("N&ew"), this), QStringLiteral("btnNewNote"));
    m_btnDeleteNote = Named(new QPushButton(tr("&Delete"), this), QStringLiteral("btnDeleteNote"));
    m_btnSaveNote = Named(new QPushButton(tr("&Save"), this), QStringLiteral("btnSaveNote"));
    m_btnClose = Named(new QPushButton(tr("Close"), this), QStringLiteral("btnClose"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Activity:"), this), 0, 0);
    layout->addWidget(m_lstActivity, 1, 0, 4, 1);
    layout->addWidget(m_btnNewActivity, 1, 1);
    layout->addWidget(m_btnDeleteActivity, 2, 1);
    layout->addWidget(m_btnFinishActivity, 3, 1);
    layout->addWidget(m_chkShowFinished, 5, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Made notes:"), this), 6, 0);
    layout->addWidget(m_lstNotes, 7, 0, 3, 1);
    layout->addWidget(m_btnNewNote, 7, 1);
    layout->addWidget(m_btnDeleteNote, 8, 1);
    layout->addWidget(new QLabel(tr("Date:"), this), 10, 0);
    layout->addWidget(m_dtmDate, 11, 0);
    layout->addWidget(new QLabel(tr("Note:"), this), 12, 0);
    layout->addWidget(m_memAnteckning, 13, 0, 1, 2);
    auto* duration = new QGridLayout;
    duration->addWidget(new QLabel(tr("Duration:"), this), 0, 0, 1, 4);
    duration->addWidget(new QLabel(tr("Hours:"), this), 1, 0);
    duration->addWidget(m_txtTimmar, 1, 1);
    duration->addWidget(new QLabel(tr("Minutes:"), this), 1, 2);
    duration->addWidget(m_txtMinuter, 1, 3);
    layout->addLayout(duration, 14, 0);
    layout->addWidget(m_btnSaveNote, 14, 1);
    layout->addWidget(m_btnClose, 15, 1);

    for (QPushButton* button : {m_btnDeleteActivity, m_btnFinishActivity, m_btnNewNote, m_btnDeleteNote, m_btnSaveNote})
        button->setEnabled(false);
    m_memAnteckning->setEnabled(false);
    m_txtTimmar->installEventFilter(this);
    m_txtMinuter->installEventFilter(this);
    m_memAnteckning->installEventFilter(this);

    connect(m_lstActivity, &QListWidget::itemSelectionChanged, this, &TSchoolNotes::ActivitySelected);
    connect(m_lstNotes, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectedNoteId() > 0)
            ShowNote();
        UpdateButtons();
    });
    connect(m_chkShowFinished, &QCheckBox::clicked, this, [this] {
        LoadActivities();
        UpdateButtons();
    });
    connect(m_btnNewActivity, &QPushButton::clicked, this, &TSchoolNotes::NewActivity);
    connect(m_btnDeleteActivity, &QPushButton::clicked, this, &TSchoolNotes::DeleteActivity);
    connect(m_btnFinishActivity, &QPushButton::clicked, this, &TSchoolNotes::FinishActivity);
    connect(m_btnNewNote, &QPushButton::clicked, this, &TSchoolNotes::NewNote);
    connect(m_btnSaveNote, &QPushButton::clicked, this, &TSchoolNotes::SaveNote);
    connect(m_btnDeleteNote, &QPushButton::clicked, this, &TSchoolNotes::DeleteNote);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_dtmDate, &QDateEdit::dateChanged, this, &TSchoolNotes::EnableSaveAfterChange);
    connect(m_memAnteckning, &QPlainTextEdit::textChanged, this, &TSchoolNotes::EnableSaveAfterChange);
    connect(m_txtMinuter, &QLineEdit::textChanged, this, &TSchoolNotes::EnableSaveAfterChange);
}

void TSchoolNotes::reject()
{
    accept();
}

bool TSchoolNotes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return TZVStoredPosForm::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == m_memAnteckning) {
        m_typed = true;
        return false;
    }
    if (watched != m_txtTimmar && watched != m_txtMinuter)
        return TZVStoredPosForm::eventFilter(watched, event);
    const bool navigation = key.text().isEmpty() && key.key() != Qt::Key_Backspace;
    if (navigation)
        return false;
    if (!IsDigitOrBackspace(key))
        return true;
    if (watched == m_txtMinuter)
        m_typed = true;
    else if (!m_memAnteckning->toPlainText().isEmpty() && SelectedActivityId() > 0)
        m_btnSaveNote->setEnabled(true);
    return false;
}

void TSchoolNotes::Initialise(int schoolId, int schoolYearId, TZVParty* party)
{
    m_schoolId = schoolId;
    m_schoolYearId = schoolYearId;
    m_party = party;
    m_lstActivity->clear();
    LoadActivities();
}

int TSchoolNotes::SelectedActivityId() const
{
    return SelectedId(*m_lstActivity);
}

int TSchoolNotes::SelectedNoteId() const
{
    return SelectedId(*m_lstNotes);
}

void TSchoolNotes::ClearNote()
{
    const QSignalBlocker blocker(m_memAnteckning);
    m_memAnteckning->clear();
}

void TSchoolNotes::LoadActivities()
{
    {
        const QSignalBlocker activities(m_lstActivity);
        const QSignalBlocker notes(m_lstNotes);
        m_lstActivity->clear();
        m_lstNotes->clear();
    }
    ClearNote();
    m_txtTimmar->clear();
    m_txtMinuter->clear();
    m_dtmDate->setDate(Today());
    const FacadeDataSet rows = FacadeProxy::Call(Session(), classes::GetActivities, m_schoolId, m_schoolYearId);
    const bool finished = m_chkShowFinished->isChecked();
    const QSignalBlocker blocker(m_lstActivity);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (rows->FieldByName(fields::kFinished).IsNull() == finished)
            continue;
        auto* item = new QListWidgetItem(rows->FieldByName(fields::kHeading).AsString(), m_lstActivity);
        item->setData(Qt::UserRole, rows->FieldByName(fields::kSchoolNoteHeadingID).AsInteger());
    }
    ClearNote();
}

void TSchoolNotes::LoadNotes(int headingId)
{
    {
        const QSignalBlocker blocker(m_lstNotes);
        m_lstNotes->clear();
        const FacadeDataSet rows = FacadeProxy::Call(Session(), classes::GetSchoolNotes, headingId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const QString author = SessionFrameData().GetUserByDataID(rows->FieldByName(fields::kCreatedBy).AsInteger()).Name();
            auto* item = new QListWidgetItem(NoteLine(rows->FieldByName(fields::kCreatedDate).AsDateTime(), author), m_lstNotes);
            item->setData(Qt::UserRole, rows->FieldByName(fields::kSchoolNoteID).AsInteger());
        }
    }
    if (m_lstNotes->count() > 0) {
        m_lstNotes->setCurrentRow(0);
        ShowNote();
    }
}

void TSchoolNotes::ShowNote()
{
    const FacadeDataSet note = FacadeProxy::Call(Session(), classes::GetSchoolNote, SelectedNoteId());
    if (note->IsEmpty())
        return;
    {
        const QSignalBlocker text(m_memAnteckning);
        const QSignalBlocker minutes(m_txtMinuter);
        const QSignalBlocker date(m_dtmDate);
        m_memAnteckning->setPlainText(note->FieldByName(fields::kNote).AsString());
        m_txtTimmar->setText(QString::number(note->FieldByName(fields::kHours).AsInteger()));
        m_txtMinuter->setText(QString::number(note->FieldByName(fields::kMinutes).AsInteger()));
        m_dtmDate->setDate(note->FieldByName(fields::kCreatedDate).AsDateTime().date());
    }
    EnableNoteFields(true);
}

void TSchoolNotes::ActivitySelected()
{
    if (const QListWidgetItem* item = m_lstActivity->currentItem(); item && item->isSelected())
        m_activityCaption = item->text();
    ClearNote();
    if (const int id = SelectedActivityId(); id > 0)
        LoadNotes(id);
    UpdateButtons();
}

void TSchoolNotes::EnableNoteFields(bool enabled)
{
    for (QWidget* field : std::initializer_list<QWidget*>{m_memAnteckning, m_txtTimmar, m_txtMinuter, m_dtmDate})
        field->setEnabled(enabled);
}

void TSchoolNotes::EnableSaveAfterChange()
{
    if (!m_memAnteckning->toPlainText().isEmpty() && m_typed && SelectedActivityId() > 0)
        m_btnSaveNote->setEnabled(true);
}

void TSchoolNotes::UpdateButtons()
{
    const bool activity = SelectedActivityId() > 0;
    for (QPushButton* button : {m_btnDeleteActivity, m_btnFinishActivity, m_btnNewNote})
        button->setEnabled(activity);
    const bool finished = m_chkShowFinished->isChecked();
    m_btnFinishActivity->setEnabled(!finished && activity);
    m_btnNewActivity->setEnabled(!finished);
    if (SelectedNoteId() <= 0) {
        m_btnDeleteNote->setEnabled(false);
        m_btnSaveNote->setEnabled(false);
    } else {
        m_btnDeleteNote->setEnabled(true);
    }
}

void TSchoolNotes::NewActivity()
{
    const FacadeDataSet types = FacadeProxy::Call(Session(), classes::GetActivityTypes);
    TfrmSchoolNoteCaption dialog(*types, this);
    if (dialog.exec() == QDialog::Accepted) {
        m_activityCaption = dialog.Caption();
        const FacadeDataSet activity = FacadeProxy::Call(Session(), classes::NewActivity);
        activity->Append();
        activity->FieldByName(fields::kSchoolID).SetValue(m_schoolId);
        activity->FieldByName(fields::kHeading).SetValue(m_activityCaption);
        activity->FieldByName(fields::kSchoolYearID).SetValue(m_schoolYearId);
        activity->FieldByName(fields::kHeadingType).SetValue(dialog.TypeId());
        activity->Post();
        FacadeProxy::Call(Session(), classes::SaveActivity, *activity);
        ClearNote();
        m_lstNotes->clear();
        m_dtmDate->setDate(Today());
        LoadActivities();
        if (m_lstActivity->count() > 0)
            m_lstActivity->setCurrentRow(m_lstActivity->count() - 1);
        for (int row = 0; row < m_lstActivity->count(); ++row)
            if (m_lstActivity->item(row)->text() == m_activityCaption)
                m_lstActivity->setCurrentRow(row);
    }
    UpdateButtons();
    EnableNoteFields(false);
}

void TSchoolNotes::DeleteActivity()
{
    if (const int id = SelectedActivityId(); id > 0) {
        if (MessageDlgWithCaption(QString(), tr("Do you want to delete ") + m_activityCaption, MsgDlgType::mtConfirmation,
                                  mbOKCancel, mbCancel, 0) == mrOk) {
            const FacadeDataSet activity = FacadeProxy::Call(Session(), classes::GetActivity, id);
            if (!activity->IsEmpty()) {
                activity->Delete();
                FacadeProxy::Call(Session(), classes::SaveActivity, *activity);
            }
            LoadActivities();
            ClearNote();
        }
    }
    UpdateButtons();
    if (m_btnNewActivity->isEnabled())
        m_btnNewActivity->setFocus();
}

void TSchoolNotes::FinishActivity()
{
    const int id = SelectedActivityId();
    if (id <= 0)
        return;
    const FacadeDataSet activity = FacadeProxy::Call(Session(), classes::GetActivity, id);
    if (!activity->IsEmpty()) {
        activity->Edit();
        activity->FieldByName(fields::kFinished).SetValue(Today().startOfDay());
        activity->Post();
        FacadeProxy::Call(Session(), classes::SaveActivity, *activity);
    }
    LoadActivities();
    ClearNote();
    UpdateButtons();
}

void TSchoolNotes::NewNote()
{
    m_lstNotes->clearSelection();
    m_dtmDate->setDate(Today());
    m_txtTimmar->clear();
    m_txtMinuter->clear();
    EnableNoteFields(true);
    ClearNote();
    m_memAnteckning->setFocus();
    UpdateButtons();
    m_btnNewNote->setEnabled(false);
}

void TSchoolNotes::SaveNote()
{
    const int hours = NumberOf(*m_txtTimmar);
    const int minutes = NumberOf(*m_txtMinuter);
    const int activityId = SelectedActivityId();
    bool wasFinished = false;
    if (activityId > 0) {
        const FacadeDataSet activity = FacadeProxy::Call(Session(), classes::GetActivity, activityId);
        if (!activity->IsEmpty()) {
            wasFinished = !activity->FieldByName(fields::kFinished).IsNull();
            activity->Edit();
            activity->FieldByName(fields::kFinished).Clear();
            activity->Post();
            FacadeProxy::Call(Session(), classes::SaveActivity, *activity);
        }
        const QString text = m_memAnteckning->toPlainText();
        const QDateTime created = m_dtmDate->date().startOfDay();
        if (const int noteId = SelectedNoteId(); noteId <= 0) {
            if (!text.trimmed().isEmpty()) {
                const FacadeDataSet note = FacadeProxy::Call(Session(), classes::NewSchoolNote);
                note->Append();
                note->FieldByName(fields::kNote).SetValue(text);
                note->FieldByName(fields::kSchoolNoteHeadingID).SetValue(activityId);
                note->FieldByName(fields::kCreatedDate).SetValue(created);
                note->FieldByName(fields::kHours).SetValue(hours);
                note->FieldByName(fields::kMinutes).SetValue(minutes);
                note->Post();
                FacadeProxy::Call(Session(), classes::SaveSchoolNote, *note);
            }
        } else {
            const FacadeDataSet note = FacadeProxy::Call(Session(), classes::GetSchoolNote, noteId);
            if (!note->IsEmpty()) {
                note->Edit();
                note->FieldByName(fields::kNote).SetValue(text);
                note->FieldByName(fields::kCreatedDate).SetValue(created);
                note->FieldByName(fields::kHours).SetValue(hours);
                note->FieldByName(fields::kMinutes).SetValue(minutes);
                note->Post();
                FacadeProxy::Call(Session(), classes::SaveSchoolNote, *note);
            }
        }
        m_btnSaveNote->setEnabled(false);
        m_btnNewNote->setEnabled(true);
        m_typed = false;
        ClearNote();
        LoadNotes(activityId);
    }
    if (wasFinished) {
        const QSignalBlocker blocker(m_lstActivity);
        delete m_lstActivity->takeItem(m_lstActivity->currentRow());
        m_lstActivity->clearSelection();
        m_lstNotes->clear();
        m_txtTimmar->clear();
        m_txtMinuter->clear();
        ClearNote();
    }
    UpdateButtons();
}

void TSchoolNotes::DeleteNote()
{
    const QListWidgetItem* item = m_lstNotes->currentItem();
    const QString line = item ? item->text() : QString();
    if (MessageDlgWithCaption(QString(), tr("Do you want to delete ") + line + QLatin1Char('?'), MsgDlgType::mtConfirmation,
                              mbOKCancel, mbCancel, 0) == mrOk &&
        SelectedNoteId() > 0) {
        const FacadeDataSet note = FacadeProxy::Call(Session(), classes::GetSchoolNote, SelectedNoteId());
        if (!note->IsEmpty()) {
            note->Delete();
            FacadeProxy::Call(Session(), classes::SaveSchoolNote, *note);
        }
        LoadNotes(SelectedActivityId());
        if (m_lstNotes->count() == 0) {
            ClearNote();
            m_txtTimmar->clear();
            m_txtMinuter->clear();
        }
    }
    UpdateButtons();
}

} // namespace qor
