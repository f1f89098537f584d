/*
 * Shows and edits the appointments that the panel's owner holds, together with their plan items in
 * the owner's private source. Loading goes through LoadAppointments to SelectAppointment, which
 * fills the patients, participants, links and texts, while RefreshFromItem copies a plan item's
 * times, type and flags into the controls. User edits go the other way, mostly through
 * ApplyControls, which writes the controls to the current plan item and posts it. Code that fills
 * controls holds an Update, and the edit handlers return unless Idle(), so that filling does not
 * count as editing. In a series, text, participant and patient additions go to the ticked rows.
 */
#include "UfrmEditApointment.h"

#include "AppointmentEditServices.h"
#include "AppointmentTimeRules.h"
#include "Clock.h"
#include "DateUtils.h"
#include "GrowingSplitter.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "PlannerIds.h"
#include "PlannerTextHelpers.h"
#include "SPDay.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SystemPalette.h"
#include "UFrmZvResourceSelect.h"
#include "UZVAddressCard.h"
#include "ZVAppointments.h"
#include "ZVAttatchmentTree.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "uZVTimePicker.h"
#include "uframeAttatchment.h"
#include "ufrmPatientCards.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSplitterHandle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace qor {

namespace {

constexpr int kConflictImage = 60;
// A participant line's name starts this far right of the line's left edge, after the room of
// the conflict mark.
constexpr int kParticipantNameIndent = 20;

QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

QString PatientNameOf(const TZVPatient& patient)
{
    return (patient.Title() + u' ' + patient.Name()).trimmed();
}

TDateTime TimeOfDay(TDateTime value)
{
    // Drops the day count: 45000.75 becomes 0.75, which is 18:00.
    return value - std::floor(value);
}

TzvPlannerResource* ParticipantOfRow(const QListWidgetItem* row)
{
    // The row carries a bare pointer in its user role and does not own the participant, so
    // deleting a row leaves the participant alive. A null row, as when nothing is current, gives
    // nullptr.
    return row ? static_cast<TzvPlannerResource*>(row->data(Qt::UserRole).value<void*>()) : nullptr;
}

template <typename T>
T* Named(T* widget, const QString& name)
{
    // The object names are more than labels: BuildControls finds the top panel again by its name.
    widget->setObjectName(name);
    return widget;
}

// Entries the planner module lists without a colour ("<No type>") show the combo's default one,
// in the combo and in the series grid that copies its colours.
void GiveUncolouredEntriesTheDefaultColour(QComboBox& types)
{
    for (int i = 0; i < types.count(); ++i) {
        if (types.itemData(i, kTypeColorRole).value<QColor>().isValid())
            continue;
        types.setItemData(i, kDefaultTypeColor, kTypeColorRole);
        types.setItemData(i, kDefaultTypeColor, Qt::DecorationRole);
    }
}

// A participant line: the background, the conflict mark (the line's icon) at the left edge and
// the name after the mark's room, whether the mark is shown or not.
class ParticipantLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        QStyle* style = line.widget ? line.widget->style() : QApplication::style();
        // The style draws just the item's background here. If it drew the whole item, it would lay
        // out the text next to the icon, and a name would shift whenever its conflict mark came or
        // went.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &line, painter, line.widget);
        const QSize mark = line.decorationSize;
        if (!line.icon.isNull())
            line.icon.paint(painter, QRect(QPoint(line.rect.left(), line.rect.center().y() - mark.height() / 2), mark));
        const bool selected = line.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(line.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(line.font);
        painter->drawText(line.rect.adjusted(kParticipantNameIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, line.text);
        painter->restore();
    }
};

} // namespace

TfrmEditApointment::TfrmEditApointment(IAppointmentPanelOwner& owner, QWidget* parent)
    : QFrame(parent), m_owner(owner), m_timeFormat(QLocale())
{
    setObjectName(QStringLiteral("frmEditApointment"));
    BuildControls();
}

TfrmEditApointment::~TfrmEditApointment() = default;

// Creates the controls once, from the constructor. The sub-builders store their widgets in
// members, and the signals of the flag boxes are connected last, when the boxes of all panels,
// including m_notified from the top panel, exist.
void TfrmEditApointment::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    BuildTopPanel();
    auto* middle = Named(new QFrame(this), QStringLiteral("Panel4"));
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    auto* flags = new QHBoxLayout;
    m_private = Named(new QCheckBox(Tr("&Private"), middle), QStringLiteral("cboxIsPrivate"));
    m_allDay = Named(new QCheckBox(Tr("All day &event"), middle), QStringLiteral("cboxAllDay"));
    m_repeatsBox = Named(new QCheckBox(Tr("Repeats"), middle), QStringLiteral("CheckBox2"));
    flags->addWidget(m_private);
    flags->addWidget(m_allDay);
    flags->addWidget(m_repeatsBox);
    middleLayout->addLayout(flags);
    BuildSeriesPanel();
    BuildTimePanel();
    BindSeriesTypes();
    middleLayout->addWidget(m_seriesPanel);
    middleLayout->addWidget(m_timePanel);
    BuildPages();

    // The splitter below the middle panel gives the series grid height at the pages' cost, and
    // once the pages are at their least, makes the panel taller.
    m_middle = middle;
    m_splitter = Named(new TGrowingSplitter(this), QStringLiteral("cxSplitter1"));
    m_splitter->addWidget(middle);
    m_splitter->addWidget(m_pages);
    // With factors 0 and 1, extra height goes to the pages, and the middle panel grows by dragging
    // the handle.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    ShowSplitter(false);

    // BuildTopPanel gives its frame a parent and a name but puts it in no layout, so it is looked
    // up here. The name must match the one set there, or the lookup gives nullptr.
    auto* top = findChild<QFrame*>(QStringLiteral("pnlTop"));
    layout->addWidget(top);
    layout->addWidget(m_splitter, 1);

    // The boxes use clicked rather than toggled: setChecked does not emit clicked, so showing a
    // plan item's flags does not run these handlers.
    connect(m_private, &QCheckBox::clicked, this, &TfrmEditApointment::cboxIsPrivateClick);
    connect(m_allDay, &QCheckBox::clicked, this, &TfrmEditApointment::cboxAllDayClick);
    connect(m_repeatsBox, &QCheckBox::clicked, this, &TfrmEditApointment::CheckBox2Click);
    connect(m_notified, &QCheckBox::clicked, this, &TfrmEditApointment::cboxNotifiedClick);
}

void TfrmEditApointment::BuildTopPanel()
{
    auto* top = Named(new QFrame(this), QStringLiteral("pnlTop"));
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(Tr("Patient(s)"), top));
    m_patients = Named(new TfrmPatientCards(top), QStringLiteral("frmPatientCards1"));
    m_patients->setMinimumHeight(110);
    layout->addWidget(m_patients);
    layout->addWidget(new QLabel(Tr("Participants and resources"), top));
    auto* row = new QHBoxLayout;
    m_participants = Named(new QListWidget(top), QStringLiteral("lstbResources"));
    m_participants->setMaximumHeight(70);
    m_participants->setItemDelegate(new ParticipantLineDelegate(m_participants));
    row->addWidget(m_participants, 1);
    auto* buttons = new QVBoxLayout;
    m_addResource = Named(new QPushButton(Tr("Add"), top), QStringLiteral("btnAddResource"));
    m_removeResource = Named(new QPushButton(Tr("Remove"), top), QStringLiteral("btnRemoveResource"));
    // Stays disabled until a participant is listed; AddParticipant and the selection dialog enable
    // it.
    m_removeResource->setEnabled(false);
    buttons->addWidget(m_addResource);
    buttons->addWidget(m_removeResource);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    m_userCard = Named(new TZVUserCard(top), QStringLiteral("ZVUserCard1"));
    m_userCard->setMinimumHeight(72);
    layout->addWidget(m_userCard);
    m_notified = Named(new QCheckBox(Tr("Patients &notified"), top), QStringLiteral("cboxNotified"));
    m_notified->setEnabled(false);
    layout->addWidget(m_notified);

    connect(m_addResource, &QPushButton::clicked, this, &TfrmEditApointment::btnAddResourceClick);
    connect(m_removeResource, &QPushButton::clicked, this, &TfrmEditApointment::btnRemoveResourceClick);
    // itemClicked comes from the mouse and not from setCurrentRow, so code that selects a row has
    // to call lstbResourcesClick itself when the selection should take effect.
    connect(m_participants, &QListWidget::itemClicked, this, [this] { lstbResourcesClick(); });
}

