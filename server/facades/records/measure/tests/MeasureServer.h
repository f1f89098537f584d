#pragma once

#include "CasebookWorld.h"
#include "FacadeSession.h"
#include "MeasureFacade.h"

#include <QDateTime>

namespace qor::test {

// The measure co-class, data rows and measure lists on a fresh database.
class MeasureServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// What a procedure to save holds; a null list for plain text.
struct ProcedureSpec {
    QDateTime date;
    QString name;
    QString code = {};
    QString comment = {};
    QVariant measureListId = {};
};

// Norrby writes and signs in "Primary care"; Söderby only reads it; Anna's initials are "AB". "Primary care" offers the
// active list m_wounds (folder "Wounds" with QB001 "Suture of wound" and QB002 "Dressing of
// wound", and QT020 "ECG recording" at the top) and the inactive list m_old; "School health"
// offers m_schoolList (QS200 "Vision test").
class MeasureWorld : public CasebookWorld<MeasureServer> {
protected:
    MeasureWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A list offered for the journal type; its id.
    int AddList(const QString& name, bool active, int journalTypeId);
    // An item of the list under the parent (null at the top); its id.
    int AddItem(int listId, const QVariant& parentId, const QString& code, const QString& name, bool folder = false);
    // Saves a new procedure of the patient in "Primary care" in Anna's session; its DataRowID.
    int AddProcedure(const ProcedureSpec& spec);

    static constexpr int kPatient = 4711;
    int m_wounds = 0;
    int m_old = 0;
    int m_schoolList = 0;
    int m_woundsFolder = 0;
};

} // namespace qor::test
