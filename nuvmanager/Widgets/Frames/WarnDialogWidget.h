#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QString>

class NuvQLabel;
class NuvQLabelImage;
class NuvQPushButton;

// The confirmation before a settings action of the parameters dialog: a
// warning icon, a title, a text and the cancel and confirm buttons. Its
// owner puts it into a WindowedDialog. GUI thread.
class WarnDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    enum DialogType
    {
        RestoreDefault = 1,
        CheckVersion = 2,
        LoadParams = 3,
        SyncParams = 4,
    };

    explicit WarnDialogWidget(DialogType type);

    void setupWidget() override;
    DialogType type() const { return _type; }
    NuvQPushButton* confirmButton() const { return _confirmButton; }
    NuvQPushButton* cancelButton() const { return _cancelButton; }
    NuvQLabel* titleLabel() const { return _titleLabel; }
    NuvQLabel* textLabel() const { return _textLabel; }

signals:
    void restoreDefault();
    void loadParams();
    void syncParams();
    void cancel();

private:
    DialogType _type;
    QString _suiteName;
    NuvQLabelImage* _iconLabel = nullptr;
    NuvQLabel* _titleLabel = nullptr;
    NuvQLabel* _textLabel = nullptr;
    NuvQPushButton* _confirmButton = nullptr;
    NuvQPushButton* _cancelButton = nullptr;
};
