#pragma once

#include "PrescSvArticle.h"

#include <QDateTime>
#include <QFrame>
#include <QHash>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace qor {

class DataSet;
class SilDB2;

// The kinds of article frame: from a register or the drug database, free text, the drug
// database's alcohol articles.
enum TAidFrameKind : int {
    afkAid = 0,
    afkProvision = 1,
    afkFreeAid = 2,
    afkFreeProvision = 3,
    afkAlcohol = 6,
};

// How the frame's article came: picked in the search, loaded from a stored set, copied from one.
enum TAidLoadMode : int { almPicked = 0, almLoaded = 1, almCopied = 2 };

// The frame of one article of a set in the aid editor: shows the article, takes the prescriber's
// quantities, checks them, writes the article row, adds its print row and tells its cost.
class TZVAidBase : public QFrame {
    Q_OBJECT

public:
    explicit TZVAidBase(QWidget* owner = nullptr);

    int Kind = afkAid;
    int OutputType = 0;
    // While false, changes are not reported as modifications.
    bool EditActive = false;
    int LoadMode = almPicked;
    QDateTime DataDate;
    std::shared_ptr<SilDB2> SilService;
    QString Name;
    QString Size;
    QString GroupCode;
    QString Characteristic;
    qint64 Price = 0; // ten-thousandths
    std::function<void()> OnCostChanged;
    std::function<void()> OnModified;
    std::function<void()> OnNameChanged;

    virtual void SetOutputType(int outputType) { OutputType = outputType; }
    virtual void LoadArticle(const IZVArticle& article);
    virtual void InitControls() = 0;
    // Shows a warning for each problem; false when there was one.
    virtual bool Validate() { return true; }
    // Fills the current (appended) article row and posts it.
    virtual void SaveToDataSet(DataSet& items) = 0;
    // The price times the quantity, in ten-thousandths.
    virtual qint64 GetCost() const = 0;
    // Appends a row of the print layout with Name, Size and GroupCode and posts it.
    virtual void AddToPrintRow(DataSet& print);

    static int PeriodFromLetter(const QString& letter);
    static QString LetterFromPeriod(int period);

protected:
    void NotifyCostChanged();
    void NotifyModified();
    // Sets the field to the text; leaves it as it is for an empty text.
    static void SetIfAny(DataSet& items, const QString& field, const QString& text);
    // The fields every article row has: Name, Size, GroupCode, Quantity, Benefit and Comment.
    void SaveArticleFields(DataSet& items, int quantity, bool benefit, const QString& comment) const;
    // Appends the print row with the base fields, left in edit for the frame's own.
    void AppendPrintRow(DataSet& print);
};

// What the aid and provision frames share: the article labels or, for free text, the edits;
// quantity, dispenses, the interval, comment and benefit.
class TZVRegisterArticleFrame : public TZVAidBase {
    Q_OBJECT

public:
    TZVRegisterArticleFrame(QWidget* owner, const QString& caption, int maxDispenses);

    QGroupBox* GroupBox = nullptr;
    QLabel* lblArticle = nullptr;
    QLineEdit* edtArticle = nullptr;
    QLabel* lblArticleNo = nullptr;
    QLineEdit* edtArticleNo = nullptr;
    QLabel* lblCharateristic = nullptr;
    QLineEdit* edtCharacteristic = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblPackage = nullptr;
    QSpinBox* SpinEditQuantity = nullptr;
    QSpinBox* SpinEditRepeat = nullptr;
    QLabel* lblRepeatInter = nullptr;
    QSpinBox* SpinEditRepeatInter = nullptr;
    QComboBox* cmbInterval = nullptr;
    QPlainTextEdit* memComment = nullptr;
    QCheckBox* cbBenefit = nullptr;

    void LoadArticle(const IZVArticle& article) override;
    void InitControls() override;
    qint64 GetCost() const override;

protected:
    bool IsFreeText() const { return Kind == afkFreeAid || Kind == afkFreeProvision; }
    // The selected period (1 days, 2 weeks, 3 months); 0 without one.
    int SelectedPeriod() const;
    // The article fields with Dispenses, ArticleNo and Characteristic.
    void SaveCommonFields(DataSet& items) const;
    // ArticleNo, Characteristic, Quantity, Dispenses and Interval of the print row.
    void PrintCommonFields(DataSet& print) const;
    // Adds a labelled control to the article's grid.
    void AddRow(const QString& caption, QWidget* control, QWidget* extra = nullptr);
    // The frame's own rows, then "Comment:" and the benefit box.
    void FinishLayout(const QList<QPair<QString, QWidget*>>& rows);
    void showEvent(QShowEvent* event) override;

private:
    void RepeatChanged();
    void IntervalChanged();
    QGridLayout* m_grid = nullptr;
    // The caption label of the row of each control added with AddRow.
    QHash<QWidget*, QWidget*> m_rowCaptions;
};

} // namespace qor
