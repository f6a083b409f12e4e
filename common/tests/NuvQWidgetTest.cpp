/*
 * Exercises NuvQWidget and the NuvQt helpers on real Qt objects: the context a text is translated
 * in, the main layout and its replacement, the hooks behind change events, the separator lines,
 * string conversion and spacing. The fixture installs a translator that echoes context and key, so
 * an expected string such as "Page|GEN_Ok" shows both inputs of a lookup. The tests that build
 * widgets run on the fixture; the string conversion test needs none of it and uses plain TEST.
 */
#include "WithApplication.h"
#include <nuvcommon/CommonTranslate.h>
#include <nuvcommon/NuvQWidget.h>
#include <nuvcommon/NuvQt.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Answers every lookup with "<context>|<key>", so a test reads the context
// a text was translated in.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* key, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // A null or empty context becomes an empty QString, so such a lookup reads "|GEN_Ok".
        return QString::fromUtf8(context) + "|" + QString::fromUtf8(key);
    }
    // No translation file is loaded, so the base version would report an empty translator, and
    // installTranslator() returns false for one of those.
    bool isEmpty() const override { return false; }
};

// The bases are built before the member and the constructor body, so the translator is installed
// only once WithApplication has been constructed.
class NuvQWidgetTest : public ::testing::Test, protected WithApplication
{
protected:
    NuvQWidgetTest() { QCoreApplication::installTranslator(&translator); }
    // Runs before the member is destroyed, so Qt drops its pointer while the translator is still
    // whole.
    ~NuvQWidgetTest() override { QCoreApplication::removeTranslator(&translator); }

    ContextTranslator translator;
};

// Parents and translator objects of classes of their own, so that the
// context shows whose class name it came from.
class Page : public QWidget
{
    Q_OBJECT
};

// Q_OBJECT gives the class its own meta object; without it, className() would report the base
// class.
class Wizard : public QObject
{
    Q_OBJECT
};

// Counts the hook calls.
class Hooked : public NuvQWidget
{
public:
    void translateUi() override { ++translations; }
    void changeUIDirection(Qt::LayoutDirection direction) override { directions.push_back(direction); }

    int translations = 0;
    // Kept as a list because one test step can deliver more than one direction change.
    std::vector<Qt::LayoutDirection> directions;
};

} // namespace

TEST_F(NuvQWidgetTest, TheTranslationContextIsChosenInOrder)
{
    Page page;
    Wizard wizard;
    struct Case
    {
        const char* name;
        QWidget* parent;
        const char* fixed;     // set with setTradFixedContext first, when not null
        const QObject* object; // then given to setObjectTranslator
        const char* context;   // passed to findTrad
        const char* expected;
    };
    // Read from the rows, the order is given context, translator object, fixed context, parent's
    // class, empty. In the sixth row "Fixed" is set first and &wizard second, which yields
    // "Wizard|GEN_Ok".
    const Case cases[] = {
        {"no parent, nothing set", nullptr, nullptr, nullptr, nullptr, ""},
        {"the parent's class", &page, nullptr, nullptr, nullptr, "Page"},
        {"a fixed context", &page, "Fixed", nullptr, nullptr, "Fixed"},
        {"a given context wins over the fixed one", &page, "Fixed", nullptr, "Given", "Given"},
        {"a given context wins over the object", &page, nullptr, &wizard, "Given", "Given"},
        {"the object clears the fixed context", nullptr, "Fixed", &wizard, nullptr, "Wizard"},
        {"a null object leaves the fixed context", &page, "Fixed", nullptr, nullptr, "Fixed"},
    };
    for (const Case& c : cases) {
        // A new widget for each row keeps a context set in one case out of the next.
        NuvQWidget widget(c.parent);
        if (c.fixed != nullptr) {
            widget.setTradFixedContext(c.fixed);
        }
        // Also called with null, so the rows without an object check that null changes nothing.
        widget.setObjectTranslator(c.object);
        EXPECT_EQ(widget.findTrad("GEN_Ok", c.context), QString(c.expected) + "|GEN_Ok") << c.name;
    }
}

TEST_F(NuvQWidgetTest, TheObjectsClassNameIsReadAtEachLookup)
{
    // On the heap, because the object has to die before the widget that refers to it.
    auto* wizard = new Wizard;
    NuvQWidget widget;
    widget.setObjectTranslator(wizard);
    EXPECT_EQ(widget.findTrad("Next"), "Wizard|Next");
    // A translator object gone meanwhile leaves the empty context, not a
    // read of freed memory.
    delete wizard;
    EXPECT_EQ(widget.findTrad("Next"), "|Next");
}

TEST_F(NuvQWidgetTest, TheSharedTextsTranslateInTheirOwnContext)
{
    EXPECT_EQ(CommonTranslate::tr("GEN_Cancel"), "CommonTranslate|GEN_Cancel");
}

