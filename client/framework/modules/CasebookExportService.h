#pragma once

#include "Error.h"
#include "InstalledService.h"

#include <QList>
#include <QString>
#include <QUuid>

class QWidget;

namespace qor {

// One patient of a casebook export: the patient and, for a school export, the pupil's school
// attendance, for a child care export the centre registration; 0 or null where none is given.
struct TCasebookExportRecord {
    int PatientID = 0;
    int AttendanceID = 0;
    QUuid ItemID;

    bool operator==(const TCasebookExportRecord&) const = default;
};

// The casebook export dialog ("Send / print casebook"), installed by the shell, for the overviews
// that send the casebooks of their patients: export kind "S" (school) or "C" (child care).
class CasebookExportService {
public:
    virtual ~CasebookExportService() = default;

    // Shows the dialog modally for the records. Facade errors pass out.
    virtual void ShowCasebookExport(QWidget* owner, const QString& exportKind, const QList<TCasebookExportRecord>& records) = 0;
};

// Returns the service it replaces.
inline CasebookExportService* InstallCasebookExportService(CasebookExportService* service)
{
    return InstalledService<CasebookExportService>::Install(service);
}

// The installed service; qor::Exception without one.
inline CasebookExportService& RequireCasebookExportService()
{
    CasebookExportService* service = InstalledService<CasebookExportService>::Get();
    if (!service)
        throw Exception(QStringLiteral("Sending casebooks is not available"));
    return *service;
}

} // namespace qor
