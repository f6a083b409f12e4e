#pragma once

#include "ConnectedQWidget.h"

#include <QList>
#include <QString>

class DeviceHandler;
class DevicesManager;
class ExitWizardDialogWidget;
class GenericWizardStep;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class WindowedDialog;

// The frame of every wizard: a title and a subtitle, a step tree on the
// left, the current page and a button row (Help, Exit, Back, Next, Finish).
// A concrete wizard creates its pages in createPages and adds them with
// addPage; the frame moves between them on the buttons and the pages'
// signals, confirms before the user leaves and tells the wizard area through
// showWizard(false) that the wizard has ended. Only the current page is
// connected to the frame. GUI thread.
class GenericWizardWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    // The keys are not copied (pass literals); they are translated in the
    // concrete wizard's class name once it is the object translator.
    GenericWizardWidget(DeviceHandler& handler, const char* titleKey, const char* subtitleKey,
                        QWidget* parent = nullptr);
    ~GenericWizardWidget() override;

    void setupWidget(DeviceHandler& handler) override;
    void translateUi() override;

    void addPage(GenericWizardStep* step);
    // Hides or shows the page's tree row; navigation skips a hidden row.
    void setStepVisibility(GenericWizardStep* step, bool visible);
    // Makes the page current and connects it; null changes nothing.
    void activatePage(GenericWizardStep* step);
    void setOpenQormOnExit(bool open) { _openQormOnExit = open; }
    bool openQormOnExit() const { return _openQormOnExit; }

    virtual QString getWizardName() const = 0;
    // Every page reinitialised, page 0 activated and its row selected.
    virtual void reinitWizard();
    virtual bool isAFinishPage(GenericWizardStep* step);
    virtual void createPages(DeviceHandler& /*handler*/) {}
    virtual void createPages(DeviceHandler& /*handler*/, DevicesManager& /*manager*/) {}
    // Page 0 becomes the current page, without being activated.
    virtual GenericWizardStep* initFirstPage();
    virtual void wizardAborted() {}
    virtual void wizardFinished() {}

    GenericWizardStep* currentPage() const { return _currentPage; }
    const QList<GenericWizardStep*>& pages() const { return _pages; }
    QTreeWidget* stepTree() const { return _tree; }
    const QList<QTreeWidgetItem*>& treeRows() const { return _rows; }
    QStackedWidget* pageStack() const { return _stack; }
    QLabel* titleLabel() const { return _titleLabel; }
    QLabel* subtitleLabel() const { return _subtitleLabel; }
    QPushButton* helpButton() const { return _helpButton; }
    QPushButton* exitButton() const { return _exitButton; }
    QPushButton* backButton() const { return _backButton; }
    QPushButton* nextButton() const { return _nextButton; }
    QPushButton* finishButton() const { return _finishButton; }
    WindowedDialog* exitDialog() const { return _exitDialog; }
    ExitWizardDialogWidget* exitDialogWidget() const { return _exitWidget; }

public slots:
    virtual void onActionDone(int result);
    void onBackPressed();
    void onNextPressed();
    void onAbort();
    void onFinished();
    void onDisableBackBtn();
    void onEnableBackBtn();
    void onDisableExitBtn();
    void onEnableExitBtn();
    void onDisableSteps(QList<int> steps);
    void onEnableSteps(QList<int> steps);
    void enableNextButton(bool enabled);
    void helpClicked();

protected:
    void log(const QString& operation, const QString& details = QString()) const;
    // For a wizard whose texts depend on its kind; before its translateUi.
    void setTitleKeys(const char* titleKey, const char* subtitleKey)
    {
        _titleKey = titleKey;
        _subtitleKey = subtitleKey;
    }

    DeviceHandler* _handler;
    bool _isStandalone = false;

private:
    // Widens the step list to its longest title in the language shown.
    void fitStepsWidth();
    void setInternalConnections();
    void connectPage(GenericWizardStep* step);
    void disconnectPage(GenericWizardStep* step);
    void setActionButtonsEnabled(bool enabled);
    // Makes the row selectable, selected, enabled and current, and the
    // marked row; a row index outside the tree changes nothing.
    void selectRow(int row);
    // The row marked for the current page (-1 before the first page), which
    // the moves start from whatever the list's own current item is.
    int currentRow() const;
    void endWizard();

    const char* _titleKey;
    const char* _subtitleKey;
    QList<GenericWizardStep*> _pages;
    GenericWizardStep* _currentPage = nullptr;
    // The page whose signals reach the frame now.
    GenericWizardStep* _connectedPage = nullptr;
    QTreeWidget* _tree = nullptr;
    QList<QTreeWidgetItem*> _rows;
    int _markedRow = -1;
    QStackedWidget* _stack = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _subtitleLabel = nullptr;
    QPushButton* _helpButton = nullptr;
    QPushButton* _exitButton = nullptr;
    QPushButton* _backButton = nullptr;
    QPushButton* _nextButton = nullptr;
    QPushButton* _finishButton = nullptr;
    WindowedDialog* _exitDialog = nullptr;
    ExitWizardDialogWidget* _exitWidget = nullptr;
    bool _openQormOnExit = false;
};
