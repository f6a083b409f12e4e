#pragma once

#include "EmptyModalWithBtns.h"

#include <QList>
#include <QString>

class NuvQLabel;
class QLineEdit;

// Asks for the name of a new custom colour configuration. A name is refused
// while it matches a name in use regardless of case (blanks count); at most
// 30 characters. saveCustomPreset carries the accepted name, or an empty
// one when nothing is to be saved. GUI thread.
class AddCustomPresetModal : public EmptyModalWithBtns
{
    Q_OBJECT

public:
    AddCustomPresetModal(WindowedDialog* container, QWidget* parent,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

    static constexpr int kMaxNameLength = 30;

    QLineEdit* nameEntry() const { return _nameEntry; }
    NuvQLabel* errorLabel() const { return _errorLabel; }
    NuvQLabel* noteLabel() const { return _noteLabel; }

signals:
    void saveCustomPreset(QString& text);

public slots:
    // Empties the entry, validates it, then shows the dialog.
    void displayPopup() override;
    void setPresets(QList<QString> presets);
    void setCurrentPresetName(QString currentPresetName);
    void enableSaveButton(QString text);
    void actionClicked() override;
    void cancelClicked() override;

private:
    QLineEdit* _nameEntry = nullptr;
    QList<QString> _presets;
    // Between straight double quotes; _noteName is its rich-text form.
    QString _currentPresetName;
    QString _noteName;
    NuvQLabel* _noteLabel = nullptr;
    NuvQLabel* _errorLabel = nullptr;
};
