#include "DataPars.h"

#include "AppFolders.h"
#include "DataSet.h"
#include "StringPars.h"
#include "XmlNode.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <stdexcept>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcDataPars, "qor.intsrv.templates")

constexpr auto kNotHandled = "NotHandled";

struct StateTag {
    const char* name;
    const char* shortName;
    const char* path;
    enum Kind { Text, Integer, Boolean } kind;
};

// Paths from the root "QorINSCOMDOC"; "@type" is the PARTY element's attribute.
constexpr StateTag kStateTags[] = {
    {"Qor_STATUS", nullptr, "HEAD/QorSTATUS", StateTag::Text},
    {"USER_NAME", "U_NAME", "HEAD/USER/NAME", StateTag::Text},
    {"USER_LOGINNAME", "U_LOGINNAME", "HEAD/USER/LOGINNAME", StateTag::Text},
    {"USER_ID", "U_ID", "HEAD/USER/ID", StateTag::Integer},
    {"USER_CODENUMBER", "U_CODENUMBER", "HEAD/USER/CODENUMBER", StateTag::Text},
    {"USER_ADMINLEVEL", "U_ADMINLEVEL", "HEAD/USER/ADMINLEVEL", StateTag::Text},
    {"MESSAGE_DATE", nullptr, "HEAD/MESSAGE/DATE", StateTag::Text},
    {"MESSAGE_TIME", nullptr, "HEAD/MESSAGE/TIME", StateTag::Text},
    {"UNIT_ID", nullptr, "HEAD/UNIT/ID", StateTag::Integer},
    {"CUSTOMER_ID", nullptr, "HEAD/CUSTOMER/ID", StateTag::Text},
    {"CUSTOMER_NAME", nullptr, "HEAD/CUSTOMER/NAME", StateTag::Text},
    {"SOFTWARE_VER", nullptr, "HEAD/SOFTWARE/VERSION", StateTag::Text},
    {"SOFTWARE_NAME", nullptr, "HEAD/SOFTWARE/NAME", StateTag::Text},
    {"SOFTWARE_EXENAME", nullptr, "HEAD/SOFTWARE/EXENAME", StateTag::Text},
    {"PATIENT_NAME", "P_NAME", "PARTY/PATIENT/NAME", StateTag::Text},
    {"PATIENT_BIRTHDATE", "P_BIRTHDATE", "PARTY/PATIENT/BIRTHDATE", StateTag::Text},
    {"PATIENT_CODENUMBER", "P_CODENUMBER", "PARTY/PATIENT/CODENUMBER/VALUE", StateTag::Text},
    {"PATIENT_CODENUMBER_TYPE", "P_CODENUMBER_TYPE", "PARTY/PATIENT/CODENUMBER/TYPE", StateTag::Text},
    {"PATIENT_ID", "P_ID", "PARTY/PATIENT/ID", StateTag::Integer},
    {"PATIENT_SEX", "P_SEX", "PARTY/PATIENT/SEX", StateTag::Text},
    {"CARELIABLE_NAME", "C_NAME", "PARTY/CARELIABLE/NAME", StateTag::Text},
    {"CARELIABLE_CODENUMBER", "C_CODENUMBER", "PARTY/CARELIABLE/CODENUMBER", StateTag::Text},
    {"CARELIABLE_ID", "C_ID", "PARTY/CARELIABLE/ID", StateTag::Integer},
    {"JOURNAL_NAME", nullptr, "PARTY/JOURNAL/NAME", StateTag::Text},
    {"JOURNAL_ID", nullptr, "PARTY/JOURNAL/ID", StateTag::Integer},
    {"JOURNAL_STATUS", nullptr, "PARTY/JOURNAL/STATUS", StateTag::Text},
    {"JOURNAL_ALLOWNEW", nullptr, "PARTY/JOURNAL/ALLOWNEW", StateTag::Boolean},
    {"JOURNAL_ALLOWEDIT", nullptr, "PARTY/JOURNAL/ALLOWEDIT", StateTag::Boolean},
};

enum class TagRecord { Patient, PatientAddress, User, Careliable, Unit };

struct FacadeTag {
    const char* name;
    const char* shortName;
    TagRecord record;
    const char* field;
};

