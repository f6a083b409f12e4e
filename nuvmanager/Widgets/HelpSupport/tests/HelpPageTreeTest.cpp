// The help page tree on the emulated printers' real device handlers
// (widgets offscreen): the entries and the start page per printer, the
// support tools switch, and the printer's name label.
#include "HelpPageTree.h"
#include "HelpPagesFixture.h"
#include "KitFixture.h"
#include "SaveMailTo.h"
#include "SettingInfos.h"
#include "TutoInteractiveWidget.h"
#include "TutorialManager.h"

#include <nuvtest/TreeClicks.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

using helptest::HelpPagesTest;
using helptest::kDirect;

class HelpPageTreeTest : public HelpPagesTest
{
protected:
    // Answers the tree's ask of the setting as the handler would.
    static void tell(HelpPageTree& tree, bool supportTools)
    {
        DisplaySupportToolsSettingInfos setting;
        setting._value = supportTools;
        tree.GetDisplaySupportTools(setting);
    }
    static QList<HelpPageTree::Entry> builtEntries(const HelpPageTree& tree)
    {
        QList<HelpPageTree::Entry> built;
        for (int e = 0; e < HelpPageTree::EntryCount; ++e) {
            if (tree.entry(HelpPageTree::Entry(e)) != nullptr) {
                built << HelpPageTree::Entry(e);
            }
        }
        return built;
    }
    static void click(HelpPageTree& tree, HelpPageTree::Entry entry)
    {
        emit tree.tree()->itemClicked(tree.entry(entry), 0);
    }
};

TEST_F(HelpPageTreeTest, TheEntriesAndTheStartPageOfEachPrinter)
{
    using T = HelpPageTree;
    {
        HelpPageTree tree(chosenHandler(), "Desk", nullptr);
        QList<T::Entry> all;
        for (int e = 0; e < T::EntryCount; ++e) {
            if (e != T::OffsetEntry) {
                all << T::Entry(e);
            }
        }
        EXPECT_EQ(builtEntries(tree), all) << "every entry but the offset adjustment";
        EXPECT_EQ(tree.shownPage()->pageId(), GenericHelpPage::DocumentationVideos);
        EXPECT_EQ(tree.tree()->currentItem(), tree.entry(T::DocumentationEntry));
        EXPECT_TRUE(tree.reportBlock()->isHidden());
        EXPECT_EQ(tree.entry(T::ProductInfoGroup)->text(0), "Product information");
        // A group shows its first child's page.
        click(tree, T::MaintenanceGroup);
        EXPECT_EQ(tree.shownPage()->pageId(), GenericHelpPage::Cleaning);
        click(tree, T::SoftwareVersionsEntry);
        EXPECT_FALSE(tree.reportBlock()->isHidden());
    }
    // The direct printer's emulator answering for a QTX200.
    DeviceHandler& qtx = handlerOf({kDirect.queue, static_cast<nuvara_model_e>(51), "QTX200"});
    HelpPageTree tree(qtx, "QTX", nullptr);
    EXPECT_EQ(tree.entry(T::DocumentationEntry), nullptr);
    EXPECT_EQ(tree.entry(T::ContactEntry), nullptr);
    EXPECT_EQ(tree.shownPage()->pageId(), GenericHelpPage::ProductInfo);
    EXPECT_EQ(tree.tree()->currentItem(), tree.entry(T::PrinterEntry));
    EXPECT_FALSE(tree.reportBlock()->isHidden());
}

// The tree draws no branch marks: a click on a group shows its first page
// and never folds the group under the pointer; a folded group opens.
TEST_F(HelpPageTreeTest, AClickedGroupStaysOpen)
{
    HelpPageTree tree(chosenHandler(), "Desk", nullptr);
    tree.resize(1000, 700);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem* group = tree.entry(HelpPageTree::MaintenanceGroup);
    ASSERT_NE(group, nullptr);
    ASSERT_GT(group->childCount(), 0);
    EXPECT_EQ(nuvtest::groupAfterClicks(*tree.tree(), group).toStdString(),
              "open click: open, open double-click: open, folded click: open");
    EXPECT_EQ(tree.shownPage()->pageId(), GenericHelpPage::Cleaning);
}

