// The updater's translation catalogues: one per language the suite ships,
// each found the way the program looks it up for the "Language" preference,
// and each holding every text the updater's contents ask to be translated.

#include "MessageBoxDialogWidget.h"
#include "UpdaterTestEnvironment.h"

#include <nuvcommon/FileDownloadInstallDialogWidget.h>
#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/PrinterUpdateInfos.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

const QStringList kLanguages = {"ar", "de", "en", "es", "fa", "fr", "it",    "ja",
                                "ko", "nl", "pl", "pt", "ru", "tr", "zh_CN", "zh_TW"};

struct Key
{
    QString context;
    QString source;
    bool operator==(const Key& other) const
    {
        return std::tie(context, source) == std::tie(other.context, other.source);
    }
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.context, key.source);
}

// Answers nothing and notes every text asked of the application's
// translators while it is installed (it is asked first).
class RecordingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        asked.insert(Key{QString::fromUtf8(context), QString::fromUtf8(source)});
        return {};
    }
    mutable QSet<Key> asked;
};

// Every text the updater shows, gathered from its contents as a run shows
// them: the progress while installing the suite, the status of a failed and
// of a successful run with a printer's six firmware rows, the restart
// question and the not-completed notice.
QSet<Key> keysTheUpdaterUses()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    // Qt's own question at each change of translators (the layout direction).
    recorder.asked.clear();
    {
        FileDownloadInstallDialogWidget progress;
        progress.updateCurrentInstall(0, QString(), "2.1.0");
        auto record = std::make_unique<PrinterUpdateInfos>("Printer A");
        record->selectPrinter(true);
        for (int type = UPDATE_PRINTER; type <= UPDATE_SCANNER; ++type) {
            record->addInfosFW(static_cast<UpdateType>(type), {}, "1.0", {}, {});
            record->setStatusFW(static_cast<UpdateType>(type), type % 2 == 0);
        }
        for (const int result : {-1, 0}) {
            InstallStatusDialogWidget status(true, result, "2.1.0", {}, {record.get()});
        }
        for (const bool question : {true, false}) {
            MessageBoxDialogWidget box(question);
        }
    }
    const QSet<Key> asked = recorder.asked;
    QCoreApplication::removeTranslator(&recorder);
    return asked;
}

TEST(UpdaterCatalogues, OneCataloguePerShippedLanguage)
{
    QStringList expected;
    for (const QString& language : kLanguages) {
        expected.append("updater_" + language + ".qm");
    }
    expected.sort();
    EXPECT_EQ(QDir(":/Translations").entryList(QDir::Files, QDir::Name), expected);
}

TEST(UpdaterCatalogues, EachLoadsForItsLanguageAndCoversEveryText)
{
    const QSet<Key> keys = keysTheUpdaterUses();
    // The contents' own texts and the common word of the exit buttons.
    ASSERT_TRUE(keys.contains(Key{"CommonTranslate", "GEN_Exit"}));
    ASSERT_TRUE(keys.contains(Key{"MessageBoxDialogWidget", "Yes"}));
    ASSERT_TRUE(keys.contains(Key{"PrinterUpdateDetails", "Scanner firmware:"}));
    ASSERT_TRUE(keys.contains(Key{"FileDownloadInstallDialogWidget", "%1 version %2 installing..."}));
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QLocale(language), "updater", "_", ":/Translations"));
        EXPECT_EQ(QFileInfo(catalogue.filePath()).fileName(), "updater_" + language + ".qm");
        EXPECT_EQ(catalogue.language(), language);
        for (const Key& key : keys) {
            const QString text =
                catalogue.translate(key.context.toUtf8().constData(), key.source.toUtf8().constData());
            EXPECT_FALSE(text.isEmpty()) << key.context.toStdString() << " / " << key.source.toStdString();
        }
        // Every language but English has its own word for the exit buttons.
        EXPECT_EQ(catalogue.translate("CommonTranslate", "GEN_Exit") == "Exit", language == "en");
    }
}

} // namespace
