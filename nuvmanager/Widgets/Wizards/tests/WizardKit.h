#pragma once

// Small wizards for the frame's and the area's tests: pages that say when
// they became current and, when asked, run an action that the test ends;
// a wizard of such pages that counts its endings. They stand for the
// concrete wizards, on the real frame, step and device handlers.
#include "DeviceHandler.h"
#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

#include <QDesktopServices>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

namespace wizardtest {

// The first argument of each signal a spy caught, as a number (a count
// shown, a card number).
inline std::vector<int> firstIntArguments(const QSignalSpy& spy)
{
    std::vector<int> values;
    for (const QList<QVariant>& arguments : spy) {
        values.push_back(arguments.at(0).toInt());
    }
    return values;
}

inline const char* const kPageTitles[] = {"Page zero", "Page one",  "Page two", "Page three",
                                          "Page four", "Page five", "Page six", "Page seven"};

class TestStep : public GenericWizardStep
{
    Q_OBJECT

public:
    TestStep(DeviceHandler& handler, const char* title, bool withAction) : GenericWizardStep(handler, title)
    {
        setupWidget(handler);
        translateUi();
        _hasAction = withAction;
    }

    void setDone(bool done)
    {
        _actionsDone = done;
        emit allActionsDone(done);
    }
    using GenericWizardStep::contentLayout;

    int becameCurrent = 0;
    int actions = 0;

protected:
    void internalSetupUi(DeviceHandler& /*handler*/) override
    {
        contentLayout()->addWidget(new QLabel(QStringLiteral("content"), this));
    }
    void internalSetAsCurrentPage() override { ++becameCurrent; }
    void internalDoAction() override { ++actions; }
};

class TestWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    TestWizard(DeviceHandler& handler, int pages, bool withActions = false)
        : GenericWizardWidget(handler, "Test wizard", "A wizard of test pages")
    {
        for (int i = 0; i < pages; ++i) {
            addPage(new TestStep(handler, kPageTitles[i], withActions));
        }
        initFirstPage();
        setObjectTranslator(this);
        translateUi();
    }

    QString getWizardName() const override { return QStringLiteral("TestWizard"); }
    void wizardAborted() override { ++aborted; }
    void wizardFinished() override { ++finished; }

    TestStep* page(int index) const { return static_cast<TestStep*>(pages().at(index)); }
    int currentIndex() const { return int(pages().indexOf(currentPage())); }
    void setStandalone(bool standalone) { _isStandalone = standalone; }
    DeviceHandler* boundHandler() const { return _handler; }

    int aborted = 0;
    int finished = 0;
};

// Records the addresses the desktop would open.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler("http", this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("http"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace wizardtest
