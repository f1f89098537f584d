/*
 * Translates register element names into small numeric codes and packs such codes into bit sets.
 * One static table feeds a hash that is built on the first lookup and shared by later ones. The
 * codes double as bit positions, so a new table entry has to stay within the range of the set
 * type.
 */
#include "RegisterCodes.h"

#include <QHash>

namespace qor {

namespace {

struct RegisterName {
    const char* name;
    TRegisterCode code;
};

// "RegPrIntTemplate" has no code of its own.
constexpr RegisterName kRegisters[] = {
    {"RegMeasure", 2},
    {"RegDiagnose", 3},
    {"RegTerm", 4},
    {"RegZipCode", 5},
    {"RegAtcCode", 6},
    {"RegKeyword", 7},
    {"RegNoteTemplate", 8},
    {"RegExtModule", 9},
    {"RegPluginReport", 10},
    {"RegMeasurement", 11},
    {"RegSymbol", 12},
    {"RegMeasurementTemplate", 13},
    {"RegReportDef", 14},
    {"RegDocForm", 15},
    {"RegVaccine", 16},
    {"RegPrescReg", 17},
    {"RegCPSInfo", 18},
    {"RegOrvexServer", 19},
    {"RegOrvexClient", 20},
    {"RegLabCatalog", 21},
    {"RegTimeSerie", 22},
    {"RegStatusCheckTemplate", 23},
    {"RegDrugDosage", 24},
    {"RegPluginClassAdminImport", 25},
    {"RegHealthIssuesReg", 26},
    {"RegDrawSymbol", 27},
    {"RegDrawImage", 28},
    {"RegEcModule", 29},
    {"RegTmCode", 30},
    {"RegCodeNumbertype", 31},
    {"RegOccasionTemplate", 32},
    {"RegEDkArticles", 33},
    {"RegEDkArticleCodes", 34},
    {"RegEDkArticleGroup", 35},
    {"RegEDkPatientGroup", 36},
    {"RegEDkHealthInsuranceGroup", 37},
    {"RegEDkInvoiceType", 38},
    {"RegEDkOrganizationType", 39},
    {"RegEDkReferralType", 40},
    {"RegEDkListReferralType", 41},
    {"RegRadiologyCatalog", 42},
    {"RegDocType", 43},
    {"RegUserCodeSys", 44},
    {"RegUnitCodeSys", 45},
    {"RegAddressCodeSys", 46},
    {"RegPatientCodeSys", 47},
    {"RegPrSvTemplate", 48},
    {"RegAidProv", 49},
    {"RegExternalPrintout", 50},
    {"RegAutoCorrection", 51},
};

// Names are converted as Latin-1. A name listed twice in the table would keep its later code,
// because insert replaces the value.
QHash<QString, TRegisterCode> BuildCodeMap()
{
    QHash<QString, TRegisterCode> map;
    for (const RegisterName& entry : kRegisters)
        map.insert(QString::fromLatin1(entry.name), entry.code);
    return map;
}

} // namespace

// A repeated code changes nothing; std::bitset::set throws std::out_of_range for a code above 55.
TRegisterCodeSet RegisterCodeSet(std::initializer_list<TRegisterCode> codes)
{
    TRegisterCodeSet set;
    for (const TRegisterCode code : codes)
        set.set(code);
    return set;
}

TRegisterCode GetRegisterCode(const QString& elementName)
{
    // C++ runs this initialiser once, even when several threads make the first call together.
    static const QHash<QString, TRegisterCode> codes = BuildCodeMap();
    // "RegTerm" gives 4, while "RegPrIntTemplate", absent from the table, gives 1.
    return codes.value(elementName, kUnknownRegister);
}

} // namespace qor
