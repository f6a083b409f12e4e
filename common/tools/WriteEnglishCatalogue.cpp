// Writes the manager's English translation source (the "Globals" context)
// from the suite's one table of English words, for lrelease to compile:
//   nuvcommon_english_catalogue <file.ts>
#include <nuvcommon/Globals.h>
#include <nuvcommon/GlobalsEnglish.h>

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cstdio>

// Exit status is 2 for a wrong argument count and 1 for a file that cannot be opened or written,
// so a build step can tell misuse from an output failure.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.ts>\n", argv[0]);
        return 2;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a run that
    // fails halfway leaves an earlier catalogue as it was.
    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", "en");
    xml.writeStartElement("context");
    xml.writeTextElement("name", "Globals");
    for (const QString& source : Globals::translationSources()) {
        const QString english = englishGlobalsText(source.toUtf8().constData(), false);
        // Only a null string means there is no English text; an empty but non-null one is still
        // written as a message.
        if (english.isNull()) {
            continue;
        }
        xml.writeStartElement("message");
        xml.writeTextElement("source", source);
        xml.writeTextElement("translation", english);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer's error is tested first, so after a failed write commit() is not called and the
    // target is not replaced.
    if (xml.hasError() || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
