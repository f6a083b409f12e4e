/*
 * Tests the labels, buttons, check box, combo box and titles that look up their own texts and
 * follow a change of language. The fixture fills a table catalogue under the page classes' names;
 * a control takes its context from its parent or translator, or from a name it is given.
 * Installing the catalogue again delivers a language change to the page, which passes it on to its
 * child controls. The tests then compare the shown texts, so a French word tells both that the key
 * was found and in which context.
 */
#include "KitFixture.h"
#include "NuvComboBox.h"
#include "NuvQLabelNoTr.h"
#include "NuvTranslatedControls.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

namespace {

// Page classes whose names are the translation contexts.
class CleaningWidget : public QWidget
{
    Q_OBJECT
};

class OtherPage : public QWidget
{
    Q_OBJECT
};

} // namespace

class TranslatedControlsTest : public KitTest
{
protected:
    void SetUp() override
    {
        // "Clean" has a different text in each of the two contexts, so the text shown proves which
        // one was used.
        catalogue.add("CleaningWidget", "Clean", "Nettoyer");
        catalogue.add("CleaningWidget", "Cards: %1", "Cartes : %1");
        catalogue.add("OtherPage", "Clean", "Laver");
        catalogue.add("CleaningWidget", "Tip", "Astuce");
        installCatalogue();
    }

    // Changes the catalogue's rows and delivers the language change.
    void retranslate(const char* context, const char* key, const QString& text)
    {
        // A row with the same context and key is replaced, so the next lookup finds only the new
        // text.
        catalogue.add(context, key, text);
        installCatalogue();
    }

    // Built after the base class has created the application and destroyed before it is taken
    // down, as Qt requires of widgets. Controls on a test's stack go earlier still and detach
    // themselves from the page.
    CleaningWidget page;
};

TEST_F(TranslatedControlsTest, LabelContextFromItsParentOrAsGiven)
{
    NuvQLabel parentContext(&page, "Clean", "");
    // A null context switches the lookup off: the key itself is shown although the page's class
    // has a row for it.
    NuvQLabel nullContext(&page, "Clean", nullptr);
    NuvQLabel given(&page, "Clean", "OtherPage");
    NuvQLabel copiedKey(&page, QString("Clean"));
    EXPECT_STREQ(parentContext.context(), "CleaningWidget");
    EXPECT_EQ(parentContext.text(), "Nettoyer");
    EXPECT_EQ(nullContext.context(), nullptr);
    EXPECT_EQ(nullContext.text(), "Clean");
    EXPECT_EQ(given.text(), "Laver");
    EXPECT_EQ(copiedKey.text(), "Nettoyer");

    OtherPage other;
    // Giving another translator changes the context and translates at once, without a language
    // change.
    parentContext.setObjectTranslator(&other);
    EXPECT_EQ(parentContext.text(), "Laver");
}

TEST_F(TranslatedControlsTest, LabelFollowsLanguageChangesAndItsVariables)
{
    int cards = 3;
    // The first tuple gives the translated pattern and the second fills its %1. The number is read
    // through the address on each refresh, so the variable has to outlive the label's use of it.
    NuvQLabel counter(&page, {new TranslationTuple("Cards: %1", true), new IntTranslationTuple(&cards)});
    EXPECT_EQ(counter.text(), "Cartes : 3");
    cards = 4;
    EXPECT_EQ(counter.text(), "Cartes : 3"); // until asked
    counter.refreshText();
    EXPECT_EQ(counter.text(), "Cartes : 4");

    counter.setEmptyTr(true);
    EXPECT_EQ(counter.text(), "");
    // The tuples survive while the text is switched off: the full text with the current number
    // comes back.
    counter.setEmptyTr(false);
    EXPECT_EQ(counter.text(), "Cartes : 4");

    NuvQLabel label(&page, "Clean", "");
    // The label is not touched here; the new text reaches it through the language change sent to
    // its parent.
    retranslate("CleaningWidget", "Clean", "Nettoyage");
    EXPECT_EQ(label.text(), "Nettoyage");
    label.setTextTR("Tip");
    EXPECT_EQ(label.text(), "Astuce");
}

