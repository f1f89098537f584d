#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "EcClientFacade.h"

#include <QDateTime>

namespace qor::test {

// One crown in the stored amounts, which count ten-thousandths.
inline constexpr qint64 kCrown = 1'0000;

// The economy facade on a fresh database.
class EconomyServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    // The migrations but the given one of the economy area: the database as it stood before it.
    static QList<Migration> MigrationsWithout(QList<Migration> migrations, const Migration& left);
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// anna works at Norrby, bo at Söderby. The module "Clinic" has the cash registers "Desk 1" and
// "Desk 2" at Norrby, both used by anna, and "Desk S" at Söderby used by bo. Märta (code number
// type "C", born 12 March 1948) and Karl (birth date only, 2 October 2008) are patients.
class EconomyWorld : public CasebookWorld<EconomyServer> {
protected:
    EconomyWorld() : CasebookWorld({}) {}

    void SetUp() override;

    // The refusal of a caller who is no member of the unit.
    static constexpr int kNotUnitMember = 244;
    // A time in November 2026, the month the worlds' sessions are in.
    static QDateTime At(int day, int hour = 8) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    int AddEcModule(const QString& name, const QString& settings = QString());
    int AddCashRegister(int ecModuleId, int unitId, const QString& name, const QList<int>& userIds);
    // A session of the cash register, closed at closed unless that is invalid.
    int AddCashSession(int ecCashRegId, const QDateTime& start, const QDateTime& closed = {});
    void AddCashEvent(int trSessionId, int eventType, qint64 amount, const QDateTime& at);
    // A summation type of the module (mode 1: made for one cash register); its id.
    int AddSummationType(int ecModuleId, const QString& name, int mode, bool active = true);
    // An export file logged for the summation, written by anna; its TrFileExportLogID.
    int AddFileExportLog(int trSummationId, const QString& description, const QString& exportFile, const QDateTime& created);

    // A system administrator "admin" logged in at Norrby; the session's ticket.
    QString OpenSystemAdminSession();
    int AddEcUnit(int ecModuleId, const QString& name);
    // An agreement of the module by that name; its id.
    int AddAgreement(int ecModuleId, const QString& name);

    int AddItemType(int ecModuleId, const QString& name, const QVariant& type = {}, bool active = true);
    // An item of a new item type of its own.
    int AddItem(int ecModuleId, const QString& name);
    // An item of the item type, of the type's module.
    int AddTypedItem(int ecItemTypeId, const QString& name);
    // An article of the module with the items in that order, each of fee 0.
    int AddArticle(int ecModuleId, const QString& code, const QString& name, const QList<int>& ecItemIds);
    void AddRebate(int patientId, int ecModuleId, int ecItemId, const QString& data, const QDateTime& validTo = {});
    // A relative of the patient; its id.
    int AddRelative(int patientId, const QString& name, const QString& city);
    void SetDefaultPayer(int patientId, int relativeId, int addressId);

    struct StoredItem {
        int ecItemId;
        qint64 fee; // comp is half of it, tax a fifth
    };
    struct StoredLine {
        int ecArticleId;
        int cancelRefundStatus;
        qint64 fee;
        qint64 comp = 0;
        qint64 tax = 0;
        QList<StoredItem> items = {};
    };
    struct StoredReceipt {
        int trSessionId;
        int ecCashRegId;
        int ecModuleId;
        int unitId;
        QDateTime at;
        int createdBy; // user data id
        int paymentType;
        QList<StoredLine> lines;
    };
    // The receipt stored as it stands, without the checks of saving; the TrArticleIDs of its lines.
    QList<int> AddStoredReceipt(const StoredReceipt& receipt);

    // The rows of the query, their values joined with "|".
    QStringList Rows(const QString& select);
    // The one transaction row of a refund or cancellation in the session of the cash register.
    static FacadeDataSet UndoingRow(const FacadeSession& caller, int trSessionId, int ecCashRegId, int paymentType);

    // A refund or cancellation type of that term list; its TermID.
    int AddUndoType(int termList, const QString& name);
    // Marks the transaction of the article line a refund or a cancellation of itself, of that type.
    void MarkRefund(int trArticleId, int refundTypeId);
    void MarkCancellation(int trArticleId, int cancellationTypeId);

    // Column values of the rows, as texts.
    static QStringList Column(DataSet& rows, const QString& field);

    int m_clinic = 0;
    int m_desk1 = 0;
    int m_desk2 = 0;
    int m_deskS = 0;
    int m_marta = 0;
    int m_karl = 0;

private:
    int m_receiptNumber = 0;
};

} // namespace qor::test
