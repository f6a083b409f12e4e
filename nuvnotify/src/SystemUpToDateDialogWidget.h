#pragma once

#include <nuvcommon/NuvQWidget.h>

class QLabel;
class QPushButton;

// "Your system is up-to-date." with one button. GUI thread.
class SystemUpToDateDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit SystemUpToDateDialogWidget(QWidget* parent = nullptr);
    void translateUi() override;
    QPushButton* button() const { return _button; }

signals:
    void okPressed();

public slots:
    void okClicked(bool /*checked*/) { emit okPressed(); }

private:
    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _messageLabel = nullptr;
    QPushButton* _button = nullptr;
};