void TfrmEditApointment::BuildTimePanel()
{
    m_timePanel = Named(new QFrame(this), QStringLiteral("pnlAppointenttime"));
    auto* grid = new QGridLayout(m_timePanel);
    grid->setContentsMargins(0, 0, 0, 0);
    m_typeLabel = new QLabel(Tr("Type:"), m_timePanel);
    m_type = Named(new QComboBox(m_timePanel), QStringLiteral("cxColorComboBox1"));
    m_eventLabel = new QLabel(Tr("Event:"), m_timePanel);
    m_eventCaption = Named(new QLineEdit(m_timePanel), QStringLiteral("CxEditAllDayCaption"));
    m_eventLabel->hide();
    m_eventCaption->hide();
    m_date = Named(new TZVDropDownMonthCalendar(m_timePanel), QStringLiteral("AppDate"));
    m_startLabel = new QLabel(Tr("Start time:"), m_timePanel);
    m_start = Named(new TZVTimePicker(m_timePanel), QStringLiteral("DateTimePicker1"));
    m_start->SetAllowBlank(false);
    m_durationLabel = new QLabel(Tr("Duration:"), m_timePanel);
    m_duration = Named(new QLineEdit(QStringLiteral("00:30"), m_timePanel), QStringLiteral("cxMeDuration"));
    // Every part of the pattern is optional, so that half-typed text such as "1:" is accepted
    // while typing. Text like "7" therefore passes here too, but DurationOfText rejects it, and
    // cxMeDurationPropertiesValidate then puts the old duration back.
    m_duration->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(\s*([01]?\d|2[0-3])?\s*:?\s*([0-5]\d?)?\s*)")), m_duration));
    m_durationButtons = Named(new QFrame(m_timePanel), QStringLiteral("UpDwnDuration"));
    auto* upDown = new QVBoxLayout(m_durationButtons);
    upDown->setContentsMargins(0, 0, 0, 0);
    upDown->setSpacing(0);
    auto* up = Named(new QToolButton(m_durationButtons), QStringLiteral("btnDurationUp"));
    auto* down = Named(new QToolButton(m_durationButtons), QStringLiteral("btnDurationDown"));
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setFixedHeight(11);
    down->setFixedHeight(11);
    upDown->addWidget(up);
    upDown->addWidget(down);

    grid->addWidget(m_typeLabel, 0, 0);
    // The type and event controls share the cells of row 0. One pair is visible at a time: the
    // event pair starts hidden, and cboxAllDayClick swaps them.
    grid->addWidget(m_eventLabel, 0, 0);
    grid->addWidget(m_type, 0, 1);
    grid->addWidget(m_eventCaption, 0, 1);
    grid->addWidget(new QLabel(Tr("Date:"), m_timePanel), 1, 0);
    grid->addWidget(m_date, 1, 1);
    grid->addWidget(m_startLabel, 2, 0);
    grid->addWidget(m_start, 2, 1);
    grid->addWidget(m_durationLabel, 3, 0);
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_duration);
    duration->addWidget(m_durationButtons);
    duration->addStretch();
    grid->addLayout(duration, 3, 1);
    grid->setColumnStretch(1, 1);
    m_start->setMinimumWidth(90);
    // A wheel turned to scroll the panel neither takes the focus to the type nor changes it.
    m_type->setFocusPolicy(Qt::StrongFocus);
    m_type->installEventFilter(this);
    m_duration->setFixedWidth(60);

    connect(m_type, &QComboBox::currentIndexChanged, this, [this] {
        if (Idle())
            AppointmentChanged();
    });
    connect(m_eventCaption, &QLineEdit::textChanged, this, [this] {
        if (Idle())
            AppointmentChanged();
    });
    connect(m_date, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, &TfrmEditApointment::AppDateChanged);
    connect(m_date, &QLineEdit::editingFinished, this, &TfrmEditApointment::AppDateExit);
    connect(m_start, &QLineEdit::editingFinished, this, &TfrmEditApointment::DateTimePicker1Change);
    // A time picked from the drop-down counts at once; connected after the picker's own handler,
    // so the picker holds the picked time by then.
    connect(m_start->MainPanel(), &TZVMainPanel::AcceptRequested, this, &TfrmEditApointment::DateTimePicker1Change);
    // Typing is just reported as a change; the plan item gets the duration when editing is
    // finished, so a half-typed value does not resize it.
    connect(m_duration, &QLineEdit::textEdited, this, [this] {
        if (Idle())
            DetailsChanged();
    });
    // The order matters. cxMeDurationExit first fits the typed duration and rewrites the text,
    // then cxMeDurationPropertiesValidate applies that text. For "00:03" the first call leaves
    // "00:05" and the second stores 5 minutes; the other way round, ApplyControls would first
    // store the 3 minutes, as it sets no lower limit of 5.
    connect(m_duration, &QLineEdit::editingFinished, this, [this] {
        cxMeDurationExit();
        cxMeDurationPropertiesValidate();
    });
    connect(up, &QToolButton::clicked, this, [this] { UpDwnDurationChangingEx(true); });
    connect(down, &QToolButton::clicked, this, [this] { UpDwnDurationChangingEx(false); });
    m_start->installEventFilter(this);
}

