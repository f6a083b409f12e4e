#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QSlider>
#include <QString>

#include <optional>

class QLabel;
class QSpinBox;

// The slider of NuvSliderWidget: horizontal, and a left click on the track
// jumps to the clicked value at once instead of paging.
class NuvQSlider : public QSlider
{
    Q_OBJECT

public:
    explicit NuvQSlider(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A slider coupled with a spin box, with optional end pictures or texts. An
// operator change is reported once by valueChanged, 1000 ms after the last
// change; setValues and setValue report their value at once. GUI thread.
class NuvSliderWidget : public NuvQWidget
{
    Q_OBJECT

public:
    enum SliderType
    {
        Brightness = 0,
        Contrast = 1,
        Resin = 2,
        Speed = 3,
        Offset = 4,
        Length = 5,
    };

    NuvSliderWidget(SliderType type, int minimum, int maximum, int value, QWidget* parent = nullptr);
    NuvSliderWidget(int minimum, int maximum, int value, QWidget* parent = nullptr);
    NuvSliderWidget(const QString& lowText, const QString& highText, int minimum, int maximum, int value,
                    QWidget* parent = nullptr);

    void setValues(int minimum, int maximum, int value);
    void setValue(int value);
    int getValue() const;
    void setEnabled(bool enabled);
    void setupWidget() override;
    void translateUi() override;

    NuvQSlider* slider() const { return _slider; }
    QSpinBox* spinBox() const { return _spinBox; }
    QLabel* lowLabel() const { return _lowLabel; }
    QLabel* highLabel() const { return _highLabel; }
    // The countdown's Qt timer, -1 when none runs.
    int pendingTimer() const { return _pendingTimer; }

signals:
    void valueChanged(int v);

protected slots:
    void onValueChanged();
    void onSliderReleased();
    void onSpinChange(int v);
    void onSliderChange(int v);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void setupQWidget();
    void internalSetupWidget(SliderType type);
    void internalSetupWidget(const QString& lowText, const QString& highText);
    void setConnections();
    // The main row: the end labels that exist around the slider, then the
    // spin box.
    void _layOut();
    void _restartCountdown();

    std::optional<QString> _lowText;
    std::optional<QString> _highText;
    NuvQSlider* _slider = nullptr;
    QSpinBox* _spinBox = nullptr;
    QLabel* _lowLabel = nullptr;
    QLabel* _highLabel = nullptr;
    int _pendingTimer = -1;
};
