#pragma once

#include "UpdatePopUp.h"

namespace Ui {
struct TutoPopUp : InvitationPopUp
{
    QPushButton* laterButton = nullptr;
    QPushButton* ignoreButton = nullptr;
    QPushButton* discoverButton = nullptr;
};
} // namespace Ui

// The window that invites the operator to a tutorial: Remind me later,
// Ignore and Discover now. It only displays; the tutorial manager answers
// it. GUI thread.
class TutoPopUp : public SlidingPopUp
{
    Q_OBJECT

public:
    static constexpr int kClosingWaitMs = 2000;

    explicit TutoPopUp(QWidget* parent = nullptr);
    ~TutoPopUp() override;

    Ui::TutoPopUp* getUi() const { return _ui; }
    // Hides Ignore and Later; Discover is left as it is.
    void hideButtons();

signals:
    void discoverButtonClicked();
    void laterButtonClicked();
    void ignoreButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void _onDiscoverButtonClicked() { emit discoverButtonClicked(); }
    void _onLaterButtonClicked() { emit laterButtonClicked(); }
    void _onIgnoreButtonClicked() { emit ignoreButtonClicked(); }

private:
    void _translateUi();

    Ui::TutoPopUp* _ui;
};
