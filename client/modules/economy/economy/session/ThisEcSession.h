#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace qor {

class DataSet;
class IFrameDataServices;
class TZVOpenModuleCommand;
struct FacadeSession;

// The paying patient of a registration.
struct TPatientRecord {
    int PatientID = 0;
    QString Name, Identity, CodeNumberType, State, StateCode, Country, City, CityCode, District, DistrictCode, ZipCode, Address1,
        Address2, PhoneNumber, CareOf;
    quint8 AgeStatus = 0; // 0 none, 1 child, 2 elderly
};

// The paying relative.
struct TRelativeRecord {
    int RelativeID = 0;
    QString Name, State, Country, City, ZipCode, Address1, Address2, PhoneNumber, CareOf;
};

// The paying company, by its id in the address register.
struct TCompanyRecord {
    int AddressID = 0;
    QString Name, State, Country, City, ZipCode, Address1, Address2, PhoneNumber;
    bool IsPreset = false; // the company is the patient's default payer
};

// The working context of an economy view: economy module, cash register, the cash register's
// open session, the working date and the paying patient, relative and company. Facade calls go
// to the economy facade of the frame data's session; their errors pass out.
class TThisEcSession {
public:
    explicit TThisEcSession(IFrameDataServices& frameData);
    ~TThisEcSession();
    TThisEcSession(const TThisEcSession&) = delete;
    TThisEcSession& operator=(const TThisEcSession&) = delete;

    QDateTime WorkDate; // invalid: none chosen
    bool ClaimMode = false;
    QString EcModuleName;
    qint16 EcModuleID = 0;
    QString EcCashRegName;
    int EcCashRegID = 0;
    int UserID = 0;
    int TrSessionID = 0;
    bool IsOpen = false;
    QDateTime Start;
    TPatientRecord Patient;
    bool GroupRegistration = false;
    TRelativeRecord Relative;
    TCompanyRecord Company;

    DataSet& PatientRebates() const { return *m_patientRebates; }
    DataSet& PatientCodes() const { return *m_patientCodes; }
    DataSet& ModuleCodeRules() const { return *m_moduleCodeRules; }
    // Takes the module's code rules as answered by the server.
    void SetModuleCodeRules(std::unique_ptr<DataSet> rules);
    // Takes the patient's rebates as answered by the server.
    void SetPatientRebates(std::unique_ptr<DataSet> rebates);

    FacadeSession Facade() const;
    IFrameDataServices& FrameData() const { return m_frameData; }

    // Company.AddressID 0 and every company text empty; IsPreset stays.
    void ClearCompany();
    void ClearRelative();
    // The patient, relative and group flag cleared, the patient's rebates and codes emptied, the
    // company too when it was the patient's default payer.
    void ClearPatient();
    void ClearCashRegister();
    // The working date, today's date while none is chosen.
    QDate GetWorkDate() const;
    // Takes AddressID, EcModuleID, EcModuleName, AddressName, EcCashRegID, EcCashRegName and
    // SessionID from the command; false without an economy module, else the module's code rules
    // are loaded. Parameters that are no numbers count as absent.
    bool ReadCommandParams(const TZVOpenModuleCommand& command);
    // Joins the open session of the cash register (one log-on event per user) or opens a new one
    // carrying the cash balance and change fund of the last closed session.
    // The server refuses a second open session of a cash register (1103).
    void OpenSession(int userId);
    // The company of the address register as payer; nothing for an id of 0 or less, no company
    // for an id the register does not know.
    void SetCompany(int addressId, bool isPreset);
    // The patient's relative as payer; none for an id of 0 or less or one not the patient's.
    void SetRelative(int relativeId);
    // The patient as payer with the rebates and codes in the module (none without a module), the
    // default payer and the
    // age status (child up to and including childAge, elderly from elderlyAge; 0 switches a
    // status off; by year of birth or by whole years). With codesRequired 1 a patient whose
    // domicile lacks the state or district code is refused with a message and stays cleared.
    void LoadPatient(int patientId, int childAge, int elderlyAge, int codesRequired, bool ageByYearOfBirth);

private:
    IFrameDataServices& m_frameData;
    std::unique_ptr<DataSet> m_patientRebates;
    std::unique_ptr<DataSet> m_patientCodes;
    std::unique_ptr<DataSet> m_moduleCodeRules;
};

// The economy module of the unit's cash registers the user chooses (without a dialog when there
// is one); false without one or when the user cancels. The cash register is left as it is.
bool SelectEconomyModule(TThisEcSession& session);
// The cash register of the session's module the user chooses; one given by ecCashRegId above 0
// is located without a dialog (false when it is not the user's). One cash register is taken
// whatever was asked.
bool SelectCashRegister(TThisEcSession& session, int ecCashRegId);
// The agreement of the module the user chooses among the active ones (those with the company
// of addressId above 0); the dialog shows also for one. False, with ecContractId unchanged, when
// the user cancels or, after telling the user, when there is none.
bool SelectEcContract(const FacadeSession& session, int ecModuleId, int& ecContractId, int addressId);

// A summation type of an economy module; Mode 1: a summation is made for one cash register.
struct TEcSummationType {
    int EcSummationTypeID = 0;
    QString Name;
    int Mode = 0;
};
inline constexpr int kSummationPerCashRegister = 1;
// The active summation type of the module the user chooses (without a dialog when there is one);
// false, with type unchanged, when the user cancels or, after telling the user, when there is none.
bool SelectSummationType(const FacadeSession& session, int ecModuleId, TEcSummationType& type);

} // namespace qor
