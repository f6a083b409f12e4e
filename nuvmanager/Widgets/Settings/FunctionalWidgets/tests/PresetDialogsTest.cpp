// The colour presets' add, delete and maximum dialogs, offscreen, in English:
// the name check of the add dialog, Return and Enter as the action button,
// and the names the texts show.
#include "AddCustomPresetModal.h"
#include "DeleteCustomPresetModal.h"
#include "MaxCustomPresetModal.h"

#include "GlobalTranslator.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every test puts its dialogs into one container. The container is a member and the dialogs are
// locals of the tests, so a dialog is destroyed first and, as Qt children do, leaves its parent by
// itself; the container does not end up deleting an object on the stack.
class PresetDialogsTest : public ::testing::Test
{
protected:
    // The tests compare whole English texts, so the language is set before any dialog is built.
    void SetUp() override { GlobalTranslator::changeLanguage(LangEnglish, true); }

    // Types the text into the entry as the operator would.
    static void type(AddCustomPresetModal& dialog, const QString& text)
    {
        // Selecting the old text lets the first key replace it. Without this the rows of a table
        // would run together, "standard" followed by "STANDARD" giving "standardSTANDARD". The
        // keys arrive one by one, so the name check also sees each partial text.
        dialog.nameEntry()->selectAll();
        QTest::keyClicks(dialog.nameEntry(), text);
    }

    WindowedDialog container{nullptr, false, false, false, false};
};

TEST_F(PresetDialogsTest, TheAddDialogRefusesANameInUseWhateverItsCase)
{
    AddCustomPresetModal dialog(&container, nullptr);
    container.addWidget(&dialog);
    // Building the dialog and adding it must not open the container; displayPopup() does that.
    EXPECT_TRUE(container.isHidden());
    EXPECT_TRUE(container.isModal());
    dialog.setPresets({QStringLiteral("Mine"), QStringLiteral("Standard"), QStringLiteral("Intense colors")});
    dialog.setCurrentPresetName(QStringLiteral("Standard"));
    dialog.displayPopup();
    EXPECT_TRUE(container.isVisible());
    EXPECT_TRUE(dialog.nameEntry()->text().isEmpty());
    EXPECT_TRUE(dialog.errorLabel()->isHidden());
    EXPECT_FALSE(dialog.actionButton()->isEnabled());
    EXPECT_EQ(dialog.actionButton()->text(), "Save");
    EXPECT_EQ(dialog.errorLabel()->text(), "A configuration with the same name already exists!");

    // The check ignores case but compares the whole name, spaces included: "STANDARD" is refused,
    // while "standard " and " Mine" are accepted. Typing "Standard colors" passes through the
    // refused "Standard" after eight keys, so the row also shows that the error goes away again.
    const struct
    {
        const char* typed;
        bool refused;
        bool saveEnabled;
    } cases[] = {
        {"standard", true, false},       {"standard ", false, true}, {"STANDARD", true, false},
        {"intense Colors", true, false}, {" Mine", false, true},     {"Standard colors", false, true},
        {"<b>x</b>", false, true},
    };
    for (const auto& c : cases) {
        type(dialog, QString::fromUtf8(c.typed));
        // isHidden() reads the label's own state and does not depend on the window being shown.
        EXPECT_EQ(!dialog.errorLabel()->isHidden(), c.refused) << c.typed;
        EXPECT_EQ(dialog.actionButton()->isEnabled(), c.saveEnabled) << c.typed;
    }
    // Emptying the entry: no error, but nothing to save.
    dialog.nameEntry()->selectAll();
    // The whole text is selected, so one Backspace empties the entry.
    QTest::keyClick(dialog.nameEntry(), Qt::Key_Backspace);
    EXPECT_TRUE(dialog.errorLabel()->isHidden());
    EXPECT_FALSE(dialog.actionButton()->isEnabled());

    // Shown again: the entry and the check start afresh.
    type(dialog, QStringLiteral("standard"));
    // The container is still open with a refused name in the entry, so this covers a second call
    // without a close in between.
    dialog.displayPopup();
    EXPECT_TRUE(dialog.nameEntry()->text().isEmpty());
    EXPECT_TRUE(dialog.errorLabel()->isHidden());
    EXPECT_FALSE(dialog.actionButton()->isEnabled());
}

TEST_F(PresetDialogsTest, TheAddDialogTakesThirtyCharactersAtMost)
{
    AddCustomPresetModal dialog(&container, nullptr);
    dialog.displayPopup();
    // The 31st key must be dropped without an error. No presets were set, so the 30 remaining
    // letters are a free name and Save stays enabled.
    type(dialog, QString(31, QLatin1Char('a')));
    EXPECT_EQ(dialog.nameEntry()->text(), QString(30, QLatin1Char('a')));
    EXPECT_TRUE(dialog.actionButton()->isEnabled());
}