void TfrmEditApointment::BuildPages()
{
    m_pages = Named(new QTabWidget(this), QStringLiteral("PageControl1"));
    m_infoPage = Named(new QWidget, QStringLiteral("tsInfo"));
    new QLabel(Tr("Reason"), m_infoPage);
    m_why = Named(new QPlainTextEdit(m_infoPage), QStringLiteral("MemoWhy"));
    m_todoLabel = Named(new QLabel(Tr("Planned procedures"), m_infoPage), QStringLiteral("lblTodo"));
    m_todo = Named(new QPlainTextEdit(m_infoPage), QStringLiteral("MemoTodo"));
    m_pages->addTab(m_infoPage, Tr("Info"));
    // This page has no layout object. Its resize events, seen in eventFilter, call LayoutInfoPage,
    // which places the two text fields by hand.
    m_infoPage->installEventFilter(this);

    m_attachmentPage = Named(new QWidget, QStringLiteral("tsAttachment"));
    auto* attachmentLayout = new QVBoxLayout(m_attachmentPage);
    m_attachments = Named(new TfrmAttatchments(m_attachmentPage), QStringLiteral("frmAttatchments1"));
    attachmentLayout->addWidget(m_attachments);
    m_pages->addTab(m_attachmentPage, Tr("Linked attachments"));
    // Both callbacks bring the appointments' links in line with the tree after the user has
    // changed it.
    m_attachments->SetOnChange([this](TfrmAttatchments&) { AttachmentsPasted(); });
    m_attachments->SetOnDelete([this](TfrmAttatchments&) { AttachmentDeleted(); });

    m_smsPage = Named(new QWidget, QStringLiteral("tsSMSReminder"));
    auto* smsLayout = new QVBoxLayout(m_smsPage);
    m_sms = Named(new QTreeWidget(m_smsPage), QStringLiteral("cxTreeList1"));
    m_sms->setRootIsDecorated(false);
    m_sms->setHeaderLabels({QString(), Tr("Pat. Name"), Tr("Cell Phone Number"), Tr("Reminder Date"), QString(), QString()});
    m_sms->setColumnWidth(0, 25);
    // Column 4 holds the patient id as text, which RemoveSMSRows reads back, so it is hidden
    // rather than dropped.
    m_sms->hideColumn(4);
    m_sms->hideColumn(5);
    m_sms->header()->setStretchLastSection(false); // the name and number columns fill it
    m_sms->viewport()->installEventFilter(this);
    smsLayout->addWidget(m_sms);
    m_pages->addTab(m_smsPage, Tr("SMS"));
    // Hidden until DecideSMSTab finds that reminders are available for the unit.
    m_pages->setTabVisible(m_pages->indexOf(m_smsPage), false);
    connect(m_sms, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row) { cxTreeList1Edited(row); });

    m_searchPage = Named(new QWidget, QStringLiteral("tsSearch"));
    auto* searchLayout = new QVBoxLayout(m_searchPage);
    m_search = Named(new QPushButton(Tr("Search"), m_searchPage), QStringLiteral("btnSearch"));
    m_results = Named(new QTreeWidget(m_searchPage), QStringLiteral("ListView1"));
    m_results->setRootIsDecorated(false);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setHeaderLabels({Tr("Length"), Tr("Date and time"), QStringLiteral("DateTimeStamp")});
    m_results->setColumnWidth(0, 60);
    m_results->header()->setStretchLastSection(false);
    m_results->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The start that paging and the choice read back; not for the eye.
    m_results->setColumnHidden(2, true);
    m_results->header()->setSectionsClickable(false);
    auto* paging = new QHBoxLayout;
    m_earlier = Named(new QPushButton(Tr("Earlier <"), m_searchPage), QStringLiteral("btnBackInSearchList"));
    m_later = Named(new QPushButton(Tr("> Later"), m_searchPage), QStringLiteral("btnFindAvalibleTimeSlots"));
    m_earlier->setEnabled(false);
    m_later->setEnabled(false);
    auto* nothing = Named(new QLabel(m_searchPage), QStringLiteral("lblNothingFound"));
    nothing->hide();
    searchLayout->addWidget(m_search);
    searchLayout->addWidget(m_results, 1);
    paging->addWidget(m_earlier);
    paging->addWidget(m_later);
    searchLayout->addLayout(paging);
    m_pages->addTab(m_searchPage, Tr("Search"));
    connect(m_search, &QPushButton::clicked, this, &TfrmEditApointment::btnSearchClick);
    connect(m_later, &QPushButton::clicked, this, &TfrmEditApointment::btnFindAvalibleTimeSlotsClick);
    connect(m_earlier, &QPushButton::clicked, this, &TfrmEditApointment::btnBackInSearchListClick);
    // The signal also comes when the selection is cleared, for instance when the list is emptied,
    // hence the test before first().
    connect(m_results, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = m_results->selectedItems();
        if (!selected.isEmpty())
            ListView1SelectItem(selected.first());
    });

    // textChanged also fires for setPlainText, so the two handlers rely on Idle() to tell typing
    // from filling.
    connect(m_why, &QPlainTextEdit::textChanged, this, &TfrmEditApointment::MemoWhyChange);
    connect(m_todo, &QPlainTextEdit::textChanged, this, &TfrmEditApointment::MemoTodoChange);
    AutoCorrection().Attach(m_why);
    AutoCorrection().Attach(m_todo);
    for (QWidget* text : {static_cast<QWidget*>(m_why), static_cast<QWidget*>(m_todo), static_cast<QWidget*>(m_eventCaption)})
        text->installEventFilter(this);
}

void TfrmEditApointment::SetOnOpenCommand(TCommandEvent handler)
{
    m_attachments->SetOnExecuteCommand(std::move(handler));
}

TfrmAttatchments& TfrmEditApointment::AttachmentFrame() const
{
    return *m_attachments;
}

