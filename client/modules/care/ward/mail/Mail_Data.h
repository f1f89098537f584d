#pragma once

#include "FacadeSession.h"
#include "IndicatedModule.h"
#include "MailFacade.h"
#include "ReportRunner.h"
#include "uZVMailNotify.h"

#include <functional>
#include <memory>

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVModuleFrame;

// A folder as list controls show it: its name and id.
struct TMailFolderEntry {
    QString name;
    int id = 0;
};

// The data module of internal mail between users: the only user of the "Mail" facade, always
// for the session's user. It polls for new mail every NInterval ticks of the main window's
// notification timer and announces it through the notifier that "My work" owns and every
// container's mail module subscribes to. The party's module button shows while unread mail
// exists (in a casebook: about its patient); new mail shows it itself, an added row does not.
class TZVMailData : public TZVIndicatedModuleOf<TZVMailData, TZVdaModule, kIndicatorSkipsAdditions> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miMail;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextPatientAdm;
    static constexpr int kActionImageIndex = 35;
    static constexpr auto kCardReport = QLatin1StringView("Mail_Card1");
    static constexpr auto kListReport = QLatin1StringView("Mail_List1");
    static constexpr auto kPasteLink = QLatin1StringView("PasteLink");
    // Posted by the settings page and the overview: reload the settings and the lists.
    static constexpr int kSettingsChanged = -1;

    // What the announcement of new mail shows: a pop-up (answering whether the user chose
    // "Open") while the client is in front, else a tray notification.
    using TPopUpShower = std::function<bool(int level)>;
    using TForegroundProbe = std::function<bool()>;

    explicit TZVMailData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVMailData() override;

    QAction* NewAction() const { return m_new; }
    QAction* ViewAction() const { return m_view; }
    QAction* SendToAction() const { return m_sendTo; }
    int PollCounter() const { return m_pollCounter; }
    bool PollRequested() const { return m_pollRequested; }

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;
    static int LoginUserID();

    // The facade's errors pass out of every operation.
    MailFacade::MailRecordsets NewMail();
    MailFacade::MailRecordsets GetMail(int mailId);
    int SaveDraft(DataSet& mail, DataSet& attachments, DataSet& receivers);
    void UpdateDraft(DataSet& mail, DataSet& attachments, DataSet& receivers);
    int SendMail(DataSet& mail, DataSet& attachments, DataSet& receivers);
    FacadeDataSet GetMailList();
    FacadeDataSet GetSentMail();
    FacadeDataSet GetUnreadMail(int patientId);
    bool DeleteMail(int mailId);
    bool DeleteMails(const QStringList& mailIds);
    // Marks the message read with the receipt texts; with fewer than 2 unread rows shown the
    // module button follows the unread count again. Posts 1038 with the id.
    void MarkRead(int mailId, const QString& receiptSubject, const QString& receiptText, int unreadShown);
    // Marks a message read with the receipt texts built from its subject and text.
    void MarkReadWithReceipt(const DataSet& mail, int unreadShown);
    // Nothing for no ids.
    void MoveToFolder(int folderId, const QList<int>& mailIds);
    // The user's folders by name, letter case aside.
    QList<TMailFolderEntry> ListFolders();
    // One appended, posted folder of the user; nothing is stored.
    FacadeDataSet NewFolder();
    FacadeDataSet GetFolder(int folderId);
    bool SaveFolder(DataSet& folder);
    bool RenameFolder(int folderId, const QString& newName);
    bool DeleteFolder(int folderId);
    bool HasUnreadMail() const;
    // Prints Source's rows with "Mail_Card1" (the print dialog's result) or another report (true).
    bool PrintMails(const QString& reportName, const DataSet& source, bool directPrint);
    void RenderMailPreview(TfrmPreViewRich& preview, int mailId, int unreadShown);
    void OpenOverview();
    void OpenNewMail(const QString& params = QString());
    void OpenOverviewInMyWork();

    // Counts the tick; polls when the interval is reached or a poll was asked for.
    void NotifyTimer() override;
    void PollNow();
    void LoadNotifySettings();
    void OnNewMail();
    void PlayNotifySound();
    static void PlayAliasSound(const QString& alias);

    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }
    void SetPopUpShower(TPopUpShower shower) { m_showPopUp = std::move(shower); }
    void SetForegroundProbe(TForegroundProbe probe) { m_inForeground = std::move(probe); }

    // TZVdaModule
    void FramesetOpened(bool showPopUps) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void AttachModuleList(TZVImageViewList* list) override;
    void DoModuleNotify(int value) override;

protected:
    bool HasIndicatedRows() const override { return HasUnreadMail(); }

private:
    bool InMyWork() const;
    int CasebookPatientID() const;
    void Poll();
    void Announce(int level);

    QAction* m_new;
    QAction* m_view;
    QAction* m_sendTo;
    int m_pollCounter = 0;
    bool m_pollRequested = false;
    TZVMailNotifyAction m_notifyAction;
    bool m_subscribed = false;
    std::unique_ptr<TZVMailNotify> m_ownedNotify;
    TReportRunner m_reportRunner;
    TPopUpShower m_showPopUp;
    TForegroundProbe m_inForeground;
};

// The receipt texts of a message: "Receipt:" and the subject; "Read:", now, CR LF and the text.
QString MailReceiptSubject(const QString& subject);
QString MailReceiptText(const QString& body);

// The mail module of the frame; qor::Exception for a frame of another module.
TZVMailData& MailModule(const TZVModuleFrame& frame);

bool RegisterMailModule();

} // namespace qor
