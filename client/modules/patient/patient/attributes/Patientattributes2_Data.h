#pragma once

#include "CodeNumberDefinition.h"
#include "PatientSummaryData.h"
#include "ZVdaModule.h"

#include <QDate>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace qor {

class DataSet;
class TPatientBirthdayGreeting;
class TPatientCardPrintPanel;
class TPatientCardView;

// The kinds TPatCodeNumber::Kind() gives.
inline constexpr QLatin1StringView kCodeNumberKindBlank{"B"};           // the text was empty
inline constexpr QLatin1StringView kCodeNumberKindValid{"C"};           // a definition accepted it
inline constexpr QLatin1StringView kCodeNumberKindReadOnly{"ReadOnly"}; // only a search-only one did
inline constexpr QLatin1StringView kCodeNumberKindInvalid{"FEL"};       // no definition accepted it

// Classifies a typed code number against the server's code-number definitions, tried in the
// server's order. A definition accepts a text when its RegCodeNumber matches and GetCodeNumber
// yields the normalised number; a check then rejects it only when its RegCheck matches that
// number and EvalCheck gives false. The definitions are loaded once, with the frame data's server
// and ticket, the first time an operation needs them.
class TPatCodeNumber {
public:
    // No definitions, nothing classified, no derived birth date or sex.
    TPatCodeNumber() = default;
    TPatCodeNumber(const TPatCodeNumber&) = delete;
    TPatCodeNumber& operator=(const TPatCodeNumber&) = delete;

    void SetText(const QString& text) { m_text = text; }
    // Classifies Text(); true unless no definition accepted it.
    bool Validate();
    // Text(): the normalised number for kind "C", else empty. Valid(): kind "C". The derived
    // birth date and sex change only for kind "C".
    void Classify(const QString& text);
    // Appends the server's definitions in its order; a definition whose text does not read is left
    // out with a warning. Facade errors pass out.
    void LoadDefinitions();

    // Whether the definition accepts text, and its normalised number.
    static bool MatchDefinition(const QString& text, const TCodeNumberDefinition& definition, QString& normalized);
    // The birth date the definition derives from a normalised number; date is null without one.
    static bool BirthDate(const TCodeNumberDefinition& definition, const QString& normalized, QDate& date);
    // The sex text the definition derives from a normalised number; sex is empty without one.
    static bool Sex(const TCodeNumberDefinition& definition, const QString& normalized, QString& sex);

    // The patient with the number as normalised by the first definition that accepts it: true
    // with the first found patient's id; false with patientId -1 when no definition accepts the
    // number or no patient has it.
    bool FindPatient(const QString& codeNumber, int& patientId);

    // In the server's order; their documents live as long as this object. Not loaded by reading.
    const QList<TCodeNumberDefinition>& Definitions() const { return m_definitions; }
    // Loads the definitions when none are loaded yet.
    const QList<TCodeNumberDefinition>& LoadedDefinitions();

    const QString& Text() const { return m_text; }
    const QString& Kind() const { return m_kind; }
    bool Valid() const { return m_valid; }
    // Null until a classification of kind "C" derived one.
    QDate DerivedBirthDate() const { return m_derivedBirthDate; }
    const QString& DerivedSex() const { return m_derivedSex; }

private:
    void Accept(const TCodeNumberDefinition& definition, const QString& normalized);

    QString m_text;
    QString m_kind;
    std::vector<TCodeNumberDocument> m_documents;
    QList<TCodeNumberDefinition> m_definitions;
    bool m_valid = false;
    QDate m_derivedBirthDate;
    QString m_derivedSex;
};

// The values of the module notification (1039) the module's pages post through the data module;
// the mini panels refresh on them.
namespace PatientAttributesNotify {
inline constexpr int kPersonalData = 0; // personal data and domicile address
inline constexpr int kRelatives = 1;
inline constexpr int kFamilyDoctor = 2;
inline constexpr int kPatientCodes = 3;
inline constexpr int kPhoto = 4;
inline constexpr int kComment = 5;
inline constexpr int kOtherAddresses = 6;
} // namespace PatientAttributesNotify

// The data module of the patient attributes module: no actions, menus or navigator entries; it
// makes the module's frames (settings page, patient search page) and serves the module's pages
// with the code-number classifier, the address-type names, the zip-code lookup and the patient
// lookup by code number.
class TZVPatientattributes2Data : public TZVdaModuleOf<TZVPatientattributes2Data> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miPatAttributes;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextPatientSearch |
                                                           kContextCasebook | kContextPatientAdm | kContextPatientAttributes;
    // The index of the module's picture in the 32-pixel module images.
    static constexpr int kModuleImageIndex = 40;

    // Caption "Patient". Frames by command kind: mcSettings the settings page, mcGetPatient the
    // patient search page, mcPatAttributes the patient card's attributes frame; mcPatientPreView
    // writes the patient summary into the card view the caller brings, mcPatAttribPrint adds the
    // summary's datasets to the print panel's report manager (no frame back for those two).
    // Mini panels, only in casebook and patient administration containers: "0" Patient,
    // "1" Relatives, "2" Family doctor, "3" Patient codes, "4" Picture (100 wide, 150 high),
    // "5" Comments; another variant gets the patient panel.
    explicit TZVPatientattributes2Data(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVPatientattributes2Data() override;

    TPatCodeNumber& CodeNumbers() { return m_codeNumbers; }

    // 1 "Work", 2 "Summer address", 3 "Temporary", 4 "Previous address", 5 "Other",
    // 6 "Unspecified"; "" for any other number (0 is the domicile address).
    static QString AddressTypeText(int number);
    // Fills the current row's ZipCode, City and State, and with a "District" field also District,
    // CityCode, StateCode and DistrictCode, from the place the zip-code register gives for zip
    // (the user chooses among several), and posts the row. False, the row unchanged, when
    // onlyWhenChanged and the row already holds zip, or when no place was taken.
    bool LookupZipCode(DataSet& dataSet, const QString& zip, bool onlyWhenChanged);
    // TPatCodeNumber::FindPatient with the module's classifier.
    bool FindPatientByCodeNumber(const QString& codeNumber, int& patientId);

    // Then, on the birthday of the party's patient and with the greeting program beside the
    // client, the birthday greeting.
    void StartMessages() override;

    // Where the birthday greeting program is looked for; the running program's folder by default.
    void SetBirthdayGreetingFolder(const QString& folder);

private:
    void AddFrames();
    void WritePatientSummary(TPatientCardView& view);
    void AddPrintData(TPatientCardPrintPanel& panel);

    TPatCodeNumber m_codeNumbers;
    TPatientSummaryData m_summary;
    std::unique_ptr<TPatientBirthdayGreeting> m_greeting;
};

// Installs TRefreshUserDataDialog as the patient update dialog unless one is installed and adds the
// module's class to the process's registry once; true when the class was added.
bool RegisterPatientAttributesModule();

} // namespace qor
