#pragma once

#include "SlidingPopUp.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Ui {
// The widgets of the event pop-up, by the object names the style sheet and
// the owner use.
struct PopUp
{
    QWidget* mainWidget = nullptr;
    QFrame* topFrame = nullptr;
    QLabel* majorStateIcon = nullptr;
    QLabel* printerName = nullptr;
    QLabel* timestamp = nullptr;
    QFrame* centerFrame = nullptr;
    QLabel* popUpImage = nullptr;
    QLabel* minorStateTitle = nullptr;
    QLabel* popUpDescription = nullptr;
    QFrame* bottomFrame = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QPushButton* retryButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
} // namespace Ui

// The window of one printer's unexpected event: printer name, age, title,
// description, picture, severity icon and the answers Retry, Ok, Cancel and
// Help. It only displays; its owner fills it through getUi(). GUI thread.
class PopUp : public SlidingPopUp
{
    Q_OBJECT

public:
    // Closing wait of the event pop-up.
    static constexpr int kClosingWaitMs = 3000;

    explicit PopUp(QWidget* parent = nullptr);
    ~PopUp() override;

    Ui::PopUp* getUi() const { return _ui; }
    void hideAllButtons();
    // The severity look: "popUpType" 0 information, 1 warning, 2 error on the
    // header and the title, the matching icon, and a re-polish.
    void setPopUpType(int type);
    // Highlights the first visible button of Retry, Ok, Cancel, Help and
    // clears the others; changes nothing when all four are hidden.
    void setButtonHighlight();

signals:
    void helpButtonClicked();
    void retryButtonClicked();
    void cancelButtonClicked();
    void okButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    void _elideNameOnShow() override;

private slots:
    void _onRetryButtonClicked() { emit retryButtonClicked(); }
    void _onOkButtonClicked() { emit okButtonClicked(); }
    void _onCancelButtonClicked() { emit cancelButtonClicked(); }
    void _onHelpButtonClicked() { emit helpButtonClicked(); }

private:
    void _translateUi();

    Ui::PopUp* _ui;
};
