#pragma once

#include "CloseSessionConfirm.h"
#include "CurrentAccounting.h"
#include "FacadeSession.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;

// Cash counting: the cash event log and balance of a cash register session and, while the session
// is open and changes are allowed, its cash box changes and its closing.
class TFrameAccounting final : public QWidget {
    Q_OBJECT

public:
    struct TSetup {
        FacadeSession session;
        int loginUserId = 0; // the logged-in user's person id
        UserNameOfId userName;
        int ecCashRegId = 0;
        QString ecCashRegName;
        int trSessionId = 0;
        int ecModuleId = 0;
        QString ecModuleName;
        bool allowCashChanges = false;
        bool sessionOpen = false;
    };
    // Asks for the output options of the session report under the caption; none when cancelled.
    using OptionsChooser = std::function<std::optional<TSessionReportOptions>(const QString& caption)>;
    // Produces the session report of the balance and the event list.
    using SessionReport = std::function<void(const TCurrentAccounting&, DataSet& events, const TSessionReportOptions&)>;

    explicit TFrameAccounting(TSetup setup, QWidget* parent = nullptr);
    ~TFrameAccounting() override;

    // By default the output options dialog, modal.
    void SetOptionsChooser(OptionsChooser chooser) { m_chooseOptions = std::move(chooser); }
    void SetSessionReport(SessionReport report) { m_sessionReport = std::move(report); }

    // Shows the session; "Wrong cashregid!" for a session of another cash register.
    void LoadSession(int trSessionId, int ecCashRegId);
    void RefreshTotals();
    // Appends one cash event to the open session.
    void RegisterCashEvent(int eventType, qint64 amount);
    // Registers the first cash box change above 0 and clears only its edit.
    void RegisterFirstChange();
    // Asks, takes the output options, closes the register's open session and reports it.
    void ConfirmCloseSession();
    void CloseSession();
    void StandardReport();
    void ToggleBalanceView();

    const TCurrentAccounting& Accounting() const { return m_accounting; }
    DataSet& Events() { return *m_events; }
    bool SessionOpen() const { return m_sessionOpen; }

signals:
    void ShowReport();
    void SessionClosed();
    void DefinedReport(int ecCashRegId, const QString& ecCashRegName, int trSessionId, const QString& ecModuleName,
                       int ecModuleId);

private:
    struct TCashChange {
        QLineEdit* edit;
        int eventType;
        int sign;
    };

    void BuildControls();
    QGroupBox* BuildShortBalance();
    QGroupBox* BuildExtendedBalance();
    QGroupBox* BuildCashChanges();
    // "Defined report", "Standard report" and the view toggle; the toggle.
    QPushButton* AddReportButtons(QGroupBox& group, const QString& toggleCaption);
    QLabel* AddAmount(QGroupBox& group, const QString& caption, bool bold = false);
    void ShowEvents();
    // The event texts whole, never narrower than the set width.
    void WidenDescriptionColumn();
    void ShowBalance();
    void UpdateCashOperations();
    void RegisterEdit(const TCashChange& change);
    void ProduceReport(const TSessionReportOptions& options);

    TSetup m_setup;
    TCurrentAccounting m_accounting;
    std::unique_ptr<DataSet> m_events;
    bool m_sessionOpen;
    OptionsChooser m_chooseOptions;
    SessionReport m_sessionReport;

    QLabel* m_sessionId = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_period = nullptr;
    QTreeWidget* m_grid = nullptr;
    QGroupBox* m_short = nullptr;
    QGroupBox* m_extended = nullptr;
    QGroupBox* m_nonCash = nullptr;
    QGroupBox* m_vat = nullptr;
    QGroupBox* m_other = nullptr;
    QGroupBox* m_changes = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_more = nullptr;
    QPushButton* m_less = nullptr;
    QHash<QString, QLabel*> m_amounts; // by "group/caption"
    QList<TCashChange> m_cashChanges;
};

} // namespace qor
