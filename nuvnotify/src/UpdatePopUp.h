#pragma once

#include "SlidingPopUp.h"

class QFrame;
class QLabel;
class QHBoxLayout;
class QPushButton;

namespace Ui {
// The widgets of the update and tutorial pop-ups, by their object names.
struct InvitationPopUp
{
    QWidget* mainWidget = nullptr;
    QFrame* topFrame = nullptr;
    QLabel* infoIcon = nullptr;
    QLabel* printerName = nullptr;
    QFrame* centerFrame = nullptr;
    QLabel* popUpImage = nullptr;
    QLabel* popUpTitle = nullptr;
    QLabel* popUpDescription = nullptr;
    QFrame* bottomFrame = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
};

struct UpdatePopUp : InvitationPopUp
{
    QPushButton* ignoreButton = nullptr;
    QPushButton* laterButton = nullptr;
    QPushButton* updateButton = nullptr;
};
} // namespace Ui

// Builds the widget tree the update and tutorial pop-ups share into
// `window`: header with the information icon and the name label, picture,
// title and description, and an empty button row. `centreTopMargin` is the
// centre row's top margin.
void buildInvitationPopUp(QWidget* window, Ui::InvitationPopUp& ui, int centreTopMargin);

// The window that offers software and firmware updates: Ignore, Later and
// Update. It only displays; the update checker fills and answers it. GUI
// thread.
class UpdatePopUp : public SlidingPopUp
{
    Q_OBJECT

public:
    static constexpr int kClosingWaitMs = 2000;

    explicit UpdatePopUp(QWidget* parent = nullptr);
    ~UpdatePopUp() override;

    Ui::UpdatePopUp* getUi() const { return _ui; }
    // Highlights Update and clears Later and Ignore.
    void setButtonHighlight();

signals:
    void updateButtonClicked();
    void laterButtonClicked();
    void ignoreButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    void _elideNameOnShow() override;

private slots:
    void _onUpdateButtonClicked() { emit updateButtonClicked(); }
    void _onLaterButtonClicked() { emit laterButtonClicked(); }
    void _onIgnoreButtonClicked() { emit ignoreButtonClicked(); }

private:
    void _translateUi();

    Ui::UpdatePopUp* _ui;
};
