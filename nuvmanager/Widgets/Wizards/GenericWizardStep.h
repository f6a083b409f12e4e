#pragma once

#include "ConnectedQWidget.h"
#include "MessageWidget.h"

#include <QList>
#include <QString>

#include <cstdint>

class DeviceHandler;
class ErrorMessageWidget;
class NuvProgressWidget;
class NuvQLabel;
class QFrame;
class StatusInfos;
class QLabel;
class QVBoxLayout;
class WindowedDialog;

// The base of every wizard page: a title, a scrolled content area that the
// concrete page fills in internalSetupUi, a message area with a type icon,
// the signals through which the page drives its wizard frame, and at most
// one progress, one error and one message dialog at a time. The concrete
// page's constructor sets its members, then calls setupWidget(handler) and
// translateUi(). GUI thread.
class GenericWizardStep : public ConnectedQWidget
{
    Q_OBJECT

public:
    enum MessageType : int
    {
        NoMessage = 0,
        InfoMessage = 1,
        WarningMessage = 2,
        ErrorMessage = 3,
    };

    // The title key is not copied (pass a literal).
    GenericWizardStep(DeviceHandler& handler, const char* titleKey, QWidget* parent = nullptr);
    ~GenericWizardStep() override;

    void setupWidget(DeviceHandler& handler) override;
    void translateUi() override;

    int getId() const { return _id; }
    void setId(int id) { _id = id; }
    void setWizardName(const QString& name) { _wizardName = name; }
    void setPreviousPage(GenericWizardStep* page) { _previousPage = page; }
    void setNextPage(GenericWizardStep* page) { _nextPage = page; }

    // Stores the flag, emits allActionsDone(actions-done flag) and, when
    // current, runs internalSetAsCurrentPage().
    void setAsCurrentPage(bool current);
    bool isCurrentPage() const { return _currentPage; }
    // Runs internalDoAction() when the page has an action; otherwise emits
    // doActionResult(0) at once.
    void doAction();

    // `translate` true: `text` is a translation key of the page's context.
    void setMessage(MessageType type, QString text, bool translate);
    void updateMessageType();
    // Shows or hides the message area; its type and text stay.
    void enableMessage(bool enabled);
    MessageType messageType() const { return _messageType; }

    bool hasAction() const { return _hasAction; }
    bool actionsDone() const { return _actionsDone; }
    bool hasNextIndex() const { return _hasNextIndex; }
    int nextIndex() const { return _nextIndex; }
    bool hasPreviousIndex() const { return _hasPreviousIndex; }
    int previousIndex() const { return _previousIndex; }
    std::uint8_t treeRowOffset() const { return _treeRowOffset; }
    void setNextIndexJump(int index)
    {
        _hasNextIndex = true;
        _nextIndex = index;
    }
    void setPreviousIndexJump(int index)
    {
        _hasPreviousIndex = true;
        _previousIndex = index;
    }
    // The jumps end; the index stays, unused, until the next jump is set.
    void clearNextIndexJump() { _hasNextIndex = false; }
    void clearPreviousIndexJump() { _hasPreviousIndex = false; }
    void setTreeRowOffset(std::uint8_t offset) { _treeRowOffset = offset; }

    QLabel* titleLabel() const { return _titleLabel; }
    QFrame* messageArea() const { return _messageArea; }
    WindowedDialog* progressDialog() const { return _progressDialog; }
    NuvProgressWidget* progressWidget() const { return _progressWidget; }
    WindowedDialog* errorDialog() const { return _errorDialog; }
    ErrorMessageWidget* errorWidget() const { return _errorWidget; }
    WindowedDialog* messageDialog() const { return _messageDialog; }
    MessageWidget* messageWidget() const { return _messageWidget; }

    virtual QString getWizardName() const { return _wizardName; }
    virtual GenericWizardStep* getPreviousPage() { return _previousPage; }
    virtual GenericWizardStep* getNextPage() { return _nextPage; }
    // Runs when the wizard is reinitialised and when the page is activated.
    virtual void reinitPage() { setAsCurrentPage(false); }

signals:
    void doActionResult(int result);
    void allActionsDone(bool done);
    void exitWizard();
    void carryOnClicked();
    void goToNextPage(int);
    void disableBackBtn();
    void enableBackBtn();
    void disableExitBtn();
    void enableExitBtn();
    void disableSteps(QList<int> steps);
    void enableSteps(QList<int> steps);

public slots:
    // A second request while a progress dialog is open is ignored.
    void createAndDisplayProgress(QWidget* parent, bool hasCancel, int isUndetermined, int min, int max);
    void closeAndDeleteProgressDialog();
    // Closes the progress and error dialogs first; OK closes it.
    void createAndDisplayErrorDialog(const QString& title, const QString& instructions, QWidget* parent);
    void closeAndDeleteErrorDialog();
    // Replaces the open message dialog; Continue emits carryOnClicked(),
    // Exit leaves the wizard.
    void createAndDisplayMessageDialog(const QString& title, const QString& instructions,
                                       MessageWidget::DialogType dialogType, QWidget* parent, QString arg);
    void closeAndDeleteMessageDialog();
    void onCarryOnClicked();

protected:
    virtual void internalSetupUi(DeviceHandler& handler) = 0;
    virtual void internalSetAsCurrentPage() {}
    // Must end, at once or later, with doActionResult(result).
    virtual void internalDoAction() {}

    void log(const QString& operation, const QString& details = QString()) const;
    // The status a page reads while it is current (logged "GetStatusInfos");
    // null while it is not, or for a record that is no status.
    const StatusInfos* statusForCurrentPage(const GenericInfos& infos) const;
    QVBoxLayout* contentLayout() const { return _contentLayout; }

    bool _actionsDone = false;
    bool _hasAction = false;

private:
    // addPage marks the first page current without running its entry.
    friend class GenericWizardWidget;

    // A modal dialog frame over `parent`, as every dialog of the page uses.
    static WindowedDialog* newModalDialog(QWidget* parent);

    const char* _titleKey;
    QLabel* _titleLabel = nullptr;
    QVBoxLayout* _contentLayout = nullptr;
    GenericWizardStep* _previousPage = nullptr;
    GenericWizardStep* _nextPage = nullptr;
    bool _currentPage = false;
    bool _hasNextIndex = false;
    int _nextIndex = 0;
    bool _hasPreviousIndex = false;
    int _previousIndex = 0;
    int _id = 0;
    std::uint8_t _treeRowOffset = 0;
    QString _wizardName;
    QString _messageKey;
    MessageType _messageType = NoMessage;
    QFrame* _messageArea = nullptr;
    QLabel* _iconLabel = nullptr;
    NuvQLabel* _translatedLabel = nullptr;
    QLabel* _plainLabel = nullptr;
    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
    WindowedDialog* _errorDialog = nullptr;
    ErrorMessageWidget* _errorWidget = nullptr;
    WindowedDialog* _messageDialog = nullptr;
    MessageWidget* _messageWidget = nullptr;
};
