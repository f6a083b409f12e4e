#pragma once

#include <nuvcommon/NuvQWidget.h>

class QLabel;
class QPushButton;

// The updater's last content: the restart question (Yes, No) or the notice
// that the installation was not completed (Exit), with the reason below it.
// GUI thread.
class MessageBoxDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit MessageBoxDialogWidget(bool restartQuestion, QWidget* parent = nullptr);

    void setupWidget() override;
    void translateUi() override;

    QString message() const;
    // The notice's reason, as the installation gave it (untranslated: the
    // installers' own lines); shown word-wrapped under the message, nothing
    // when empty.
    void setReason(const QString& reason);
    QString reason() const { return _reason; }
    QLabel* reasonLabel() const { return _reasonLabel; }
    QPushButton* yesButton() const { return _yesButton; }
    QPushButton* cancelButton() const { return _cancelButton; }

signals:
    void onClickYES();
    void onClickNO();

public slots:
    void yesClicked(bool) { emit onClickYES(); }
    void noClicked(bool) { emit onClickNO(); }

private:
    QLabel* _messageLabel = nullptr;
    QLabel* _reasonLabel = nullptr;
    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QPushButton* _yesButton = nullptr;
    QPushButton* _cancelButton = nullptr;
    bool _restartQuestion;
    QString _reason;
};
