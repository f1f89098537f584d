#pragma once

#include <QFrame>
#include <QString>
#include <QVector>

class QLabel;
class QToolButton;

namespace qor {

class Timer;

// The scale's step.
enum class TZVMinutesPerInterval { mpiFive, mpiTen, mpiFifteen, mpiTwenty, mpiThirty };
// Minutes of a step; anything else counts as 15.
int IntervalMinutes(TZVMinutesPerInterval interval);

// One entry of the scale: its offset on the scale, its minute of the day (0 to 1440) and text.
// A minute of the day (1440 is the closing midnight) in the short time format (PlannerTime.h).
QString ShortTimeText(int minuteOfDay);
// The minute of the day of a day count's time part.
quint16 MinuteOfDay(double time);

struct TTimeRec {
    qint32 Y = 0;
    quint16 Minute = 0;
    QString Text;
};

class TZVTimeList {
public:
    void Add(qint32 y, quint16 minute, const QString& text) { m_items.append({y, minute, text}); }
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    const TTimeRec& Item(int index) const { return m_items.at(index); }

private:
    QVector<TTimeRec> m_items;
};

// The time picker's popup content: the day's times as a vertical scale with one entry per step,
// scrolled inside a view port, a selection marker and two auto-repeating scroll buttons. Keys
// act only once the panel is ready (after the first opening or closing of the popup).
class TZVMainPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 7;
    static constexpr int kScaleTop = 9;
    static constexpr int kScrollStep = 2 * kRowHeight;
    static constexpr int kFirstRepeatMSec = 600;
    static constexpr int kRepeatMSec = 100;

    explicit TZVMainPanel(QWidget* parent = nullptr);

    void SetInterval(TZVMinutesPerInterval interval) { m_interval = interval; }
    // The value handed in; its minute of the day becomes the selected minute.
    void SetTime(double time);
    void SetReady() { m_ready = true; }
    bool IsReady() const { return m_ready; }

    void BuildTimeScale();
    const TZVTimeList& TimeList() const { return m_timeList; }
    int SelectedIndex() const { return m_selectedIndex; }
    quint16 SelectedMinute() const { return m_selectedMinute; }

    void SelectIndex(int index);
    void SelectAtY(int y);
    void SelectByMinute();
    void ShowSelection();
    void ScrollUp();
    void ScrollDown();
    bool IsEntryVisible(int index) const;

    // The scale's and the marker's place inside the view port, for the view and its tests.
    int ScaleTop() const;
    int MarkerTop() const;

signals:
    void AcceptRequested();
    void CloseRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Glyph { Down = 1, Up = 2 };
    static void SetSpeedButtonBitMap(QToolButton* button, Glyph glyph);
    QToolButton* MakeScrollButton(int tag, Glyph glyph);
    void StartRepeat(int direction);
    void Repeat();
    void StopRepeat();
    void ScrollInDirection(int direction);
    void MoveScale(int top);
    void PageUp();
    void PageDown();
    void SelectEnd(int index);
    int Last() const { return m_timeList.Count() - 1; }

    QWidget* FViewPort;
    QWidget* FTimeBar;
    QLabel* FImage;
    QLabel* FTimePanel;
    QToolButton* FspUp;
    QToolButton* FspDown;
    Timer* FTimer;
    bool m_ready = false;
    int m_selectedIndex = 0;
    TZVMinutesPerInterval m_interval = TZVMinutesPerInterval::mpiFifteen;
    quint16 m_selectedMinute = 0;
    TZVTimeList m_timeList;
    double m_time = 0;
    int m_repeatDirection = 0;
};

} // namespace qor