constexpr FacadeTag kFacadeTags[] = {
    {"PATIENT_TITLE", "P_TITLE", TagRecord::Patient, "Title"},
    {"PATIENT_NMARK", "P_NMARK", TagRecord::Patient, "NMark"},
    {"PATIENT_DECEASED", "P_DECEASED", TagRecord::Patient, "Deceased"},
    {"PATIENT_MARTIALSTATUS", "P_MARTIALSTATUS", TagRecord::Patient, "MartialStatus"},
    {"PATIENT_INTERPRETERNEEDED", "P_INTERPRETERNEEDED", TagRecord::Patient, "InterpreterNeeded"},
    {"PATIENT_HOMEPHONE", "P_HOMEPHONE", TagRecord::Patient, "HomePhone"},
    {"PATIENT_MOBILEPHONE", "P_MOBILEPHONE", TagRecord::Patient, "MobilePhone"},
    {"PATIENT_EMAIL", "P_EMAIL", TagRecord::Patient, "Email"},
    {"PATIENT_WORKPHONE", "P_WORKPHONE", TagRecord::Patient, "WorkPhone"},
    {"PATIENT_ADDRESSPHONE", "P_ADDRESSPHONE", TagRecord::Patient, "AddressPhone"},
    {"PATIENT_CAREOF", "P_CAREOF", TagRecord::Patient, "CareOf"},
    {"PATIENT_ADDRESS1", "P_ADDRESS1", TagRecord::Patient, "Address1"},
    {"PATIENT_ADDRESS2", "P_ADDRESS2", TagRecord::Patient, "Address2"},
    {"PATIENT_ZIPCODE", "P_ZIPCODE", TagRecord::Patient, "ZipCode"},
    {"PATIENT_CITY", "P_CITY", TagRecord::Patient, "City"},
    {"PATIENT_DISTRICT", "P_DISTRICT", TagRecord::Patient, "District"},
    {"PATIENT_STATE", "P_STATE", TagRecord::Patient, "State"},
    {"PATIENT_COUNTRY", "P_COUNTRY", TagRecord::Patient, "Country"},
    {"PATIENT_CITYCODE", "P_CITYCODE", TagRecord::Patient, "CityCode"},
    {"PATIENT_DISTRICTCODE", "P_DISTRICTCODE", TagRecord::Patient, "DistrictCode"},
    {"PATIENT_STATECODE", "P_STATECODE", TagRecord::Patient, "StateCode"},
    {"PATIENT_ADDRESSTYPE", "P_ADDRESSTYPE", TagRecord::Patient, "AddressType"},
    {"PATIENT_LANGUAGE", "P_LANGUAGE", TagRecord::Patient, "Language"},
    {"PATIENT_NATIONALITY", "P_NATIONALITY", TagRecord::Patient, "Nationality"},
    {"PATIENT_ACTIVEADDRESS_ADDRESSPHONE", "P_ACTIVEADDRESS_ADDRESSPHONE", TagRecord::PatientAddress, "AddressPhone"},
    {"PATIENT_ACTIVEADDRESS_CAREOF", "P_A_CAREOF", TagRecord::PatientAddress, "CareOf"},
    {"PATIENT_ACTIVEADDRESS_ADDRESS1", "P_A_ADDRESS1", TagRecord::PatientAddress, "Address1"},
    {"PATIENT_ACTIVEADDRESS_ADDRESS2", "P_A_ADDRESS2", TagRecord::PatientAddress, "Address2"},
    {"PATIENT_ACTIVEADDRESS_ZIPCODE", "P_A_ZIPCODE", TagRecord::PatientAddress, "ZipCode"},
    {"PATIENT_ACTIVEADDRESS_CITY", "P_A_CITY", TagRecord::PatientAddress, "City"},
    {"PATIENT_ACTIVEADDRESS_DISTRICT", "P_A_DISTRICT", TagRecord::PatientAddress, "District"},
    {"PATIENT_ACTIVEADDRESS_STATE", "P_A_STATE", TagRecord::PatientAddress, "State"},
    {"PATIENT_ACTIVEADDRESS_CITYCODE", "P_A_CITYCODE", TagRecord::PatientAddress, "CityCode"},
    {"PATIENT_ACTIVEADDRESS_DISTRICTCODE", "P_A_DISTRICTCODE", TagRecord::PatientAddress, "DistrictCode"},
    {"PATIENT_ACTIVEADDRESS_STATECODE", "P_A_STATECODE", TagRecord::PatientAddress, "StateCode"},
    {"PATIENT_ACTIVEADDRESS_COUNTRY", "P_A_COUNTRY", TagRecord::PatientAddress, "Country"},
    {"PATIENT_ACTIVEADDRESS_ADDRESSTYPE", "P_A_ADDRESSTYPE", TagRecord::PatientAddress, "AddressType"},
    {"USER_TITLE", "U_TITLE", TagRecord::User, "Title"},
    {"USER_INITIAL", "U_INITIAL", TagRecord::User, "Initial"},
    {"USER_PHONENUMBER", "U_PHONENUMBER", TagRecord::User, "PhoneNumber"},
    {"USER_MOBILEPHONE", "U_MOBILEPHONE", TagRecord::User, "MobilePhone"},
    {"USER_EMAIL", "U_EMAIL", TagRecord::User, "Email"},
    {"USER_PAIGER", "U_PAIGER", TagRecord::User, "Pager"},
    {"CARELIABLE_TITLE", "C_TITLE", TagRecord::Careliable, "Title"},
    {"CARELIABLE_INITIAL", "C_INITIAL", TagRecord::Careliable, "Initial"},
    {"CARELIABLE_PHONENUMBER", "C_PHONENUMBER", TagRecord::Careliable, "PhoneNumber"},
    {"CARELIABLE_MOBILEPHONE", "C_MOBILEPHONE", TagRecord::Careliable, "MobilePhone"},
    {"CARELIABLE_EMAIL", "C_EMAIL", TagRecord::Careliable, "Email"},
    {"CARELIABLE_PAIGER", "C_PAIGER", TagRecord::Careliable, "Pager"},
    {"UNIT_NAME", nullptr, TagRecord::Unit, "Name"},
    {"UNIT_ADDRESS1", nullptr, TagRecord::Unit, "Address1"},
    {"UNIT_ADDRESS2", nullptr, TagRecord::Unit, "Address2"},
    {"UNIT_ZIPCODE", nullptr, TagRecord::Unit, "ZipCode"},
    {"UNIT_CITY", nullptr, TagRecord::Unit, "City"},
    {"UNIT_COUNTRY", nullptr, TagRecord::Unit, "Country"},
    {"UNIT_STATE", nullptr, TagRecord::Unit, "State"},
    {"UNIT_PHONENUMBER", nullptr, TagRecord::Unit, "PhoneNumber"},
    {"UNIT_FAXNUMBER", nullptr, TagRecord::Unit, "FaxNumber"},
    {"UNIT_EMAIL", nullptr, TagRecord::Unit, "Email"},
    {"UNIT_HOMEPAGE", nullptr, TagRecord::Unit, "HomePage"},
    {"UNIT_EID", nullptr, TagRecord::Unit, "Eid"},
};

