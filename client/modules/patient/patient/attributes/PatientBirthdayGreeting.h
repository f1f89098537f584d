#pragma once

#include "FacadeSession.h"

#include <QLatin1StringView>
#include <QString>

#include <memory>

namespace qor {

class TZVTempFile;

// The outside program that greets a patient on the birthday.
inline constexpr QLatin1StringView kBirthdayGreetingProgram{"happybday.exe"};
// The file in the user's data folder that notes the patients greeted today.
inline constexpr QLatin1StringView kBirthdayGreetingFile{"HBD.ini"};

// Starts the greeting program for a patient. The patient's photo goes to the program as a
// private temporary JPEG file, which lives as long as this object or until the next start.
class TPatientBirthdayGreeting {
public:
    // programFolder: the folder of the greeting program; empty: the running program's folder.
    explicit TPatientBirthdayGreeting(QString programFolder = QString());
    ~TPatientBirthdayGreeting();
    TPatientBirthdayGreeting(const TPatientBirthdayGreeting&) = delete;
    TPatientBirthdayGreeting& operator=(const TPatientBirthdayGreeting&) = delete;

    QString ProgramPath() const;
    bool BirthdayGreetingProgramExists() const;

    // Starts the program, without waiting, with "<birth date in the short date format>;<sex>"
    // ("F" when the sex is empty) and, when the patient has a photo, the photo file's path; then
    // records the greeting. Does nothing when the program is missing. A failing start is logged
    // only; facade and file errors pass out.
    void StartBirthdayGreeting(const FacadeSession& session, int patientId);

private:
    // The photo file, or nullptr when the patient has no photo.
    static std::unique_ptr<TZVTempFile> WritePhoto(const FacadeSession& session, int patientId);

    QString m_programFolder;
    std::unique_ptr<TZVTempFile> m_photo;
};

// Notes in the greeting file that the patient was greeted today: section "BirthDayFlag" holds
// "Date" (the short date format) and "<patient id>=True" for each patient greeted that day; a
// later day starts the section afresh.
void RecordBirthdayGreeting(int patientId);

} // namespace qor