// Handles what the watched child widgets do not do themselves: placing the info page, sizing the
// SMS columns, reporting text focus, and the wheel and arrow keys. Returning true keeps an event
// from the child; the resize and focus branches fall through, so the child still gets those
// events.
bool TfrmEditApointment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_infoPage && event->type() == QEvent::Resize)
        LayoutInfoPage();
    if (watched == m_sms->viewport() && event->type() == QEvent::Resize)
        LayoutSMSColumns();
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && m_onTextFocus &&
        (watched == m_why || watched == m_todo || watched == m_eventCaption))
        m_onTextFocus(event->type() == QEvent::FocusIn);
    if (watched == m_type && event->type() == QEvent::Wheel && !m_type->hasFocus()) {
        // An ignored wheel event travels on to the parent, so a surrounding scroll area can
        // scroll, while returning true keeps the combo box from seeing it.
        event->ignore();
        return true;
    }
    if (watched == m_start && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The minutes part steps within its hour, as a time spin does.
            const TDateTime time = TimeOfDay(m_start->Time());
            const int minute = int(std::llround(time * 24 * 60));
            const int hour = minute / 60;
            // Adding 59 modulo 60 is one minute back without a negative value. At 10:59, Up gives
            // 10:00 in the picker; DateTimePicker1Change sees a step of -59 and turns it into 5
            // minutes forward, 11:04. At 10:05, Up gives 10:06, which becomes 10:10.
            const int next = (minute % 60 + (key == Qt::Key_Up ? 1 : 59)) % 60;
            m_start->SetTime(std::floor(m_start->Time()) + (hour * 60 + next) * kOneMinute);
            DateTimePicker1Change();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TfrmEditApointment::wheelEvent(QWheelEvent* event)
{
    // One notch of a usual wheel is 120 units. A finer turn gives 0 notches and leaves the start
    // time alone.
    const int notches = event->angleDelta().y() / 120;
    if (m_start->hasFocus() && notches != 0) {
        m_start->SetTime(m_start->Time() + notches * 5 * kOneMinute);
        DateTimePicker1Change();
        event->accept();
        return;
    }
    if (m_duration->hasFocus()) {
        // The duration moves by at least one step, even when a fine wheel reports less than a
        // whole notch. StepDurationUp and StepDurationDown check each step against their limits.
        for (int i = 0; i < std::max(1, std::abs(notches)); ++i)
            UpDwnDurationChangingEx(event->angleDelta().y() > 0);
        event->accept();
        return;
    }
    QFrame::wheelEvent(event);
}

void TfrmEditApointment::LayoutInfoPage()
{
    const int height = m_infoPage->height();
    const int width = m_infoPage->width();
    // The split lies 10 pixels above the middle but not above 50: a height of 200 gives 90, and a
    // height of 100 gives 50. The max calls below keep a very low page from giving the text fields
    // a negative height.
    const int split = height / 2 >= 60 ? height / 2 - 10 : 50;
    m_why->setGeometry(8, 18, width - 16, std::max(0, split - 4 - 18));
    m_todoLabel->move(8, split);
    const int todoTop = split + m_todoLabel->sizeHint().height() + 4;
    m_todo->setGeometry(8, todoTop, width - 16, std::max(0, height - 8 - todoTop));
}

void TfrmEditApointment::SetPlannerData(IAppointmentPlannerData* data)
{
    // FinishSetup reads the stored pointer. With a null pointer it still sets the repeat state and
    // binds the patient events, then stops.
    m_plannerData = data;
    FinishSetup();
}

void TfrmEditApointment::BindPatientEvents()
{
    m_patients->SetOnPatientShown([this](TfrmPatientCards&, int id) { PatientSelected(id); });
    // Selecting the patient already shown runs the same handler as a change, so the listener is
    // told again, for example after a participant was selected in between.
    m_patients->SetOnSamePatientSelected([this](TfrmPatientCards&, int id) { PatientSelected(id); });
    m_patients->SetOnPatientAdded([this](TfrmPatientCards&, int id) { PatientAdded(id); });
    m_patients->SetOnPatientRemoved([this](TfrmPatientCards&, int id) { PatientRemoving(id); });
    // Clearing drops the reminder rows but leaves the appointment's patients alone, unlike
    // PatientRemoving. Connecting it to that method would let an emptied patient list take
    // patients out of the appointment.
    m_patients->SetOnPatientCleared([this](TfrmPatientCards&, int id) { RemoveSMSRows(id); });
}

// Runs when the planner data is set and again from LoadAppointments for a new appointment, so its
// steps must bear repeating; the type box, for instance, is filled just while it is empty.
void TfrmEditApointment::FinishSetup()
{
    SetRepeats(m_owner.Appointments().Count() > 1);
    BindPatientEvents();
    if (!m_plannerData)
        return;
    m_currentUnitId = m_plannerData->Session().unitId;
    if (m_loaded)
        DecideSMSTab(m_currentUnitId);
    m_pages->setCurrentIndex(1);
    m_pages->setCurrentIndex(0);
    if (m_type->count() == 0) {
        // Filling the box changes its current index, and without the guard the handler would write
        // that first entry to the plan item as the user's choice.
        const Update update(*this);
        m_plannerData->FillCodeColorBox(*m_type);
        GiveUncolouredEntriesTheDefaultColour(*m_type);
    }
    if (m_participants->count() == 0) {
        // The add button is asked to take the focus just when no patient is listed, because the
        // first condition already decides the other case. If it cannot take the focus, the
        // participant list gets it.
        if (m_patients->PatientCount() > 0 || !m_patients->FocusAddButton()) {
            m_patients->SelectFirstPatient();
            m_participants->setFocus();
        }
    } else {
        SelectParticipantRow(0);
        lstbResourcesClick();
        m_patients->setFocus();
    }
    // The default is meant for new appointments; a stored one keeps its own notified flag, which
    // SelectAppointment and RefreshFromItem show.
    if (m_isNew) {
        const Update update(*this);
        m_notified->setChecked(m_plannerData->PatNotifyByDefault());
    }
    UpdateSearchButtons();
}

void TfrmEditApointment::DecideSMSTab(int unitId)
{
    // The unit is remembered even when there is no planner data, since btnAddResourceClick opens
    // its dialog on it and later participants are compared with it.
    m_currentUnitId = unitId;
    const bool available = m_plannerData && IsSMSReminderAvailable(m_plannerData->Session(), unitId);
    m_pages->setTabVisible(m_pages->indexOf(m_smsPage), available);
}

void TfrmEditApointment::DetailsChanged()
{
    if (m_onDetailsChanged)
        m_onDetailsChanged();
}

// Fills the series grid, shows the current appointment and, for a new one, completes the setup and
// takes over the template slot. With no appointments the controls stay as they are.
void TfrmEditApointment::LoadAppointments(bool applyTemplateLength)
{
    TzvAppointments& appointments = m_owner.Appointments();
    if (appointments.Count() == 0)
        return;
    {
        const Update update(*this);
        m_series->clear();
        if (appointments.Count() == 1) {
            SetRepeats(false);
            // Several appointments whose SerialID is no planner identifier are not a series and
            // get no rows here.
            AddSeriesRow(*appointments.GetAppointment(0));
        } else if (IsPlannerIdentifier(appointments.SerialID())) {
            SetRepeats(true);
            for (int i = 0; i < appointments.Count(); ++i)
                AddSeriesRow(*appointments.GetAppointment(i));
        }
    }
    if (const TzvAppointment* current = appointments.Current())
        SelectAppointment(current->ItemID);
    if (m_isNew) {
        // FinishSetup has to come first: ApplyTemplateSlot ends in RefreshFromItem, which selects
        // the slot's type in the combo box that FinishSetup fills.
        FinishSetup();
        ApplyTemplateSlot(applyTemplateLength);
    }
    UpdateSearchButtons();
}

// Moves the first appointment to the template slot at the current item's start and gives it the
// slot's colour and code. Without a current item, a first item or a slot, nothing changes.
void TfrmEditApointment::ApplyTemplateSlot(bool applyTemplateLength)
{
    TSPPlanItem* current = m_owner.CurrentPlanItem();
    TzvAppointment* firstAppointment = m_owner.Appointments().GetAppointment(0);
    TSPPlanItem* first = firstAppointment ? m_owner.PrivateSource().FindItemByID(firstAppointment->ItemID) : nullptr;
    if (!current || !first)
        return;
    TSPPlannerResource resource;
    resource.UnitID = current->UnitID();
    resource.ResourceID = current->ResourceID();
    resource.ResourceType = IsPlannerResourceId(current->ResourceID()) ? 1 : 0;
    const TDateTime day = std::floor(current->StartTime());
    // The day's template items are requested before the lookup below, for the unit and resource it
    // searches. The range runs from midnight to midnight of the start's day.
    m_owner.PrivateSource().RequestTemplateRange(resource, false, day, day + 1);
    const TSPPlanItem* slot = m_owner.PrivateSource().FindTemplateItemAt(current->UnitID(), current->ResourceID(),
                                                                         current->StartTime());
    if (!slot)
        return;
    // Read before the start and end are overwritten, because it is needed for the new end.
    const TDateTime duration = first->Duration();
    first->SetColor(slot->Color());
    first->CodeID = slot->CodeID;
    // With 20-minute slots from 9:00 and a start of 9:30, the start becomes 9:20. The end is 9:40
    // with the template's length, or 9:50 when an old duration of 30 minutes is kept.
    const TDateTime start = TemplateSlotStart(slot->StartTime(), slot->SlotMinutes(), current->StartTime());
    const TDateTime end = applyTemplateLength ? start + slot->SlotMinutes() * kOneMinute : start + duration;
    first->SetStartTime(start);
    first->SetEndTime(end);
    first->Post();
    RefreshFromItem();
}

// Makes the appointment with this item id current, or failing that one with this link id, and
// refills the panel from it. If neither matches, the current appointment stays and is shown
// afresh.
void TfrmEditApointment::SelectAppointment(const QString& itemId)
{
    TzvAppointments& appointments = m_owner.Appointments();
    const int rememberedRow = m_participants->currentRow();
    const TzvPlannerResource* remembered = SelectedParticipant();
    // The row and the participant's id are taken now because the list is cleared below. The id
    // serves to find the same person again in another row.
    const int rememberedId = remembered ? remembered->GetID() : -1;
    int found = -1;
    for (int i = 0; i < appointments.Count(); ++i)
        if (appointments.GetAppointment(i)->ItemID == itemId)
            found = i;
    // The link id is a second choice, so an exact item id wins even when another appointment
    // carries the same text as its link. Both loops run to the end, so the last match counts.
    if (found < 0)
        for (int i = 0; i < appointments.Count(); ++i)
            if (appointments.GetAppointment(i)->LinkID() == itemId)
                found = i;
    if (found >= 0)
        appointments.SetCurrentIndex(found);
    TzvAppointment* appointment = appointments.Current();
    if (!appointment)
        return;
    const Update update(*this);
    m_patients->Clear();
    m_sms->clear();
    if (m_owner.CurrentPlanItem()) {
        for (int i = 0; i < appointment->PatientCount(); ++i) {
            const TZVPatient& patient = *appointment->GetPatient(i);
            // The reminder is judged before its row is added, so the grid shows the resulting
            // state.
            CheckReminder(*appointment, patient);
            AddPatientWithReminder(patient, appointment->GetSMSReminderForPatient(patient));
        }
    }
    {
        const TAttatchmentsUpdate update(*m_attachments);
        m_attachments->Tree().Clear();
        for (int i = 0; i < appointment->DataRowLinkCount(); ++i)
            m_attachments->Tree().AddLink(*appointment->GetDataRowLink(i));
    }
    m_userCard->ClearLines();
    m_participants->clear();
    for (int i = 0; i < appointment->ResourceCount(); ++i)
        AddParticipant(appointment->GetResource(i));
    m_why->setPlainText(appointment->Why);
    m_todo->setPlainText(appointment->Todo);
    if (m_participants->count() > 0) {
        // The same participant wins over the same row, and the last row is the fallback. If
        // participant 7 was selected in row 1 and now stands in row 0, row 0 is selected.
        int row = rememberedRow >= 0 && rememberedRow < m_participants->count() ? rememberedRow : m_participants->count() - 1;
        for (int i = 0; i < m_participants->count(); ++i)
            if (Participant(i)->GetID() == rememberedId)
                row = i;
        SelectParticipantRow(row);
        // Selecting the row emits no click, so the handler is called to show the participant's
        // card and put the plan items on that participant.
        lstbResourcesClick();
    }
    if (const TSPPlanItem* item = m_owner.CurrentPlanItem())
        m_notified->setChecked(item->Notified());
    UpdatePatientControls();
}

void TfrmEditApointment::CheckReminder(TzvAppointment& appointment, const TZVPatient& patient)
{
    TzvAppointmentSMSReminder* reminder = appointment.GetSMSReminderForPatient(patient);
    const TSPPlanItem* item = m_owner.CurrentPlanItem();
    // A new appointment's reminder is judged in any case, a stored one's just while it is active,
    // so a reminder that was switched off stays off.
    if (!item || !(m_isNew || reminder->Active))
        return;
    QString warning;
    CalcSMSNotifyTime(PatientNameOf(patient), warning, 1, OleDateToDateTime(item->StartTime()));
    // A reminder stays active just for a living patient for whom CalcSMSNotifyTime left no
    // warning.
    reminder->Active = !patient.Deceased() && warning.isEmpty();
}

// Copies the current plan item into the controls, the opposite direction to ApplyControls. In a
// series RefreshSeriesFromItem takes over, and the single-appointment part below is not reached.
void TfrmEditApointment::RefreshFromItem()
{
    TSPPlanItem* item = m_owner.CurrentPlanItem();
    if (!item)
        return;
    const Update update(*this);
    const bool timed = !m_allDay->isChecked();
    m_start->setEnabled(timed);
    m_duration->setEnabled(timed);
    m_durationButtons->setEnabled(timed);
    if (m_repeats) {
        RefreshSeriesFromItem(*item);
        return;
    }
    // The comparison must come before the date and the picker are set below, which would make both
    // sides equal. Half a minute of tolerance absorbs rounding and stray seconds: 10:00:20 against
    // 10:00 is no move, 10:01 is.
    const bool moved = m_date->GetDate() != DateOf(item->StartTime()) ||
                       std::abs(TimeOfDay(m_start->Time()) - TimeOfDay(item->StartTime())) > kOneMinute / 2;
    if (moved)
        RecomputeNotifyTimes();
    if (const TzvAppointment* appointment = m_owner.Appointments().Current()) {
        m_why->setPlainText(appointment->Why);
        m_todo->setPlainText(appointment->Todo);
    }
    m_date->SetDate(DateOf(item->StartTime()));
    SetStartPicker(item->StartTime());
    m_duration->setText(HoursMinutesText(item->Duration()));
    m_private->setChecked(item->Private());
    m_allDay->setChecked(item->AllDay());
    m_notified->setChecked(item->Notified());
    SelectType(*item);
    if (m_series->topLevelItemCount() == 1)
        ShowItemTimesInRow(m_series->topLevelItem(0), *item);
}

void TfrmEditApointment::SelectType(const TSPPlanItem& item)
{
    const TzvSlotCode* code = m_plannerData ? m_plannerData->FindCode(item.CodeID) : nullptr;
    if (item.AllDay())
        m_eventCaption->setText(item.Caption());
    // Entry 0 stands for no type and is the result when the code is unknown or not in the box, so
    // the search starts at 1. An empty box gets -1, no selection.
    int index = 0;
    if (code)
        for (int i = 1; i < m_type->count(); ++i)
            if (m_type->itemData(i).toInt() == code->TmCodeID)
                index = i;
    m_type->setCurrentIndex(m_type->count() > 0 ? index : -1);
}

void TfrmEditApointment::SetStartPicker(TDateTime start)
{
    m_start->SetTime(start);
}

TDateTime TfrmEditApointment::PickerStart() const
{
    // The day comes from the calendar and just the time of day from the picker, whose own day part
    // may be another: day 45010 with a picker at 45000.5 gives 45010.5.
    return DayNumber(m_date->GetDate()) + TimeOfDay(m_start->Time());
}

// Reads "h:mm" or "hh:mm" up to 23:59 and returns it as a fraction of a day, or -1 for any other
// text. "01:30" gives 90 minutes, "7" gives -1, and "00:00" is a valid 0, so callers must test for
// less than 0.
TDateTime TfrmEditApointment::DurationOfText(const QString& text) const
{
    static const QRegularExpression kDuration(QStringLiteral(R"(^\s*([01]?\d|2[0-3])\s*:\s*([0-5]\d)\s*$)"));
    const QRegularExpressionMatch match = kDuration.match(text);
    if (!match.hasMatch())
        return -1;
    return (match.captured(1).toInt() * 60 + match.captured(2).toInt()) * kOneMinute;
}

// Writes the controls to the current plan item, then posts it, renews the conflict marks and
// reports the change. It does not test Idle() itself, because handlers such as
// DateTimePicker1Change call it while holding their own Update; testing is the caller's part.
// Before m_loaded is set it does nothing.
void TfrmEditApointment::ApplyControls()
{
    if (!m_loaded)
        return;
    const Update update(*this);
    TSPPlanItem* item = m_owner.CurrentPlanItem();
    if (!item)
        return;
    item->SetNotified(m_notified->isChecked());
    item->SetPrivate(m_private->isChecked());
    item->SetAllDay(m_allDay->isChecked());
    if (m_repeats) {
        ApplySeriesRow(*item);
    } else if (m_allDay->isChecked()) {
        const TDateTime day = DayNumber(m_date->GetDate());
        // An all-day item takes its day from the calendar, and the time picker and the duration
        // are not read. Its caption comes from the event field rather than from a type.
        item->SetStartTime(AllDayStart(day));
        item->SetEndTime(AllDayEnd(day));
        item->SetColor(SystemPalette::Current().window);
        item->SetCaption(m_eventCaption->text());
    } else {
        const TDateTime start = PickerStart();
        // Unreadable text gives -1, which counts as 0 here, so the end cannot lie before the
        // start.
        const TDateTime duration = std::max<TDateTime>(0, DurationOfText(m_duration->text()));
        // The end is cut at midnight: a start of 23:30 with "01:00" ends at 24:00. The text is set
        // again below from the item, so it then shows 00:30.
        const TDateTime end = std::min(start + duration, std::floor(start) + 1);
        item->SetStartTime(start);
        item->SetEndTime(end);
        m_duration->setText(HoursMinutesText(item->Duration()));
        ApplyTypeEntry(*item, m_type->currentIndex());
    }
    // Posted before RepaintParticipants, which checks each participant against the item's new
    // times.
    item->Post();
    RepaintParticipants();
    DetailsChanged();
}

// The counterpart of SelectType. Entry 0, no selection, missing planner data and an unknown code
// all come out as no type, with code -1 and the default colour.
void TfrmEditApointment::ApplyTypeEntry(TSPPlanItem& item, int entry) const
{
    const TzvSlotCode* code = m_plannerData && entry > 0 ? m_plannerData->FindCode(m_type->itemData(entry).toInt()) : nullptr;
    if (code) {
        item.CodeID = code->TmCodeID;
        // The colour is read from the combo box rather than from the code, so an entry that was
        // given the default colour passes it on to the item.
        item.SetColor(m_type->itemData(entry, kTypeColorRole).value<QColor>());
        item.SetCaption(code->Description.isEmpty() ? code->Name : code->Description);
    } else {
        item.CodeID = -1;
        item.SetColor(kDefaultTypeColor);
        item.SetCaption(Tr("<No type>").trimmed());
    }
}

void TfrmEditApointment::AppointmentChanged()
{
    UpdateSearchButtons();
    ApplyControls();
}

// The picker already holds the new time and the plan item still the old one; SteppedStart needs
// both to work out the step. A refused step puts the old time back into the picker.
void TfrmEditApointment::DateTimePicker1Change()
{
    TSPPlanItem* item = m_owner.CurrentPlanItem();
    if (!Idle() || !item)
        return;
    const Update update(*this);
    SetStartPicker(SteppedStart(item->StartTime(), item->EndTime(), m_start->Time()));
    // ApplyControls reads the corrected picker, so the picker is set first, and the notify times
    // are recomputed once the item has the new start.
    ApplyControls();
    RecomputeNotifyTimes();
}

void TfrmEditApointment::UpDwnDurationChangingEx(bool up)
{
    TSPPlanItem* item = m_owner.CurrentPlanItem();
    if (!Idle() || !item)
        return;
    const Update update(*this);
    TDateTime end = item->EndTime();
    // The step works on a local copy of the end, which is written back when the step was allowed.
    // An end of 10:33 goes up to 10:35 or, if more than 10 minutes remain, down to 10:30.
    if (up ? StepDurationUp(item->StartTime(), end) : StepDurationDown(item->StartTime(), end)) {
        item->SetEndTime(end);
        item->Post();
        m_duration->setText(HoursMinutesText(item->Duration()));
    }
    UpdateSearchButtons();
    DetailsChanged();
}

// Fits a typed duration to the day and stores it. Unreadable text is left alone here, for
// cxMeDurationPropertiesValidate to replace.
void TfrmEditApointment::cxMeDurationExit()
{
    TSPPlanItem* item = m_owner.CurrentPlanItem();
    const TDateTime typed = DurationOfText(m_duration->text());
    if (!Idle() || !item || typed < 0)
        return;
    const Update update(*this);
    const TDateTime duration = FittedDuration(item->StartTime(), typed);
    m_duration->setText(HoursMinutesText(duration));
    item->SetEndTime(item->StartTime() + duration);
    item->Post();
}

void TfrmEditApointment::cxMeDurationPropertiesValidate()
{
    TSPPlanItem* item = m_owner.CurrentPlanItem();
    if (!Idle() || !item)
        return;
    const TDateTime typed = DurationOfText(m_duration->text());
    if (typed < 0) {
        const Update update(*this);
        // Text that is no duration is replaced by the item's own, and nothing is applied.
        m_duration->setText(HoursMinutesText(item->Duration()));
        return;
    }
    // Brings the text into one form, "1:05" becoming "01:05", before ApplyControls reads it.
    m_duration->setText(HoursMinutesText(typed));
    ApplyControls();
}

void TfrmEditApointment::AppDateChanged()
{
    // An emptied date field is passed over, so the plan item keeps its day while the user is still
    // entering one.
    if (!Idle() || m_date->IsDateEmpty())
        return;
    AppointmentChanged();
    if (m_loaded)
        RecomputeNotifyTimes();
}

void TfrmEditApointment::AppDateExit()
{
    QDate date;
    if (TryStrToDateFlexible(m_date->text(), date))
        return AppDateChanged();
    if (const TSPPlanItem* item = m_owner.CurrentPlanItem()) {
        const Update update(*this);
        // Text that is no date is replaced by the item's day, under an Update so that this does
        // not count as a new date.
        m_date->SetDate(DateOf(item->StartTime()));
    }
}

void TfrmEditApointment::cboxNotifiedClick()
{
    if (Idle())
        ApplyControls();
}

void TfrmEditApointment::cboxIsPrivateClick()
{
    TSPPlanItem* item = m_owner.CurrentPlanItem();
    if (!Idle() || !item)
        return;
    // Set on the item here as well, because ApplyControls does nothing before the panel is loaded.
    item->SetPrivate(m_private->isChecked());
    ApplyControls();
}

// Switches all appointments, ticked or not, between all-day and timed, and swaps the controls to
// match. Each item stays on its own day. Going back to timed, the times come from the grid rows,
// since the all-day times have overwritten the items' own.
void TfrmEditApointment::cboxAllDayClick()
{
    if (!Idle())
        return;
    const bool allDay = m_allDay->isChecked();
    {
        const Update update(*this);
        UpdateSeriesColumns();
        // The search page is left before its tab is hidden, as finding free times has no use for
        // an all-day event.
        if (allDay && m_pages->currentWidget() == m_searchPage)
            m_pages->setCurrentWidget(m_infoPage);
        m_pages->setTabVisible(m_pages->indexOf(m_searchPage), !allDay);
        for (QWidget* timed :
             {static_cast<QWidget*>(m_startLabel), static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_durationLabel),
              static_cast<QWidget*>(m_duration), static_cast<QWidget*>(m_durationButtons), static_cast<QWidget*>(m_type)})
            timed->setEnabled(!allDay);
        m_eventLabel->setVisible(allDay);
        m_eventCaption->setVisible(allDay);
        m_typeLabel->setVisible(!allDay);
        m_type->setVisible(!allDay);
        TzvAppointments& appointments = m_owner.Appointments();
        for (int i = 0; i < appointments.Count(); ++i) {
            TSPPlanItem* item = m_owner.PrivateSource().FindItemByID(appointments.GetAppointment(i)->ItemID);
            if (!item)
                continue;
            item->SetAllDay(allDay);
            if (allDay) {
                const TDateTime day = std::floor(item->StartTime());
                item->SetStartTime(AllDayStart(day));
                item->SetEndTime(AllDayEnd(day));
                item->SetColor(SystemPalette::Current().window);
            } else if (QTreeWidgetItem* row = SeriesRowOf(item->ItemID)) {
                TakeRowTimes(row, *item);
                item->SetCaption(row->text(6));
                // The all-day span lasts 10 seconds, so less than a minute means that the row held
                // no usable time, as for an appointment that was all-day from the beginning. It
                // then gets 12:00 to 13:00 of its day.
                if (item->Duration() < kOneMinute) {
                    const TDateTime day = std::floor(item->StartTime());
                    item->SetStartTime(day + 12.0 / 24);
                    item->SetEndTime(day + 13.0 / 24);
                }
            }
            item->Post();
        }
    }
    if (!allDay) {
        const Update update(*this);
        const bool repeats = m_repeats;
        // Without this, RefreshFromItem would take its series branch and leave the single time
        // controls unfilled. The flag must be back before ApplyControls, which chooses its branch
        // by it.
        m_repeats = false;
        RefreshFromItem();
        m_repeats = repeats;
    }
    ApplyControls();
}

