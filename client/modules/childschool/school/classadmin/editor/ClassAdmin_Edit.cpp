/*
 * Builds the class administration editor around two TfrmClassAdmin areas: the work area and a
 * picker inside the slide panel. Both get the same two callbacks, one reading the view date and
 * one announcing a change. InitializeFrame shows the panel and hands the command to ApplyCommand,
 * which loads both areas and leaves the picker disabled. The slide panel's button then passes the
 * choice of year, school and class from one area to the other, with m_slidIn giving the direction.
 * MovePupils takes pupils from the picker and places them in the class chosen in the work area.
 */
#include "ClassAdmin_Edit.h"

#include "ClassAdminFacade.h"
#include "ClassAdminFrame.h"
#include "ClassAdminFrames.h"
#include "ClassAdmin_Data.h"
#include "Clock.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

constexpr int kFixedImage = 47;
constexpr int kRightArrowImage = 48;
constexpr int kMinimumWorkHeight = 500;
constexpr int kWorkSpaceBottom = 40;

// Text that is no number gives 0, which the callers also use for "not given". The index has to
// exist, so ApplyCommand checks the count first.
int ParameterNumber(const TZVModuleParamCommand& params, int index)
{
    return params.ParamList().GetDecodedLine(index).toInt();
}

} // namespace

// The order of the members in the class matters: the buttons and the picker are created inside
// m_slidePanel->Client(), so the slide panel has to be declared before them. m_workingDate comes
// first because the view date callback of both areas reads it.
TfrmClassAdminEdit::TfrmClassAdminEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_workingDate(new TZVDropDownMonthCalendar(this)), m_slidePanel(new TZVSlidePanel(this)),
      m_moveOne(new QPushButton(QStringLiteral(">"), m_slidePanel->Client())),
      m_moveAll(new QPushButton(QStringLiteral(">>"), m_slidePanel->Client())),
      m_picker(new TfrmClassAdmin(
          m_slidePanel->Client(), [this] { return ViewDate(); }, [this] { PostChanged(); })),
      m_work(new TfrmClassAdmin(
          this, [this] { return ViewDate(); }, [this] { PostChanged(); }))
{
    SetCaption(tr("Class administration"));
    SetHelpContext(this, kHelpContext);
    QAction* close = ToolBar()->addAction(tr("Close"));
    close->setObjectName(QStringLiteral("btnAvbryt"));
    connect(close, &QAction::triggered, this, [this] {
        PostChanged();
        CloseFrame();
    });
    auto* dateLabel = new QLabel(tr("View date:"), this);
    dateLabel->setObjectName(QStringLiteral("Label1"));
    ToolBar()->addWidget(dateLabel);
    m_workingDate->setObjectName(QStringLiteral("txtWorkingDate"));
    // Set before OnChange is connected, so the first date cannot start a reload of a work area
    // that has no school or class yet.
    m_workingDate->SetDate(Today());
    ToolBar()->addWidget(m_workingDate);
    connect(m_workingDate, &TZVDropDownMonthCalendar::OnChange, this, [this] {
        // While the date field is empty the list keeps the pupils of the last date.
        if (!m_workingDate->IsDateEmpty())
            m_work->ReloadPupils();
    });

    m_slidePanel->setObjectName(QStringLiteral("ZVSlidePanel"));
    m_moveOne->setObjectName(QStringLiteral("Button1"));
    m_moveAll->setObjectName(QStringLiteral("Button3"));
    m_picker->setObjectName(QStringLiteral("frmClassAdmin2"));
    m_work->setObjectName(QStringLiteral("frmClassAdmin1"));
    m_picker->Reduce();
    auto* moves = new QHBoxLayout;
    moves->addWidget(m_moveOne);
    moves->addWidget(m_moveAll);
    moves->addStretch();
    auto* pickerLayout = new QVBoxLayout(m_slidePanel->Client());
    pickerLayout->addLayout(moves);
    pickerLayout->addWidget(m_picker, 1);
    // The contacts page of the picker lists no pupils to move, so both move buttons do nothing
    // while it is open.
    connect(m_moveOne, &QPushButton::clicked, this, [this] {
        if (m_picker->Pages()->currentIndex() != TfrmClassAdmin::ContactsPage)
            MovePupils(false);
    });
    connect(m_moveAll, &QPushButton::clicked, this, [this] {
        if (m_picker->Pages()->currentIndex() != TfrmClassAdmin::ContactsPage)
            MovePupils(true);
    });
    connect(m_slidePanel, &TZVCustomSlidePanel::SlideIn, this, [this] { m_slidIn = true; });
    connect(m_slidePanel, &TZVCustomSlidePanel::ButtonClick, this, &TfrmClassAdminEdit::SlideButtonClicked);

    auto* panel = new QWidget(BackPanel());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setMinimumHeight(kMinimumWorkHeight);
    // Stays hidden until InitializeFrame has set up the slide panel's images and state.
    panel->hide();
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(m_slidePanel);
    panelLayout->addWidget(m_work, 1);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(panel, 0, Qt::AlignTop);
    m_panel = panel;
    // Installed after m_panel is set, because eventFilter uses m_panel without a check.
    WorkSpace()->installEventFilter(this);
}

