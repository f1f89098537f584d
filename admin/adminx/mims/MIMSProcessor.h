#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

#include <memory>

namespace qor {

// The MIMS drug database as the processor reaches it: one request document in, its answer out.
class IMIMSDrugDatabase {
public:
    virtual ~IMIMSDrugDatabase() = default;
    virtual QString Answer(const QString& request) = 0;
};

// The drug database at an address: each request is POSTed as XML text and the reply's body is
// the answer. An empty address (the default) is no drug database: every request then fails with
// "No MIMS drug database is configured"; an address that is no http or https URL, no connection
// or an HTTP status other than 200 fail with their reason.
class TMIMSHttpDrugDatabase : public IMIMSDrugDatabase {
public:
    explicit TMIMSHttpDrugDatabase(QUrl address);
    QString Answer(const QString& request) override;

private:
    QUrl m_address;
};

// The address of the machine's registry key "\software\Kavlen\Qor\Admin\MIMS", value "Url";
// none by default.
std::unique_ptr<IMIMSDrugDatabase> ConfiguredMIMSDrugDatabase();
// Whether that value names an address.
bool MIMSDrugDatabaseConfigured();

// Passes requests to the drug database; when made, it asks for the data file's information and
// tells whether the data file has expired. A failure of that check fails the construction.
class TZVMIMSProcessor {
public:
    explicit TZVMIMSProcessor(std::unique_ptr<IMIMSDrugDatabase> database = ConfiguredMIMSDrugDatabase());

    // Today is later than the data file's expiry date (its expiry day still counts as current).
    bool Expired() const { return m_expired; }
    void SendRequest(const QString& request, QString& answer);

    // The product's first ATC code, empty when the answer has none; the failures of the answer.
    QString ProductATCCode(const QString& drugId);

private:
    void CheckDataFile();

    std::unique_ptr<IMIMSDrugDatabase> m_database;
    bool m_expired = false;
};

// The date and time of the text in the user's short date and time formats; a two-digit year
// falls within the fifty years before today and after. "''%s'' is not a valid date and time" for
// another text.
QDateTime MIMSDateTime(const QString& text);

} // namespace qor