// The appointments that an edit goes to: the current one, or in a series those not removed whose
// row is ticked in column 1. The list may be empty, and an edit then reaches no appointment.
QList<TzvAppointment*> TfrmEditApointment::CheckedAppointments() const
{
    QList<TzvAppointment*> checked;
    TzvAppointments& appointments = m_owner.Appointments();
    if (!m_repeats) {
        if (TzvAppointment* current = appointments.Current())
            checked << current;
        return checked;
    }
    for (int i = 0; i < appointments.Count(); ++i) {
        TzvAppointment* appointment = appointments.GetAppointment(i);
        const QTreeWidgetItem* row = SeriesRowOf(appointment->ItemID);
        if (!appointment->Removed && row && row->checkState(1) == Qt::Checked)
            checked << appointment;
    }
    return checked;
}

void TfrmEditApointment::MemoWhyChange()
{
    if (!Idle())
        return;
    // The text goes in as typed, without trimming, to the current appointment or to the ticked
    // ones of a series.
    for (TzvAppointment* appointment : CheckedAppointments())
        appointment->Why = m_why->toPlainText();
    DetailsChanged();
}

void TfrmEditApointment::MemoTodoChange()
{
    if (!Idle())
        return;
    for (TzvAppointment* appointment : CheckedAppointments())
        appointment->Todo = m_todo->toPlainText();
    DetailsChanged();
}

