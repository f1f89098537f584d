#pragma once

#include "RegisterImport.h"
#include "ZVDialogForms.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace qor {

enum EnumImportMode : int { imNormal = 0, imAuto = 1, imHidden = 2 };

class TFormRegImport;
class TTermImporter;

// How the dialog lists and imports one register element. A register without an import
// routine, or one its routine refuses, is listed unchecked and cannot be chosen.
struct TRegisterRoutine {
    using CaptionOf = std::function<QString(TFormRegImport& form, const TRegisterItem& item)>;
    using Import = std::function<void(TFormRegImport& form, const TRegisterItem& item)>;
    using Refused = std::function<bool(TFormRegImport& form, const TRegisterItem& item)>;

    QString element;
    QString label;
    CaptionOf caption; // empty: the label alone
    Import import;
    Refused refused = {}; // empty: every element of the register can be chosen
};

// The routine of an element name (exact case); nullptr for a name the dialog does not import.
const TRegisterRoutine* RegisterRoutineOf(const QString& elementName);

// "Import register": the registers of one loaded file, each imported through its routine.
class TFormRegImport : public TZVResizeForm {
    Q_OBJECT
public:
    explicit TFormRegImport(QWidget* parent = nullptr);
    ~TFormRegImport() override;

    void SetSession(const QString& ticket) { m_session = ticket; }
    void SetServer(const QString& name) { m_server = name; }
    void SetJournalTypeID(int id) { m_journalTypeId = id; }
    void SetImportMode(EnumImportMode mode) { m_importMode = mode; }
    const QString& Session() const { return m_session; }
    const QString& Server() const { return m_server; }
    int JournalTypeID() const { return m_journalTypeId; }
    EnumImportMode ImportMode() const { return m_importMode; }

    // Loads and validates the file; a file that fails throws and leaves the dialog as it was.
    void LoadFile(const QString& fileName);
    // One line per register of the file, in its order; "Unknown import type. (%s)" for an
    // element the dialog does not know.
    void ListRegisters();
    // Imports every checked register in list order, then closes the dialog. Errors reach the
    // caller and leave Import disabled.
    void ButtonImportClick();
    // The text on the progress label, unless the import is hidden.
    void ShowProgress(const QString& text);
    // The dialog's term cache and the term import over it.
    TTermImporter& TermImporter();

private:
    void ImportClicked();

    QString m_session;
    QString m_server;
    int m_journalTypeId = 0;
    EnumImportMode m_importMode = imNormal;
    TZVRegisterImport m_engine;
    std::unique_ptr<TTermImporter> m_termImporter;

    QListWidget* lbRegister;
    QLabel* LabelProgress;
    QPushButton* ButtonImport;
};

// Imports a register file into the server: imNormal asks for the file and shows the dialog,
// imAuto shows it and imports at once, imHidden imports without a window and lets errors reach
// the caller. True when an automatic or hidden import ran to its end.
bool ImportRegisterFile(const QString& session, const QString& server, int journalTypeId, EnumImportMode importMode,
                        QString fileName);

} // namespace qor
