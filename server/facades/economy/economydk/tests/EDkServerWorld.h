#pragma once

#include "CasebookWorld.h"

namespace qor::test {

// The Danish economy facade on a fresh database.
class EDkServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// anna works at Norrby, bo at Söderby. Norrby has the agreements "Region" and "Insurer",
// Söderby "South". anna works under Region (with AutoComplete and code "B") and South, bo
// under South. The price list holds articles 101 and 102 of speciality SPC-80 and 101 of
// ABC-12. Märta is a patient. The client's door to it for anna and bo: EDkWorld.h of the client's
// test support.
class EDkServerWorld : public CasebookWorld<EDkServer> {
protected:
    EDkServerWorld() : CasebookWorld({}) {}

    void SetUp() override;

    int AddAgreement(int unitId, const QString& shortName);
    void AddAgreementUser(int agreementId, int userId, bool autoComplete, const QString& inconvenienceCode);
    void AddArticle(int articleNr, const QString& specialityType, const QString& specialityNr, qint64 patientFee);
    // A code of inconvenience code "A" of the article.
    void AddArticleCode(int articleNr, const QString& specialityType, const QString& specialityNr, const QString& code,
                        const QString& text);
    void AddCardRead(int unitId, int patientId, const QDateTime& created);
    int RowCount(const QString& table);
    // Patient groups "A" Adult (second) and "C" Child (first), health insurance groups "1" and "2".
    void AddGroups();
    // A referral type of speciality SPC-80.
    int AddReferralType(int referralType, const QString& description);
    struct Referral {
        int agreementId;
        int patientId;
        QDate referralDate;
        int referralTypeId;
        QString typeText;
        QString careliable;
    };
    // Received the day after its date, with a summary naming its care provider.
    int AddReferral(const Referral& referral);
    // Märta's payment under the agreement of the bill or the invoice (null: none) at 11:30 on the
    // day, of the payment type with the description, created by the user data id; its id.
    struct Payment {
        int agreementId;
        QVariant billId;
        QVariant invoiceId;
        QDate date;
        QString type;
        qint64 amount;
        int createdBy = 0;
    };
    int AddPayment(const Payment& payment);

    int m_marta = 0;
    int m_region = 0;
    int m_insurer = 0;
    int m_south = 0;
};

} // namespace qor::test
