#pragma once

#include <QString>

// The base address of the help links, ending with "/".
extern const QString nuvaraURL;

// The styled anchors and spans with which pages write help links and
// highlighted words into rich-text labels. The results are templates whose
// %n placeholders the caller fills with QString::arg. Any thread.
class NuvaraHTMLGenerator
{
public:
    // An anchor to %1 whose text is %2.
    static QString getAStylizedBalise();
    // The opening tag of a highlighted span; the caller writes the text and
    // "</span>".
    static QString getSpanOpenStylizedBalise();
    // A help link to nuvaraURL, %1 (a model code, or "LAM"), `path` (a topic
    // such as "-902-") and %2 (a further part, possibly empty), whose text
    // is %3.
    static QString getHTMLABalise(const QString& path);
};
