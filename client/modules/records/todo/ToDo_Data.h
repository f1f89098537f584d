#pragma once

#include "FacadeSession.h"
#include "IndicatedModule.h"
#include "ReportRunner.h"
#include "ToDoFacade.h"

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVModuleFrame;
class TZVReportManager;
class TZVToDoSettings;

// A category as list controls show it: its name and id; the empty entry has id 0.
struct TToDoCategoryEntry {
    QString name;
    int id = 0;
};

// The data module of the to-do items: personal tasks of the logged-in user, with categories and
// links to casebooks and journal rows. The only user of the "ToDo" facade, always for the
// session's user; it keeps no items between calls. The party's indicator strip gets a button
// shown while the user has items (in a casebook: items for its patient).
class TZVToDoData : public TZVIndicatedModuleOf<TZVToDoData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miToDo;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextPatientAdm;
    static constexpr int kActionImageIndex = 53;
    // The overview item stands third in the main menu's overviews.
    static constexpr int kViewItemMenuIndex = 2;
    static constexpr auto kCardReport = QLatin1StringView("ToDo_Card1");
    static constexpr auto kListReport = QLatin1StringView("ToDo_List1");
    static constexpr auto kPasteLink = QLatin1StringView("PasteLink");
    // Settings saved with changed categories: open frames refill theirs.
    static constexpr int kCategoriesChanged = -1;

    explicit TZVToDoData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction* NewAction() const { return m_new; }
    QAction* ViewAction() const { return m_view; }
    QAction* SendToAction() const { return m_sendTo; }

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;
    TZVToDoSettings Settings() const;
    // The logged-in user's id.
    static int LoginUserID();

    // The facade's errors pass out of every operation.
    bool HasToDos() const;
    FacadeDataSet GetToDos() const;
    FacadeDataSet GetOpenToDos(int patientId);
    ToDoFacade::ItemRecordsets NewToDo();
    ToDoFacade::ItemRecordsets GetToDo(int toDoId);
    // The item's id.
    int SaveToDo(DataSet& item, DataSet& links);
    void DeleteToDo(int toDoId);
    FacadeDataSet GetCategories();
    // One appended, posted category of the user; nothing is stored.
    FacadeDataSet NewCategory();
    FacadeDataSet GetCategory(int categoryId);
    void SaveCategories(DataSet& categories);
    void DeleteCategory(int categoryId);
    // The categories in the facade's order, after an empty entry when withEmpty.
    QList<TToDoCategoryEntry> CategoryEntries(bool withEmpty);
    // The item in the preview: heading, "Subject:", "Description:", the patient in "My work",
    // "Completed:" and the linked rows.
    void RenderPreview(TfrmPreViewRich& preview, int toDoId);
    // Prints the items with "ToDo_Card1" (the print dialog's result) or "ToDo_List1" (true); any
    // other name prints nothing and gives true.
    bool PrintToDos(const QString& reportName, DataSet& items, bool directPrint);
    void OpenOverview();
    // A new item in the editor; params (such as "PasteLink") go into its parameter list.
    void OpenNew(const QString& params = QString());

    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // TZVdaModule
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void AttachModuleList(TZVImageViewList* list) override;

protected:
    bool HasIndicatedRows() const override { return HasToDos(); }

private:
    std::unique_ptr<DataSet> PrintSet(const QString& reportName, DataSet& items);

    QAction* m_new;
    QAction* m_view;
    QAction* m_sendTo;
    TReportRunner m_reportRunner;
};

// Whole days from today to the due date, negative once it has passed.
int DaysLeft(const QDateTime& dueDate);

// The to-do module of the frame; qor::Exception for a frame of another module.
TZVToDoData& ToDoModule(const TZVModuleFrame& frame);

bool RegisterToDoModule();

} // namespace qor