int TfrmEditApointment::ParticipantCount() const
{
    return m_participants->count();
}

TzvPlannerResource* TfrmEditApointment::Participant(int index) const
{
    // An index outside the list gives nullptr, since QListWidget::item returns none.
    return ParticipantOfRow(m_participants->item(index));
}

int TfrmEditApointment::PatientCount() const
{
    return m_patients->PatientCount();
}

int TfrmEditApointment::PatientID(int index) const
{
    return m_patients->PatientIDAt(index);
}

void TfrmEditApointment::SetWhyText(const QString& text)
{
    // No Update is held, so when the panel is idle the changed text runs through MemoWhyChange
    // into the appointments, just like typing.
    m_why->setPlainText(text);
}

QString TfrmEditApointment::WhyText() const
{
    // Trimmed for the caller, so it can differ from the appointment's Why, which keeps outer
    // blanks.
    return m_why->toPlainText().trimmed();
}

QString TfrmEditApointment::TodoText() const
{
    return m_todo->toPlainText().trimmed();
}

bool TfrmEditApointment::IsPrivateChecked() const
{
    return m_private->isChecked();
}

bool TfrmEditApointment::NotifiedChecked() const
{
    return m_notified->isChecked();
}

TzvPlannerResource* TfrmEditApointment::SelectedParticipant() const
{
    return ParticipantOfRow(m_participants->currentItem());
}