// The work panel takes the scroll box's height less 40, never less than its minimum.
bool TfrmClassAdminEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A work space 700 high gives a panel of 660; one 520 high would give 480 and is raised to
    // 500. The resize event arrives after the new size is in place, so height() is already the new
    // one.
    if (watched == WorkSpace() && event->type() == QEvent::Resize)
        m_panel->setFixedHeight(std::max(kMinimumWorkHeight, WorkSpace()->height() - kWorkSpaceBottom));
    // The event is passed on, so the work space still handles its own resize.
    return TZVToolFrame::eventFilter(watched, event);
}

void TfrmClassAdminEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_slidePanel->SetImageList(ImageModule2().Common_Images16().Icons());
    // Image 47 serves as the fixed, the slide and the left arrow image; only the right arrow has
    // its own, 48. Both are positions in the image list set just above.
    m_slidePanel->SetFixedIndex(kFixedImage);
    m_slidePanel->SetSlideIndex(kFixedImage);
    m_slidePanel->SetArrowLeft(kFixedImage);
    m_slidePanel->SetArrowRight(kRightArrowImage);
    m_slidePanel->SetPanelState(TPanelState::spSlide);
    m_panel->show();
    ApplyCommand(Params());
    m_work->SchoolYears()->setFocus();
}

bool TfrmClassAdminEdit::IsSameCommand(const QString&) const
{
    return true;
}

// The command carries the school before the school year, while Initialize takes the year first.
// Parameters 12, 34, 56 therefore become Initialize(34, 12, module, 56). With fewer than two
// parameters school and year both stay 0, and without a third the class stays 0.
void TfrmClassAdminEdit::ApplyCommand(const QString& parameterText)
{
    TZVModuleParamCommand params(parameterText);
    SetViewState(params.ViewState());
    int schoolId = 0;
    int schoolYearId = 0;
    int classId = 0;
    if (params.ParamList().Count() >= 2) {
        schoolId = ParameterNumber(params, 0);
        schoolYearId = ParameterNumber(params, 1);
    }
    if (params.ParamList().Count() >= 3)
        classId = ParameterNumber(params, 2);
    // Any other view state is only recorded; the areas are neither loaded nor reset.
    if (params.ViewState() != TViewState::vsNew)
        return;
    TZVClassAdminData& module = ClassAdminModuleOf(DataModule());
    m_work->Initialize(schoolYearId, schoolId, module, classId);
    m_picker->Initialize(0, 0, module, 0);
    // The picker starts empty and locked. It is opened by the slide button, which first gives it
    // the work area's choice.
    EnablePicker(false);
    m_slidIn = false;
}

