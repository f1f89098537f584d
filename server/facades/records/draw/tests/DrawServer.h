#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "DrawFacade.h"
#include "FacadeSession.h"

namespace qor::test {

// The drawing co-class, data rows and own operations on a fresh database.
class DrawServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The drawing tables and co-class, for the test servers of its readers (after the data-row heads).
QList<Migration> DrawTables();
void RegisterDraws(Dispatcher& dispatcher);

// The texts of the field in every row.
QStringList DrawColumn(DataSet& rows, const QString& field);

// A body image offered to the casebook type (none: to every type there is) with that picture; its id.
int AddTestImage(Database& database, const QString& name, const QByteArray& picture = "picture",
                 const QVariant& journalTypeId = {}, int imageType = 0, const QString& imageData = {});
// A symbol with that picture (none: the name's bytes); its id.
int AddTestSymbol(Database& database, const QString& name, int symbolType = 1, const QByteArray& picture = {});

// One object of a drawing to save.
struct TestDrawItem {
    int imageId;
    QString itemXml;
    QString displayStr = {};
    QString comment = {};
    int symbolId = 0;
};

// The sets of a new drawing of the casebook with those images (thumbnail = the image's name) and
// items, SortOrder counting per image from 0.
DrawFacade::DrawingSet NewTestDrawing(const FacadeSession& session, int patientId, int journalTypeId, const QString& name,
                                      const QList<int>& imageIds, const QList<TestDrawItem>& items);
int SaveTestDrawing(const FacadeSession& session, DrawFacade::DrawingSet& set);

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
class DrawWorld : public CasebookWorld<DrawServer> {
protected:
    DrawWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