TEST_F(NuvQWidgetTest, TheMainLayoutIsReplacedAndTheOldOneDeleted)
{
    NuvQWidget widget;
    QVBoxLayout* vertical = widget.addMainVLayout();
    EXPECT_EQ(widget.layout(), vertical);
    EXPECT_EQ(widget.mainLayout(), vertical);
    EXPECT_EQ(vertical->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(vertical->spacing(), 0);

    auto* child = new QWidget;
    vertical->addWidget(child);
    // QPointer turns null when the layout is destroyed; comparing addresses would prove nothing,
    // since a new layout may reuse the old one's memory.
    QPointer<QVBoxLayout> old(vertical);
    // QWidget refuses a second layout while one is installed, so the old one has to go first.
    QHBoxLayout* horizontal = widget.addMainHLayout();
    EXPECT_EQ(widget.layout(), horizontal);
    EXPECT_EQ(widget.mainLayout(), horizontal);
    EXPECT_EQ(horizontal->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(horizontal->spacing(), 0);
    EXPECT_TRUE(old.isNull());
    // Deleting a layout leaves its widgets alive, still owned by the widget they were laid out in.
    EXPECT_EQ(child->parent(), &widget);

    // Nonzero values first, so that the reset by configMainLay() can be seen.
    horizontal->setContentsMargins(3, 3, 3, 3);
    horizontal->setSpacing(7);
    widget.configMainLay();
    EXPECT_EQ(horizontal->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(horizontal->spacing(), 0);
}

TEST_F(NuvQWidgetTest, ChangeEventsReachTheHooks)
{
    Hooked widget;
    QEvent language(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&widget, &language);
    EXPECT_EQ(widget.translations, 1);

    // The hook gets the application's direction, not the widget's own.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The opposite of the application's direction, so the recorded value tells which of the two
    // was passed.
    widget.setLayoutDirection(Qt::LeftToRight);
    QEvent direction(QEvent::LayoutDirectionChange);
    QCoreApplication::sendEvent(&widget, &direction);
    // Restored before the assertions: a failing ASSERT leaves the function at once, and the
    // application-wide setting would reach later tests.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_FALSE(widget.directions.empty());
    // Only the last entry counts, as the setLayoutDirection() calls above may already have
    // triggered the hook.
    EXPECT_EQ(widget.directions.back(), Qt::RightToLeft);
    EXPECT_EQ(widget.translations, 1);
}

TEST_F(NuvQWidgetTest, TheTwoSeparatorLines)
{
    struct Case
    {
        QFrame* (*make)();
        const char* name;
    };
    const Case cases[] = {{&NuvQWidget::createLine, "separatorLine"},
                          {&NuvQWidget::createLineDropDown, "dropdownLine"}};
    for (const Case& c : cases) {
        // The line has no parent to delete it, so the test takes ownership.
        std::unique_ptr<QFrame> line(c.make());
        EXPECT_EQ(line->parent(), nullptr);
        EXPECT_EQ(line->objectName(), c.name);
        EXPECT_EQ(line->frameShape(), QFrame::HLine);
        EXPECT_EQ(line->frameShadow(), QFrame::Sunken);
        // Equal minimum and maximum pin the height to one pixel.
        EXPECT_EQ(line->minimumHeight(), 1);
        EXPECT_EQ(line->maximumHeight(), 1);
    }
}

TEST(NuvQt, TextsConvertToTheirUtf8Bytes)
{
    const char* const texts[] = {"", "Corvel 2",
                                 "Fehlerbehebung \xC3\xBC \xE2\x82\xAC \xE6\x89\x93\xE5\x8D\xB0"};
    for (const char* text : texts) {
        const QString qt = QString::fromUtf8(text);
        EXPECT_EQ(NuvQt::NuvToStdString(qt), std::string(text));
        // The caller owns the returned array, which is released with delete[].
        const std::unique_ptr<char[]> copy(NuvQt::NuvToC_str(qt));
        // Counts bytes, not characters: "Corvel 2" gives 8, so 9 bytes are compared below.
        const std::size_t length = std::char_traits<char>::length(text);
        // Every byte and the terminating zero byte.
        EXPECT_EQ(std::string(copy.get(), length + 1), std::string(text, length + 1));
    }
}

TEST_F(NuvQWidgetTest, AddSpacingAppendsAFixedSpace)
{
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    layout->addWidget(new QWidget);
    NuvQt::addSpacing(layout, 24);
    // ASSERT, because itemAt(1) returns null when nothing was appended and the next line
    // dereferences it.
    ASSERT_EQ(layout->count(), 2);
    QSpacerItem* spacer = layout->itemAt(1)->spacerItem();
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->sizeHint().height(), 24);
    // Fixed makes the hint the only allowed height, so the 24 pixels neither stretch nor shrink.
    EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

#include "NuvQWidgetTest.moc"
