// The translation catalogues of the four desktop programs against their
// English ones: every language has every message, finished, with the same
// placeholders and HTML tags, and differs from the English words except where
// translations/english-kept.tsv says why (a name, a unit, a code). And every
// text the sources hand to tr() or QT_TRANSLATE_NOOP is in the English
// catalogue, so that no language can miss it.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <vector>

namespace {

// Root of the source tree, set by the build. Paths are made by adding "/" and a relative part, and
// sourceFilesOf() cuts size() + 1 characters to get that part back.
const QString kSource = QStringLiteral(NUVARA_SOURCE_DIR);

// What one catalogue says for a message. A default one, as QMap::value() returns for an unknown
// key, has an empty translation and counts as finished, so presence has to be tested with
// contains().
struct Message
{
    QString translation;
    bool finished = true;
};
// (context, source) -> message.
using Catalogue = QMap<QPair<QString, QString>, Message>;

// Walks the XML once and remembers the latest context and source until a translation completes the
// message. A file that cannot be opened gives an empty catalogue without a failure here: the
// callers assert on emptiness, or report each message as missing.
Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // atEnd() also becomes true on an XML error, so a malformed file ends the loop and is reported
    // after it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            // Text inside child elements is joined in; the reader's default mode would raise an
            // error on them. The call also moves the reader on to the closing tag.
            context = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"source") {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            Message message;
            // The attributes have to be read before readElementText(), which leaves the start tag
            // behind. Any type, such as "unfinished" or "vanished", marks the message as not
            // finished.
            const QString type = xml.attributes().value("type").toString();
            message.finished = type.isEmpty();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // A later message with the same context and source replaces the earlier one.
            catalogue.insert({context, source}, message);
        }
    }
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. What was
    // read before the error is still returned.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// One desktop program: where its catalogues lie and which sources its texts come from. Paths are
// relative to the source root, and an entry of sources may be a folder or a single file.
struct Program
{
    // Labels the failures, and "manager" also selects the generated words in englishOf().
    const char* name;
    const char* folder; // of its translations/*.ts
    const char* base;   // file names: <base>_<language>.ts
    std::vector<const char*> sources;
    // Folders left out of the walk, written without a closing slash, which the comparison adds.
    std::vector<const char*> excluded;
};

// The permissions check lies inside the manager's folder but has catalogues of its own, so the
// manager excludes it and the last entry covers it.
const Program kPrograms[] = {
    {"manager",
     "common/translations",
     "nuvmanager",
     {"nuvmanager", "common"},
     {"nuvmanager/PermissionsCheck"}},
    // The notifier also shows the update windows of common/.
    {"notifier",
     "nuvnotify/translations",
     "notifier",
     {"nuvnotify/src", "nuvnotify/app", "common/src/Globals.cpp",
      "common/src/FileDownloadInstallDialogWidget.cpp",
      "common/include/nuvcommon/FileDownloadInstallDialogWidget.h",
      "common/src/InstallStatusDialogWidget.cpp", "common/include/nuvcommon/InstallStatusDialogWidget.h",
      "common/src/PrinterUpdateDetails.cpp", "common/include/nuvcommon/PrinterUpdateDetails.h"},
     {}},
    {"updater", "nuvupdate/translations", "updater", {"nuvupdate/src", "nuvupdate/app"}, {}},
    {"permissions_check",
     "nuvmanager/PermissionsCheck/translations",
     "permissions_check",
     {"nuvmanager/PermissionsCheck"},
     {}},
};

// The program's own source files (not its tests, benchmarks, fuzz
// harnesses or screenshot programs).
QStringList sourceFilesOf(const Program& program)
{
    QStringList files;
    for (const char* source : program.sources) {
        const QString path = kSource + "/" + source;
        // A file named outright is taken as it is; the filters below apply only to what a folder
        // walk finds.
        if (QFileInfo(path).isFile()) {
            files << path;
            continue;
        }
        QDirIterator walk(path, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString file = walk.next();
            const QString relative = file.mid(kSource.size() + 1);
            // Needs a slash on both sides, so it matches a whole folder name below the first
            // level: "common/tests/BrandTest.cpp" is skipped, while a file called tests.cpp is
            // not.
            static const QRegularExpression testFolders(QStringLiteral("/(tests|bench|fuzz|screenshots)/"));
            bool skipped = relative.contains(testFolders);
            for (const char* excluded : program.excluded)
                skipped = skipped || relative.startsWith(QString(excluded) + "/");
            if (!skipped)
                files << file;
        }
    }
    return files;
}