void TfrmEditApointment::SelectParticipantRow(int row)
{
    m_participants->setCurrentRow(row);
}

// Lists a participant and adds it to the appointments, as used both for showing an appointment and
// for a new participant. One already listed is left out.
void TfrmEditApointment::AddParticipant(TzvPlannerResource* participant)
{
    const Update update(*this);
    for (int i = 0; i < m_participants->count(); ++i)
        if (Participant(i) == participant)
            return;
    // The participants of an appointment belong to one unit. The first row sets it, and a
    // participant of another unit is passed over without a message.
    if (m_participants->count() > 0 && Participant(0)->GetUnitID() != participant->GetUnitID())
        return;
    auto* row = new QListWidgetItem(participant->GetName(), m_participants);
    row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(participant)));
    TzvAppointments& appointments = m_owner.Appointments();
    // While the booking is new, the participant joins all its appointments; later just the current
    // one.
    if (m_isNew) {
        for (int i = 0; i < appointments.Count(); ++i)
            appointments.GetAppointment(i)->AddResource(participant);
    } else if (TzvAppointment* current = appointments.Current()) {
        current->AddResource(participant);
    }
    m_removeResource->setEnabled(true);
    if (participant->GetUnitID() != m_currentUnitId)
        DecideSMSTab(participant->GetUnitID());
    m_selectedParticipantId = participant->GetID();
    RepaintParticipants();
    DetailsChanged();
}

void TfrmEditApointment::btnAddResourceClick()
{
    if (!m_plannerData)
        return;
    TfrmSelectResources dialog(this);
    dialog.setWindowTitle(Tr("Appointment participants"));
    dialog.SetMultiSelect(true);
    dialog.SetShowUnits(true);
    // The unit stays fixed because AddParticipant accepts participants of one unit only.
    dialog.SetAllowUnitChange(false);
    dialog.SetUnitID(m_currentUnitId);
    dialog.SetOKEnabled(true);
    dialog.SetOnUnitsDropDown([this](QComboBox* combo) {
        combo->clear();
        for (TzvUnitCache* unit : m_plannerData->PlannerUnits())
            combo->addItem(unit->Name(), unit->UnitID());
    });
    dialog.SetOnUnitSelected([this](TFrmZvResourceSelect* frame) {
        TzvUnitCache* unit = m_plannerData->UnitsCache().FindUnit(frame->UnitID());
        bool first = true;
        for (int i = 0; unit && i < unit->ResourceCount(); ++i)
            if (TzvPlannerResource* resource = unit->GetResource(i); resource->Active())
                frame->AddAvailable(resource, std::exchange(first, false));
    });
    for (int i = 0; i < m_participants->count(); ++i)
        dialog.AddSelected(Participant(i));
    if (dialog.exec() == QDialog::Accepted) {
        const QList<TzvPlannerResource*> chosen = dialog.GetSelected();
        {
            const Update update(*this);
            m_userCard->ClearLines();
            m_participants->clear();
            // The chosen list replaces the participants instead of being merged, so anyone taken
            // out in the dialog leaves the appointments too. The dialog starts with those already
            // listed, so confirming it unchanged keeps them.
            for (TzvAppointment* appointment : CheckedAppointments()) {
                appointment->ClearResources();
                for (TzvPlannerResource* participant : chosen)
                    appointment->AddResource(participant);
            }
            for (TzvPlannerResource* participant : chosen) {
                auto* row = new QListWidgetItem(participant->GetName(), m_participants);
                row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(participant)));
            }
            if (m_repeats)
                m_removeResource->setEnabled(false);
        }
        DetailsChanged();
        // With nothing chosen the row is -1, which clears the current row; lstbResourcesClick then
        // finds no participant and returns.
        SelectParticipantRow(m_participants->count() - 1);
        m_removeResource->setEnabled(m_participants->count() > 0);
        m_participants->setFocus();
        lstbResourcesClick();
    }
    UpdateSearchButtons();
}

void TfrmEditApointment::btnRemoveResourceClick()
{
    TzvPlannerResource* participant = SelectedParticipant();
    if (!participant)
        return;
    // The appointments let go of the participant before the row is deleted. In a series just the
    // ticked ones do so, although the shared list loses the row.
    for (TzvAppointment* appointment : CheckedAppointments())
        appointment->RemoveResource(participant);
    delete m_participants->takeItem(m_participants->currentRow());
    m_userCard->ClearLines();
    m_selectedParticipantId = -1;
    if (m_participants->count() == 0) {
        m_removeResource->setEnabled(false);
        DetailsChanged();
        m_addResource->setFocus();
    } else {
        SelectParticipantRow(m_participants->count() - 1);
        lstbResourcesClick();
    }
    UpdateSearchButtons();
}

void TfrmEditApointment::lstbResourcesClick()
{
    TzvPlannerResource* participant = SelectedParticipant();
    if (!participant)
        return;
    // Patients and participants share one selection: choosing here clears the patients, and
    // PatientSelected clears the participants.
    m_patients->ClearSelection();
    TzvAppointments& appointments = m_owner.Appointments();
    for (int i = 0; i < appointments.Count(); ++i) {
        TzvAppointment* appointment = appointments.GetAppointment(i);
        const int index = appointment->IndexOfResource(participant);
        if (index < 0)
            continue;
        // In each appointment that has this participant it becomes the selected one, and the plan
        // item moves to its resource and unit. Appointments without the participant keep theirs.
        appointment->SetSelectedIndex(index);
        if (TSPPlanItem* item = m_owner.PrivateSource().FindItemByID(appointment->ItemID)) {
            item->SetResourceID(participant->GetID());
            item->SetUnitID(participant->GetUnitID());
            item->SaveState();
        }
    }
    ShowParticipantCard(participant);
    if (m_onParticipantSelected)
        m_onParticipantSelected(participant);
}