TEST_F(TranslatedControlsTest, PrinterTextsShowAsPlainText)
{
    // A printer name that looks like markup shows as it is.
    QString printerName = "<b>Office</b> <a href=\"x\">y</a>";
    // The name comes from a variable and is no key, so it must pass through without a lookup and
    // without being read as markup.
    NuvQLabel name(&page, new StringTranslationTuple(&printerName));
    EXPECT_EQ(name.textFormat(), Qt::PlainText);
    EXPECT_EQ(name.text(), printerName);
    // The parts differ in kind: the first is looked up as a key, while the second is put in as it
    // stands, here in place of %1.
    NuvQLabel composed(
        &page, {{TranslationTuple::TranslatedKey, "Cards: %1"}, {TranslationTuple::PlainText, "<i>"}}, "");
    EXPECT_EQ(composed.textFormat(), Qt::PlainText);
    // A value label keeps the value as set, through a language change too.
    NuvQLabelNoTr value(&page);
    value.setText(printerName);
    EXPECT_EQ(value.textFormat(), Qt::PlainText);

    // A link label is made rich by its caller and stays so.
    NuvQLabel link(&page, "<a href=\"https://help\">Help</a>", "");
    link.setTextFormat(Qt::RichText);
    // A language change makes the label set its text again, which is the moment when a format
    // chosen by the caller could be lost.
    installCatalogue();
    EXPECT_EQ(link.textFormat(), Qt::RichText);
    EXPECT_EQ(value.text(), printerName);

    TitleSectionWidget title("Clean", &page);
    // A title can carry a printer's name as well, so its label must not interpret markup either.
    title.setText("<b>Office</b>");
    EXPECT_EQ(title.titleLabel()->textFormat(), Qt::PlainText);
}

TEST_F(TranslatedControlsTest, PushButtonContextWidthAndTooltip)
{
    // The last argument switches the automatic width on or off; only the second button has it on.
    NuvQPushButton noContext(&page, "Clean", false);
    NuvQPushButton emptyContext(&page, "", "Clean", true);
    NuvQPushButton given(&page, "OtherPage", "Clean", false);
    EXPECT_EQ(noContext.text(), "Nettoyer");
    EXPECT_EQ(emptyContext.text(), "Nettoyer");
    EXPECT_EQ(given.text(), "Laver");
    EXPECT_EQ(noContext.toolTip(), "");
    noContext.setToolTipID("Tip");
    EXPECT_EQ(noContext.toolTip(), "Astuce");

    // A longer text in place of the short one makes the automatic width visible in the checks
    // below.
    retranslate("CleaningWidget", "Clean", "Nettoyer la tête d'impression maintenant");
    EXPECT_EQ(emptyContext.text(), "Nettoyer la tête d'impression maintenant");
    // The minimum width follows the new text's size hint, so a longer translation is not cut off.
    EXPECT_EQ(emptyContext.minimumWidth(), emptyContext.sizeHint().width());
    EXPECT_EQ(noContext.minimumWidth(), 0); // no automatic width
    noContext.resize(120, 30);              // the widget's own resize stays reachable
    EXPECT_EQ(noContext.size(), QSize(120, 30));
}

TEST_F(TranslatedControlsTest, CheckBoxTranslatesInItsParentsClass)
{
    NuvQCheckBox box(&page, "Clean");
    EXPECT_EQ(box.text(), "Nettoyer");
    retranslate("CleaningWidget", "Clean", "Nettoyage");
    EXPECT_EQ(box.text(), "Nettoyage");
}

class TranslatedComboTest : public TranslatedControlsTest
{
protected:
    void SetUp() override
    {
        // The base rows are needed too, for the tooltip's "Tip" among others; a further
        // installation then makes the added ones known.
        TranslatedControlsTest::SetUp();
        catalogue.add("CleaningWidget", "One", "Un");
        catalogue.add("CleaningWidget", "Five", "Cinq");
        catalogue.add("CleaningWidget", "Three", "Trois");
        installCatalogue();
    }

    QStringList texts(const NuvQComboBox& combo) const
    {
        QStringList shown;
        for (int i = 0; i < combo.comboBox()->count(); ++i) {
            shown.append(combo.comboBox()->itemText(i));
        }
        return shown;
    }
};

TEST_F(TranslatedComboTest, BuildingEmitsNothingAndSetIdFollowsTheBlockFlag)
{
    // The ids are neither sorted nor equal to the positions, so a mix-up of id and index would
    // show: id 5 is at index 1.
    NuvQComboBox combo(QList<std::pair<int, const char*>>{{1, "One"}, {5, "Five"}, {3, "Three"}}, &page);
    QSignalSpy clicked(&combo, &NuvQComboBox::buttonClicked);
    EXPECT_EQ(combo.comboBox()->currentIndex(), 0);
    // The first item is displayed, but no id counts as chosen until one is set or picked.
    EXPECT_EQ(combo.getID(), -1);
    EXPECT_EQ(texts(combo), (QStringList{"Un", "Cinq", "Trois"}));

    // With the block flag set, the choice changes without buttonClicked being emitted.
    combo.setID(5, true);
    EXPECT_EQ(combo.getID(), 5);
    EXPECT_EQ(combo.comboBox()->currentIndex(), 1);
    EXPECT_EQ(clicked.count(), 0);

    // An unknown id changes nothing, neither the item nor the stored id, and emits nothing.
    combo.setID(42, false); // no such id
    EXPECT_EQ(combo.getID(), 5);
    EXPECT_EQ(combo.comboBox()->currentIndex(), 1);

    // Moves away from 5 silently, so that the next call is a real change and can emit.
    combo.setID(3, true);
    EXPECT_EQ(clicked.count(), 0);
    combo.setID(5, false); // the current item has another id
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 5);

    // Changing the inner combo box takes the operator's path: the index is turned into its id, 1,
    // which is stored and emitted.
    combo.comboBox()->setCurrentIndex(0); // the operator's choice
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 1);
    EXPECT_EQ(combo.getID(), 1);
}