// An empty field becomes an invalid QDate, so the areas have to expect a view date that is not
// valid.
QDate TfrmClassAdminEdit::ViewDate() const
{
    return m_workingDate->IsDateEmpty() ? QDate() : m_workingDate->GetDate();
}

void TfrmClassAdminEdit::PostChanged()
{
    PostDataRowChanged(0);
}

void TfrmClassAdminEdit::EnablePicker(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_picker, m_moveOne, m_moveAll})
        widget->setEnabled(enabled);
}

// The target class is checked before the pupils, so without a class the user is asked for that
// first. The picker delivers SAIDs, but a class takes patient ids, so each one is looked up
// through its attendance.
void TfrmClassAdminEdit::MovePupils(bool all)
{
    const int target = m_work->SelectedClassId();
    if (target <= 0) {
        ShowMessageDlg(tr("Choose class to move pupils to."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const QList<int> saids = m_picker->PupilSAIDs(all);
    if (saids.isEmpty()) {
        ShowMessageDlg(all ? tr("No pupils to move.") : tr("Choose pupils to move."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const FacadeSession session = ClassAdminModuleOf(DataModule()).Session();
    for (const int said : saids) {
        auto attendance = FacadeProxy::Call(session, GetPupilAttendance, said);
        // A SAID without an attendance gives patient 0 and is passed over; the pupils after it are
        // still moved.
        const int patientId = attendance->IsEmpty() ? 0 : attendance->FieldByName(kPatientId).AsInteger();
        // The first pupil that is refused ends the run. Pupils placed before it are not taken
        // back, and the reload below is not reached.
        if (patientId > 0 && !m_work->AddPupilToClassChecked(patientId, target))
            return;
    }
    m_work->LoadPupils(target);
}

// The choice of one area goes over into the other, which reloads its lists.
void TfrmClassAdminEdit::TakeChoice(TfrmClassAdmin& to, const TfrmClassAdmin& from)
{
    // The lists are filled before an index is set, as an index needs its row to exist. Choices are
    // copied by position, which holds only while both areas list the same years, schools and
    // classes in the same order.
    to.LoadSchoolYears();
    to.LoadSchools();
    to.ClearClasses();
    if (from.SchoolYears()->currentIndex() >= 0)
        to.SchoolYears()->setCurrentIndex(from.SchoolYears()->currentIndex());
    if (from.Schools()->currentIndex() >= 0)
        to.Schools()->setCurrentIndex(from.Schools()->currentIndex());
    to.SchoolYearChanged();
    // The class comes last, after SchoolYearChanged has run for the copied year and school;
    // ClearClasses above has dropped the earlier entries.
    if (from.Classes()->currentIndex() >= 0) {
        to.Classes()->setCurrentIndex(from.Classes()->currentIndex());
        to.LoadPupils(to.SelectedClassId());
    }
}

// After a slide in, the picker's choice returns to the work area and the picker is locked.
// Otherwise the work area's choice goes to the picker, which is opened as the source of pupils.
void TfrmClassAdminEdit::SlideButtonClicked()
{
    if (m_slidIn) {
        TakeChoice(*m_work, *m_picker);
        EnablePicker(false);
    } else {
        TakeChoice(*m_picker, *m_work);
        // The work area is reset only after TakeChoice has read it. Its classes are now cleared,
        // so a target class has to be chosen before MovePupils accepts one.
        m_work->LoadSchoolYears();
        m_work->LoadSchools();
        m_work->ClearClasses();
        EnablePicker(true);
    }
    // Cleared after each click; only the SlideIn signal sets it again.
    m_slidIn = false;
}

bool RegisterClassAdminEditFrame()
{
    ClassAdminFrameMakers::SetClass<TfrmClassAdminEdit>(TClassAdminFrame::Edit);
    return true;
}

} // namespace qor