void TfrmEditApointment::ShowParticipantCard(TzvPlannerResource* participant)
{
    m_selectedParticipantId = participant->GetID();
    // The card may belong to another unit than the last one, and SMS reminders depend on the unit.
    if (participant->GetUnitID() != m_currentUnitId)
        DecideSMSTab(participant->GetUnitID());
    m_userCard->BeginUpdate();
    m_userCard->SetName(participant->GetName() + QStringLiteral("  ") + participant->GetInitial());
    m_userCard->SetTitle(participant->GetTitle());
    m_userCard->SetUnit(participant->GetUnitName());
    m_userCard->EndUpdate();
}

void TfrmEditApointment::RepaintParticipants()
{
    const TSPPlanItem* item = m_owner.CurrentPlanItem();
    for (int i = 0; i < m_participants->count(); ++i) {
        // The item's own id goes along with the query, next to the participant and the time span.
        // Without a current item nobody counts as busy.
        const bool busy = item && !m_owner.PrivateSource().IsTimeFree(item->ItemID, Participant(i)->GetID(), item->StartTime(),
                                                                      item->EndTime());
        // An empty icon takes an old mark away, so the marks need no separate clearing.
        m_participants->item(i)->setIcon(busy ? ImageModule2().Common_Images16().GetIcon(kConflictImage) : QIcon());
    }
}

// Brings the appointments in line with the whole patient list instead of adding the one id. Ticked
// rows of a series that had other patients thus end up with the listed ones.
void TfrmEditApointment::PatientAdded(int patientId)
{
    Q_UNUSED(patientId);
    const Update update(*this);
    QList<int> listed;
    for (int i = 0; i < m_patients->PatientCount(); ++i)
        listed << m_patients->PatientIDAt(i);
    for (TzvAppointment* appointment : CheckedAppointments()) {
        // Runs backwards because removing a patient shifts those behind it.
        for (int i = appointment->PatientCount() - 1; i >= 0; --i)
            if (!listed.contains(appointment->GetPatient(i)->ID()))
                appointment->RemovePatient(appointment->GetPatient(i));
        for (int id : listed)
            if (appointment->IndexOfPatientID(id) < 0)
                if (const TZVPatient* patient = m_owner.CachedPatient(id))
                    appointment->AddPatient(*patient);
    }
    if (TzvAppointment* current = m_owner.Appointments().Current())
        RebuildSMSGrid(*current);
    m_notified->setEnabled(true);
    ApplyControls();
    UpdatePatientControls();
}

void TfrmEditApointment::PatientRemoving(int patientId)
{
    // The reminder rows go for any id, but a negative id stands for no stored patient and touches
    // neither the appointment nor the change report.
    RemoveSMSRows(patientId);
    if (patientId >= 0)
        if (TzvAppointment* current = m_owner.Appointments().Current())
            current->RemovePatientByID(patientId);
    m_notified->setEnabled(m_patients->PatientCount() > 0);
    if (patientId >= 0)
        DetailsChanged();
}

void TfrmEditApointment::RemoveSMSRows(int patientId)
{
    for (int i = m_sms->topLevelItemCount() - 1; i >= 0; --i)
        if (m_sms->topLevelItem(i)->text(4).toInt() == patientId)
            delete m_sms->takeTopLevelItem(i);
}

void TfrmEditApointment::PatientSelected(int patientId)
{
    // This takes away the highlight but not the current row, so SelectedParticipant still returns
    // the participant chosen last.
    m_participants->clearSelection();
    if (patientId >= 0 && m_onPatientSelected)
        if (const TZVPatient* patient = m_owner.CachedPatient(patientId))
            m_onPatientSelected(*patient);
    UpdatePatientControls();
}

void TfrmEditApointment::UpdatePatientControls()
{
    const int patients = m_patients->PatientCount();
    // Links belong to a single patient, and this method keeps that rule from both sides: with
    // several patients the attachments are read-only, and while the tree holds nodes no further
    // patient can be added.
    m_attachments->SetReadOnly(patients > 1);
    if (patients == 1) {
        m_attachments->SetPatientID(m_patients->PatientIDAt(0));
    } else if (m_attachments->Tree().NodeCount() == 0) {
        // Cleared just when the tree is empty, so existing links are not lost while the patients
        // change.
        m_attachments->Clear();
    }
    m_attachments->UpdateButtons();
    m_patients->SetCanAdd(m_attachments->Tree().NodeCount() == 0);
    m_notified->setEnabled(patients > 0);
    m_patients->UpdateButtons();
}

// Adds one link to the tree and passes it on to the appointments. A null link stands for pasting,
// which the attachment frame does itself.
void TfrmEditApointment::AddAttachmentLink(const QString& caption, const TZVDataRowLink* link)
{
    if (!link) {
        m_attachments->PasteLinks();
        return;
    }
    {
        const TAttatchmentsUpdate update(*m_attachments);
        // Works on a copy, so a caption filled in here does not change the caller's link.
        TZVDataRowLink named = *link;
        if (named.Caption.isEmpty())
            named.Caption = caption;
        // A frame without a patient takes over the link's. This has to happen before
        // AttachmentsPasted, which reads the patient from the frame.
        if (m_attachments->PatientID() < 0)
            m_attachments->SetPatientID(link->PatientID);
        m_attachments->Tree().AddLink(named);
    }
    AttachmentsPasted();
}

void TfrmEditApointment::AttachmentsPasted()
{
    const int patientId = m_attachments->PatientID();
    // With no patient listed yet, the links decide: their patient is added to the current
    // appointment and shown with its reminder. A patient missing from the cache is not added.
    if (m_patients->PatientCount() == 0 && patientId >= 0)
        if (const TZVPatient* patient = m_owner.CachedPatient(patientId)) {
            if (TzvAppointment* current = m_owner.Appointments().Current()) {
                current->AddPatient(*patient);
                AddPatientWithReminder(*patient, current->GetSMSReminderForPatient(*patient));
            }
            m_patients->setFocus();
        }
    for (TzvAppointment* appointment : CheckedAppointments()) {
        if (appointment->PatientCount() == 0)
            if (const TZVPatient* patient = m_owner.CachedPatient(patientId))
                appointment->AddPatient(*patient);
        // The links are copied just to appointments whose single patient is the links' own, so a
        // ticked row of another patient keeps its links. The -1 leaves out no node.
        if (appointment->PatientCount() == 1 && appointment->GetPatient(0)->ID() == patientId)
            RebuildLinksFromTree(*appointment, -1);
    }
    UpdatePatientControls();
    DetailsChanged();
}

void TfrmEditApointment::AttachmentDeleted()
{
    // The paste button gets the focus when the last attachment is gone and it is enabled;
    // otherwise the panel itself takes it.
    if (m_attachments->Tree().NodeCount() > 0 || !m_attachments->PasteButton()->isEnabled())
        setFocus();
    else
        m_attachments->PasteButton()->setFocus();
    if (TzvAppointment* current = m_owner.Appointments().Current())
        RebuildLinksFromTree(*current, -1);
    UpdatePatientControls();
    DetailsChanged();
}

// Every row node (and casebook node without rows) of the tree becomes a link of the tree's patient.
void TfrmEditApointment::RebuildLinksFromTree(TzvAppointment& appointment, int skippedIndex)
{
    // The tree is the one source: the old links are dropped first, so those no longer in the tree
    // disappear and none is added twice.
    appointment.ClearDataRowLinks();
    int index = -1;
    // NextLink moves the index on from -1 to the next node that counts as a link, until none is
    // left.
    while (m_attachments->NextLink(index)) {
        if (index == skippedIndex)
            continue;
        const TZVAttInfo info = m_attachments->Tree().GetNodeInfo(index);
        TZVDataRowLink link;
        // The patient comes from the frame, as the node info supplies just the row, module and
        // journal type.
        link.PatientID = m_attachments->PatientID();
        link.DataRowID = info.DataRowID;
        link.ModuleID = info.ModuleID;
        link.JournalTypeID = info.JournalTypeID;
        appointment.AddDataRowLink(link);
    }
}

} // namespace qor