// The English catalogue: the committed one, and for the manager the
// "Globals" words the build writes from the suite's table.
Catalogue englishOf(const Program& program)
{
    Catalogue english = readCatalogue(kSource + "/" + program.folder + "/" + program.base + "_en.ts");
    // Made a QString first, because comparing the two char pointers would compare addresses and
    // not text.
    if (QString(program.name) == "manager") {
        const Catalogue generated =
            readCatalogue(QStringLiteral(NUVCOMMON_TRANSLATIONS_DIR) + "/nuvmanager_en.ts");
        // On a key found in both, the generated words replace the committed ones.
        for (auto it = generated.cbegin(); it != generated.cend(); ++it)
            english.insert(it.key(), it.value());
    }
    return english;
}

// The English words of a message: its translation, or its source where the
// catalogue keeps it as written.
QString englishText(const Catalogue& english, const QPair<QString, QString>& key)
{
    // An unknown key gives an empty message and so also ends in its source text.
    const Message message = english.value(key);
    return message.translation.isEmpty() ? key.second : message.translation;
}

// english-kept.tsv: "<language or *>\t<English words>\t<reason>" per line.
QSet<QPair<QString, QString>> keptInEnglish(const Program& program)
{
    // Pairs of language and English words. Without the file the set is empty, and each text left
    // in English then counts as a fault.
    QSet<QPair<QString, QString>> kept;
    QFile file(kSource + "/" + program.folder + "/english-kept.tsv");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return kept;
    while (!file.atEnd()) {
        // Drops the line end, which would otherwise stay on the last field.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList fields = line.split('\t');
        // Comments and lines with fewer than three fields are passed over without a failure, so an
        // entry lacking its reason column has no effect.
        if (line.startsWith('#') || fields.size() < 3)
            continue;
        EXPECT_FALSE(fields[2].trimmed().isEmpty()) << "no reason given: " << line.toStdString();
        // A line cannot hold a real line break, so the two characters \n in the file stand for
        // one.
        kept.insert({fields[0], QString(fields[1]).replace("\\n", "\n")});
    }
    return kept;
}

QStringList languagesOf(const Program& program)
{
    QStringList languages;
    const QDir folder(kSource + "/" + program.folder);
    for (const QString& name : folder.entryList({QString(program.base) + "_*.ts"}, QDir::Files, QDir::Name)) {
        // For the base "notifier", "notifier_fr.ts" loses its first 9 characters and then ".ts",
        // which leaves "fr".
        const QString language = name.mid(int(qstrlen(program.base)) + 1).chopped(3);
        if (language != "en")
            languages << language;
    }
    return languages;
}

// Takes its argument by value, so the caller's list keeps its order. Sorting lets a translation
// move its placeholders and tags about.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Repeats are kept, so the number of uses counts too: "%1 of %2" and "%2: %1" both give %1 and %2,
// but a second %1 makes a difference.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d+|%n"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return sorted(found);
}

// Names only, in lower case and without attributes, with opening and closing tags alike:
// "<b>Hi</b><br/>" gives b, b, br. A forgotten closing tag therefore shows as a shorter list.
QStringList tags(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("</?\\s*([a-zA-Z][a-zA-Z0-9]*)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).toLower();
    return sorted(found);
}

// A text worth translating: three letters in a row somewhere.
bool hasWords(const QString& text)
{
    // "OK" and "%1 mm" have no such run and may stay the same in any language; "USB" has one and
    // needs an entry in the kept list.
    static const QRegularExpression pattern(QStringLiteral("[A-Za-z]{3}"));
    return pattern.match(text).hasMatch();
}

QString describe(const QPair<QString, QString>& key)
{
    return key.first + " / " + key.second.left(70);
}

} // namespace