// The documented tags, in the order LIST_OF_TAGS gives them (some have no value of their own).
constexpr const char* kListOfTags[] = {
    "<#USER_NAME>",
    "<#USER_ID>",
    "<#USER_CODENUMBER>",
    "<#USER_ADMINLEVEL>",
    "<#USER_LOGINNAME>",
    "<#USER_TITLE>",
    "<#USER_INITIAL>",
    "<#USER_PHONENUMBER>",
    "<#USER_MOBILEPHONE>",
    "<#USER_EMAIL>",
    "<#USER_PAIGER>",
    "<#CARELIABLE_NAME>",
    "<#CARELIABLE_CODENUMBER>",
    "<#CARELIABLE_ID>",
    "<#CARELIABLE_TITLE>",
    "<#CARELIABLE_INITIAL>",
    "<#CARELIABLE_PHONENUMBER>",
    "<#CARELIABLE_MOBILEPHONE>",
    "<#CARELIABLE_EMAIL>",
    "<#CARELIABLE_PAIGER>",
    "<#MESSAGE_DATE>",
    "<#MESSAGE_TIME>",
    "<#SOFTWARE_VER>",
    "<#SOFTWARE_NAME>",
    "<#SOFTWARE_EXENAME>",
    "<#PARTY_TYPE>",
    "<#PATIENT_NAME>",
    "<#PATIENT_BIRTHDATE>",
    "<#PATIENT_CODENUMBER>",
    "<#PATIENT_CODENUMBER_TYPE>",
    "<#PATIENT_ID>",
    "<#PATIENT_SEX>",
    "<#PATIENT_TITLE>",
    "<#PATIENT_NMARK>",
    "<#PATIENT_DECEASED>",
    "<#PATIENT_MARTIALSTATUS>",
    "<#PATIENT_INTERPRETERNEEDED>",
    "<#PATIENT_HOMEPHONE>",
    "<#PATIENT_MOBILEPHONE>",
    "<#PATIENT_EMAIL>",
    "<#PATIENT_WORKPHONE>",
    "<#PATIENT_ADDRESSPHON>",
    "<#PATIENT_CAREOF>",
    "<#PATIENT_ADDRESS1>",
    "<#PATIENT_ADDRESS2>",
    "<#PATIENT_ZIPCODE>",
    "<#PATIENT_CITY>",
    "<#PATIENT_DISTRICT>",
    "<#PATIENT_STATE>",
    "<#PATIENT_COUNTRY>",
    "<#PATIENT_CITYCODE>",
    "<#PATIENT_DISTRICTCODE>",
    "<#PATIENT_STATECODE>",
    "<#PATIENT_ADDRESSTYPE>",
    "<#PATIENT_ADDRESSPHONE>",
    "<#PATIENT_LANGUAGE>",
    "<#PATIENT_NATIONALITY>",
    "<#PATIENT_ACTIVEADDRESS_CAREOF>",
    "<#PATIENT_ACTIVEADDRESS_ADDRESS1>",
    "<#PATIENT_ACTIVEADDRESS_ADDRESS2>",
    "<#PATIENT_ACTIVEADDRESS_ZIPCODE>",
    "<#PATIENT_ACTIVEADDRESS_CITY>",
    "<#PATIENT_ACTIVEADDRESS_DISTRICT>",
    "<#PATIENT_ACTIVEADDRESS_STATE>",
    "<#PATIENT_ACTIVEADDRESS_COUNTRY>",
    "<#PATIENT_ACTIVEADDRESS_CITYCODE>",
    "<#PATIENT_ACTIVEADDRESS_DISTRICTCODE>",
    "<#PATIENT_ACTIVEADDRESS_STATECODE>",
    "<#PATIENT_ACTIVEADDRESS_ADDRESSTYPE>",
    "<#PATIENT_ACTIVEADDRESS_ADDRESSPHONE>",
    "<#UNIT_ID>",
    "<#UNIT_NAME>",
    "<#UNIT_ADDRESS1>",
    "<#UNIT_ADDRESS2>",
    "<#UNIT_ZIPCODE>",
    "<#UNIT_CITY>",
    "<#UNIT_COUNTRY>",
    "<#UNIT_STATE>",
    "<#UNIT_PHONENUMBER>",
    "<#UNIT_FAXNUMBER>",
    "<#UNIT_EMAIL>",
    "<#UNIT_HOMEPAGE>",
    "<#UNIT_DISTRICTNAME>",
    "<#UNIT_DISTRICTNAME>",
    "<#UNIT_COUNTYNAME>",
    "<#UNIT_CONTYCODE>",
    "<#UNIT_EID>",
    "<#JOURNAL_ID>",
    "<#JOURNAL_NAME>",
    "<#JOURNAL_STATUS>",
    "<#JOURNAL_ALLOWEDIT>",
    "<#JOURNAL_ALLOWNEW>",
    "<#Qor_STATUS>",
    "<#WINDOW_TEMPDIR>",
    "<#WINDOW_TEMPFILENAME.xxx>",
    "<#WINDOW_TEMPFILENAMEANDDIR.xxx>",
    "<#REGIST.key.name >",
    "<#DOCVER>",
    "<#FACADE>",
    "<#USER_CODESYS.xxxx>",
    "<#CARELIABLE_CODESYS.xxxx>",
    "<#PATIENT_CODESYS.xxxx>",
};

