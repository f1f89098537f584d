/*
 * Prints an address with a person through the report manager. The two field lists decide which
 * columns the report sees: CardCopy builds a separate one-row dataset from each list, and
 * PrintAddressCard joins the two by AddressID.
 */
#include "AddressCard.h"

#include "AddressFacade.h"
#include "DataSet.h"
#include "ZVReportManager.h"

#include <QStringList>

namespace qor {

using namespace AddressFacade::Fields;

// Built on the first call and kept, so the reference stays valid.
const QStringList& AddressCardFields()
{
    static const QStringList fields = {kName,        kAddress1,  kAddress2, kZipCode,  kCity,      kCountry, kState,
                                       kPhoneNumber, kFaxNumber, kEmail,    kHomePage, kAddressID, kActive};
    return fields;
}

const QStringList& PersonCardFields()
{
    static const QStringList fields = {kAddressID, kPersonID, kName, kTitle, kPhoneNumber, kMobilePhone, kEmail, kPager};
    return fields;
}

std::unique_ptr<DataSet> CardCopy(const DataSet& source, const QStringList& fields)
{
    auto copy = std::make_unique<DataSet>();
    // All columns are defined before the check for an empty source, so an empty copy still has its
    // full layout.
    for (const QString& field : fields) {
        const Field& from = source.FieldByName(field);
        copy->AddFieldDef(FieldDef{from.FieldName(), from.DataType(), from.Size()});
    }
    if (source.IsEmpty())
        return copy;
    copy->Append();
    for (const QString& field : fields)
        copy->FieldByName(field).SetValue(source.FieldByName(field).Value());
    copy->Post();
    return copy;
}

bool PrintAddressCard(const TZVParty* party, const QString& reportName, const DataSet& address, bool directPrint,
                      const DataSet& person)
{
    if (reportName != QLatin1String(kAddressCardReport))
        return false;
    const std::unique_ptr<DataSet> addressCard = CardCopy(address, AddressCardFields());
    const std::unique_ptr<DataSet> personCard = CardCopy(person, PersonCardFields());
    // Declared after both copies and so destroyed before them; they stay alive while it prints.
    TZVReportManager manager;
    manager.Party = party;
    manager.ReportName = reportName;
    manager.AddMainDataSet(*addressCard, QStringLiteral("Address"));
    // With no address row there is no ID to read, so -1 is passed.
    manager.SetAddressID(address.IsEmpty() ? -1 : address.FieldByName(kAddressID).AsInteger());
    manager.SetDirectPrint(directPrint);
    manager.AddRelaDataset(*personCard, QStringLiteral("Person"));
    // Both field lists have to keep this field for the link to work.
    manager.SetRelationFields(kAddressID);
    return manager.SelectAndPrint();
}

} // namespace qor