TEST(Catalogues, EveryLanguageHasEveryMessageTranslated)
{
    for (const Program& program : kPrograms) {
        const Catalogue english = englishOf(program);
        // An empty reference would leave the loops below with nothing to compare, and the test
        // would pass without checking.
        ASSERT_FALSE(english.isEmpty()) << program.name;
        const QSet<QPair<QString, QString>> kept = keptInEnglish(program);
        const QStringList languages = languagesOf(program);
        EXPECT_FALSE(languages.isEmpty()) << program.name;
        for (const QString& language : languages) {
            const Catalogue catalogue =
                readCatalogue(kSource + "/" + program.folder + "/" + program.base + "_" + language + ".ts");
            // Collected by kind of fault, so that a language gives one failure per kind and not
            // one per message.
            std::map<std::string, QStringList> faults;
            for (auto it = english.cbegin(); it != english.cend(); ++it) {
                const QString words = englishText(english, it.key());
                if (!catalogue.contains(it.key())) {
                    faults["missing"] << describe(it.key());
                    continue;
                }
                const Message message = catalogue.value(it.key());
                // Goes on to the next message, so an empty text is not also reported for its
                // placeholders and tags.
                if (!message.finished || message.translation.isEmpty()) {
                    faults["unfinished or empty"] << describe(it.key());
                    continue;
                }
                // Compared with the English words and not the source, which may be a bare key
                // without placeholders.
                if (placeholders(message.translation) != placeholders(words))
                    faults["placeholders differ"] << describe(it.key());
                if (tags(message.translation) != tags(words))
                    faults["HTML tags differ"] << describe(it.key());
                // Equal text is a fault only if it has words and is kept neither for this language
                // nor for all of them under "*".
                if (message.translation == words && hasWords(words) && !kept.contains({language, words}) &&
                    !kept.contains({"*", words}))
                    faults["left in English"] << describe(it.key());
            }
            // The other direction: messages left behind in a language after the English catalogue
            // lost or changed them.
            for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
                if (!english.contains(it.key()))
                    faults["not in the English catalogue"] << describe(it.key());
            }
            for (const auto& [fault, messages] : faults) {
                ADD_FAILURE() << program.name << " " << language.toStdString() << ": " << messages.size()
                              << " " << fault << ", first: " << messages.mid(0, 5).join(" | ").toStdString();
            }
        }
    }
}

// Runs lupdate over each program's files into a new catalogue and looks up every message found
// there. Only the keys matter here, as fresh entries have no translation yet. The English
// catalogue may hold more than lupdate finds.
TEST(Catalogues, EveryTextOfTheSourcesIsInTheEnglishCatalogue)
{
    const QString lupdate = QStringLiteral(NUVARA_LUPDATE);
    for (const Program& program : kPrograms) {
        const QStringList files = sourceFilesOf(program);
        ASSERT_FALSE(files.isEmpty()) << program.name;
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile list(folder.filePath("sources.lst"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(files.join('\n').toUtf8());
        // Closing writes the buffered paths to disk before lupdate, a process of its own, reads
        // them through the "@" argument.
        list.close();
        QProcess run;
        run.start(lupdate, {"-silent", "@" + list.fileName(), "-ts", folder.filePath("found.ts")});
        // Waits up to two minutes. It also returns false if lupdate could not be started, and the
        // exit code below means something only after a finished run.
        ASSERT_TRUE(run.waitForFinished(120000)) << program.name;
        ASSERT_EQ(run.exitCode(), 0) << program.name << ": " << run.readAllStandardError().toStdString();
        const Catalogue found = readCatalogue(folder.filePath("found.ts"));
        // A run that found no text at all would otherwise pass, with nothing missing.
        EXPECT_FALSE(found.isEmpty()) << program.name;
        const Catalogue english = englishOf(program);
        QStringList missing;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            if (!english.contains(it.key()))
                missing << describe(it.key());
        }
        EXPECT_TRUE(missing.isEmpty())
            << program.name << ": " << missing.size()
            << " texts not in the English catalogue, first: " << missing.mid(0, 10).join(" | ").toStdString();
    }
}

// A translation key the sources keep in a table or a constant (outside any
// tr() call, so that lupdate cannot see it) is in an English catalogue:
// without one, the operator would read the key itself.
TEST(Catalogues, EveryKeyOfTheSourcesHasItsEnglishWords)
{
    // The source texts of all programs together, without their contexts: a key counts as covered
    // if any one of the English catalogues has it.
    QSet<QString> sources;
    for (const Program& program : kPrograms) {
        const Catalogue english = englishOf(program);
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            sources.insert(it.key().second);
    }
    // Matches only a complete string literal that starts with one of the prefixes and ends in a
    // letter or digit. A literal ending in "_", such as a beginning joined to more text at run
    // time, is therefore not taken for a key.
    static const QRegularExpression key(
        QStringLiteral("\"((?:QVL2|JVRS2|KVD2|GEN)_[A-Za-z0-9_]*[A-Za-z0-9])\""));
    QStringList missing;
    for (const Program& program : kPrograms) {
        for (const QString& path : sourceFilesOf(program)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = key.globalMatch(text); it.hasNext();) {
                const QString found = it.next().captured(1);
                if (!sources.contains(found) && !missing.contains(found))
                    missing << found + " (" + path.mid(kSource.size() + 1) + ")";
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " keys without English words: "
                                   << missing.mid(0, 10).join(" | ").toStdString();
}
