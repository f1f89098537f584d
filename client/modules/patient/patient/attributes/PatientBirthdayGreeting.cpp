/*
 * Starts an outside greeting program for a patient and notes the greeting in an ini file.
 * StartBirthdayGreeting builds the arguments from the patient's row, adds a temporary photo file
 * if there is a photo, launches the program detached, and calls RecordBirthdayGreeting. The photo
 * file belongs to the object, because the program may read it after the call has returned; the
 * object should therefore outlive that reading.
 */
#include "PatientBirthdayGreeting.h"

#include "AppFolders.h"
#include "Clock.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "IniFile.h"
#include "PatTypes.h"
#include "ZVTempFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcBirthdayGreeting, "qor.patient.attributes.greeting")

const QString kFlagSection = QStringLiteral("BirthDayFlag");
const QString kDateKey = QStringLiteral("Date");

// "<birth date>;<sex>" of the patient row.
QString GreetingParameters(const DataSet& patient)
{
    const QDate birthDate = patient.FieldByName(EditPatientFacade::Fields::kBirthDate).AsDateTime().date();
    const QString sex = patient.FieldByName(EditPatientFacade::Fields::kSex).AsString().trimmed();
    // Birth date and sex form a single argument; a sex of blanks only is trimmed to nothing and
    // becomes "F".
    return DateToShortStr(false, birthDate.startOfDay()) + QLatin1Char(';') + (sex.isEmpty() ? QStringLiteral("F") : sex);
}

} // namespace

TPatientBirthdayGreeting::TPatientBirthdayGreeting(QString programFolder)
    : m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(programFolder))
{
}

// Defined here because TZVTempFile is only forward-declared in the header, and unique_ptr needs
// the complete type to delete the photo file.
TPatientBirthdayGreeting::~TPatientBirthdayGreeting() = default;

QString TPatientBirthdayGreeting::ProgramPath() const
{
    return QDir(m_programFolder).filePath(kBirthdayGreetingProgram);
}

bool TPatientBirthdayGreeting::BirthdayGreetingProgramExists() const
{
    // A folder of that name does not count.
    return QFileInfo(ProgramPath()).isFile();
}

void TPatientBirthdayGreeting::StartBirthdayGreeting(const FacadeSession& session, int patientId)
{
    if (!BirthdayGreetingProgramExists())
        return;
    const std::unique_ptr<DataSet> patient = FacadeProxy::Call(session, EditPatientFacade::GetPatientData, patientId);
    patient->First();
    QStringList arguments{GreetingParameters(*patient)};
    m_photo = WritePhoto(session, patientId);
    // The path is an argument of its own, so blanks in it do not split it.
    if (m_photo)
        arguments.append(m_photo->FileName());
    if (!QProcess::startDetached(ProgramPath(), arguments))
        qCWarning(lcBirthdayGreeting, "The birthday greeting program %s could not be started.", qUtf8Printable(ProgramPath()));
    RecordBirthdayGreeting(patientId);
}

std::unique_ptr<TZVTempFile> TPatientBirthdayGreeting::WritePhoto(const FacadeSession& session, int patientId)
{
    QByteArray jpeg = ReadPatientPhoto(session, patientId);
    if (jpeg.isEmpty())
        return nullptr;
    // The buffer reads straight from jpeg without a copy, so jpeg must stay alive and unchanged
    // until the file is written.
    QBuffer stream(&jpeg);
    stream.open(QIODevice::ReadOnly);
    auto file = std::make_unique<TZVTempFile>(QStringLiteral(".jpg"));
    file->WriteFromStream(stream);
    return file;
}

// The day of the entries is in the client's short date format; one that cannot be read counts
// as none.
void RecordBirthdayGreeting(int patientId)
{
    // Folder and file name are joined as they are, so the folder has to end with a separator.
    IniFile flags(GetUserAppDataDir() + kBirthdayGreetingFile);
    const QDate today = Today();
    QDate recorded;
    // The comparison only runs when the date could be read. With the 5th recorded, a call on the
    // 5th keeps the entries, and a call on the 6th erases them.
    if (!TryStrToDateFlexible(flags.ReadString(kFlagSection, kDateKey, QString()), recorded) || today > recorded) {
        // The date lies in the same section as the patients, so it must be written after the
        // erasing.
        flags.EraseSection(kFlagSection);
        flags.WriteString(kFlagSection, kDateKey, DateToShortStr(today));
    }
    const QString patientKey = QString::number(patientId);
    // A second greeting on the same day leaves the patient's entry as it is.
    if (!flags.ValueExists(kFlagSection, patientKey))
        flags.WriteString(kFlagSection, patientKey, QStringLiteral("True"));
    flags.UpdateFile();
}

} // namespace qor
