#pragma once

#include "ClassAdminFrames.h"
#include "FacadeOp.h"
#include "FacadeSession.h"
#include "ReportRunner.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QDate>
#include <QMenu>

namespace qor {

class TfrmPreViewRich;

inline const QString kClassListReport = QStringLiteral("ClassAdmin_List1");
inline const QString kPupilListReport = QStringLiteral("ClassAdmin_List2");

// The school classes module ("Class administration"): in "My work" the class administration
// (editor, class overview, class notes, activities), in a casebook or patient administration the
// open patient's school attendance. Its actions, menus, navigator items, mini variants and
// commands by container kind; the frames by command (made by the makers their libraries
// install, ClassAdminFrames.h); the facade calls that need more than one operation; the rich
// previews of an attendance, a contact and a class note; the class list printout. Every other
// read and write is one ClassAdminFacade operation, called with Session().
class TZVClassAdminData : public TZVdaModuleOf<TZVClassAdminData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miClassAdmin;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextPatientSearch | kContextMyWork |
                                                           kContextCasebook | kContextPatientAdm;
    static constexpr int kImageIndex = 14;
    static constexpr int kNoteImageIndex = 70;

    // Caption "Class administration".
    explicit TZVClassAdminData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVClassAdminData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;
    // The login user's administration level (0: an ordinary user, who keeps no schools or years).
    int AdminLevel() const;

    // The schools of the session's unit, or every school when the unit has none.
    std::unique_ptr<DataSet> UnitOrAllSchools() const;
    // An empty class dataset with one new row appended, for the class dialog to fill.
    std::unique_ptr<DataSet> NewClassRow() const;
    // The pupil-import programs of the server.
    std::unique_ptr<DataSet> ImportPrograms() const;

    // Each reads the record by its key, deletes it and hands the deletion to the server.
    void DeleteClass(int classId) const;
    void DeleteSchoolYear(int schoolYearId) const;
    void DeletePupilAttendance(int said) const;
    void DeleteClassContact(int classId, int personId) const;
    void DeletePupilMentor(int patientId, int personId, const QDate& startDate) const;

    // The previews fill a preview the caller owns and answer the rows they read last.
    std::unique_ptr<DataSet> RenderPupilPreview(TfrmPreViewRich& preview, int said) const;
    std::unique_ptr<DataSet> RenderAttendancePreview(TfrmPreViewRich& preview, int said) const;
    std::unique_ptr<DataSet> RenderContactPreview(TfrmPreViewRich& preview, const QString& personId, int classId) const;
    std::unique_ptr<DataSet> RenderClassNotePreview(TfrmPreViewRich& preview, const QString& noteId, int version) const;
    // kClassListReport: the pupils attending today of the school year's and school's classes (of
    // the one class unless classId is 0); any other name: the party's patient's attendances.
    // Answers true.
    bool PrintClassList(const QString& reportName, int classId, int schoolYearId, int schoolId);
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    // ActionManager1 in "My work", ActionManager2 in a casebook or patient administration.
    TZVActionManager* GetActionManager(ContainerType kind) override;
    // MainMenu in "My work", MainMenu1 elsewhere.
    QMenu* GetMainMenu() override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;

private:
    void AddActions();
    void AddMenus();
    void AddFrames();
    QWidget* Make(TClassAdminFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);
    QWidget* MakeMini(QWidget* owner, const TZVOpenModuleCommand& command);
    QWidget* MakePupilPreview(QWidget* owner, const TZVOpenModuleCommand& command);
    void BeginPreview(TfrmPreViewRich& preview, const QString& title) const;

    QAction* m_newClassAdmin;
    QAction* m_viewClassAdmin;
    QAction* m_newClassNote;
    TZVActionManager m_attendanceActions;
    QAction* m_viewAttendance;
    QMenu m_attendanceMenu;
    int m_noteOrgImageIndex = kNoteImageIndex;
    TReportRunner m_reportRunner;
};

// The class administration module of a frame's or dialog's owner chain; qor::Exception when the
// module is another.
TZVClassAdminData& ClassAdminModuleOf(TZVdaModule* module);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterClassAdminModule();

} // namespace qor
