#pragma once

#include <QString>

// The English words of the translation context "Globals", the one source of
// both programs' English catalogues: the words of its translation keys and
// its English rewordings of the state texts ("retransfert" reads
// "retransfer"). The notifier's catalogue takes the ribbon keys, which only
// the notifier shows; the manager's leaves them out, so that their
// descriptions stay their keys there. A null string for a text the catalogue
// leaves as it is. Any thread.
QString englishGlobalsText(const char* sourceText, bool withRibbonKeys);
