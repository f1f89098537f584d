#pragma once

#include "InstalledPrintout.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qor {

class IFrameDataServices;
class TSignedProgramFile;
class TZVModuleFrame;

// The texts the printout library is called with besides the pupils and the casebook.
QString PrintoutTitle();    // "Printed casebook"
QString PrintoutSections(); // thirty elements <i>1</i> ... <i>30</i>

// What "Run" prints: the pupil id list (",1203,1377,") and the chosen casebook (journal type id).
struct TPrintoutSelection {
    QString PupilIds;
    int CaseBook = 0;
};

// The casebook dialog: the chosen journal type id, -1 when cancelled.
using TChooseCaseBook = std::function<int()>;

// A row of a list frame as the selection sees it, in display order.
struct TPrintoutRow {
    bool Checked = false;
    bool Group = false;
    QString PupilId; // the pupil id cell as it stands; empty for note, contact and group rows
};
struct TPrintoutRows {
    QList<TPrintoutRow> Rows;
    int FocusedIndex = -1; // -1 when no row is focused
};

// The pupils of a list frame: the checked rows with a pupil id while a row is focused, else the
// focused pupil row. The casebook dialog is asked once, at the first pupil; nullopt when nothing
// is to be printed (no pupil, dialog cancelled or a casebook id of 0 or less).
std::optional<TPrintoutSelection> SelectListPupils(const TPrintoutRows& rows, const TChooseCaseBook& chooseCaseBook);
// The open casebook's patient, after the casebook dialog.
std::optional<TPrintoutSelection> SelectOpenPupil(int patientId, const TChooseCaseBook& chooseCaseBook);

// A frame's kind of casebook printout.
struct TExternalPrintoutKind {
    int TypeOfPrintout = 0;
    QString NotInstalledMessage;
};

// The print-casebook click of a frame: fetches the one installed library of the kind from the
// server, verifies its signature against the pinned key, loads it, lets the frame select the
// pupils and the casebook and calls "Run", then releases the library. The library's file goes
// into heldFile, which first frees the frame's previous one; the frame decides how long it keeps
// it. Messages go through the dialog service; facade errors pass to the caller.
class TExternalCasebookPrintout {
public:
    using TSelect = std::function<std::optional<TPrintoutSelection>()>;

    TExternalCasebookPrintout(TZVModuleFrame& frame, const IFrameDataServices& session, QByteArray publicKey);

    // True when "Run" was called.
    bool Print(const TExternalPrintoutKind& kind, const TSelect& select, std::unique_ptr<TSignedProgramFile>& heldFile);

private:
    TZVModuleFrame& m_frame;
    const IFrameDataServices& m_session;
    QByteArray m_publicKey;
};

} // namespace qor
