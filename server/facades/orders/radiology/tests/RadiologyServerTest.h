#pragma once

#include "DataSet.h"
#include "DataSetTexts.h"
#include "DocumentServerTest.h"

namespace qor::test {

// The document facade with its radiology catalogues on a fresh database of each backend; no
// rows. AddRadiologyAddress adds a register address taking the message types given.
class RadiologyServerTest : public DocumentServerTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;

    int AddRadiologyAddress(const QString& name, const QStringList& messageTypes);
    int AddCatalogue(int addressId, const QString& name, bool readOnlyItems);
    struct Item {
        QString name;
        QString code;
        bool folder = false;
        int parentItemId = 0;
        qint64 price = 0; // ten-thousandths; 0 for none
        QString location = QStringLiteral("N");
        bool requiredLocation = false;
        bool requiredCreatinin = false;
        bool requiredLengthWeight = false;
        int maxCreatininAge = 30;
        QString description;
        QString infoUrl;
    };
    int AddItem(int catId, const Item& item);
};

} // namespace qor::test
