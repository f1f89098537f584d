#pragma once

#include "ZVDialogForms.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace qor {

class DataSet;

// The truth-value columns every register page's dataset has besides its list's.
inline const QString kEcUpdateChecked = QStringLiteral("Checked");
inline const QString kEcUpdateRequired = QStringLiteral("Required");

// How a page of the economy update wizard was closed; the window's close box and Esc cancel.
enum TEcUpdatePageResult : int { prCancel = 0, prNext = 1, prBack = 2, prFinish = 3 };

// A column of a page's grid: its caption, the field it shows, whether the cell is edited and
// whether the field shows as a check box.
struct TEcUpdateColumn {
    QString caption;
    QString field;
    bool editable = false;
    bool check = false;
};

// The rows of a page's dataset in its columns, then an empty filler column. Edits change the
// dataset's row only.
class TEcUpdateGridModel : public QAbstractTableModel {
public:
    TEcUpdateGridModel(DataSet& rows, QList<TEcUpdateColumn> columns, QObject* parent);

    // The rows again, after the dataset was filled.
    void Reload();
    const QList<TEcUpdateColumn>& Columns() const { return m_columns; }
    void SetCaption(int column, const QString& caption);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TEcUpdateColumn* ColumnAt(int column) const;
    void MoveTo(int row) const;

    DataSet& m_rows;
    QList<TEcUpdateColumn> m_columns;
};

// A page of the economy update wizard: "< &Back", "&Next >" (the default button), "&Finish",
// "Cancel" and "Help" (which does nothing), and the page's dataset. Enter closes the page with
// Next and Backspace with Back, whichever control has the focus.
class TFormEcUpdatePage : public TZVResizeForm {
    Q_OBJECT
public:
    TFormEcUpdatePage(const QString& caption, bool sizeable, QWidget* parent);
    ~TFormEcUpdatePage() override;

    // Shows the page modally: sizeable pages may be resized. Its TEcUpdatePageResult.
    int ShowPage();
    DataSet& ADODataSet1() const { return *m_dataSet; }

    QPushButton* ButtonBack;
    QPushButton* ButtonNext;
    QPushButton* ButtonFinish;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    // The page's content above the buttons.
    void SetContent(QWidget* content);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_sizeable;
    std::unique_ptr<DataSet> m_dataSet;
};

// Page 1: the application's name and settings.
class TFormExportEcModuleSettings : public TFormEcUpdatePage {
    Q_OBJECT
public:
    explicit TFormExportEcModuleSettings(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QCheckBox* CheckBoxExportSettings;
};

// Pages 2 to 12: "Mark to include" above the grid of the page's rows, the check column
// ("Checked") first.
class TFormEcUpdateGridPage : public TFormEcUpdatePage {
    Q_OBJECT
public:
    TFormEcUpdateGridPage(const QString& caption, bool sizeable, const QList<TEcUpdateColumn>& columns, QWidget* parent);

    // Shows the dataset's rows, after it was filled.
    void BindGrid();
    // The column of the field, or -1.
    int ColumnOfField(const QString& field) const;
    void SetColumnCaption(const QString& field, const QString& caption);
    void HideColumn(const QString& field);

    QLabel* LabelMarkToInclude;
    QTableView* cxGrid1DBTableView1;

private:
    TEcUpdateGridModel* m_model;
};

class TFormExportEcCategoryUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcCategoryUpdate(QWidget* parent = nullptr);
};

class TFormExportEcReportUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcReportUpdate(QWidget* parent = nullptr);
};

class TFormExportEcPaymentTypeUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcPaymentTypeUpdate(QWidget* parent = nullptr);
};

class TFormExportEcStructureArticleUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcStructureArticleUpdate(QWidget* parent = nullptr);
};

class TFormExportEcArticleUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcArticleUpdate(QWidget* parent = nullptr);
};

class TFormExportEcItemUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcItemUpdate(QWidget* parent = nullptr);
};

class TFormExportEcItemTypeUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcItemTypeUpdate(QWidget* parent = nullptr);
};

class TFormExportEcFeeCalculateUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcFeeCalculateUpdate(QWidget* parent = nullptr);
};

class TFormExportEcPriceLevelUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcPriceLevelUpdate(QWidget* parent = nullptr);
};

class TFormExportEcModuleCodeSysUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcModuleCodeSysUpdate(QWidget* parent = nullptr);
};

class TFormExportEcSummationTypeUpdate : public TFormEcUpdateGridPage {
    Q_OBJECT
public:
    explicit TFormExportEcSummationTypeUpdate(QWidget* parent = nullptr);
};

// The form of a register page, 2 to 12, made for one showing.
std::unique_ptr<TFormEcUpdateGridPage> NewEcUpdatePage(int page);

// The page a page's result leads to: Finish 0, Next the following page, Back the one before
// (-2 from the first page), Cancel -1. A run goes on while the page is from 1 to 12.
int EcUpdatePageAfter(int page, int result);
// The page after one that is passed over: onwards when it was reached from an earlier page.
int EcUpdatePagePassed(int page, int previous);
inline constexpr int kEcUpdatePages = 12;

// One field definition in dest per field of source, in its order (name, type, size, required).
void CopyDataSetStructure(const DataSet& source, DataSet& dest);

// The hourglass while the object lives, or until End.
class TEcWaitCursor {
public:
    TEcWaitCursor();
    ~TEcWaitCursor();
    TEcWaitCursor(const TEcWaitCursor&) = delete;
    TEcWaitCursor& operator=(const TEcWaitCursor&) = delete;
    void End();

private:
    bool m_shown = true;
};

} // namespace qor