TEST_F(TranslatedComboTest, LanguageChangeRetranslatesAndWidensToTheWidestText)
{
    NuvQComboBox combo(QList<std::pair<int, const char*>>{{1, "One"}, {5, "Five"}, {3, "Three"}}, &page);
    // The item is found by the text on display, not by its key "Five", and its tuple goes with it:
    // three become two.
    combo.removeItemByText("Cinq");
    EXPECT_EQ(combo.keptTranslations(), 2);
    // Both rows change before one installation, so a single language change has to update both
    // items and then the width.
    catalogue.add("CleaningWidget", "One", "Un, le tout premier");
    catalogue.add("CleaningWidget", "Three", "Trois!");
    installCatalogue();
    EXPECT_EQ(texts(combo), (QStringList{"Un, le tout premier", "Trois!"}));
    const QFontMetrics metrics(combo.comboBox()->font());
    // The widest text decides, measured in the combo box's own font, with 40 pixels added.
    EXPECT_EQ(combo.comboBox()->minimumWidth(), metrics.boundingRect("Un, le tout premier").width() + 40);
}

TEST_F(TranslatedComboTest, SameIdTwiceKeepsOneTupleForTheFirstItem)
{
    NuvQComboBox combo(&page);
    combo.addItemWithTranslation("One", 1, new TranslationTuple("One", true));
    // Tuples are kept by id, so this one takes the place of the first. Both texts are right until
    // the next language change, when the first item reads "Cinq" as well.
    combo.addItemWithTranslation("Five", 1, new TranslationTuple("Five", true));
    EXPECT_EQ(combo.keptTranslations(), 1);
    EXPECT_EQ(texts(combo), (QStringList{"Un", "Cinq"}));
    installCatalogue();
    EXPECT_EQ(texts(combo), (QStringList{"Cinq", "Cinq"}));
}

TEST_F(TranslatedComboTest, ContextRuleFixedThenOwnThenTranslator)
{
    catalogue.add("Own", "One", "Own one");
    catalogue.add("OtherPage", "One", "Other one");
    installCatalogue();
    // The first tuple names its own context and the second has none, so the second falls back to
    // the page's class and gives "Un".
    NuvQComboBox combo(QList<std::pair<int, TranslationTuple*>>{{1, new TranslationTuple("One", "Own", true)},
                                                                {2, new TranslationTuple("One", true)}},
                       &page);
    combo.translateUi();
    EXPECT_EQ(texts(combo), (QStringList{"Own one", "Un"}));
    // The fixed context comes before both of the others, even before a tuple's own. Here
    // translateUi() is called to show the new texts.
    combo.setTradFixedContext("OtherPage");
    combo.translateUi();
    EXPECT_EQ(texts(combo), (QStringList{"Other one", "Other one"}));
}

TEST_F(TranslatedComboTest, UntranslatedItemsStayAsGiven)
{
    NuvQComboBox combo(QList<std::pair<int, const char*>>{{1, "One"}}, &page);
    // The new items replace the old one and its tuple. "One" has a row in the catalogue, yet it
    // stays as given, even after a language change.
    combo.newItems({{7, "One"}, {8, "Printer B"}});
    installCatalogue();
    EXPECT_EQ(texts(combo), (QStringList{"One", "Printer B"}));
    EXPECT_EQ(combo.getID(), -1);
}