bool NameMatches(const QString& tagName, const char* name, const char* shortName)
{
    return tagName == QLatin1String(name) || (shortName && tagName == QLatin1String(shortName));
}

// A value that cannot be produced; the tag becomes "Err:" and its name.
class ETagValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString DocVersionOf(const QString& stateText)
{
    const qsizetype open = stateText.indexOf(QLatin1String("<DOCVER>"));
    const qsizetype close = stateText.indexOf(QLatin1String("</DOCVER>"));
    if (open < 0 || close < 0)
        return QString();
    const qsizetype start = open + 8;
    return close > start ? stateText.mid(start, close - start) : QString();
}

QString FieldText(const DataSet& rows, const char* fieldName)
{
    if (rows.Eof())
        return QString();
    const Field& field = rows.FieldByName(QString::fromLatin1(fieldName));
    if (QLatin1String(fieldName) == QLatin1String("InterpreterNeeded") || QLatin1String(fieldName) == QLatin1String("Deceased"))
        return field.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    return field.AsString();
}

// Temporary-file extensions come from templates: letters and digits only.
bool IsPlainExtension(const QString& extension)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{0,10}$"));
    return plain.match(extension).hasMatch();
}

QString TempFolder()
{
    return GetUserTempDir();
}

} // namespace

TdaDataPars::TdaDataPars() = default;

