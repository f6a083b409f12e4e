#pragma once

#include <QLabel>

// A label whose text is never translated (a printer's name, a value read
// from the printer); it shows plain text. Its class name is the style
// sheet's hook for such labels.
class NuvQLabelNoTr : public QLabel
{
    Q_OBJECT

public:
    explicit NuvQLabelNoTr(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
};
