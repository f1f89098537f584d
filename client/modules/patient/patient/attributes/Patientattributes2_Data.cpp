/*
 * Classifies typed patient code numbers by rules loaded from the server, and sets up the data
 * module that shares this classifier with the patient pages. Classifying and finding a patient
 * both walk the loaded definitions in order through MatchDefinition and stop at the first that
 * accepts. Definitions are fetched on first need and kept, so the first such call goes to the
 * server. The module registers its frames and mini panels in its constructor, while summary and
 * print callbacks run later and read the session and patient at that moment. Both callbacks work
 * on the same summary object.
 */
#include "Patientattributes2_Data.h"

#include "CodeNumberTypeSource.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "PatientAddressFields.h"
#include "PatientAttributes2_Mini.h"
#include "PatientAttributes2_Mini_Comment.h"
#include "PatientAttributes2_Mini_Picture.h"
#include "PatientAttributes2_Mini_Relatives.h"
#include "PatientBirthdayGreeting.h"
#include "PatientCardPrintPanel.h"
#include "PatientCardView.h"
#include "PatientSummaryPreview.h"
#include "PatTypes.h"
#include "Patientattributes2_GetPatient.h"
#include "Patientattributes2_PatientAttributes.h"
#include "Patientattributes2_Settings.h"
#include "RefreshUserData.h"
#include "RegExpEval.h"
#include "SelectZip.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QLoggingCategory>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcPatientAttributes, "qor.patient.attributes")

// Sets the evaluator to run the rule over input.
void PrepareRule(TZVRegExpEval& eval, const QString& input, const QString& regExp, const QString& formula)
{
    eval.SetInput(input);
    eval.SetRegExp(regExp);
    eval.SetFormula(formula);
}

// False only when a check matches the number and evaluates to false.
bool PassesChecks(const TCodeNumberDefinition& definition, const QString& normalized)
{
    // One evaluator serves all checks, since PrepareRule replaces input, pattern and formula each
    // time. With three checks where the first does not match, the second gives true and the third
    // gives false, the number is rejected at the third.
    TZVRegExpEval eval;
    for (int index = 0; index < definition.CheckCount(); ++index) {
        const TCodeNumberCheck check = definition.Check(index);
        PrepareRule(eval, normalized, check.RegCheck(), check.EvalCheck());
        bool passed = true;
        if (eval.EvalBoolean(passed) && !passed)
            return false;
    }
    return true;
}

// Turns both the empty marker and a value that cannot be converted into a null date, so callers
// only need to test isValid().
QDate DateOfOleDate(double value)
{
    if (value == kEmptyDate)
        return {};
    try {
        return OleDateToDateTime(value).date();
    } catch (const Exception&) {
        return {};
    }
}

const QString kZipCode = PatientAddressFields::kZipCode;
const QString kDistrict = PatientAddressFields::kDistrict;

} // namespace

// --- TPatCodeNumber ---

bool TPatCodeNumber::Validate()
{
    // The copy is needed: Classify takes its text by reference and clears m_text first, so passing
    // m_text itself would classify an empty text.
    const QString text = m_text;
    Classify(text);
    return m_kind != kCodeNumberKindInvalid;
}

void TPatCodeNumber::Classify(const QString& text)
{
    m_text.clear();
    m_valid = false;
    // This kind stands unless a definition accepts the text. An empty text stays "B" because
    // MatchDefinition refuses it for every definition, although the definitions are still loaded.
    m_kind = text.isEmpty() ? QString(kCodeNumberKindBlank) : QString(kCodeNumberKindInvalid);
    for (const TCodeNumberDefinition& definition : LoadedDefinitions()) {
        QString normalized;
        if (!MatchDefinition(text, definition, normalized))
            continue;
        // The first accepting definition decides, whatever follows it. If a search-only definition
        // and then an ordinary one would both accept the text, the kind is "ReadOnly", m_text
        // stays empty and the ordinary one is not tried.
        if (definition.SearchOnly())
            m_kind = kCodeNumberKindReadOnly;
        else
            Accept(definition, normalized);
        return;
    }
}

bool TPatCodeNumber::FindPatient(const QString& codeNumber, int& patientId)
{
    patientId = -1;
    for (const TCodeNumberDefinition& definition : LoadedDefinitions()) {
        QString normalized;
        if (!MatchDefinition(codeNumber, definition, normalized))
            continue;
        // Search-only definitions count here too, unlike in Classify where they give no valid
        // number. If the server finds no patient for this normalised number, the search ends
        // without trying later definitions.
        const std::unique_ptr<DataSet> patients = FacadeProxy::Call(SessionFrameData().Facade(),
                                                                    GetPatientFacade::FindByCodeNumber, normalized);
        if (patients->IsEmpty())
            return false;
        patients->First();
        patientId = patients->FieldByName(QStringLiteral("PatientID")).AsInteger();
        return true;
    }
    return false;
}