QString TdaDataPars::ListOfTags()
{
    QString list;
    for (const char* line : kListOfTags)
        list += QLatin1String(line) + QStringLiteral("\r\n");
    return list;
}

bool TdaDataPars::LoadState(const QString& stateText)
{
    const QString version = DocVersionOf(stateText);
    if (version != QLatin1String(kStateDocVersion)) {
        if (OnNotice)
            OnNotice(QStringLiteral("ERROR, Parser ver:1.04 ,XMLDoc ver:") + version);
        return false;
    }
    m_document.emplace(XmlDocument::ParseText(stateText));
    m_facade.SetTicket(Ticket());
    m_facade.SetServer(Facade());
    return true;
}

QString TdaDataPars::Element(const QString& path) const
{
    if (!m_document)
        return QString();
    XmlNode node = m_document->Root();
    for (const QString& step : path.split(u'/')) {
        node = node.FirstChildElement(step);
        if (node.IsNull())
            return QString();
    }
    return node.Text();
}

int TdaDataPars::IntElement(const QString& path) const
{
    bool ok = false;
    const int value = Element(path).trimmed().toInt(&ok);
    if (!ok)
        throw ETagValueError("not a whole number");
    return value;
}

QString TdaDataPars::Ticket() const
{
    return Element(QStringLiteral("HEAD/TICKET"));
}

QString TdaDataPars::Facade() const
{
    return Element(QStringLiteral("HEAD/FACADE"));
}

QString TdaDataPars::Parse(const QString& text)
{
    return ParseTags(
        text, QStringLiteral("<#"), QStringLiteral(">"), u'.',
        [this](const QString& name, const QString& param, QString& replace, bool&) { ResolveTag(name, param, replace); },
        QString::fromLatin1(kNotHandled));
}

void TdaDataPars::ResolveTag(const QString& tagName, const QString& tagParam, QString& replaceText)
{
    try {
        if (std::optional<QString> value = StateValue(tagName))
            replaceText = *value;
        else if (std::optional<QString> facadeValue = FacadeValue(tagName))
            replaceText = *facadeValue;
        else if (std::optional<QString> workstationValue = WorkstationValue(tagName, tagParam))
            replaceText = *workstationValue;
        else if (std::optional<QString> code = CodeValue(tagName, tagParam))
            replaceText = *code;
        else if (tagName == QLatin1String("DOCVER"))
            replaceText = QString::fromLatin1(kStateDocVersion);
        else if (tagName == QLatin1String("INTSRVVER"))
            replaceText = OnGetVersion ? OnGetVersion() : QStringLiteral("No version");
        else if (tagName == QLatin1String("LIST_OF_TAGS"))
            replaceText = ListOfTags();
    } catch (const std::exception& error) {
        qCWarning(lcDataPars).noquote() << "The template variable" << tagName << "has no value:" << error.what();
        replaceText = QStringLiteral("Err:") + tagName;
        return;
    }
    if (replaceText == QLatin1String(kNotHandled))
        replaceText.clear();
}

