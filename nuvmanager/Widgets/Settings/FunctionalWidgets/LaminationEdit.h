#pragma once

#include <QDialog>

class NuvQLabel;
class QLabel;
class QLineEdit;
class QPushButton;

// Names and saves the Custom lamination configuration as a configuration of
// its own. A name is refused when empty, exactly "Custom", or holding ",",
// "/" or "\" (the stored value is comma-separated, and a slash would make
// the preferences key a sub-group). Saving overwrites a configuration of the
// same name, reloads the shared list (every lamination block refills) and
// emits savedText. Deleted on close. GUI thread.
class LaminationEdit : public QDialog
{
    Q_OBJECT

public:
    LaminationEdit(QWidget* parent, Qt::WindowFlags flags);

    void accept() override;

    static bool isValidName(const QString& name);

    // The configuration to save, set by the opener before the dialog runs.
    int _mode = 0;
    int _frontSpeed = 0;
    int _frontTemp = 0;
    int _backSpeed = 0;
    int _backTemp = 0;

    QLineEdit* nameField() const { return _nameField; }
    QLabel* errorLabel() const { return _errorLabel; }
    QPushButton* okButton() const { return _okButton; }
    QPushButton* cancelButton() const { return _cancelButton; }

signals:
    void savedText(QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupWidget();
    void translateUi();
    void setConnections();
    void _checkName(const QString& name);

    NuvQLabel* _cardTypeLabel = nullptr;
    QLineEdit* _nameField = nullptr;
    QLabel* _errorLabel = nullptr;
    QPushButton* _okButton = nullptr;
    QPushButton* _cancelButton = nullptr;
};
