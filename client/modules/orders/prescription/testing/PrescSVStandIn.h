#pragma once

#include "DataSet.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace qor {
class Dispatcher;
}

namespace qor::test {

// A stand-in of the prescription facade for client tests: the rows a test puts in, answered by
// the reading operations as the facade answers them (one version per row), and the writes
// recorded. Also answers the address register's GetAddress from its addresses.
class PrescSVStandIn {
public:
    PrescSVStandIn();

    void Register(Dispatcher& dispatcher);

    // Rows in the facade's layouts; set the fields, Post.
    DataSet& Medications() { return *m_medications; }
    DataSet& Prescriptions() { return *m_prescriptions; }
    DataSet& Drugs() { return *m_drugs; }
    DataSet& Articles() { return *m_articles; }
    DataSet& PatientSettings() { return *m_patientSettings; }
    DataSet& PrescriberSettings() { return *m_prescriberSettings; }
    DataSet& Addresses() { return *m_addresses; }

    struct Signing {
        int dataRowId;
        int version;
    };
    struct Discontinuation {
        int dataRowId;
        int version;
        int userId;
        QDateTime date;
        QString comment;
    };
    const QList<Signing>& Signed() const { return m_signed; }
    const QList<Discontinuation>& Discontinued() const { return m_discontinued; }
    // The DataRowIDs of rows sent back as deleted, in the order of the saves.
    const QList<int>& Deleted() const { return m_deleted; }

private:
    std::unique_ptr<DataSet> m_medications;
    std::unique_ptr<DataSet> m_prescriptions;
    std::unique_ptr<DataSet> m_drugs;
    std::unique_ptr<DataSet> m_articles;
    std::unique_ptr<DataSet> m_patientSettings;
    std::unique_ptr<DataSet> m_prescriberSettings;
    std::unique_ptr<DataSet> m_addresses;
    QList<Signing> m_signed;
    QList<Discontinuation> m_discontinued;
    QList<int> m_deleted;
};

} // namespace qor::test