void TPatCodeNumber::Accept(const TCodeNumberDefinition& definition, const QString& normalized)
{
    m_kind = kCodeNumberKindValid;
    m_text = normalized;
    m_valid = true;
    // Both calls clear their target before evaluating, so a valid number that yields no date or
    // sex also removes what an earlier number left behind. Their results are ignored because
    // neither is required for a valid number.
    BirthDate(definition, normalized, m_derivedBirthDate);
    Sex(definition, normalized, m_derivedSex);
}

// Adds to the lists without clearing them, so calling this twice would hold every definition
// twice; LoadedDefinitions guards against that.
void TPatCodeNumber::LoadDefinitions()
{
    DataSet rows;
    CallInto(rows, SessionFrameData().Facade(), GetPatientFacade::GetCodeNumberTypes);
    for (const TCodeNumberTypeRow& row : CodeNumberTypeRowsOf(rows)) {
        try {
            TCodeNumberDocument document = LoadCodeNumberDefinition(row.name, row.searchOnly, row.definition);
            // The root is taken before the document is moved away. The document is then kept in
            // m_documents, because the definition depends on it staying alive.
            m_definitions.append(document.Root());
            m_documents.push_back(std::move(document));
        } catch (const Exception& error) {
            qCWarning(lcPatientAttributes) << "Code-number type" << row.name << "left out:" << error.Message();
        }
    }
}

const QList<TCodeNumberDefinition>& TPatCodeNumber::LoadedDefinitions()
{
    // An empty list counts as not loaded. If the server has no definitions, or none could be read,
    // each call asks the server again.
    if (m_definitions.isEmpty())
        LoadDefinitions();
    return m_definitions;
}

bool TPatCodeNumber::MatchDefinition(const QString& text, const TCodeNumberDefinition& definition, QString& normalized)
{
    if (text.isEmpty())
        return false;
    TZVRegExpEval eval;
    PrepareRule(eval, text, definition.RegCodeNumber(), definition.GetCodeNumber());
    QString number;
    if (!eval.EvalString(number) || number.isEmpty())
        return false;
    // Set before the checks run, so it holds a number even when a check then rejects it. Callers
    // must go by the return value.
    normalized = number;
    return PassesChecks(definition, number);
}

bool TPatCodeNumber::BirthDate(const TCodeNumberDefinition& definition, const QString& normalized, QDate& date)
{
    date = QDate();
    TZVRegExpEval eval;
    PrepareRule(eval, normalized, definition.RegBirthDate(), definition.GetBirthDate());
    // Starting from the empty marker means that an evaluation which succeeds without setting a
    // value still ends as a null date.
    double value = kEmptyDate;
    if (!eval.EvalDate(value))
        return false;
    date = DateOfOleDate(value);
    return date.isValid();
}

bool TPatCodeNumber::Sex(const TCodeNumberDefinition& definition, const QString& normalized, QString& sex)
{
    sex.clear();
    // A definition without a sex pattern derives no sex, and the evaluator is not run.
    if (definition.RegSex().isEmpty())
        return false;
    TZVRegExpEval eval;
    PrepareRule(eval, normalized, definition.RegSex(), definition.GetSex());
    return eval.EvalString(sex);
}

// --- TZVPatientattributes2Data ---

TZVPatientattributes2Data::TZVPatientattributes2Data(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus), m_greeting(std::make_unique<TPatientBirthdayGreeting>())
{
    SetCaption(tr("Patient"));
    SetOrgImageIndex(kModuleImageIndex);
    AddFrames();
}

// Defined here, where TPatientBirthdayGreeting is a complete type; the header only declares it,
// and unique_ptr needs the full type to delete it.
TZVPatientattributes2Data::~TZVPatientattributes2Data() = default;

QString TZVPatientattributes2Data::AddressTypeText(int number)
{
    switch (number) {
    case 1:
        return tr("Work");
    case 2:
        return tr("Summer address");
    case 3:
        return tr("Temporary");
    case 4:
        return tr("Previous address");
    case 5:
        return tr("Other");
    case 6:
        return tr("Unspecified");
    default:
        return {};
    }
}

