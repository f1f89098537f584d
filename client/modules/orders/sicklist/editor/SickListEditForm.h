#pragma once

#include "SickListCertificateFields.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPixmap;
class QRadioButton;
class QVBoxLayout;

namespace qor {

class TZVDropDownMonthCalendar;

// A memo of the certificate: its hint names it in messages; it holds at most maxLength characters
// and, when maxLines is above 0, the editor keeps it to that many lines.
class TSickListMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    TSickListMemo(const QString& name, const QString& hint, int maxLength, int maxLines, QWidget* parent = nullptr);

    int MaxLength() const { return m_maxLength; }
    int MaxLines() const { return m_maxLines; }
    int LineCount() const;
    // Drops the last lines until maxLines remain, then a trailing line break.
    void CutToMaxLines();

private:
    void KeepMaxLength();

    int m_maxLength;
    int m_maxLines;
};

// The paper form of the certificate on three pages: "Sida 1" (points 1 to 6), "Sida 2" (7 to 13)
// and "Kommentar". Controls carry the names and page markers (property "Tag") the editor finds
// them by. The rules between controls are here: point-6 texts follow their boxes, basis and
// period dates their boxes, the work tasks the current-work choice; they act while `Idle` says so,
// except the point-6 and point-8 rules. Every content change emits Changed with its control.
class TSickListEditForm : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int kPage1 = 0;
    static constexpr int kPage2 = 1;
    static constexpr int kCommentPage = 2;

    explicit TSickListEditForm(QWidget* parent = nullptr);

    // Whether the rules that wait for an idle frame act now; true until set.
    void SetIdleTest(std::function<bool()> idle) { m_idle = std::move(idle); }

    TSickListCertificateFields Fields() const;
    // Shows the fields; the date controls keep their enabled state (EnableDateControls).
    void SetFields(const TSickListCertificateFields& fields);
    // Every date control enabled exactly when its check box is checked.
    void EnableDateControls();
    QString Comment() const;
    void SetComment(const QString& comment);
    // The caption of chkSmL.
    QString SmLCaption() const;
    // The picture beside the form's head.
    void SetHeadPicture(const QPixmap& picture);

    // The control of that name, its page shown first; focused when it can take the focus.
    void ShowAndFocus(const QString& controlName);

    TSickListMemo* WorkCapacity() const { return m_memWorkCapacity; }
    TSickListMemo* Comments() const { return m_memComment; }
    const QList<TSickListMemo*>& LimitedMemos() const { return m_limitedMemos; }
    const QList<QLineEdit*>& ForeskriftEdits() const { return m_foreskriftEdits; }
    // The edits a change checks for a full text: the diagnosis code and the point-6 texts.
    QList<QLineEdit*> Edits() const { return QList<QLineEdit*>{m_edDiagnos} + m_foreskriftEdits; }
    TZVDropDownMonthCalendar* PeriodDate(int index, bool toDate) const;

signals:
    void Changed(QWidget* control);
    // A period date took a new value.
    void PeriodDateChanged(int index, bool toDate);
    // A date's calendar is about to open.
    void DatePopUpOpening(TZVDropDownMonthCalendar* date);

private:
    QWidget* BuildPage1();
    QWidget* BuildPage2();
    QWidget* BuildCommentPage();
    TSickListMemo* AddMemo(QVBoxLayout& layout, const char* name, const QString& title, const QString& hint, int maxLength,
                           int maxLines);
    QCheckBox* AddCheck(QLayout& layout, const char* name, const QString& caption);
    QLineEdit* AddEdit(QLayout& layout, const char* name, int maxLength);
    TZVDropDownMonthCalendar* AddDate(QGridLayout& layout, const char* name, int row, int column);
    // A radio group whose buttons have the document's codes 0 (the checked "Inget val") and up, in
    // a row or, stacked, one below the other.
    QButtonGroup* AddRadioGroup(QVBoxLayout& layout, const QString& title, const QList<std::pair<const char*, QString>>& buttons,
                                bool stacked = false);
    void WatchChanges(QWidget* control);
    void MarkPage(QWidget& page, int marker);
    bool Idle() const { return !m_idle || m_idle(); }
    void StatusChanged();
    void DegreeChanged(int index);
    static int Choice(const QButtonGroup& group);
    static void Choose(QButtonGroup& group, int code);

    std::function<bool()> m_idle;
    QLabel* m_imgHead;
    QCheckBox* m_chkSmL;
    TSickListMemo* m_memDiagnos;
    QLineEdit* m_edDiagnos;
    TSickListMemo* m_memAnamnes;
    TSickListMemo* m_memStatus;
    std::array<QCheckBox*, 4> m_chkStatus{};
    std::array<TZVDropDownMonthCalendar*, 4> m_ddCalStatus{};
    TSickListMemo* m_memBegransning;
    std::array<QCheckBox*, kForeskriftCount> m_chkForeskrift{};
    std::array<QLineEdit*, kForeskriftCount> m_edForeskrift{};
    QList<QLineEdit*> m_foreskriftEdits;
    QButtonGroup* m_rehab;
    QCheckBox* m_chkRehabCompHC;
    QButtonGroup* m_medbed;
    TSickListMemo* m_memWorkingWith;
    std::array<QCheckBox*, 4> m_chkMedBed{};
    std::array<TZVDropDownMonthCalendar*, 4> m_ddCalFrom{};
    std::array<TZVDropDownMonthCalendar*, 4> m_ddCalTom{};
    TSickListMemo* m_memWorkCapacity;
    QButtonGroup* m_prognos;
    QButtonGroup* m_travel;
    QButtonGroup* m_contactFK;
    TSickListMemo* m_memOtherInfo;
    TSickListMemo* m_memComment;
    QList<TSickListMemo*> m_limitedMemos;
};

} // namespace qor
