/*
 * Translates between the stored area value and readable text, one area a line. setAreas fills the
 * editor; pressing the button runs getAreas, which picks the well-formed areas out of the text and
 * emits them through sendData. No parsed list is kept in between, so what is sent is whatever the
 * editor holds at that moment. The progress bar at the end is independent of this and restyles
 * itself by level.
 */
#include "NuvTextEdit.h"

#include "NuvTranslatedControls.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTextEdit>

NuvTextEdit::NuvTextEdit(const QString& placeholder, QWidget* parent) : NuvQWidget(parent)
{
    // Must come first: the calls below use the editor and the button it creates.
    setupWidget();
    setConnections();
    _editor->setPlaceholderText(placeholder.isEmpty()
                                    ? QStringLiteral("(upperLeftX,upperLeftY):(lowerRightX,"
                                                     "lowerRightY)\n(200,100):(500,250)\n(1,1):("
                                                     "1015,647)")
                                    : placeholder);
    setAreas("12x34x56x78:9x8x7x6");
}

void NuvTextEdit::setupWidget()
{
    QHBoxLayout* main = addMainHLayout();
    _editor = new QTextEdit(this);
    _editor->setObjectName("nuvTextEdit");
    main->addWidget(_editor);
    main->addSpacing(5);
    _okButton = new NuvQPushButton(this, "CommonTranslate", "GEN_Ok", true);
    _okButton->setObjectName("validateButton");
    main->addWidget(_okButton, 0, Qt::AlignBottom);
    main->addStretch(1);
}

void NuvTextEdit::setConnections()
{
    connect(_okButton, &QPushButton::pressed, this, &NuvTextEdit::getAreas);
    connect(_editor, &QTextEdit::textChanged, this, &NuvTextEdit::handleDims);
}

void NuvTextEdit::setAreas(const QString& value)
{
    static const QRegularExpression area(R"(\d+[x]{1}\d+[x]{1}\d+[x]{1}\d+)");
    QStringList lines;
    // One match anywhere admits the whole value; the parts are then checked by field count alone.
    // A value without a match, such as " ", empties the editor.
    if (value.contains(area)) {
        for (const QString& part : value.split(':', Qt::KeepEmptyParts)) {
            const QStringList fields = part.split('x', Qt::KeepEmptyParts);
            if (fields.size() < 4) {
                continue;
            }
            lines.append(QString("(%1,%2):(%3,%4)").arg(fields[0], fields[1], fields[2], fields[3]));
        }
    }
    _editor->setPlainText(lines.join('\n'));
}

void NuvTextEdit::getAreas()
{
    static const QRegularExpression line(
        R"([(]{1}[ ]*\d+[ ]*[,]{1}[ ]*\d+[ ]*[)]{1}[ ]*[:]{1}[ ]*[(]{1}[ ]*\d+[ ]*[,]{1}[ ]*\d+[ ]*[)]{1})");
    QStringList areas;
    auto matches = line.globalMatch(_editor->toPlainText());
    while (matches.hasNext()) {
        QString text = matches.next().captured(0);
        // Spaces go first so that ") : (" becomes the "):(" replaced next: "(1, 2) : (3,4)" ends
        // as "1x2x3x4".
        text.remove(' ');
        text.replace("):(", "x");
        text.replace(',', 'x');
        text.remove('(');
        text.remove(')');
        areas.append(text);
    }
    emit sendData(areas.join(':'));
}

void NuvTextEdit::handleDims() {}

QString NuvTextEdit::getText() const
{
    return _editor->toPlainText();
}

void NuvTextEdit::setText(const QString& text)
{
    _editor->setPlainText(text);
}

NuvQProgressBar::NuvQProgressBar(QWidget* parent) : QProgressBar(parent) {}

void NuvQProgressBar::setProgress(int value)
{
    setValue(value);
    setObjectName(value < 5    ? "remainingCapacityLow"
                  : value < 25 ? "remainingCapacityMedium"
                               : "remainingCapacityHigh");
    // A new object name alone does not reapply the style sheet.
    style()->polish(this);
}