bool TZVPatientattributes2Data::LookupZipCode(DataSet& dataSet, const QString& zip, bool onlyWhenChanged)
{
    // Compares the text exactly, so leaving an unchanged zip field opens no lookup and does not
    // put the row in edit mode.
    if (onlyWhenChanged && dataSet.FieldByName(kZipCode).AsString() == zip)
        return false;
    TZVSelectZip lookup;
    lookup.SetZipCode(zip);
    if (!lookup.Execute())
        return false;
    dataSet.Edit();
    // Writes the zip code of the place taken, which can differ from the one passed in.
    dataSet.FieldByName(kZipCode).SetAsString(lookup.ZipCode());
    dataSet.FieldByName(PatientAddressFields::kCity).SetAsString(lookup.City());
    dataSet.FieldByName(PatientAddressFields::kState).SetAsString(lookup.State());
    // This one field stands for all four: a dataset with a district field must also have the three
    // code fields.
    if (dataSet.FindField(kDistrict)) {
        dataSet.FieldByName(kDistrict).SetAsString(lookup.District());
        dataSet.FieldByName(PatientAddressFields::kCityCode).SetAsString(lookup.CityCode());
        dataSet.FieldByName(PatientAddressFields::kStateCode).SetAsString(lookup.StateCode());
        dataSet.FieldByName(PatientAddressFields::kDistrictCode).SetAsString(lookup.DistrictCode());
    }
    dataSet.Post();
    return true;
}

bool TZVPatientattributes2Data::FindPatientByCodeNumber(const QString& codeNumber, int& patientId)
{
    return m_codeNumbers.FindPatient(codeNumber, patientId);
}

void TZVPatientattributes2Data::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    frames.AddFrame<TZVPatientattributesSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmPatientattributesGetPatient>(TModuleCommand::mcGetPatient);
    frames.AddFrame<TfrmPatientattributes2PatientAttributes>(TModuleCommand::mcPatAttributes);
    frames.AddFramePart<TPatientCardView>(TModuleCommand::mcPatientPreView,
                                          [this](TPatientCardView& view) { WritePatientSummary(view); });
    frames.AddFramePart<TPatientCardPrintPanel>(TModuleCommand::mcPatAttribPrint,
                                                [this](TPatientCardPrintPanel& panel) { AddPrintData(panel); });

    frames.SetMiniPanelContainers({ContainerType::ctCasebook, ContainerType::ctPatientAdm});
    // Variants "0", "2" and "3" share one panel class, so a change to that class affects all three
    // panels.
    frames.AddMiniPanel<TfrmPatientAttributes2Mini>(QStringLiteral("0"), tr("Patient"));
    frames.AddMiniPanel<TfrmPatientAttributes2MiniRelatives>(QStringLiteral("1"), tr("Relatives"));
    frames.AddMiniPanel<TfrmPatientAttributes2Mini>(QStringLiteral("2"), tr("Family doctor"));
    frames.AddMiniPanel<TfrmPatientAttributes2Mini>(QStringLiteral("3"), tr("Patient codes"));
    frames.AddMiniPanel<TfrmPatientAttributes2MiniPictures>(QStringLiteral("4"), tr("Picture"), QSize(100, 150));
    frames.AddMiniPanel<TfrmPatientAttributes2MiniComment>(QStringLiteral("5"), tr("Comments"));
}

void TZVPatientattributes2Data::AddPrintData(TPatientCardPrintPanel& panel)
{
    m_summary.AddPrintData(SessionFrameData().Facade(), PartyPatientID(), panel, panel.ReportManager());
}

void TZVPatientattributes2Data::WritePatientSummary(TPatientCardView& view)
{
    const FacadeSession session = SessionFrameData().Facade();
    // The summary must be loaded before the preview writes from it. The preview also gets the
    // module's own classifier, so definitions already loaded are reused for relatives' numbers.
    m_summary.Load(session, PartyPatientID());
    TPatientSummaryPreview(m_summary, m_codeNumbers, session).Write(view, Party()->Patient());
}

void TZVPatientattributes2Data::StartMessages()
{
    TZVdaModule::StartMessages();
    // The order matters: without a patient ID, neither the greeting program nor the patient's
    // birth date is looked at.
    if (PartyPatientID() <= 0 || !m_greeting->BirthdayGreetingProgramExists() ||
        !IsBirthdayToday(Party()->Patient().BirthDate().date()))
        return;
    // The greeting never keeps a casebook from opening.
    try {
        m_greeting->StartBirthdayGreeting(SessionFrameData().Facade(), PartyPatientID());
    } catch (const Exception& error) {
        qCWarning(lcPatientAttributes) << "Birthday greeting not started:" << error.Message();
    }
}

void TZVPatientattributes2Data::SetBirthdayGreetingFolder(const QString& folder)
{
    // Replaces the greeting object, so the folder applies from the next StartMessages call.
    m_greeting = std::make_unique<TPatientBirthdayGreeting>(folder);
}

bool RegisterPatientAttributesModule()
{
    return RegisterModule<TZVPatientattributes2Data, ModuleService<PatientUpdateDialog, TRefreshUserDataDialog>>();
}

} // namespace qor
