#pragma once

#include "DataRowFrameModule.h"
#include "FacadeSession.h"
#include "ReportRunner.h"
#include "ZVDRFacade.h"
#include "ZVdaModule.h"

#include <QDateTime>

#include <functional>

#include <memory>

class QAction;

namespace qor {

class DataSet;
class TZVContactNew;
class TfrmDataRowPreViewRich;

// Shows the reminder dialog modally; its result.
using TReminderDialogRunner = std::function<int(TZVContactNew& dialog)>;

// The contacts module: the contact occasions of a casebook (the Contact facade: data rows and
// its own operations), their preview, journal lines and printouts, and the contact reminder:
// when another module adds a row to the casebook and no contact of the working date and care
// provider is known, the user is asked to register one ("Contact, reminder").
class TZVKontaktData : public TZVdaModuleOf<TZVKontaktData>, public IDataRowFrameModule {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miContact;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 58;
    static constexpr auto kCardReport = QLatin1StringView("Contact_Card1");
    static constexpr auto kListReport = QLatin1StringView("Contact_List1");

    // Caption "Contact".
    explicit TZVKontaktData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVKontaktData() override;

    // The module's data-row facade, bound to its party.
    const TZVDRFacade& Facade() override;
    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    // The contact types of the party's casebook type.
    std::unique_ptr<DataSet> GetContactTypes() const;
    // Fills the preview with the contact's version (-1 the newest); its row.
    std::unique_ptr<DataSet> RenderRowPreview(TfrmDataRowPreViewRich& target, int dataRowID, int version);
    // Stores the contact rows; with sign the server then signs each saved version as the
    // session's user (the signer is never taken from the row). The saved versions.
    std::unique_ptr<DataSet> SaveContact(DataSet& rows, bool sign);
    // Announces a new contact on the bus: a QorModuleMessage with one Contact (Comment only when
    // not empty), posted as 1058.
    void PostContactMessage(const QString& name, const QString& comment, bool isSigned);
    // "Contact_Card1" answers the print's result, "Contact_List1" true whatever the dialog did,
    // any other name prints nothing and answers true.
    bool PrintContacts(const QString& reportName, DataSet& source, bool directPrint);
    // IDataRowFrameModule: the preview is RenderRowPreview, the card "Contact_Card1"; a new
    // contact is the editor's mcEdit with vsNew.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version) override;
    bool PrintCard(DataSet& row, bool directPrint) override;
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID) override;
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // The reminder: a contact of the working date and care provider is known.
    void RecordContact();
    bool IsContactRecorded() const;
    // Asks the server whether the contact exists; asked once until the state resets.
    bool CheckContactCount();
    // Records a contact the server knows of for the day, else shows the reminder.
    void RemindOfContact();
    // The forced reminder of the casebook type and the user's settings.
    void LoadContactSettings();
    // The default contact type into the user's settings.
    void SaveDefaultContact(int termId);
    // The "Contact, reminder" dialog; a contact saved from it is recorded and announced.
    void ShowContactReminder();
    // How the dialog is shown (exec by default).
    void SetReminderDialogRunner(TReminderDialogRunner runner) { m_reminderRunner = std::move(runner); }

    // TZVdaModule
    void StartMessages() override;
    QMenu* GetMainMenu() override;
    void RenderDataRowPreview(IDataRow& target) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoDataDateChanged(const TZVParty* party) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;

private:
    void AddFrames();
    void ResetReminder();
    bool ReminderWanted() const;
    void SaveReminderContact(const TZVContactNew& dialog);

    QAction* m_view;
    QAction* m_new;
    TZVDRFacade m_facade;
    TReportRunner m_reportRunner;
    TReminderDialogRunner m_reminderRunner;
    int m_contactUser = 0;
    QDateTime m_contactDate;
    bool m_countChecked = false;
    bool m_checkContactNewData = false;
    bool m_contactReminderForced = false;
    bool m_otherRowAdded = false;
    bool m_reminderDismissed = false;
    int m_defaultContactType = 0;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterContactModule();

} // namespace qor
