#pragma once

#include "EmptyModalWithBtns.h"

#include <QString>

class NuvQLabel;

// Asks to confirm the deletion of the shown colour configuration;
// confirmDeletion follows the "Delete" button (or Return). GUI thread.
class DeleteCustomPresetModal : public EmptyModalWithBtns
{
    Q_OBJECT

public:
    DeleteCustomPresetModal(WindowedDialog* container, QWidget* parent,
                            Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

    NuvQLabel* textLabel() const { return _textLabel; }

signals:
    void confirmDeletion();

public slots:
    void setCurrentPresetName(QString currentPresetName);
    void actionClicked() override;
    void cancelClicked() override;

private:
    NuvQLabel* _textLabel = nullptr;
    // Between straight double quotes.
    QString _currentPresetName;
};