std::optional<QString> TdaDataPars::StateValue(const QString& tagName) const
{
    if (tagName == QLatin1String("PARTY_TYPE")) {
        const XmlNode party = m_document ? m_document->Root().FirstChildElement(QStringLiteral("PARTY")) : XmlNode();
        return party.IsNull() ? QString() : party.Attribute(QStringLiteral("type"));
    }
    if (tagName == QLatin1String("SOFTWARE_PATH")) {
        const QString exeName = Element(QStringLiteral("HEAD/SOFTWARE/EXENAME"));
        const qsizetype cut = std::max({exeName.lastIndexOf(u'\\'), exeName.lastIndexOf(u':'), exeName.lastIndexOf(u'/')});
        return exeName.left(cut + 1);
    }
    for (const StateTag& tag : kStateTags) {
        if (!NameMatches(tagName, tag.name, tag.shortName))
            continue;
        const QString path = QString::fromLatin1(tag.path);
        switch (tag.kind) {
        case StateTag::Integer:
            return QString::number(IntElement(path));
        case StateTag::Boolean: {
            const QString value = Element(path).trimmed().toLower();
            if (value == QLatin1String("true") || value == QLatin1String("1"))
                return QStringLiteral("True");
            if (value == QLatin1String("false") || value == QLatin1String("0"))
                return QStringLiteral("False");
            throw ETagValueError("not a Boolean");
        }
        case StateTag::Text:
            return Element(path);
        }
    }
    return std::nullopt;
}

std::optional<QString> TdaDataPars::FacadeValue(const QString& tagName)
{
    for (const FacadeTag& tag : kFacadeTags) {
        if (!NameMatches(tagName, tag.name, tag.shortName))
            continue;
        switch (tag.record) {
        case TagRecord::Patient:
            return FieldText(m_facade.GetPatient(IntElement(QStringLiteral("PARTY/PATIENT/ID"))), tag.field);
        case TagRecord::PatientAddress:
            return FieldText(m_facade.GetPatientAddress(IntElement(QStringLiteral("PARTY/PATIENT/ID"))), tag.field);
        case TagRecord::User:
            return FieldText(m_facade.GetUser(IntElement(QStringLiteral("HEAD/USER/ID"))), tag.field);
        case TagRecord::Careliable:
            return FieldText(m_facade.GetCareliable(IntElement(QStringLiteral("PARTY/CARELIABLE/ID"))), tag.field);
        case TagRecord::Unit:
            return FieldText(m_facade.GetUnit(IntElement(QStringLiteral("HEAD/UNIT/ID"))), tag.field);
        }
    }
    return std::nullopt;
}

std::optional<QString> TdaDataPars::WorkstationValue(const QString& tagName, const QString& tagParam)
{
    if (tagName == QLatin1String("WINDOW_TEMPDIR"))
        return TempFolder();
    if (tagName == QLatin1String("WINDOW_TEMPFILENAME"))
        return GetTempFileName(tagParam, false);
    if (tagName == QLatin1String("WINDOW_TEMPFILENAMEANDDIR"))
        return GetTempFileName(tagParam, true);
    if (tagName == QLatin1String("Qor_APPDATAPATH"))
        return GetUserAppDataDir();
    return std::nullopt;
}

std::optional<QString> TdaDataPars::CodeValue(const QString& tagName, const QString& codeSystem)
{
    if (tagName == QLatin1String("PATIENT_CODESYS"))
        return m_facade.GetPatientCode(codeSystem, IntElement(QStringLiteral("PARTY/PATIENT/ID")));
    if (tagName == QLatin1String("USER_CODESYS"))
        return m_facade.GetUserCode(codeSystem, IntElement(QStringLiteral("HEAD/USER/ID")));
    if (tagName == QLatin1String("CARELIABLE_CODESYS"))
        return m_facade.GetCareliableCode(codeSystem, IntElement(QStringLiteral("PARTY/CARELIABLE/ID")));
    if (tagName == QLatin1String("UNIT_CODESYS"))
        return m_facade.GetUnitCode(codeSystem, IntElement(QStringLiteral("HEAD/UNIT/ID")));
    return std::nullopt;
}

// Both temporary-file tags share the one name made last, for as long as they ask for its
// extension; a name without extension is not kept. The file is made in the temporary folder; without folder the tag gives its
// name.
QString TdaDataPars::GetTempFileName(const QString& extension, bool withFolder)
{
    if (!IsPlainExtension(extension))
        throw ETagValueError("bad extension");
    if (m_lastTempExt.isEmpty() || m_lastTempName.isEmpty() || m_lastTempExt != extension) {
        static quint32 counter = 0;
        const QDir folder(TempFolder());
        QString name;
        do {
            name = QString::number(++counter, 16).rightJustified(8, u'0').toUpper() + u'.' + extension;
        } while (folder.exists(name));
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw ETagValueError("temporary file");
        m_lastTempExt = extension;
        m_lastTempName = name;
    }
    return withFolder ? TempFolder() + m_lastTempName : m_lastTempName;
}

} // namespace qor