TEST_F(TranslatedComboTest, AllowedValuesInTheirOrderAndVisibility)
{
    const QMap<int, const char*> keys{{1, "One"}, {3, "Three"}};
    // The list of values sets the order and may repeat an id; a value without a key is left out.
    // From {3, 1, 3, 9} come three items, and 9 gives none.
    std::unique_ptr<NuvQComboBox> combo(NuvQComboBox::createFromAllowedValues({3, 1, 3, 9}, keys, &page));
    EXPECT_EQ(texts(*combo), (QStringList{"Trois", "Un", "Trois"}));

    // Hiding has two halves: the row disappears from the list view and the model's item is
    // disabled. Id 1 is also at row 1 here, the row that both checks read.
    combo->setItemVisible(1, false);
    auto* list = qobject_cast<QListView*>(combo->comboBox()->view());
    auto* model = qobject_cast<QStandardItemModel*>(combo->comboBox()->model());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(list->isRowHidden(1));
    EXPECT_FALSE(model->item(1)->isEnabled());
    combo->setItemVisible(1, true);
    EXPECT_FALSE(list->isRowHidden(1));
    EXPECT_TRUE(model->item(1)->isEnabled());

    // Neither an index out of range nor an unknown text removes anything.
    combo->removeItem(-1);
    combo->removeItemByText("Nothing");
    EXPECT_EQ(combo->comboBox()->count(), 3);
    combo->clear();
    EXPECT_EQ(combo->comboBox()->count(), 0);
    // Clearing drops the tuples along with the items, so none is left to be applied to items added
    // later.
    EXPECT_EQ(combo->keptTranslations(), 0);
}

TEST_F(TranslatedComboTest, TooltipsAreTranslatedAndEscaped)
{
    QString printerNote = "<b>loaded</b>";
    // The item's text is shown as given; the tuple beside it supplies only the tooltip.
    NuvQComboBox combo(
        QList<std::pair<int, std::pair<QString, TranslationTuple*>>>{
            {1, {"Ribbon A", new TranslationTuple("Tip", true)}},
            {2, {"Ribbon B", new StringTranslationTuple(&printerNote)}}},
        &page);
    EXPECT_EQ(texts(combo), (QStringList{"Ribbon A", "Ribbon B"}));
    // A tooltip is shown as rich text when it looks like markup. The surrounding tag makes that
    // certain, and the escaping keeps markup from the printer readable as plain characters.
    EXPECT_EQ(combo.comboBox()->itemData(0, Qt::ToolTipRole).toString(), "<font>Astuce</font>");
    EXPECT_EQ(combo.comboBox()->itemData(1, Qt::ToolTipRole).toString(),
              "<font>&lt;b&gt;loaded&lt;/b&gt;</font>");
}

TEST_F(TranslatedControlsTest, DescriptionLabelShowsTheCurrentIdsText)
{
    DescriptionLabel label({{0, "Clean"}, {1, "Tip"}}, &page);
    EXPECT_EQ(label.text(), "");
    EXPECT_TRUE(label.wordWrap());
    label.setDescr(1);
    EXPECT_EQ(label.text(), "Tip"); // no translator: the empty context
    label.setObjectTranslator(&page);
    // The description is chosen again after the translator was given, and the lookup now uses the
    // page's class.
    label.setDescr(0);
    EXPECT_EQ(label.text(), "Nettoyer");
    // An id without a description does not leave the previous text standing.
    label.setDescr(7);
    EXPECT_EQ(label.text(), "");
    // A fixed context takes precedence over the translator object, which is still set.
    label.setTradFixedContext("OtherPage");
    label.setDescr(0);
    EXPECT_EQ(label.text(), "Laver");
}

TEST_F(TranslatedControlsTest, TitleSectionShowsItsKeyUntilTranslated)
{
    auto* title = new TitleSectionWidget("Clean", &page);
    EXPECT_EQ(title->titleLabel()->text(), "Clean");
    EXPECT_EQ(title->titleLabel()->objectName(), "titleSectionLabel");
    // The title does not look up its key when it is built; the first language change does that.
    installCatalogue();
    EXPECT_EQ(title->titleLabel()->text(), "Nettoyer");
    TitleSectionWidget given("Clean", "OtherPage", &page);
    // Translates directly, without waiting for a language change, and uses the context given to
    // the constructor.
    given.translateUi();
    EXPECT_EQ(given.titleLabel()->text(), "Laver");

    auto* first = new QPushButton("1");
    auto* second = new QPushButton("2");
    title->addButton(first);
    title->addButton(second);
    QHBoxLayout* row = title->titleHBoxLayout();
    // Each added button brings a spacer after it: the title, then two pairs of button and spacer,
    // make five entries.
    ASSERT_EQ(row->count(), 5);
    EXPECT_EQ(row->itemAt(0)->widget(), title->titleLabel());
    EXPECT_EQ(row->itemAt(1)->widget(), first);
    EXPECT_NE(row->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(row->itemAt(3)->widget(), second);
    EXPECT_NE(row->itemAt(4)->spacerItem(), nullptr);
}

#include "TranslatedControlsTest.moc"
