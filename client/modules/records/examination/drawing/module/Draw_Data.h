#pragma once

#include "DrawFacade.h"
#include "DrawFrames.h"
#include "FacadeSession.h"
#include "ZVdaModule.h"

#include <functional>
#include <set>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TZVModuleFrame;
class TZVReportManager;
class TfrmDataRowPreViewRich;

inline const QString kDrawCardReport = QStringLiteral("Draw_Card1");
inline const QString kDrawViewCardReport = QStringLiteral("Draw_Card2");

// A drawing as the facade gives it: its data row, its images and its items (DrawFacade.h). Sets a
// read gives are never null.
struct TDrawingRows {
    std::unique_ptr<DataSet> drawing;
    std::unique_ptr<DataSet> images;
    std::unique_ptr<DataSet> items;
};

// Runs a filled report: directly on the last chosen printout, or letting the user choose one.
using TDrawReportRunner = std::function<bool(TZVReportManager& report, bool directPrint)>;

// The drawing module: drawings on body images of a casebook (the Draw facade), its New and
// Overview actions, its navigator item, its frames by command (made by the makers their
// libraries install, DrawFrames.h), the rich preview of a drawing with its thumbnails, its lines
// in the casebook journal, printing and signing.
class TZVDrawData : public TZVdaModuleOf<TZVDrawData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miDraw;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 71;

    // Caption "Draw".
    explicit TZVDrawData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVDrawData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;

    TDrawingRows NewDrawing() const;
    // That version (-1 the newest) with its images and items; empty sets for no such row.
    TDrawingRows LoadDrawing(int dataRowID, int version = -1) const;
    // Saves the pending changes of the drawing row with every image and item; the DataRowID.
    int SaveDrawing(TDrawingRows& rows) const;
    // Signs that version, which must be the newest; the caller posts 1041.
    void SignDrawing(int dataRowID, int version) const;

    // Fills the preview for the newest version: header, "Name:", "Comment:", the thumbnail table.
    // Answers the preview recordset on its first record.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID);
    // A preview owned by owner; nothing is left behind when filling fails.
    QWidget* CreatePreviewFrame(QWidget* owner, int dataRowID);
    // The drawings of the party's casebook as "Draw_Card1", in the casebook's order: those of
    // dataRowIDs, every one when it is empty. Header_Info one record per drawing, Image_Info one
    // per image with its display lines and comments. False when nothing was printed.
    bool PrintDrawings(const std::set<int>& dataRowIDs = {});
    // Where reports go (the report manager's choice by default).
    void SetReportRunner(TDrawReportRunner runner) { m_reportRunner = std::move(runner); }
    bool RunReport(TZVReportManager& report, bool directPrint);

    QMenu* GetMainMenu() override { return &MainMenu(); }
    // Overview (mcOverView), New (mcNew, vsNew).
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    // "Draw" with the Name at level 0, the Comment at level 1 when given, then "Images" with the
    // thumbnail table at level 1; nothing for no such drawing.
    void RenderDataRowPreview(IDataRow& target) override;

private:
    void AddMenus();
    void AddFrames();
    QWidget* Make(TDrawFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);

    QAction* m_newDraw;
    QAction* m_viewDraw;
    TDrawReportRunner m_reportRunner;
};

// The module of a drawing frame; qor::Exception for a frame of another module.
TZVDrawData& DrawModuleOf(const TZVModuleFrame& frame);

// The display lines of the items of one image (kind, ": ", details), in the items' order, with
// the items' comments in the same order; items with an empty DisplayStr are left out.
struct TImageItemLines {
    QStringList lines;
    QStringList comments;
};
TImageItemLines ImageItemLines(DataSet& items, int imageID);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterDrawModule();

} // namespace qor
