#pragma once

#include "SilRecords.h"
#include "SoapValue.h"

#include <optional>

namespace qor::sil {

// The namespace of the service's records and operations.
inline const QString kSilNamespace = QStringLiteral("urn:xml-soap-sil");
// The path of the service below its host.
inline const QString kSilServicePath = QStringLiteral("/axis/services/SilDB2");

// Records to and from SOAP values, field by field under their wire names; readers take
// missing fields as empty. Defined for every record of SilRecords.h.
template <typename Record>
SoapValue ToSoap(const Record& record, const QString& elementName = QStringLiteral("item"));
template <typename Record>
Record FromSoap(const SoapValue& value);

// A head is written and read as a FASS text without its text.
template <>
SoapValue ToSoap(const FassTextHead& record, const QString& elementName);
template <>
FassTextHead FromSoap(const SoapValue& value);

template <typename Record>
SoapValue ToSoapArray(const QList<Record>& records, const QString& elementName = {});
template <typename Record>
QList<Record> FromSoapArray(const SoapValue& value)
{
    QList<Record> records;
    if (value.IsNil())
        return records;
    records.reserve(value.Members().size());
    for (const SoapValue& item : value.Members())
        records.append(FromSoap<Record>(item));
    return records;
}

// nullopt for a nil value: the service returned no record.
template <typename Record>
std::optional<Record> FromSoapOptional(const SoapValue& value)
{
    if (value.IsNil())
        return std::nullopt;
    return FromSoap<Record>(value);
}

// The fault record in a fault's detail, when the detail holds one.
std::optional<SilExceptionRecord> SilExceptionOf(const SoapValue& faultDetail);
SoapValue SilExceptionDetail(const SilExceptionRecord& record);

} // namespace qor::sil