TEST_F(HelpPageTreeTest, TheSupportToolsSwitch)
{
    using T = HelpPageTree;
    HelpPageTree tree(handlerOf(kDirect), "Desk", nullptr);
    int sent = 0;
    QObject::connect(&tree, &HelpPageTree::SetDisplaySupportTools, [&](const NuvVariant&) { ++sent; });
    tell(tree, true);
    EXPECT_TRUE(tree.supportToolsSwitch()->isChecked());
    EXPECT_FALSE(tree.entry(T::SupportGroup)->isHidden());
    EXPECT_EQ(sent, 0) << "an answer is not sent back";

    // Off on the communication page: product information comes forward.
    click(tree, T::PrinterComEntry);
    tell(tree, false);
    EXPECT_EQ(tree.shownPage()->pageId(), GenericHelpPage::ProductInfo);
    EXPECT_EQ(tree.tree()->currentItem(), tree.entry(T::PrinterEntry));
    EXPECT_TRUE(tree.entry(T::SupportGroup)->isHidden());

    // Off on the status page: that page stays.
    tell(tree, true);
    click(tree, T::PrinterStatusEntry);
    tell(tree, false);
    EXPECT_EQ(tree.shownPage()->pageId(), GenericHelpPage::PrinterStatus);
    EXPECT_TRUE(tree.entry(T::SupportGroup)->isHidden());
    tell(tree, true);
    EXPECT_EQ(tree.shownPage()->pageId(), GenericHelpPage::PrinterStatus);

    tree.supportToolsSwitch()->click();
    EXPECT_EQ(sent, 1) << "one toggle, one change";
}

// The menu as wide as its longest entry in the languages that have the
// longest ones (a fixed width cut "Версии программного обеспечения" and
// "Remplacement de la tête d'impression" with an ellipsis); English keeps
// its width.
TEST_F(HelpPageTreeTest, TheMenuShowsEveryEntryWholeInEveryLanguage)
{
    const QHash<QString, QString> languages[] = {
        {},
        {{"Software versions", "Версии программного обеспечения"},
         {"Print head replacement", "Замена печатающей головки"}},
        {{"Print head replacement", "Remplacement de la tête d'impression"},
         {"Documentation and videos", "Documentation et vidéos"}},
        {{"Print head replacement", "Druckkopfwechsel"},
         {"Documentation and videos", "Dokumentation und Videos"}},
    };
    for (const QHash<QString, QString>& rows : languages) {
        SCOPED_TRACE(rows.value("Print head replacement", "English").toStdString());
        TableTranslator catalogue;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            catalogue.add("HelpCentralWidget", it.key().toUtf8().constData(), it.value());
        }
        QCoreApplication::installTranslator(&catalogue);
        {
            HelpPageTree tree(handlerOf(kDirect), "Desk", nullptr);
            tell(tree, true);
            tree.resize(1200, 900);
            tree.show();
            QCoreApplication::processEvents();
            QTreeWidget* menu = tree.tree();
            ASSERT_FALSE(menu->verticalScrollBar()->isVisible());
            // The widest entry as the view lays it out.
            const int widest = static_cast<QAbstractItemView*>(menu)->sizeHintForColumn(0);
            EXPECT_GE(menu->viewport()->width(), widest);
            if (rows.isEmpty()) {
                EXPECT_EQ(menu->width(), 200) << "English keeps the menu's width";
            }
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST_F(HelpPageTreeTest, TheNameLabel)
{
    HelpPageTree tree(handlerOf(kDirect), "Desk", nullptr);
    DeviceOfflineInfos record;
    record._displayName = QString(120, QLatin1Char('n'));
    tree.GetDeviceOfflineInfos(record);
    const QStringList lines = tree.nameLabel()->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 50);
    EXPECT_EQ(lines[1].size(), 50);
    EXPECT_EQ(lines[2].size(), 20);

    record._displayName = "Desk";
    tree.GetDeviceOfflineInfos(record);
    DeviceInfos infos;
    infos._hasLaminator = true;
    tree.GetDeviceInfos(infos);
    EXPECT_EQ(tree.nameLabel()->text(), "Desk + Lamination module");
    tree.GetDeviceOfflineInfos(record);
    EXPECT_EQ(tree.nameLabel()->text(), "Desk");
}

// The tour's request for the tree's own printer registers the tree of
// contents on the main window's mask; another printer's name registers
// nothing.
TEST_F(HelpPageTreeTest, TheTourRegistersTheTreeOfItsPrinterOnly)
{
    TutorialManager* tutorial = TutorialManager::get();
    ASSERT_NE(tutorial, nullptr);
    tutorial->removeInteractiveWidgets();
    DeviceHandler& handler = handlerOf(kDirect);
    HelpPageTree tree(handler, "Desk", nullptr);

    emit tutorial->addInteractiveWidgets(handler.getDeviceName() + QStringLiteral("-other"));
    EXPECT_EQ(tutorial->interactiveWidget(InteractiveWidget::HelpTree), nullptr);

    emit tutorial->addInteractiveWidgets(handler.getDeviceName());
    TutoInteractiveWidget* target = tutorial->interactiveWidget(InteractiveWidget::HelpTree);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getActiveWidget(), tree.tree());
    EXPECT_EQ(target->maskId(), OverlayMaskID::MainWindow);
    tutorial->removeInteractiveWidgets();
}

} // namespace