TEST_F(PresetDialogsTest, ReturnAndEnterSaveOnlyWhileSaveIsEnabled)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        AddCustomPresetModal dialog(&container, nullptr);
        QStringList saved;
        // The signal hands over a non-const reference, so the slot has to take one too.
        QObject::connect(&dialog, &AddCustomPresetModal::saveCustomPreset,
                         [&](QString& name) { saved << name; });
        dialog.setPresets({QStringLiteral("Standard")});
        dialog.displayPopup();
        type(dialog, QStringLiteral("standard"));
        // The name is refused and Save is disabled, so the key must neither save nor close the
        // dialog.
        QTest::keyClick(dialog.nameEntry(), key);
        EXPECT_TRUE(saved.isEmpty()) << key;
        EXPECT_TRUE(container.isVisible()) << key;

        type(dialog, QStringLiteral("Mine"));
        QTest::keyClick(dialog.nameEntry(), key);
        // The exact list also rules out a double save, which would appear if both the entry and
        // the dialog acted on the same key.
        EXPECT_EQ(saved, QStringList{QStringLiteral("Mine")}) << key;
        EXPECT_TRUE(container.isHidden()) << key;
    }
}

TEST_F(PresetDialogsTest, TheButtonsOfTheAddDialog)
{
    AddCustomPresetModal dialog(&container, nullptr);
    QStringList saved;
    QObject::connect(&dialog, &AddCustomPresetModal::saveCustomPreset, [&](QString& name) { saved << name; });
    dialog.displayPopup();
    type(dialog, QStringLiteral("Mine"));
    // The typed name is valid and Save is enabled, so only the choice of button keeps it from
    // being saved.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(container.isHidden());

    dialog.displayPopup();
    // The name is typed again because displayPopup() empties the entry.
    type(dialog, QStringLiteral("Mine"));
    QTest::mouseClick(dialog.actionButton(), Qt::LeftButton);
    EXPECT_EQ(saved, QStringList{QStringLiteral("Mine")});
    EXPECT_TRUE(container.isHidden());

    // Called with Save disabled, the dialog answers an empty name.
    dialog.displayPopup();
    // The direct call goes past the disabled button. The entry was just emptied by displayPopup(),
    // so receivers of the signal have to expect an empty name.
    dialog.actionClicked();
    EXPECT_EQ(saved, (QStringList{QStringLiteral("Mine"), QString()}));
}

TEST_F(PresetDialogsTest, TheNoteNamesTheShownConfigurationQuotedAndInItalics)
{
    AddCustomPresetModal dialog(&container, nullptr);
    // The label holds rich text, so the quotes around the name appear as &quot; in its markup. The
    // name is put into the note on each call, without the dialog being shown.
    dialog.setCurrentPresetName(QStringLiteral("Intense colors"));
    const QString note = dialog.noteLabel()->text();
    EXPECT_TRUE(note.contains(QStringLiteral("<i>&quot;Intense colors&quot;</i>"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("<b><font color=\"#005592\">Note</font></b>")));
    EXPECT_TRUE(note.endsWith(QStringLiteral(" configuration by default."))) << note.toStdString();
    EXPECT_EQ(dialog.noteLabel()->textFormat(), Qt::RichText);

    // A custom name with markup shows as typed.
    dialog.setCurrentPresetName(QStringLiteral("<b>Mine</b>"));
    EXPECT_TRUE(
        dialog.noteLabel()->text().contains(QStringLiteral("<i>&quot;&lt;b&gt;Mine&lt;/b&gt;&quot;</i>")))
        << dialog.noteLabel()->text().toStdString();
}

TEST_F(PresetDialogsTest, TheDeleteDialogConfirmsWithItsButtonOrReturn)
{
    DeleteCustomPresetModal dialog(&container, nullptr);
    QSignalSpy confirmed(&dialog, &DeleteCustomPresetModal::confirmDeletion);
    dialog.setCurrentPresetName(QStringLiteral("<b>Mine</b>"));
    // This label is plain text, so the name is inserted without escaping and its tags appear as
    // typed, unlike in the add dialog's note.
    EXPECT_EQ(dialog.textLabel()->text(), "Confirm deletion of color configuration \"<b>Mine</b>\"?");
    EXPECT_EQ(dialog.textLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.actionButton()->text(), "Delete");

    dialog.displayPopup();
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_TRUE(container.isHidden());

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        dialog.displayPopup();
        // The key goes to the dialog itself, since there is no name entry here to receive it.
        QTest::keyClick(&dialog, key);
        EXPECT_TRUE(container.isHidden()) << key;
    }
    dialog.displayPopup();
    QTest::mouseClick(dialog.actionButton(), Qt::LeftButton);
    // The total of 3 is one for Return, one for Enter and one for the click. The cancelled round
    // added none.
    EXPECT_EQ(confirmed.count(), 3);
    EXPECT_TRUE(container.isHidden());
}

TEST_F(PresetDialogsTest, TheMaximumDialogOnlyCloses)
{
    MaxCustomPresetModal dialog(&container, nullptr);
    container.addWidget(&dialog);
    dialog.displayPopup();
    // There is nothing to confirm, so the action button is hidden and Cancel is the one button
    // left.
    EXPECT_TRUE(dialog.actionButton()->isHidden());
    EXPECT_TRUE(dialog.cancelButton()->isVisible());
    EXPECT_NE(dialog.findChild<QLabel*>(QStringLiteral("titleDialogLabel")), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("titleDialogLabel"))->text(),
              "Maximum number reached!");
    // Return closes this dialog although its action button is hidden.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(container.isHidden());
    dialog.displayPopup();
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(container.isHidden());
}

} // namespace
