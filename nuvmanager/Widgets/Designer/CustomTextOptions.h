#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QFont>
#include <QString>

class NuvQLabel;
class NuvQPushButton;
class NuvQSpinBox;
class QFontComboBox;
class QLineEdit;

// The small dialog content in which the operator types the text of a text
// area and chooses its font and its size in widget pixels. OK stays
// disabled while the text is empty. GUI thread.
class CustomTextOptions : public NuvQWidget
{
    Q_OBJECT

public:
    explicit CustomTextOptions(QWidget* parent = nullptr);

    void setupWidget() override;

    QLineEdit* textInput() const { return _textInput; }
    QFontComboBox* fontChooser() const { return _fontChooser; }
    NuvQSpinBox* sizeSpinBox() const { return _sizeSpinBox; }
    NuvQPushButton* cancelButton() const { return _cancelButton; }
    NuvQPushButton* okButton() const { return _okButton; }

signals:
    void cancelClicked();
    void okClicked(QString text, QFont font);

protected slots:
    void setTextData();

private:
    NuvQLabel* _titleLabel = nullptr;
    QLineEdit* _textInput = nullptr;
    NuvQLabel* _fontLabel = nullptr;
    QFontComboBox* _fontChooser = nullptr;
    NuvQLabel* _sizeLabel = nullptr;
    NuvQSpinBox* _sizeSpinBox = nullptr;
    NuvQPushButton* _cancelButton = nullptr;
    NuvQPushButton* _okButton = nullptr;
};
